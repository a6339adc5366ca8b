/*
 * Plays a story paragraph by paragraph. InitPlay and CoPlay load the mission and story; after that
 * each step is a jump index that SetNextFrameJumpIndex records and StoryPlayerFrameFun takes up on
 * a later frame. PlayStoryParIndex then loads the paragraph into storyParCFGValue, and
 * DispatchType runs the action for its type, which jumps on at once or waits for a window, wizard
 * or event to report success or failure. Init must come before playing, since it adds the frame
 * hook and the listeners; Clear undoes it and drops the current paragraph.
 */
#include "story/StoryPlayer.h"

#include <utility>

#include "app/TimeTaskManager.h"
#include "app/audio/AudioManager.h"
#include "battle/board/MapLogic.h"
#include "battle/ui/WarChessMod.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/StoryCFG.h"
#include "config/tables/StoryParType.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "missions/Mission.h"
#include "missions/MissionFun.h"
#include "platform/frame/Engine.h"
#include "story/RunMissionManager.h"
#include "story/StoryRepContext.h"
#include "story/WizardPlayClass.h"
#include "story/base/StoryParValue.h"
#include "story/base/StoryPubKey.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/ModPar_ExtandJsonObj.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::IsArr;
using TezJson::IsObj;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// Unscaled time keeps the window lock's timeout independent of game speed; realTime, when set,
// replaces the engine clock.
double Now() {
    return StoryPlayer::realTime ? StoryPlayer::realTime() : platform::Engine::UnscaledTime();
}

// Windows are stored by id, so a name needs a walk through all of them; the first match wins.
TezModBase* OpenModNamed(const std::string& name) {
    for (const std::string& id : ModManage::ModIds()) {
        platform::SceneObject* object = ModManage::GetModByID(id);
        TezModBase* mod = object != nullptr ? object->GetComponent<TezModBase>() : nullptr;
        if (mod != nullptr && mod->MODNAME == name) return mod;
    }
    return nullptr;
}

// An empty id means no window was on top when the lock was taken.
TezModBase* ModWithId(const std::string& id) {
    if (id.empty()) return nullptr;
    platform::SceneObject* object = ModManage::GetModByID(id);
    return object != nullptr ? object->GetComponent<TezModBase>() : nullptr;
}

// The first element of a paragraph's win or fail list as an integer, when present.
std::optional<int> IntKey(const JsonData& obj, std::string_view key) {
    if (obj.IsNull() || !IsObj(obj) || !obj.ContainsKey(key)) return std::nullopt;
    const JsonData v = obj[key];
    // A value that is not a number counts as absent, so the caller goes on to its next place to
    // look.
    if (!JsonReads::IsNumber(v)) return std::nullopt;
    return v.ToInt();
}

// Null in gives null out, so calls can be nested, as in Child(Child(extJs, "backObj"),
// "videoObj"), without checks between them.
JsonData Child(const JsonData& obj, std::string_view key) {
    if (obj.IsNull() || !IsObj(obj) || !obj.ContainsKey(key)) return JsonData(nullptr);
    return obj[key];
}

}  // namespace

StoryPlayer::~StoryPlayer() {
    // A player that goes away leaves nothing pointing at it.
    if (running) Clear();
    // Clear has already done both of the following steps for a running player; they matter for one
    // that holds listeners or a paragraph without running.
    if (evtExist) DisposeEvent();
    if (storyParCFGValue != nullptr) StoryParValue::DisposeObj(storyParCFGValue);
}

// The cached name and maximum belong to one area and mission: the same pair keeps them, another
// pair empties them.
void StoryPlayer::CostInfoRepVal::ResetValues(const std::string& _area, const std::string& _missId) {
    if (area == _area && missId == _missId) return;
    area = _area;
    missId = _missId;
    typeIdName.clear();
    maxNum = 0;
}

std::string StoryPlayer::Line(std::string_view msg) const {
    return TextFormat::Format("         {0} pm = {1} {2} storyId = {3} stpIndex = {4} ", std::string(msg),
                              p_area, p_missId, p_storyId, p_stpIndex);
}
void StoryPlayer::PrintLog(std::string_view msg) const {
    Logger::Info(Line(msg));
}
void StoryPlayer::PrintErr(std::string_view msg) const {
    Logger::Error(Line(msg));
}

// Wraps a method for windows that may outlive the story. The weak pointer does not keep the player
// alive, and the running test turns a button pressed after Clear into a no-op.
std::function<void()> StoryPlayer::Alive(void (StoryPlayer::*method)()) {
    // A player that no shared owner holds is never reached.
    std::weak_ptr<StoryPlayer> weak = weak_from_this();
    return [weak, method] {
        std::shared_ptr<StoryPlayer> self = weak.lock();
        if (self && self->running) (self.get()->*method)();
    };
}

