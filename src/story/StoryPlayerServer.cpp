// The paragraphs that the game server decides: the command naming the paragraph, the checks
// before it (reward overflow, an already complete mission, the team, the fight preview), the
// result push, and the local simulation of common stories, which never reach the server.
#include <utility>

#include "app/launch/RU3CommonFunc.h"
#include "config/LanguageCFG.h"
#include "config/tables/FightType.h"
#include "config/tables/MissionCFG.h"
#include "core/Logger.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "login/base/LoginManager.h"
#include "missions/AreaMissions.h"
#include "net/LongCmdDispatchValue.h"
#include "net/requests/ReqMissionStory.h"
#include "net/requests/ReqStoryActPm.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RWealthChkOverFlow.h"
#include "story/StoryPlayer.h"
#include "story/base/StoryParValue.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/RunRwdListWindow.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::IsArr;
using TezJson::IsObj;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// An empty term list gives an empty text instead of an index out of range. The text serves as the
// action key, which DoStoryParSrvAction only writes to its log line; the request itself does not
// carry it.
std::string Term0(const StoryParValue& par) {
    return par.termList.empty() ? std::string() : std::string(par.termList[0]);
}

}  // namespace

// Gives a pointer into the event's own data, or null when the push cannot be used, so the caller
// copies the value before it works on it. A missing key is refused silently, while a key of the
// wrong kind is also logged as an error.
const JsonData* StoryPlayer::ResultValue(const std::any& data) {
    const JsonData* value = LongCmdDispatchValue::ValueOf(data);
    if (value == nullptr || !IsObj(*value)) return nullptr;
    for (const char* key : {"area", "missId", "storyId", "parIndex"})
        if (!value->ContainsKey(key)) return nullptr;
    // A null member counts as None, so it fails each kind check below just as a wrong type does.
    const auto kind = [value](const char* key) {
        const JsonData v = (*value)[key];
        return v.IsNull() ? TezJson::JsonType::None : v.GetJsonType();
    };
    // The index may arrive as Int or Long, since both are whole JSON numbers; a parIndex of "4" in
    // quotes is refused.
    if (kind("area") != TezJson::JsonType::String || kind("missId") != TezJson::JsonType::String ||
        kind("storyId") != TezJson::JsonType::String ||
        (kind("parIndex") != TezJson::JsonType::Int && kind("parIndex") != TezJson::JsonType::Long)) {
        Logger::Error("s2c_rid_mission_story_dispatch_par_result of the wrong kinds, ignored: " +
                      value->ToJson());
        return nullptr;
    }
    return value;
}

// Starts the fight data afresh with the selected team under both keys. They are set first, so they
// also lead the "info" object of the command. fightJs is static and thus shared by all players,
// which makes this reset necessary before each battle.
void StoryPlayer::SetFightJs() {
    if (IsObj(fightJs)) fightJs.Clear();
    fightJs = JsonData::NewObject();
    const int team = getCurSelectFtTeamIndex();
    fightJs.SetInt("t_index", team);
    fightJs.SetInt("teamIndex", team);
}

// Adds what the preview hands back to the team data. If fightJs is still null the team is filled
// in first; an extraJs that is no object then leaves just the team. Members are cloned so that
// fightJs does not hang on to the caller's object.
void StoryPlayer::AddExtraJs(const JsonData& extraJs) {
    if (fightJs.IsNull()) SetFightJs();
    if (!IsObj(extraJs)) return;
    for (const auto& member : extraJs.Members())
        fightJs.SetJsonData(member.key.View(), JsonObjectUtils::Clone(member.value));
}

// Writes the four keys that identify a paragraph, the same four that ResultValue demands of a
// push. Anything but an object is replaced by a new one. No copy is made by a Clone call here,
// despite the name.
JsonData StoryPlayer::dealNorClone(JsonData nor, const std::string& area, const std::string& missId,
                                   const std::string& storyId, int parIndex) {
    if (!IsObj(nor)) nor = JsonData::NewObject();
    nor.SetString("area", area);
    nor.SetString("missId", missId);
    nor.SetString("storyId", storyId);
    nor.SetInt("parIndex", parIndex);
    return nor;
}

