// The paragraph types of story scripts and the client actions they name.
#pragma once

namespace tez {

class StoryParType {
  public:
    static constexpr int JUMP_END = -2;
    static constexpr int JUMP_END_AND_CLOSE_HIDE_TOP = -1;
    static constexpr int DIALOGUE = 0;
    static constexpr int LOGIC_TERM_CHECK = 1;
    static constexpr int DO_SERVER_ACTION = 3;
    static constexpr int DO_CLIENT_ACTION = 4;
    static constexpr int OPEN_CLIENT_MOD = 5;
    static constexpr int RUN_OTHER_MISSION = 6;
    static constexpr int RUN_WIZARD = 7;
    static constexpr int COMP_MISS_LIST = 8;
    static constexpr int RUN_OTHER_STORY = 9;
    static constexpr int COMP_MISS = 10;
    static constexpr int COMP_MISS_NO_COST_NO_RWD = 11;
    static constexpr int COMP_MISS_HAS_COST_NO_RWD = 12;
    static constexpr int COMP_MISS_NO_COST_HAS_RWD = 13;
    static constexpr int REMOVE_MISS_COST = 14;
    static constexpr int ADD_MISS_RWD = 15;
    static constexpr int ADD_RWD_FALSE = 16;
    static constexpr int COMP_MISS_NO_RWD_WINDOW = 17;
    static constexpr int DO_GOTO_ACTION = 18;
    static constexpr int STORY_ACTION_START_BATTLE = 19;
    static constexpr int STORY_ACTION_BATTLE_GEN_DIALOGUE = 20;
    static constexpr int CONFIRM_WINDOW = 21;
    static constexpr int MSG_FLY_TIP = 22;
    static constexpr int SET_STRING_VALUE = 23;
    static constexpr int SET_INT_VALUE = 24;
    static constexpr int REMOVE_LIST_COST = 25;
    static constexpr int ADD_LIST_RWD = 26;
    static constexpr int SET_Float_VALUE = 27;
    static constexpr int PLAY_VIDEO = 28;
    static constexpr int END_CALL_FUNC = 29;
    static constexpr int DO_TOP_MOD_ACTION_CALL_BACK = 30;
    static constexpr int START_MISS = 35;
    static constexpr int START_MISS_FORCE = 36;
    static constexpr int CLOSE_MISS_LIST_FORCE = 37;
    static constexpr int STORY_ACTION_BATTLE_GEN_DIALOGUE_DOCTOR_OR_KING = 38;
    static constexpr int COMP_MISS_LIST_FORCE = 39;
    static constexpr int COMP_STP_MISS_AUTO_CHECK_NEXT = 40;
    static constexpr int CLOSE_TOP_MOD = 99;
    static constexpr int SERVER_SEND_MOBILE_MSG = 1000;
    static constexpr int SERVER_START_BATTLE_SHOWING = 1001;
    static constexpr int SERVER_CUSTOM_ACTION = 1002;
    static constexpr int SERVER_CUSTOM_ACTION_CHK_TERMS = 1003;
    static constexpr int SERVER_COMMON_ACTION_CHK_TERMS = 1004;

    static constexpr int CLIENT_ATTACK_MISS_CITY = 2000;
    static constexpr int CLIENT_JUMP_INDEX_MAP = 2001;
    static constexpr int CLIENT_MOVE_TO_CITY = 2002;
    static constexpr int CLIENT_DO_FIGHT_SERVER_CALL = 2003;
    static constexpr int CLIENT_MAIN_MAP_FROM_FIGHT = 2004;
    static constexpr int CLIENT_MAIN_MAP_DEF = 2005;
    static constexpr int CLIENT_FIGHT_DO_ACTION = 2006;
    static constexpr int CLIENT_CLOSE_TOP_MOD = 2007;
    static constexpr int CLIENT_FTEAM_MOVE = 2009;
    static constexpr int CLIENT_MAP_CITY_DIALOGUE = 2010;
    static constexpr int SERVER_SET_CITY_NEW_KING_CHK_TERMS = 2011;
    static constexpr int CLIENT_SHOW_QUESTION = 2012;
    static constexpr int CLIENT_WAITING_SEC = 2013;

    // The special jump targets the story player handles itself.
    static bool CaseSpeicalJumpIndex(int index) {
        return index == JUMP_END_AND_CLOSE_HIDE_TOP || index == JUMP_END;
    }
    // The paragraph type during which the scene is hidden.
    static bool CaseHideSceneParType(int actType) { return actType == PLAY_VIDEO; }
};

}  // namespace tez