// ---- lifecycle

void StoryPlayer::Init() {
    // A second Init is ignored, so listeners and the frame hook are not added twice.
    if (running) return;
    running = true;
    InitEvent();
    InitWizard();
}

void StoryPlayer::Clear() {
    if (!running) return;
    // Lowered first, so callbacks made by Alive do nothing during the teardown and a nested Clear
    // returns at once.
    running = false;
    autoRun = false;
    EndWaitingSec();
    copy_play = false;
    wizardSub_.Reset();
    wizard_parIndex = -1;
    DisposeEvent();
    if (init_runMissPm) init_runMissPm->Clear();
    init_runMissPm.reset();
    if (p_runMissPm) p_runMissPm->Clear();
    p_runMissPm.reset();
    mission = nullptr;
    storyCFG = JsonData(nullptr);
    if (IsObj(event_playValue)) event_playValue.Clear();
    event_playValue = JsonData(nullptr);
    if (storyParCFGValue != nullptr) {
        // From here on, references into the paragraph are invalid. Methods that call out to other
        // code therefore test running before they read it again.
        StoryParValue::DisposeObj(storyParCFGValue);
        storyParCFGValue = nullptr;
    }
}

void StoryPlayer::ResetPlayer() {
    // autoRun is off afterwards, so a following InitPlay loads the story but plays nothing until
    // autoRun is set again or a jump is made.
    Clear();
    Init();
}

void StoryPlayer::InitEvent() {
    if (evtExist) return;
    evtExist = true;
    resultSub_ =
        Notice::AddListener(EVT_RESULT, NoticeCallback::Of<&StoryPlayer::SrvDispatchParResultEvent>(this), 0);
    warChessInitSub_ = Notice::AddListener(EVT_WAR_CHESS_INIT_DONE,
                                           NoticeCallback::Of<&StoryPlayer::WarChessInitDone>(this), 0);
    frameHook_ = TimeTaskManager::AddFrameEvent(ActionCallback::Of<&StoryPlayer::StoryPlayerFrameFun>(this));
    // -1 stands for neither hidden nor shown, so the first paragraph announces its scene state
    // whichever it is.
    scene_state = -1;
}

void StoryPlayer::DisposeEvent() {
    // Outside the evtExist test, so a locked window is released even when no listeners are held.
    UnlockTopMod();
    if (evtExist) {
        evtExist = false;
        frameHook_.Reset();
        resultSub_.Reset();
        warChessInitSub_.Reset();
    }
    scene_state = -1;
    // Pending jumps and the pending end are dropped too; otherwise a player started again would
    // act on a step of the earlier run.
    CaseJumpIndexNextFrame = false;
    CaseClearNextFrame = false;
    JumpIndexNextFrame = -1;
    if (IsObj(JumpIndexNextFrameExtJs)) JumpIndexNextFrameExtJs.Clear();
    JumpIndexNextFrameExtJs = JsonData(nullptr);
}

void StoryPlayer::InitWizard() {
    // Registered under this player's NAME, apart from the listeners of InitEvent, and released in
    // Clear rather than in DisposeEvent.
    wizardSub_ = Notice::AddListener(NAME, EVT_WIZARD_COMPLETE,
                                     NoticeCallback::Of<&StoryPlayer::WizardComplete>(this), 0);
}

void StoryPlayer::InitPlay(const std::string& opener, const std::string& area, const std::string& missId,
                           const std::string& storyId, std::shared_ptr<RunMissExtPm> runExtPm) {
    // The same object passed again must not be cleared, as it holds the parameters about to be
    // played.
    if (init_runMissPm && init_runMissPm != runExtPm) init_runMissPm->Clear();
    if (!runExtPm) runExtPm = std::make_shared<RunMissExtPm>();
    init_runMissPm = runExtPm;
    // init_runMissPm stays as given, because the end callback is taken from it later. The play
    // works on a clone, which CoPlay may clear without emptying the original.
    CoPlay(opener, area, missId, storyId, std::make_shared<RunMissExtPm>(RunMissExtPm::Clone(*runExtPm)));
}

