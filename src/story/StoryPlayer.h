// One story of one mission, played paragraph by paragraph. A jump is never played at once: it is
// stored and played by the player's frame callback in a later frame, so at most one paragraph
// starts per player per frame and every handler may jump from inside a callback. Players are
// shared objects owned by the run manager; callbacks handed to windows, message boxes and the
// fight preview hold them weakly and reach a player only while it runs. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "story/base/StoryBattleHooks.h"

namespace tez {

class Mission;
class StoryParValue;
class TezModBase;

struct StorySceneStateEvent {
    static constexpr std::string_view SHOW = "SHOW";
    static constexpr std::string_view HIDE = "HIDE";
};

class StoryPlayer : public std::enable_shared_from_this<StoryPlayer> {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view NAME = "StoryPlayer";
    static constexpr std::string_view EVENT_PAR_PLAY = "EVENT_PAR_PLAY";
    static constexpr std::string_view defaultParJson = "{}";
    static constexpr std::string_view START_PLAY = "START_PLAY";
    static constexpr std::string_view EVT_RESULT = "s2c_rid_mission_story_dispatch_par_result";
    static constexpr std::string_view EVT_WAR_CHESS_INIT_DONE = "WarChessMod_INIT_DONE";
    static constexpr std::string_view EVT_WIZARD_COMPLETE = "EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE";
    // A fixed text that no mission id of the tables starts with, then one digit.
    static constexpr std::string_view COMMON_ID_PREFIX = "tez@commonStory@";
    static constexpr double LOCK_TIME_OUT = 8.0;

    static inline ProgramState<std::string> CurOpenModName{"StoryPlayer.CurOpenModName"};
    static inline ProgramState<bool> globalMask{"StoryPlayer.globalMask", false};
    static inline ProgramState<JsonData> cacheJsStr{"StoryPlayer.cacheJsStr", nullptr};
    static inline ProgramState<JsonData> fightJs{"StoryPlayer.fightJs", nullptr};
    static inline ProgramState<std::vector<std::string>> cacheChkList{"StoryPlayer.cacheChkList"};
    static inline ProgramState<int> debugCommonCounter{"StoryPlayer.debugCommonCounter", 0};

    // Per-mission cost record; no paragraph handler fills typeIdName or maxNum.
    struct CostInfoRepVal {
        static inline ProgramState<std::optional<std::string>> area{"StoryPlayer.CostInfoRepVal.area"};
        static inline ProgramState<std::optional<std::string>> missId{"StoryPlayer.CostInfoRepVal.missId"};
        static inline ProgramState<std::string> typeIdName{"StoryPlayer.CostInfoRepVal.typeIdName"};
        static inline ProgramState<int> maxNum{"StoryPlayer.CostInfoRepVal.maxNum", 0};
        static void ResetValues(const std::string& _area, const std::string& _missId);
    };

    // The fight preview's record as a story fills it.
    struct FightPreviewPm {
        std::string fightType;
        std::string unionID;
        std::string city;
        JsonData extParJs{nullptr};
        std::function<void()> cancelCallFunc;
        std::function<bool(const JsonData& extraJs)> confirmCallFunc;
    };