// The one way out to the server for normal and battle paragraphs alike. Nothing is returned: the
// answer comes later as a push to SrvDispatchParResultEvent, which moves the story on. normalPar
// and actionKey are only logged here.
void StoryPlayer::DoStoryParSrvAction(const std::string& area, const std::string& missId,
                                      const std::string& cfgMissId, const std::string& storyId, int parIndex,
                                      const std::string& actionKey, const JsonData& normalPar,
                                      const JsonData& extInfoJs) {
    // Never for a common story: it has no mission on the server.
    if (CaseDebugCommonID(missId)) {
        PrintErr("a common story sends nothing to the server");
        return;
    }
    // Checked before LockTopMod, so a dead connection returns with nothing locked and nothing
    // sent.
    if (!RU3CommonFunc::ChkNetOkReConnect()) return;
    LockTopMod();
    PrintLog(TextFormat::Format("00 DoStoryParSrvAction {0} {1} ", actionKey,
                                normalPar.IsNull() ? std::string("null") : normalPar.ToJson()) +
             " _extInfoJs = " + (extInfoJs.IsNull() ? std::string("null") : extInfoJs.ToJson()));
    ReqStoryActPm pm;
    pm.area = area;
    pm.missId = missId;
    pm.cfgMissId = cfgMissId;
    pm.storyId = storyId;
    pm.parIndex = parIndex;
    pm.copy_play = copy_play ? 1 : 0;
    // A mission without a city sends an empty text, and a player without run parameters sends a
    // null repObj two lines on.
    pm.city = AreaMissions::GetMissCity(area, missId).value_or("");
    pm.extInfoJs = extInfoJs;
    pm.repObj = p_runMissPm ? p_runMissPm->repObj : JsonData(nullptr);
    ReqMissionStory::ReqDoStoryAction(pm);
}

// Picks one of three routes. A debug story shows the simulated notice and takes the win branch, a
// fight replay takes the win branch without a notice, and otherwise the command is sent and the
// story waits for the server's result.
void StoryPlayer::DoStoryNormalAction(int actType) {
    if (CaseDebugMID()) {
        SimulateServer(actType);
        TryGotoWinIndexPar();
        return;
    }
    if (CaseFightReplay()) {
        TryGotoWinIndexPar();
        return;
    }
    // storyParCFGValue is read without a check, so a current paragraph must be set before this is
    // called. Area, story and index come from that paragraph, the mission ids from the player.
    const StoryParValue& par = *storyParCFGValue;
    DoStoryParSrvAction(par.area, p_missId, p_cfgMissId, par.storyId, par.parIndex, Term0(par), par.normalPar,
                        JsonData(nullptr));
}

void StoryPlayer::DoCustomServerAction(int actType) {
    DoStoryNormalAction(actType);
}

// Completes a mission, after a reward overflow check if the caller asks for one. The work sits in
// goOn so that both paths share it. goOn holds a plain this, which is valid in the delayed path
// only because the callback below first locks the player.
void StoryPlayer::DoCompMissAction(int actType, bool checkOverflow) {
    const auto goOn = [this, actType] {
        // Completing twice is avoided: an already complete mission goes to index -1, which ends
        // the story, and no command or statistic goes out.
        if (!CaseDebugMID() && AreaMissions::IsMissComplete(p_area, p_missId)) {
            PrintLog("5-0  alreadyComp " + p_missId + " simulateJumpWinIndex");
            SetNextFrameJumpIndex(-1);
            return;
        }
        if (!CaseDebugMID()) LoginManager::StatMapMissComplete(p_missId);
        DoStoryNormalAction(actType);
    };
    if (!checkOverflow) {
        goOn();
        return;
    }
    JsonData rwdArr = AreaMissions::GetMissRwdDataArr(p_area, p_missId, false);
    MissionCFG::GetMissRwdIDList(p_area, p_missId, &cacheChkList);
    // Only a city on auto run gets its own warning text; otherwise the check receives an empty
    // one.
    const std::string warning = MissSpecialCity::CaseAutoRunCity(p_city)
                                    ? LanguageCFG::GetText("miss_get_rwd_overflow_autoRun_NextLogin")
                                    : std::string();
    // The check answers through a callback, by which time the player may be gone, stopped or on
    // another paragraph. The weak pointer and the remembered index let the callback notice each of
    // these.
    std::weak_ptr<StoryPlayer> weak = weak_from_this();
    const int index = p_stpIndex;
    RWealthChkOverFlow::CheckOverFlowIfAdd(
        rwdArr,
        [weak, index, goOn] {
            std::shared_ptr<StoryPlayer> self = weak.lock();
            // Only while the player still stands on that paragraph.
            if (!self || !self->running || self->p_stpIndex != index) return;
            goOn();
        },
        nullptr, warning, cacheChkList);
    if (IsArr(rwdArr) || IsObj(rwdArr)) rwdArr.Clear();
}