void StoryPlayer::CoPlay(const std::string& opener, const std::string& area, const std::string& missId,
                         const std::string& storyId, std::shared_ptr<RunMissExtPm> runExtPm) {
    if (p_runMissPm) p_runMissPm->Clear();
    p_runMissPm = runExtPm ? std::move(runExtPm) : std::make_shared<RunMissExtPm>();
    PrintLog("00 Start_Play");
    p_Opener = opener;
    p_area = area;
    p_storyId = storyId;
    p_missId = missId;
    p_city.clear();
    // A debug id has no mission to look up, so its config id is read straight from the field; for
    // other ids, a mission found below replaces this value.
    p_cfgMissId = CaseDebugCommonID(missId) ? p_runMissPm->cfgMissId_ : p_runMissPm->cfgMissId();
    p_stpIndex = p_runMissPm->parIndex;
    // Both start equal, so a "go back" index met right after the first paragraph leads to that
    // paragraph.
    p_stpIndex_last = p_stpIndex;
    if (event_playValue.IsNull()) event_playValue = JsonData::NewObject();
    event_playValue.SetString("area", area);
    event_playValue.SetString("missId", missId);
    // Sent before the mission and story are looked up: listeners can rely on the area and missId
    // in the event, not yet on the mission or storyCFG of this play.
    Notice::DispatchEvent(START_PLAY, event_playValue);
    mission = nullptr;
    if (!missId.empty() && !CaseDebugCommonID(missId)) {
        mission = AreaMissions::GetMission(area, missId, false);
        if (mission != nullptr) {
            p_cfgMissId = mission->cfgMissId();
            p_city = mission->cityKey().value_or("");
        }
    }
    storyCFG = StoryCFG::GetStoryCFG(area, storyId);
    // Falls back to the mission table when there is no live mission or it names no city; p_city
    // then feeds the texts and RunOtherMission.
    if (p_city.empty()) p_city = MissionCFG::GetMissCity(area, missId, nullptr).value_or("");
    PrintLog("22 Start_Play");
    // Without autoRun the story is loaded and waits for a jump from outside.
    if (autoRun) SetNextFrameJumpIndex(p_stpIndex);
}

// ---- jumps and frames

void StoryPlayer::SetNextFrameJumpIndex(int index, JsonData indexExtJs) {
    PrintLog("SetNextJump " + std::to_string(index));
    // Only a note for the frame step. The current paragraph therefore stays valid while its own
    // action is still running, and of several jumps in one frame the last wins.
    CaseJumpIndexNextFrame = true;
    JumpIndexNextFrame = index;
    // The old data is cleared unless the caller hands the same JSON object back, which would empty
    // the data just passed in.
    if (IsObj(JumpIndexNextFrameExtJs) && JumpIndexNextFrameExtJs.Identity() != indexExtJs.Identity())
        JumpIndexNextFrameExtJs.Clear();
    JumpIndexNextFrameExtJs = std::move(indexExtJs);
    // A jump is the answer a locked window was waiting for, so the lock ends here.
    UnlockTopMod();
}

void StoryPlayer::TryGotoWinIndexPar() {
    PrintLog("       0  TryGotoWinIndexPar ");
    // Without a current paragraph the jump is -1, the index used throughout to end the story.
    SetNextFrameJumpIndex(storyParCFGValue != nullptr ? storyParCFGValue->GetNextWinIndex() : -1);
}

void StoryPlayer::TryGotoFailIndexPar() {
    PrintLog("       0  TryGotoFailIndexPar ");
    SetNextFrameJumpIndex(storyParCFGValue != nullptr ? storyParCFGValue->GetNextFailIndex() : -1);
}

void StoryPlayer::DefaultCallResult(bool success) {
    if (success)
        TryGotoWinIndexPar();
    else
        TryGotoFailIndexPar();
}

void StoryPlayer::SetCurPlayStpIndex(int index) {
    p_stpIndex_last = p_stpIndex;
    p_stpIndex = index;
    // The old paragraph is disposed before the new one is read, so nothing may keep references to
    // it or to its termList across this call.
    if (storyParCFGValue != nullptr) StoryParValue::DisposeObj(storyParCFGValue);
    // Null when the story has no such paragraph; PlayStoryParIndex tests for it.
    storyParCFGValue = StoryParValue::GetPlayerValue(p_area, p_storyId, index, storyCFG, nullptr);
}

void StoryPlayer::InvokeEndCallAction() {
    if (!init_runMissPm || !init_runMissPm->endCallAction) return;
    // Moved out and emptied before the call, so the action runs at most once even if it leads back
    // here. A type 29 paragraph can use it up in mid-story, and the end of the story then finds
    // nothing to call.
    std::function<void()> action = std::move(init_runMissPm->endCallAction);
    init_runMissPm->endCallAction = nullptr;
    action();
}

void StoryPlayer::SetNextFrameClearAndCall() {
    if (worldMapStartDone()) globalMask = false;
    // The end waits for a later frame, since the caller is still inside the player's own step.
    CaseClearNextFrame = true;
}