    // ---- what this library asks of subsystems that are not built yet
    // UIClass.OpenUIMod("FightPreviewMod", record, "StoryPlayer", single). Default: no fight
    // preview window, answered as the player backing out (cancel).
    static inline ServiceHook<void(const FightPreviewPm& pm)> openFightPreview{"StoryPlayer.openFightPreview",
                                                                               [](const FightPreviewPm& pm) {
                                                                                   if (pm.cancelCallFunc)
                                                                                       pm.cancelCallFunc();
                                                                               }};
    // RFightCheck.CanTeamFight(tIndex, city, fightType, extraPm, null, msgIfNot). Default: no
    // team check, every team may fight.
    static inline ServiceHook<bool(int tIndex, const std::string& city, const std::string& fightType,
                                   const JsonData& extraPm, bool msgIfNot)>
        canTeamFight{"StoryPlayer.canTeamFight",
                     [](int, const std::string&, const std::string&, const JsonData&, bool) { return true; }};
    // RFightTeams.GetCurSelectFtTeamIndex(). Default: team 0.
    static inline ServiceHook<int()> getCurSelectFtTeamIndex{"StoryPlayer.getCurSelectFtTeamIndex",
                                                             [] { return 0; }};
    // WorldMapPVEMod exists and WorldMapPVEMod.isStartDone. Default: no world-map window.
    static inline ServiceHook<bool()> worldMapStartDone{"StoryPlayer.worldMapStartDone",
                                                        [] { return false; }};
    // WorldFtTeamTipControl.AddDialogueCache(genID, msg, dialogue_waitingSec, pre, name), then
    // FightTeam.ShowTeamMove of the general from start to end on the campaign map (role 0, a free
    // slot, camera follow, route, stay waitingSec, forced, move time moveDurScale, done).
    struct TeamMovePm {
        std::string genID, genName, msg, start, end;
        double waitingSec = 0, dialogue_waitingSec = 0, dialogue_waitingSec_pre = 0, moveDurScale = -1;
        std::function<void()> done;
    };
    // Default: no campaign map to march on; the march completes at once.
    static inline ServiceHook<void(const TeamMovePm& pm)> worldMapTeamMove{"StoryPlayer.worldMapTeamMove",
                                                                           [](const TeamMovePm& pm) {
                                                                               if (pm.done) pm.done();
                                                                           }};
    // RCurMapInfo.TryAttackCity(city, playStory false, showPreview true, friendlyUse 0, no extra)
    // and RCurMapInfo.TryGoNextIndexMapJsonObj(json, callback), which the world map installs.
    // Default: no campaign map; neither succeeds.
    static inline ServiceHook<bool(const std::string& city)> tryAttackCity{
        "StoryPlayer.tryAttackCity", [](const std::string&) { return false; }};
    static inline ServiceHook<void(const JsonData& json, const std::function<void(bool)>& callback)>
        tryGoNextIndexMap{"StoryPlayer.tryGoNextIndexMap",
                          [](const JsonData&, const std::function<void(bool)>& callback) {
                              if (callback) callback(false);
                          }};
    // Opens "StoryPlayerStyle1Mod" (opener "StoryPlayer", single) with the question as its line,
    // the answers as its tabs and answer as its custom click callback; false when not opened.
    using AnswerFunc =
        std::function<bool(TezModBase* window, const std::string& clicked, const std::string& parKey)>;
    static inline ServiceHook<bool(const std::string& genID, const std::string& genName,
                                   const std::string& title, const std::vector<std::string>& answers,
                                   int answerIndex, AnswerFunc answer)>
        openQuestionWindow{"StoryPlayer.openQuestionWindow",
                           [](const std::string&, const std::string&, const std::string&,
                              const std::vector<std::string>&, int, AnswerFunc) { return false; }};
    // Real time since the application started, in seconds (a test may replace it).
    static inline ProgramState<std::function<double()>> realTime{"StoryPlayer.realTime"};

    // ---- state
    bool running = false;
    bool evtExist = false;
    bool running_wizard = false;
    int wizard_parIndex = -1;
    int scene_state = -1;
    bool CaseJumpIndexNextFrame = false;
    int JumpIndexNextFrame = -1;
    JsonData JumpIndexNextFrameExtJs{nullptr};
    bool CaseClearNextFrame = false;
    bool topModLocking = false;
    double lockStartTs = 0;
    std::string lockingMod;  // the locked window's id
    std::shared_ptr<RunMissExtPm> init_runMissPm;
    std::shared_ptr<RunMissExtPm> p_runMissPm;
    std::string p_Opener;
    std::string p_area, p_missId, p_cfgMissId, p_storyId, p_city;
    int p_stpIndex = 0;
    int p_stpIndex_last = 0;
    Mission* mission = nullptr;
    JsonData storyCFG{nullptr};
    StoryParValue* storyParCFGValue = nullptr;
    JsonData event_playValue{nullptr};
    bool autoRun = true;
    bool copy_play = false;
    // The timed wait's routine and the map window it locked.
    platform::RoutineHandle waitingCor;
    std::string waitingLockMod;

    StoryPlayer() = default;
    ~StoryPlayer();
    StoryPlayer(const StoryPlayer&) = delete;
    StoryPlayer& operator=(const StoryPlayer&) = delete;

    void Init();
    void Clear();
    void ResetPlayer();
    void InitPlay(const std::string& opener, const std::string& area, const std::string& missId,
                  const std::string& storyId, std::shared_ptr<RunMissExtPm> runExtPm);
    void CoPlay(const std::string& opener, const std::string& area, const std::string& missId,
                const std::string& storyId, std::shared_ptr<RunMissExtPm> runExtPm);
    void SetNextFrameJumpIndex(int index, JsonData indexExtJs = nullptr);
    void TryGotoWinIndexPar();
    void TryGotoFailIndexPar();
    void DefaultCallResult(bool success);
    void SetCurPlayStpIndex(int index);
    void InvokeEndCallAction();
    void SetNextFrameClearAndCall();
    void StoryPlayerFrameFun();
    void PlayStoryParIndex(int index, const JsonData& ext);
    void PlayParCallEvent(std::string_view eventType, int parType);