// Prepares the battle's data, settles the fight type, checks the team and then either sends at
// once or opens the preview, whose confirm callback sends. As with normal actions, debug stories
// and fight replays skip all this and take the win branch.
void StoryPlayer::DoStoryBattleAction(int actType) {
    if (CaseDebugMID()) {
        FlyUpText::AddFlyUpText(actType == 19 ? "模拟任务战斗胜利！" : "模拟假战斗胜利！");
        TryGotoWinIndexPar();
        return;
    }
    if (CaseFightReplay()) {
        TryGotoWinIndexPar();
        return;
    }
    const StoryParValue& par = *storyParCFGValue;
    const std::string city = p_city;
    // The clone keeps the keys written below out of the paragraph's configuration, which later
    // plays read again.
    JsonData battle = TemplatedJs(JsonObjectUtils::Clone(par.parCFG));
    if (!IsObj(battle)) battle = JsonData::NewObject();
    battle.SetString("area", p_area);
    battle.SetString("missId", p_missId);
    battle.SetString("cfgMissId", p_cfgMissId);
    battle.SetString("storyId", p_storyId);
    battle.SetInt("parIndex", p_stpIndex);
    battle.SetString("city", city);
    std::string fightType;
    // Type 1001 is always "show0". Other types take "fightType" from normalPar if it is a
    // non-empty text; without one, a city lacking a configuration gives "storyFt1NoCity" and a
    // configured city "storyFt1".
    if (actType == 1001) {
        fightType = "show0";
    } else {
        fightType = JsonReads::TextIfText(par.normalPar, "fightType");
        if (fightType.empty())
            fightType = RCurMapInfo::GetCityCFG(city).IsNull() ? "storyFt1NoCity" : "storyFt1";
    }
    // A team that may not fight ends the story here, before the fight data is reset or anything is
    // sent.
    if (!canTeamFight(-1, p_city, fightType, par.normalPar, true)) {
        SetNextFrameJumpIndex(-1);
        return;
    }
    SetFightJs();
    // Copied by value because the preview's callbacks run later, when storyParCFGValue may already
    // stand for another paragraph.
    const std::string area = par.area, storyId = par.storyId, missId = p_missId, cfgMissId = p_cfgMissId;
    const int parIndex = par.parIndex;
    const std::string actionKey = Term0(par);
    const JsonData normalPar = par.normalPar;
    if (JsonReads::IntIfNumber(normalPar, "skipPreview", 0) == 1) {
        DoStoryParSrvAction(area, missId, cfgMissId, storyId, parIndex, actionKey, normalPar, fightJs);
        return;
    }
    std::weak_ptr<StoryPlayer> weak = weak_from_this();
    FightPreviewPm pm;
    pm.fightType = fightType;
    pm.unionID = FightType::fight_union_id_story(area, missId, storyId, parIndex);
    pm.city = city;
    pm.extParJs = battle;
    // Closing the preview without a fight ends the story, unless the player has gone or stopped
    // meanwhile.
    pm.cancelCallFunc = [weak] {
        std::shared_ptr<StoryPlayer> self = weak.lock();
        if (self && self->running) self->SetNextFrameJumpIndex(-1);
    };
    // Merges the preview's choices into fightJs, then sends. AddExtraJs and fightJs are static, so
    // they need no self. The callback returns true even when the player is gone and nothing is
    // sent.
    pm.confirmCallFunc = [weak, area, missId, cfgMissId, storyId, parIndex, actionKey,
                          normalPar](const JsonData& extraJs) {
        std::shared_ptr<StoryPlayer> self = weak.lock();
        if (!self || !self->running) return true;
        AddExtraJs(extraJs);
        self->DoStoryParSrvAction(area, missId, cfgMissId, storyId, parIndex, actionKey, normalPar, fightJs);
        return true;
    };
    openFightPreview(pm);
}