void StoryPlayer::StoryPlayerFrameFun() {
    // Keeps the player alive to the end of this step even when the step disposes it.
    std::shared_ptr<StoryPlayer> self = weak_from_this().lock();
    // A lock that nothing has answered for longer than LOCK_TIME_OUT ends the story. The jump set
    // here is taken up just below, in the same call.
    if (topModLocking && Now() - lockStartTs > LOCK_TIME_OUT) {
        UnlockTopMod();
        SetNextFrameJumpIndex(-1);
    }
    if (CaseJumpIndexNextFrame) {
        // Lowered before playing, because a paragraph such as a fly-up text sets the next jump
        // while it runs, and that one must survive.
        CaseJumpIndexNextFrame = false;
        PlayStoryParIndex(JumpIndexNextFrame, JumpIndexNextFrameExtJs);
        return;
    }
    if (!CaseClearNextFrame) return;
    CaseClearNextFrame = false;
    std::function<void()> action;
    if (init_runMissPm) {
        // Taken out before the player is disposed, since Clear empties init_runMissPm. It runs
        // last, so it can start another story once this one has let go.
        action = std::move(init_runMissPm->endCallAction);
        init_runMissPm->endCallAction = nullptr;
    }
    const std::string area = p_area, missId = p_missId;
    RunMissionManager::DisPlayer(area, missId);
    if (running) Clear();  // a player the manager does not hold
    if (action) action();
}

void StoryPlayer::PlayStoryParIndex(int index, const JsonData&) {
    PrintLog(TextFormat::Format("0 ShowStory _sIndex = {0} ", index));
    // -3200 means back to the paragraph before. After playing 3 and then 7, p_stpIndex_last is 3,
    // so -3200 jumps to 3; playing 3 then makes 7 the last one.
    if (index == -3200) {
        int target = p_stpIndex_last;
        // If the last index is itself -3200, jumping to it would repeat forever, so the story ends
        // instead.
        if (target == -3200) {
            PrintErr("上一步也是 " + std::to_string(index) + " 会出现死循环，直接退出！！！");
            target = -1;
        }
        SetNextFrameJumpIndex(target);
        return;
    }
    // Special indexes name no paragraph; they schedule the end, which StoryPlayerFrameFun carries
    // out on a later frame.
    if (StoryParType::CaseSpeicalJumpIndex(index)) {
        SetNextFrameClearAndCall();
        return;
    }
    PrintLog(TextFormat::Format("3 ShowStory _sIndex = {0}", index));
    SetCurPlayStpIndex(index);
    if (storyParCFGValue == nullptr) {
        PrintErr(TextFormat::Format("error,4 ShowStory _sIndex = {0}", index));
        // A missing paragraph ends the story rather than leaving it waiting.
        SetNextFrameJumpIndex(-1);
        return;
    }
    if (storyParCFGValue->dubbingID) {
        if (AudioManager* audio = AudioManager::instance()) {
            // The voice of the paragraph before is cut off, so two do not overlap. A paragraph
            // without a dubbingID leaves the sound alone.
            audio->StopUI();
            audio->PlayUI(*storyParCFGValue->dubbingID, 1.0f);
        }
    }
    const int type = storyParCFGValue->type;
    PrintLog(TextFormat::Format("5 ShowStory type = {0}", type));
    // A paragraph can only switch the mask on; it goes off in SetNextFrameClearAndCall.
    if (JsonReads::IntIfNumber(Child(storyParCFGValue->parCFG, "normalPar"), "globalMask", 0) == 1)
        globalMask = true;
    // Some actions start another mission and may drop the last other owner of this player; this
    // pointer keeps the members readable until the method returns.
    std::shared_ptr<StoryPlayer> self = weak_from_this().lock();
    DispatchType(type);
    // A player replaced meanwhile (a start of the same mission) announces nothing, nor does a
    // completion check that ended the story at once.
    if (!running || storyParCFGValue == nullptr) return;
    if (type == 40 && CaseJumpIndexNextFrame && JumpIndexNextFrame == -1) return;
    PlayParCallEvent(EVENT_PAR_PLAY, type);
}

void StoryPlayer::PlayParCallEvent(std::string_view eventType, int parType) {
    if (eventType != EVENT_PAR_PLAY) return;
    // 0 is hidden, 1 is shown. Only a change is announced: a hiding paragraph, another hiding one
    // and then a showing one send HIDE, nothing, SHOW.
    const int state = StoryParType::CaseHideSceneParType(parType) ? 0 : 1;
    if (state == scene_state) return;
    scene_state = state;
    Notice::DispatchEvent(state == 0 ? StorySceneStateEvent::HIDE : StorySceneStateEvent::SHOW);
}

