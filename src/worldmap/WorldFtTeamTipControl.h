// The tip that floats over every team on the world map. For one of the player's teams: the
// leader's round head with the team's name, a countdown while the team is busy, or a speech
// bubble (a random line of the leader when the selected team starts or stops travelling, or the
// lines a story queued for a marching general). For another player's army: that player's head
// and nick, never a bubble or a countdown. Refreshes wait for the next frame. Main thread only;
// the dialogue cache is shared by every tip, and the first own-team tip of a general that
// refreshes takes its entry.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class CountDownCompStyle0TextControl;

class WorldFtTeamTipControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WorldFtTeamTipControl";
    static constexpr const char* RESET_TEAM_MOVE_TARGET_CITY = "TALK_RE_SET_TARGET_CITY";
    static constexpr int ftCheckDelay = 10;

    // One queued story line (general, line, show seconds, delay seconds, speaker name).
    struct DialogueCache {
        std::string genID;
        std::string msg;
        float showSec = 0;
        float delaySec = 0;
        std::string teamName;
    };
    // Fallback lines while travelling and while standing, read once from the texts.
    static inline ProgramState<std::vector<std::string>> moveMsgList{"WorldFtTeamTipControl.moveMsgList"};
    static inline ProgramState<std::vector<std::string>> stopMsgList{"WorldFtTeamTipControl.stopMsgList"};
    // Oldest first; no limit and no expiry (one entry per story march).
    static inline ProgramState<std::vector<DialogueCache>> cacheTupleList{
        "WorldFtTeamTipControl.cacheTupleList"};

    int tIndex = -1;
    std::string genID;
    std::string ftTeamName;
    // The army's owner; 0 for the player's teams and for story or visit runs.
    int64_t rid = 0;
    bool pmSetting = false;

    platform::SceneObject* Text_Msg = nullptr;
    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* DialoguageBubble = nullptr;
    platform::SceneObject* genCircleIcon = nullptr;
    CountDownCompStyle0TextControl* PreText_CountDown = nullptr;
    platform::SceneObject* CountDownContainer = nullptr;
    platform::SceneObject* NameContainer = nullptr;
    std::unique_ptr<DataSyncListener> ls_armys;
    bool rfNextFrame = false;
    platform::RoutineHandle corShowMsg;
    int ftCheckF = 0;
    // 1 travelling, -1 standing, 0 not checked yet.
    int ftState = 0;

    // Stores the values; an empty name becomes the leader's default team name for another
    // player's army or a team of the role data, else the leader's name. Then refreshes.
    void SetFtTeamTip(int tIndex, const std::string& genID, const std::string& ftTeamName, int64_t rid);
    void EditorSetGenID();
    static void AddDialogueCache(const std::string& genID, const std::string& msg, float dialogue_waitingSec,
                                 float dialogue_waitingSec_pre, const std::string& teamName);
    // The newest entry of the general, taken out with defIfFind.
    static std::optional<DialogueCache> GetDialogueCache(const std::string& genID, bool defIfFind);
    // 0 standing, 1 travelling (a random line), 2 the story line; nothing while a bubble runs.
    void ShowDialogue(int showStyle, const std::any& obj = {});
    void ShowFtTeamName(const std::string& showName);

    void ClearUICtrl() override;
    void RefreshUi() override;

    // The team is the selected one and its map object travels.
    bool IsTravelling() const;
    // A line of the leader for the tip's travel state; empty when there is none.
    std::string GetRandomMsg() const;

    void ArmysChgEvt(const DataValue& value);
    static void BindListenerFuns(ListenerFunTable<WorldFtTeamTipControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("tIndex", &WorldFtTeamTipControl::tIndex).Field("genID", &WorldFtTeamTipControl::genID);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool IsOtherArmy() const;
    bool IsSelected() const;
    void RefreshOtherArmy();
    void BringForward();
    void StateChange();
    void OnResetTarget(const std::string& eventType, const std::any& data);
    void OnCurTeamChange(const std::string& eventType, const std::any& data);
    platform::Routine ShowMsgIE(int showStyle);
    static void FillFallback(std::vector<std::string>& list, const char* format);
    std::string ownerKey_;
    NoticeSubscription resetTargetSub_;
    NoticeSubscription curTeamSub_;
};

}  // namespace tez