// Takes the server's verdict on a paragraph. Pushes for another area, mission or story are
// dropped, as several players may hear the same event. "result" is looked at before "exceptError",
// so a push with both counts as a result.
void StoryPlayer::SrvDispatchParResultEvent(const std::string&, const std::any& data) {
    const JsonData* found = ResultValue(data);
    if (found == nullptr) return;
    const JsonData value = *found;
    PrintLog("  00   SrvDispatchParResultEvent " + value.ToJson());
    if (value["area"].ToText() != p_area || value["missId"].ToText() != p_missId ||
        value["storyId"].ToText() != p_storyId)
        return;
    const int pushed = value["parIndex"].ToInt();
    if (value.ContainsKey("result")) {
        PrintLog("  1   SrvDispatchParResultEvent p_stpIndex = " + std::to_string(p_stpIndex) +
                 " parIndex = " + std::to_string(pushed));
        // The server's index wins: with the player at 3 and a push for 4, the player is moved to 4
        // before the result is applied.
        if (pushed != p_stpIndex) SetCurPlayStpIndex(pushed);
        // Only the number 1 is a success. A 0, or a value that is no number and so reads as 0,
        // takes the fail branch.
        DefaultCallResult(JsonReads::IntIfNumber(value, "result", 0) == 1);
        return;
    }
    if (value.ContainsKey("exceptError")) {
        PrintLog("  4   SrvDispatchParResultEvent exceptError p_stpIndex = " + std::to_string(p_stpIndex) +
                 " parIndex = " + std::to_string(pushed));
        SetNextFrameJumpIndex(-1);
    }
}

// Joins the rewards of several missions into one list. Missions without rewards are skipped, the
// first list found is taken as it is and later ones are mixed into it. If nothing remains, no
// window opens.
void StoryPlayer::ShowMissRwdWindow(const std::vector<std::string>& missIds) {
    JsonData merged(nullptr);
    for (const std::string& id : missIds) {
        JsonData list = AreaMissions::GetMissRwdDataArr(p_area, id, false);
        if (list.IsNull()) continue;
        merged = merged.IsNull() ? list : RwdPm::GetMixedObjs(merged, list);
    }
    if (merged.IsNull() || !IsArr(merged) || merged.Count() == 0) return;
    RwdShowPm pm;
    pm.rwdDataArr = merged;
    RunRwdListWindow::Show(std::string(NAME), pm);
}

// Stands in for the server in a debug story by showing notices and rewards only. It neither
// changes mission data nor moves the story; DoStoryNormalAction does the jump afterwards.
void StoryPlayer::SimulateServer(int actType) {
    const StoryParValue& par = *storyParCFGValue;
    const std::vector<std::string> listed(par.termList.begin(), par.termList.end());
    std::string notice;
    switch (actType) {
        case 3:
            notice = "模拟服务器操作！DO_SERVER_ACTION";
            break;
        case 8:
            notice = "模拟任务完成！COMP_MISS_LIST";
            break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 17:
        case 40:
            notice = "模拟任务完成！" + std::to_string(actType);
            break;
        case 14:
            notice = "模拟移除任务消耗！REMOVE_MISS_COST";
            break;
        case 15:
            notice = "模拟增加任务消耗！ADD_MISS_RWD";
            break;
        case 16:
            notice = "模拟增加任务奖励！ADD_RWD_FALSE";
            break;
        case 25:
            notice = "模拟扣除消耗！REMOVE_LIST_COST";
            break;
        case 26:
            notice = "模拟增加奖励！ADD_LIST_RWD";
            break;
        case 35:
            notice = "模拟开始任务！START_MISS";
            break;
        case 36:
            notice = "模拟强制开始任务！START_MISS_FORCE";
            break;
        case 37:
            notice = "模拟任务关闭！CLOSE_MISS_LIST_FORCE";
            break;
        case 39:
            notice = "模拟任务完成！COMP_MISS_LIST_FORCE";
            break;
        case 1000:
            notice = "模拟跑马灯！SERVER_SEND_MOBILE_MSG";
            break;
        case 1002:
        case 1003:
        case 1004:
            notice = "模拟操作完成！" + std::to_string(actType) + " " +
                     (par.parCFG.IsNull() ? std::string("null") : par.parCFG.ToJson());
            break;
        default:
            break;  // 2011 shows nothing
    }
    if (!notice.empty()) FlyUpText::AddFlyUpText(notice);
    // For types 8 and 15 the paragraph's terms are taken as mission ids. Types 10, 13 and 17 show
    // the rewards of the current mission, while 11, 12 and 40 stop at the notice.
    if (actType == 8 || actType == 15) ShowMissRwdWindow(listed);
    if (actType == 10 || actType == 13 || actType == 17) ShowMissRwdWindow({p_missId});
}

}  // namespace tez