// Each action must lead to a jump, at once or through a later callback, or the story stays where
// it is.
void StoryPlayer::DispatchType(int type) {
    switch (type) {
        case 0:
            ShowDialogue(false);
            return;
        case 21:
            ShowDialogue(true);
            return;
        case 1:
            CheckTerms();
            return;
        case 5:
            OpenClientMod();
            return;
        case 6:
            RunOtherMission();
            return;
        case 7:
            RunWizard();
            return;
        case 3:
        case 8:
        case 14:
        case 15:
        case 16:
        case 25:
        case 26:
        case 35:
        case 36:
        case 37:
        case 39:
        case 1000:
        case 2011:
            DoStoryNormalAction(type);
            return;
        case 10:
        case 11:
        case 12:
        case 13:
        case 17:
            DoCompMissAction(type, true);
            return;
        case 40:
            DoCompMissAction(type, false);
            return;
        case 19:
        case 1001:
            DoStoryBattleAction(type);
            return;
        case 1002:
        case 1003:
        case 1004:
            DoCustomServerAction(type);
            return;
        case 9:
        case 18:
        case 28:
        case 30:
            // These types do nothing themselves; the story rests on the paragraph until a jump
            // comes from elsewhere.
            return;
        case 22:
            ShowFlyUp();
            return;
        case 29:
            InvokeEndCallAction();
            return;
        case 99:
            CloseMods();
            return;
        case 4:
            DoClentAction();
            return;
        case 20:
            DoBattleDialogue();
            return;
        case 38:
            DoBattleDialogueDoctorOrKing();
            return;
        case 2000:
            Client_AttackMissCity();
            return;
        case 2001:
            Client_JumpIndexMap();
            return;
        case 2002:
            Client_MoveToCity();
            return;
        case 2003:
            Client_DoFightServerCall();
            return;
        case 2004:
            Client_ToMainMapFromFight();
            return;
        case 2005:
            Client_ToMainMapDef();
            return;
        case 2006:
            Client_FightDoAction();
            return;
        case 2007:
            Client_CloseTopMod();
            return;
        case 2009:
            Client_DoWorldMapFtTeamMove();
            return;
        case 2010:
            Client_DoWorldMapCityDialogue();
            return;
        case 2012:
            Client_DoShowQuestion();
            return;
        case 2013:
            Client_DoWaitingSec();
            return;
        default:
            PrintErr("未支持的剧情Par操作类型 jump fail type " + std::to_string(type));
            // An unknown type counts as a failure, so the story can go on along its fail branch.
            TryGotoFailIndexPar();
            return;
    }
}

// ---- checks

bool StoryPlayer::CaseDebugCommonID(std::string_view missId) {
    return missId.starts_with(COMMON_ID_PREFIX);
}

bool StoryPlayer::CaseFightReplay() {
    return MapLogic::isRePlay && WarChessMod::warChessMod != nullptr;
}

std::string StoryPlayer::GetDebugCommonID() {
    // Only the last digit is used, so ids repeat after ten: a counter of 9 gives 9, and 10 gives 0
    // again.
    const int digit = debugCommonCounter % 10;
    ++debugCommonCounter;
    return std::string(COMMON_ID_PREFIX) + std::to_string(digit);
}

// ---- templating: a text goes under "msg" of the shared object, so texts and JSON take one road

std::string StoryPlayer::Templated(const std::string& text) const {
    if (cacheJsStr.IsNull()) cacheJsStr = JsonData::NewObject();
    cacheJsStr.SetString("msg", text);
    // The return value is ignored and the text read back from cacheJsStr, so this relies on the
    // replacement being made in place.
    StoryRepContext::GetResortedJsonData(cacheJsStr, StoryRepContext::GetRepContext(p_area, p_missId, {}),
                                         nullptr, JsonData(nullptr), JsonData(nullptr));
    return cacheJsStr["msg"].ToText();
}

JsonData StoryPlayer::TemplatedJs(JsonData json) const {
    // This writes into the object given, so callers pass a clone and not the story's own config. A
    // city already set there is kept.
    if (IsObj(json) && !json.ContainsKey("city")) json.SetString("city", p_city);
    return StoryRepContext::GetResortedJsonData(std::move(json),
                                                StoryRepContext::GetRepContext(p_area, p_missId, {}), nullptr,
                                                JsonData(nullptr), JsonData(nullptr));
}

// ---- client paragraphs

void StoryPlayer::ShowDialogue(bool confirm) {
    const JsonData normalPar = storyParCFGValue->normalPar;
    const std::string ok = JsonReads::TextIfText(normalPar, "confirmBtnName");
    const std::string cancel = JsonReads::TextIfText(normalPar, "cancelBtnName");
    const std::string title = JsonReads::TextIfText(normalPar, "title");
    const std::string msg = Templated(storyParCFGValue->Msg);
    // Neither box sets a jump here; the story waits for the button. One button leads to the win
    // index, while the confirm box adds a cancel that leads to the fail index.
    if (!confirm) {
        MessageManager::ShowMsg(NAME, msg, Alive(&StoryPlayer::TryGotoWinIndexPar), title, ok);
        return;
    }
    MessageManager::ShowConfirmMsg(NAME, msg, Alive(&StoryPlayer::TryGotoWinIndexPar),
                                   Alive(&StoryPlayer::TryGotoFailIndexPar), title, ok, cancel);
}