    static bool CaseDebugCommonID(std::string_view missId);
    bool CaseDebugMID() const { return CaseDebugCommonID(p_missId); }
    static bool CaseFightReplay();
    static std::string GetDebugCommonID();

    bool DoCallParWinOrFailFunc(TezModBase* window, const JsonData& extJs, bool success);
    bool DoOtherPlayerModSuperClickFunc(TezModBase* window, const JsonData& extJs, const std::string& itemKey,
                                        const std::string& parIndexKey, const JsonData& jumpNextJs);

    void PrintLog(std::string_view msg) const;
    void PrintErr(std::string_view msg) const;

    void InitEvent();
    void DisposeEvent();
    void InitWizard();

    // ---- server paragraphs
    void DoStoryNormalAction(int actType);
    void DoCustomServerAction(int actType);
    void DoStoryParSrvAction(const std::string& area, const std::string& missId, const std::string& cfgMissId,
                             const std::string& storyId, int parIndex, const std::string& actionKey,
                             const JsonData& normalPar, const JsonData& extInfoJs);
    void DoStoryBattleAction(int actType);
    void SrvDispatchParResultEvent(const std::string& eventName, const std::any& data);
    // The push's value when it holds the four keys with the kinds the server sends; none
    // otherwise (wrong kinds with an error line).
    static const JsonData* ResultValue(const std::any& data);
    // The reward overflow check of completing paragraphs (10 to 13, 17), and type 40.
    void DoCompMissAction(int actType, bool checkOverflow);
    static void SetFightJs();
    static void AddExtraJs(const JsonData& extraJs);
    static JsonData dealNorClone(JsonData nor, const std::string& area, const std::string& missId,
                                 const std::string& storyId, int parIndex);

    // The top-window lock of a server paragraph.
    void LockTopMod();
    void UnlockTopMod();

    // ---- client paragraphs
    void DoClentAction();
    void Client_AttackMissCity();
    void Client_JumpIndexMap();
    void Client_MoveToCity();
    void Client_DoFightServerCall();
    void Client_ToMainMapFromFight();
    void Client_ToMainMapDef();
    void Client_FightDoAction();
    void Client_CloseTopMod();
    void Client_DoWorldMapFtTeamMove();
    void Client_DoWorldMapCityDialogue();
    void Client_DoShowQuestion();
    void Client_DoWaitingSec();
    void DoBattleDialogue();
    void DoBattleDialogueDoctorOrKing();
    void Client_CallResult(bool success) { DefaultCallResult(success); }
    void FightDoActionResult(bool success) { DefaultCallResult(success); }
    // The board cell a battle speech is shown at; none when it goes by general.
    static std::optional<std::pair<int, int>> BattleDialogueCell(const JsonData& normalPar);
    // The answer of a quiz click: 0..3 for "tab_0".."tab_3", -1 for any other name.
    static int AnswerOfClick(std::string_view clicked);
    // False (with the error line) when the table, the type or its questions are missing, or the
    // picked question has fewer than 2 or more than 4 answers.
    static bool ShowQustion(const std::string& genID, const std::string& genName,
                            const std::string& questionType, std::function<void()> successFunc,
                            std::function<void()> failFunc);

  private:
    void WarChessInitDone(const std::string&, const std::any&);
    void WizardComplete(const std::string&, const std::any&);
    void DispatchType(int type);
    void ShowDialogue(bool confirm);
    void ShowFlyUp();
    void CheckTerms();
    void OpenClientMod();
    void CloseMods();
    void RunOtherMission();
    void RunWizard();
    void SimulateServer(int actType);
    void ShowMissRwdWindow(const std::vector<std::string>& missIds);
    std::string Templated(const std::string& text) const;
    JsonData TemplatedJs(JsonData json) const;
    // A callback that reaches this player only while it runs.
    std::function<void()> Alive(void (StoryPlayer::*method)());
    std::function<void(bool)> AliveResult();
    // The fly-up notice of a common story's simulated action.
    static void SimNotice(const std::string& text);
    static platform::Routine WaitingSecIE(StoryPlayer* self, double sec);
    void EndWaitingSec();
    std::string Line(std::string_view msg) const;

    // InitEvent's listeners and frame callback (while evtExist), and InitWizard's listener.
    NoticeSubscription resultSub_;
    NoticeSubscription warChessInitSub_;
    platform::Hook frameHook_;
    NoticeSubscription wizardSub_;
};

}  // namespace tez