void StoryPlayer::ShowFlyUp() {
    FlyUpText::AddFlyUpText(Templated(storyParCFGValue->Msg), {}, 0, {}, true, 0, {});
    // A fly-up text waits for nobody, so the story moves on right after showing it.
    TryGotoWinIndexPar();
}

void StoryPlayer::CheckTerms() {
    const StoryParValue& par = *storyParCFGValue;
    // Debug missions have no real state to test, so the player is asked for the outcome.
    if (CaseDebugMID()) {
        JsonData list = JsonData::NewArray();
        for (std::string_view term : par.termList) list.AddString(term);
        MessageManager::ShowConfirmMsg(
            NAME, TextFormat::Format("检测条件{0}，选择成功跳转吗？", list.ToJson()),
            Alive(&StoryPlayer::TryGotoWinIndexPar), Alive(&StoryPlayer::TryGotoFailIndexPar));
        return;
    }
    // In a battle replay the terms are not tested and the win branch is taken.
    if (CaseFightReplay()) {
        TryGotoWinIndexPar();
        return;
    }
    // An empty term list fails.
    bool result = !par.termList.empty();
    // All terms must hold, and the first that does not ends the loop. With "a" and "!b", results
    // of 1 and 0 pass, while 1 and 1 fail on "!b". LEGAL stops the test with the result so far, so
    // terms after it are not looked at.
    for (std::string_view key : par.termList) {
        if (key == StoryParSpecialTerm::LEGAL) break;
        bool pass;
        if (key.starts_with('!'))
            pass = MissionFun::GetTermResult(p_area, p_missId, key.substr(1), 0) != 1;
        else
            pass = MissionFun::GetTermResult(p_area, p_missId, key, 0) == 1;
        if (!pass) {
            result = false;
            break;
        }
    }
    // This index only goes into the log; DefaultCallResult looks up its own.
    const int target = result ? par.GetNextWinIndex() : par.GetNextFailIndex();
    PrintLog("检测条件 " + (par.parCFG.IsNull() ? std::string("null") : par.parCFG.ToJson()) +
             " result = " + (result ? "True" : "False") + " goto " + std::to_string(target));
    DefaultCallResult(result);
}

// There are two ways to open a window. When its record is a ModPar_ExtandJsonObj, the window gets
// callbacks and the story waits for them; otherwise the window is opened by name and the story
// moves straight on to the win index.
void StoryPlayer::OpenClientMod() {
    const StoryParValue& par = *storyParCFGValue;
    // A clone, because templating and the keys set below would otherwise change the paragraph's
    // config.
    JsonData js = TemplatedJs(JsonObjectUtils::Clone(par.parCFG));
    if (!IsObj(js)) js = JsonData::NewObject();
    js.SetString("area", p_area);
    js.SetString("missId", p_missId);
    js.SetString("cfgMissId", p_cfgMissId);
    js.SetString("storyId", p_storyId);
    js.SetInt("parIndex", p_stpIndex);
    // Replaces the city TemplatedJs may have filled in; that one was there for the text
    // replacement.
    js.SetString("city", AreaMissions::GetMissCity(p_area, p_missId).value_or(""));
    const std::string name = par.termList.empty() ? std::string() : std::string(par.termList[0]);
    PrintLog(TextFormat::Format("    DoClentOpenMod0 {0}", name));
    std::shared_ptr<ModPar> record;
    try {
        record = ModPar::GetModParFromJson(defaultParJson, name, "ModPar");
    } catch (const std::exception& e) {
        // Without a record the cast below gives null, and the window opens the plain way.
        PrintErr(std::string("    DoClentOpenMod no record: ") + e.what());
    }
    if (auto ext = std::dynamic_pointer_cast<ModPar_ExtandJsonObj>(record)) {
        ext->extParJs = JsonObjectUtils::Clone(js);
        // The window may stay open longer than the story, so its callbacks hold the player weakly
        // and return false once it is gone or cleared.
        std::weak_ptr<StoryPlayer> weak = weak_from_this();
        if (name == "StoryPlayerStyle0Mod" || name == "StoryPlayerStyle1Mod" ||
            name == "StoryPlayerStyle2Mod") {
            ext->superClickModJsonUniqueLicense = [weak](TezModBase* window, const JsonData& extJs,
                                                         const std::string& itemKey,
                                                         const std::string& parIndexKey,
                                                         const JsonData& jumpNextJs) {
                std::shared_ptr<StoryPlayer> self = weak.lock();
                return self && self->running &&
                       self->DoOtherPlayerModSuperClickFunc(window, extJs, itemKey, parIndexKey, jumpNextJs);
            };
        }
        ext->callParWinOrFailFunc = [weak](TezModBase* window, const JsonData& extJs, bool win) {
            std::shared_ptr<StoryPlayer> self = weak.lock();
            return self && self->running && self->DoCallParWinOrFailFunc(window, extJs, win);
        };
        // A window of this name that is already open is refilled instead of opened again, so
        // consecutive paragraphs can share it.
        if (TezModBase* open = OpenModNamed(name)) {
            PrintLog("    DoClentOpenMod41 ResetModPar " + open->MODID);
            open->ResetModPar(ext);
        } else {
            PrintLog("    DoClentOpenMod50 " + name);
            UIClass::OpenUIMod(name, ext, p_Opener.empty() ? std::string(NAME) : p_Opener, true, false, -1,
                               true, false);
        }
        // Kept so that a click can tell whether the next paragraph uses this same window.
        CurOpenModName = name;
        return;
    }
    const JsonData normalPar = par.normalPar;
    JsonData open = JsonData::NewObject();
    open.SetString("modName", name);
    if (IsObj(normalPar) && normalPar.ContainsKey("single")) open.SetJsonData("single", normalPar["single"]);
    JsonData modPar = IsObj(normalPar) && normalPar.ContainsKey("modPar") && IsObj(normalPar["modPar"])
                          ? JsonObjectUtils::Clone(normalPar["modPar"])
                          : JsonData::NewObject();
    // The story's position is written after the configured modPar is copied, so it wins over keys
    // of the same name.
    modPar.SetString("area", p_area);
    modPar.SetString("missId", p_missId);
    modPar.SetString("storyId", p_storyId);
    modPar.SetInt("parIndex", p_stpIndex);
    open.SetJsonData("modPar", modPar);
    CurOpenModName = ExtendFUNC::OpenMod(open);
    TryGotoWinIndexPar();
}

bool StoryPlayer::DoCallParWinOrFailFunc(TezModBase*, const JsonData&, bool success) {
    DefaultCallResult(success);
    return true;
}

// Finds the jump for a click in a story window. The result is false when there is no target, and
// also when the next paragraph shows this same window, which OpenClientMod then refills.
bool StoryPlayer::DoOtherPlayerModSuperClickFunc(TezModBase*, const JsonData& extJs,
                                                 const std::string& itemKey, const std::string&,
                                                 const JsonData& jumpNextJs) {
    const JsonData normalPar = Child(extJs, "normalPar");
    if (!IsObj(normalPar)) return false;
    std::optional<int> target;
    // Places are tried in turn and the first number wins: the jump table by key, the button list,
    // the tab list, then the timer and video ends. For a key with button index 1 and no entry in
    // btnJumpObj, btnList[1] with "goto" 5 gives paragraph 5.
    const JsonData btnJumpObj = Child(normalPar, "btnJumpObj");
    target = IntKey(btnJumpObj, itemKey);
    if (!target) {
        const int i = StoryPubKey::GetBtnIndex(itemKey);
        const JsonData list = Child(normalPar, "btnList");
        if (i != -1 && IsArr(list) && i < list.Count()) target = IntKey(list[i], "goto");
    }
    if (!target) {
        const int i = StoryPubKey::GetTabIndex(itemKey);
        const JsonData list = Child(Child(normalPar, "tabListObj"), "textList");
        if (i != -1 && IsArr(list) && i < list.Count()) target = IntKey(list[i], "goto");
    }
    if (!target && itemKey == "delayJump") target = IntKey(Child(normalPar, "autoJumpObj"), "delayJump");
    if (!target && itemKey == "playEndJump") target = IntKey(Child(normalPar, "videoObj"), "playEndJump");
    // The window's own video comes first; the background video is asked only when that gives no
    // target.
    if (!target && itemKey == "playEndJump")
        target = IntKey(Child(Child(normalPar, "backObj"), "videoObj"), "playEndJump");
    if (!target) return false;
    bool closes = true;
    // Only looks ahead: the current paragraph stays in place until the frame step makes the jump.
    if (const StoryParValue* next = StoryParValue::GetJustValue(p_area, p_storyId, *target, storyCFG)) {
        if (next->type == 5 && !next->termList.empty() && next->termList[0] == CurOpenModName) closes = false;
    }
    // A clone, because the player clears its jump data when the next jump replaces it.
    SetNextFrameJumpIndex(*target, JsonObjectUtils::Clone(jumpNextJs));
    return closes;
}

void StoryPlayer::CloseMods() {
    if (storyParCFGValue->termList.empty()) {
        UIClass::CloseTopMod(2);
    } else {
        // Copies: closing may run window code that reads the story again.
        std::vector<std::string> names(storyParCFGValue->termList.begin(), storyParCFGValue->termList.end());
        for (const std::string& name : names) UIClass::PositiveCloseUIMode(name, false);
    }
    TryGotoWinIndexPar();
}

void StoryPlayer::RunOtherMission() {
    const std::string term =
        storyParCFGValue->termList.empty() ? std::string() : std::string(storyParCFGValue->termList[0]);
    // The term is put through the language table with the city filled in, so one paragraph can
    // lead to a different mission in each city.
    const std::string text = LanguageCFG::GetTextDirect(term, Rep::GetRep("city", p_city));
    std::string area = p_area, missId = text;
    const size_t bar = text.find('|');
    // Text with a bar is area key, mission and an optional rest: in "k|12|x" the bars are at 1 and
    // 4, so the mission is the 2 characters from position 2, "12". Without a bar the whole text is
    // a mission of the current area.
    if (bar != std::string::npos) {
        area = MissionCFGInfo::GetAreaFromK(text.substr(0, bar)).value_or("");
        const size_t next = text.find('|', bar + 1);
        missId = text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    }
    if (area.empty() || missId.empty()) {
        // An unknown area key or an empty mission ends the story.
        SetNextFrameJumpIndex(-1);
        return;
    }
    RunMissionManager::TryRunMission(p_Opener, area, missId, 0, 0, false);
}

void StoryPlayer::RunWizard() {
    const StoryParValue& par = *storyParCFGValue;
    // Set before the wizard starts, so a completion that arrives during the call already finds the
    // index it must match.
    wizard_parIndex = p_stpIndex;
    const std::string id = par.termList.empty() ? std::string() : std::string(par.termList[0]);
    WizardPlayClass::PlayWizard(id, "", p_area, p_missId, p_stpIndex);
    // The wizard may have ended the player during the call, and par then refers to a disposed
    // paragraph.
    if (!running) return;
    // With no target for either result there is nothing to wait for, so the story ends while the
    // wizard goes on.
    if (par.winGotoIndexList.empty() && par.lostGotoIndexList.empty()) SetNextFrameJumpIndex(-1);
}

void StoryPlayer::WizardComplete(const std::string&, const std::any& data) {
    if (wizard_parIndex == -1) return;
    // The pointer form of any_cast gives null for another type instead of throwing.
    const JsonData* js = std::any_cast<JsonData>(&data);
    if (js == nullptr || !IsObj(*js)) return;
    const std::string area = JsonReads::TextIfText(*js, "area");
    const std::string missId = JsonReads::TextIfText(*js, "missId");
    // Completions are sent to every listener of this name, so area, mission and paragraph must all
    // match the wizard this player waits for.
    if (area != p_area || missId != p_missId ||
        JsonReads::IntIfNumber(*js, "stpIndex", -1) != wizard_parIndex)
        return;
    // The result goes to the player the manager holds now, which need not be this one.
    std::shared_ptr<StoryPlayer> player = RunMissionManager::GetRunningPlayer(area, missId);
    if (!player || player->wizard_parIndex != wizard_parIndex) return;
    // Reset before the jump, so a second completion of the same wizard is ignored.
    player->wizard_parIndex = -1;
    // A missing "success" counts as failure.
    player->DefaultCallResult(JsonReads::IntIfNumber(*js, "success", 0) == 1);
}

void StoryPlayer::WarChessInitDone(const std::string&, const std::any&) {
    // Once the battle board is ready the story ends, whatever paragraph it was on.
    SetNextFrameJumpIndex(-1);
}

// ---- the top-window lock

void StoryPlayer::LockTopMod() {
    // A second lock is ignored and does not extend the first one's time.
    if (topModLocking) return;
    topModLocking = true;
    lockStartTs = Now();
    TezModBase* top = UIClass::GetTopUIModBase();
    // The id is kept rather than the pointer, because the window may close while locked. With no
    // window on top the id is empty, but the lock and its timeout still hold.
    lockingMod = top != nullptr ? top->MODID : std::string();
    if (top != nullptr) top->LockLoading(0, "加载中...");
    Logger::Info(TextFormat::Format("ModLocking_{0}_{1}_{2}", p_missId, p_stpIndex, lockingMod));
}

void StoryPlayer::UnlockTopMod() {
    if (!topModLocking) return;
    topModLocking = false;
    // Looked up again by id; a window that has closed meanwhile is skipped and the lock still
    // ends.
    if (TezModBase* mod = ModWithId(lockingMod)) mod->UnLockLoading();
    Logger::Info(TextFormat::Format("ModUnlocking_{0}_{1}_{2}", p_missId, p_stpIndex, lockingMod));
    lockingMod.clear();
}

}  // namespace tez
