// The paragraphs that act on the client alone: calls by name, the campaign map, the battle board,
// windows, quizzes and waits.
#include <cmath>
#include <utility>

#include "battle/board/MapLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/WarChessMod.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "story/ModPar_WorldCityDialogueMod.h"
#include "story/StoryPlayer.h"
#include "story/WorldCityDialogueMod.h"
#include "story/base/StoryParValue.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::IsArr;
using TezJson::IsObj;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

constexpr std::string_view kWorldMap = "WorldMapPVEMod";

// Looks the campaign map up by name among the registered windows and skips one that is already
// released, so null means there is no live map to act on. The result is looked up anew at each use
// instead of being kept, because the window can close between paragraphs.
TezModBase* WorldMapMod() {
    for (const std::string& id : ModManage::ModIds()) {
        platform::SceneObject* object = ModManage::GetModByID(id);
        TezModBase* mod = object != nullptr ? object->GetComponent<TezModBase>() : nullptr;
        if (mod != nullptr && mod->MODNAME == kWorldMap && !mod->IsRelease()) return mod;
    }
    return nullptr;
}

// A null normalPar, a missing key and a value that is not a number all give `def`, so handlers can
// read optional parameters without checking first. Callers that cast the result to int cut the
// fraction off: 1.9 reads as 1.
double Num(const JsonData& obj, std::string_view key, double def) {
    if (!IsObj(obj) || !obj.ContainsKey(key) || !JsonReads::IsNumber(obj[key])) return def;
    return obj[key].ToDouble();
}

std::string Text(const JsonData& obj, std::string_view key) {
    return JsonReads::TextIfText(obj, key);
}

}  // namespace

// For calls that report success or failure through one callback. It holds the player weakly, so a
// window or the battle board that keeps the callback does not keep the player alive, and a result
// that arrives after the player stopped is dropped.
std::function<void(bool)> StoryPlayer::AliveResult() {
    std::weak_ptr<StoryPlayer> weak = weak_from_this();
    return [weak](bool success) {
        std::shared_ptr<StoryPlayer> self = weak.lock();
        if (self && self->running) self->DefaultCallResult(success);
    };
}

void StoryPlayer::SimNotice(const std::string& text) {
    FlyUpText::AddFlyUpText(text, {}, 0, {}, true, 0, {});
}

// A missing or empty normalPar is logged, yet the call still goes out with an empty object. The
// handler stores no jump itself: the story moves on when the called function reports through the
// callback.
void StoryPlayer::DoClentAction() {
    JsonData normalPar = storyParCFGValue->normalPar;
    if (!IsObj(normalPar) || normalPar.Count() == 0) {
        Logger::Error(TextFormat::Format("执行客户端操作 缺少必要参数{0} {1} normalPar 为 null ", p_storyId,
                                         p_stpIndex));
        normalPar = JsonData::NewObject();
    }
    // The templates are filled into a clone, so that the paragraph's own normalPar keeps its
    // unfilled text for the next time it is played.
    const JsonData call = TemplatedJs(JsonObjectUtils::Clone(normalPar));
    // The framework reaches only what its registries hold; an unknown name is its error line and
    // no callback, so the paragraph waits.
    ExtendFUNC::ExtendCall(call, AliveResult(), nullptr);
}

// Without a city of its own the paragraph attacks the player's `p_city`. The hook answers at once,
// so the result is passed on directly and no callback is needed.
void StoryPlayer::Client_AttackMissCity() {
    std::string city = Text(storyParCFGValue->normalPar, "city");
    if (city.empty()) city = p_city;
    DefaultCallResult(tryAttackCity(city));
}

// The hook must call the callback in the end, since nothing here stores a jump. Its default
// reports false immediately.
void StoryPlayer::Client_JumpIndexMap() {
    tryGoNextIndexMap(storyParCFGValue->normalPar, AliveResult());
}

void StoryPlayer::Client_MoveToCity() {
    JsonData normalPar = storyParCFGValue->normalPar;
    normalPar = IsObj(normalPar) ? TemplatedJs(JsonObjectUtils::Clone(normalPar)) : JsonData::NewObject();
    const std::string city = Text(normalPar, "city");
    // A city that is missing or not in the configuration counts as a win, so the story goes on
    // without the camera move and does not branch to the fail paragraph.
    if (city.empty() || RCurMapInfo::GetCityCFG(city).IsNull()) {
        TryGotoWinIndexPar();
        return;
    }
    auto par = std::make_shared<ModPar_WorldCityDialogueMod>();
    par->actionType = ModPar_WorldCityDialogueMod::ACTION_WORLD_CAMERA_MOVE_TO_CITY;
    par->city = city;
    par->fast = static_cast<int>(Num(normalPar, "fast", 0));
    // From here the window decides when the paragraph ends, by calling one of these two. Both
    // reach the player only while it runs.
    par->callBackFunc = Alive(&StoryPlayer::TryGotoWinIndexPar);
    par->callBackFailFunc = Alive(&StoryPlayer::TryGotoFailIndexPar);
    UIClass::OpenUIMod(WorldCityDialogueMod::kModName, par, p_Opener.empty() ? std::string(NAME) : p_Opener,
                       false);
}

// What the battle logic makes of the call is not looked at: the win jump is stored as soon as the
// call returns.
void StoryPlayer::Client_DoFightServerCall() {
    ServerLogic::StoryCallLogic(storyParCFGValue->normalPar);
    TryGotoWinIndexPar();
}

// A common story, recognised by its mission id, only shows a notice in place of leaving the
// battle. Both branches then store the win jump, so the paragraphs that follow play the same way
// in either case.
void StoryPlayer::Client_ToMainMapFromFight() {
    if (CaseDebugMID())
        SimNotice("模拟从战斗中回到大地图！");
    else
        RFightTeams::BackToMainMapMod(false);
    TryGotoWinIndexPar();
}

void StoryPlayer::Client_ToMainMapDef() {
    if (CaseDebugMID()) {
        SimNotice("模拟回到大地图Def！");
    } else {
        UIClass::PositiveCloseAllPendingUIMode();
        UIClass::CloseAllUIMod(1);
    }
    TryGotoWinIndexPar();
}

void StoryPlayer::Client_FightDoAction() {
    MapLogic::WarChessAction(storyParCFGValue->normalPar, AliveResult());
}

// The campaign map is left open when it is the top window, and having no window at all is no
// failure. Each branch ends in the win jump.
void StoryPlayer::Client_CloseTopMod() {
    if (CaseDebugMID()) {
        SimNotice("模拟关闭顶部模块！");
    } else if (TezModBase* top = UIClass::GetTopUIModBase(); top != nullptr && top->MODNAME != kWorldMap) {
        UIClass::CloseTopMod(2);
    }
    TryGotoWinIndexPar();
}

void StoryPlayer::Client_DoWorldMapFtTeamMove() {
    const StoryParValue& par = *storyParCFGValue;
    const JsonData normalPar = par.normalPar;
    // Checked before the map, so a paragraph without parameters fails in a common story too, where
    // a missing map would otherwise count as a win.
    if (!IsObj(normalPar)) {
        PrintErr("大地图跑马 缺少 normalPar");
        TryGotoFailIndexPar();
        return;
    }
    // Without a campaign map a common story shows a notice and goes on as if the march had been
    // made, while a real mission takes the fail jump.
    if (WorldMapMod() == nullptr) {
        if (CaseDebugMID()) {
            SimNotice("模拟大地图跑马！");
            TryGotoWinIndexPar();
        } else {
            TryGotoFailIndexPar();
        }
        return;
    }
    const int toNextRightNow = static_cast<int>(Num(normalPar, "toNextRightNow", 0));
    TeamMovePm pm;
    pm.genID = par.sIcon;
    pm.genName = par.sName;
    pm.msg = par.Msg;
    pm.start = Text(normalPar, "start");
    pm.end = Text(normalPar, "end");
    pm.waitingSec = Num(normalPar, "waitingSec", 0);
    pm.dialogue_waitingSec = Num(normalPar, "dialogue_waitingSec", 0);
    pm.dialogue_waitingSec_pre = Num(normalPar, "dialogue_waitingSec_pre", 0);
    pm.moveDurScale = Num(normalPar, "moveDurScale", -1);
    // The win is stored in one place only: by the end of the march, or below right after it starts
    // when toNextRightNow is 1. Setting both would let the end of the march store a second jump
    // while a later paragraph is already playing.
    if (toNextRightNow != 1) pm.done = Alive(&StoryPlayer::TryGotoWinIndexPar);
    worldMapTeamMove(pm);
    if (toNextRightNow == 1) TryGotoWinIndexPar();
}

// Unlike the march, this hands toNextRightNow on to the window and sets the win callback whatever
// its value. Once the window is opened, no jump is stored here, so the paragraph ends only when
// the window calls back.
void StoryPlayer::Client_DoWorldMapCityDialogue() {
    const StoryParValue& par = *storyParCFGValue;
    const JsonData normalPar = par.normalPar;
    if (WorldMapMod() == nullptr) {
        if (CaseDebugMID()) {
            SimNotice("模拟大地图城池武将说话！");
            TryGotoWinIndexPar();
        } else {
            TryGotoFailIndexPar();
        }
        return;
    }
    auto pm = std::make_shared<ModPar_WorldCityDialogueMod>();
    pm->actionType = ModPar_WorldCityDialogueMod::ACTION_WORLD_CITY_GEN_DIALOGUE;
    pm->city = Text(normalPar, "city");
    pm->genID = par.sIcon;
    pm->msg = par.Msg;
    pm->genName = par.sName;
    pm->toNextRightNow = static_cast<int>(Num(normalPar, "toNextRightNow", 0));
    pm->dialogue_waitingSec = static_cast<float>(Num(normalPar, "dialogue_waitingSec", 0));
    pm->callBackFunc = Alive(&StoryPlayer::TryGotoWinIndexPar);
    UIClass::OpenUIMod(WorldCityDialogueMod::kModName, pm, p_Opener.empty() ? std::string(NAME) : p_Opener,
                       false);
}

// noXY is tested first and hides X and Y. For example, {"noXY":1} gives (-1000, -1000),
// {"X":3,"Y":5} gives (3, 5), and X without Y gives none. A -2000 in either coordinate also gives
// none, so {"X":-2000,"Y":5} sends the speech by general.
std::optional<std::pair<int, int>> StoryPlayer::BattleDialogueCell(const JsonData& normalPar) {
    if (!IsObj(normalPar)) return std::nullopt;
    std::pair<int, int> cell;
    if (Num(normalPar, "noXY", 0) == 1)
        cell = {-1000, -1000};
    else if (normalPar.ContainsKey("X") && normalPar.ContainsKey("Y"))
        cell = {static_cast<int>(Num(normalPar, "X", 0)), static_cast<int>(Num(normalPar, "Y", 0))};
    else
        return std::nullopt;
    if (cell.first == -2000 || cell.second == -2000) return std::nullopt;
    return cell;
}

// Needs an open battle window and takes the fail jump without one. A board cell goes before a
// general: when BattleDialogueCell finds one, the general's id, its sign and skipIfNoGen are not
// used.
void StoryPlayer::DoBattleDialogue() {
    const StoryParValue& par = *storyParCFGValue;
    WarChessMod* battle = WarChessMod::warChessMod;
    if (battle == nullptr) {
        TryGotoFailIndexPar();
        return;
    }
    const JsonData normalPar = par.normalPar;
    const float showTime = static_cast<float>(Num(normalPar, "showTime", 0));
    std::string text = par.Msg.empty() ? Text(normalPar, "msg") : par.Msg;
    // Following is the default and is turned off only by a numeric 0. A `follow` of another kind
    // reads as 1 here and leaves it on.
    const bool follow =
        !(IsObj(normalPar) && normalPar.ContainsKey("follow") && Num(normalPar, "follow", 1) == 0);
    const bool skipIfNoGen = Num(normalPar, "skipIfNoGen", 0) == 1;
    // Only the presence of the key counts, so {"toNextRightNow":0} moves on at once as well. The
    // march and the city dialogue read its value instead.
    const bool rightNow = IsObj(normalPar) && normalPar.ContainsKey("toNextRightNow");
    // Left empty when the story moves on at once, so that the end of the speech does not report a
    // second result for this paragraph.
    std::function<void(bool)> callback = rightNow ? std::function<void(bool)>() : AliveResult();
    if (const std::optional<std::pair<int, int>> cell = BattleDialogueCell(normalPar)) {
        battle->ShowFtTeamXYDialogue(cell->first, cell->second, text, showTime, callback, follow);
        if (rightNow) TryGotoWinIndexPar();
        return;
    }
    std::string genID = par.sIcon.empty() ? Text(normalPar, "genID") : par.sIcon;
    // hF picks the side first, then a leading sign on the id overrides it and is cut off. With hF
    // 1 and the id "+1001", side starts as 1, becomes 0, and "1001" is looked up; "-1001" gives
    // side 1 whatever hF says.
    int side = Num(normalPar, "hF", 0) == 1 ? 1 : -1;
    if (!genID.empty() && genID[0] == '+') {
        side = 0;
        genID.erase(0, 1);
    } else if (!genID.empty() && genID[0] == '-') {
        side = 1;
        genID.erase(0, 1);
    }
    // Tested after the sign is removed, so an id of just "+" or "-" ends here too. The next jump
    // is then set to index -1 and not to the fail paragraph.
    if (genID.empty()) {
        Logger::Error(TextFormat::Format("{0} {1} p{2} 战斗武将说话参数错误 {3}", p_area, p_missId,
                                         p_stpIndex,
                                         par.parCFG.IsNull() ? std::string("null") : par.parCFG.ToJson()));
        SetNextFrameJumpIndex(-1);
        return;
    }
    battle->ShowFtTeamDialogue(genID, text, showTime, side, callback, follow, skipIfNoGen);
    if (rightNow) TryGotoWinIndexPar();
}

void StoryPlayer::DoBattleDialogueDoctorOrKing() {
    const StoryParValue& par = *storyParCFGValue;
    const JsonData normalPar = par.normalPar;
    const int tIndex = static_cast<int>(Num(normalPar, "tIndex", 0));
    const int genType = static_cast<int>(Num(normalPar, "genType", 0));
    const std::string text = par.Msg.empty() ? Text(normalPar, "msg") : par.Msg;
    // Cut to a whole number before the zero test: 2.5 becomes 2, while 0.8 becomes 0 and takes the
    // default show time. DoBattleDialogue passes its showTime on with the fraction and without a
    // default.
    float showTime = static_cast<float>(static_cast<int>(Num(normalPar, "showTime", 0)));
    if (showTime == 0) showTime = WarBasicCfg::fight_gen_dialogue_def_show_time;
    const int toNextRightNow = static_cast<int>(Num(normalPar, "toNextRightNow", 0));
    auto pm = std::make_shared<ModPar_WorldCityDialogueMod>();
    pm->SetBattleDialogueKingOrDoctor(tIndex, genType, text, showTime, toNextRightNow);
    pm->callBackFunc = Alive(&StoryPlayer::TryGotoWinIndexPar);
    pm->callBackFailFunc = Alive(&StoryPlayer::TryGotoFailIndexPar);
    UIClass::OpenUIMod(WorldCityDialogueMod::kModName, pm, p_Opener.empty() ? std::string(NAME) : p_Opener,
                       true);
}

// Names must match exactly. Four are enough because ShowQustion refuses questions with more than
// four answers; if that limit is raised, new names are needed here, or clicks on the extra tabs
// count as no answer.
int StoryPlayer::AnswerOfClick(std::string_view clicked) {
    if (clicked == "tab_0") return 0;
    if (clicked == "tab_1") return 1;
    if (clicked == "tab_2") return 2;
    if (clicked == "tab_3") return 3;
    return -1;
}

// True means the window is open and a later answer click will run one of the two functions. On
// false neither has been called, so the caller must move the story on itself.
bool StoryPlayer::ShowQustion(const std::string& genID, const std::string& genName,
                              const std::string& questionType, std::function<void()> successFunc,
                              std::function<void()> failFunc) {
    const JsonData table = GameCFG::GetConfig(ExcelCfgInfo::TiKu);
    const JsonData list =
        IsObj(table) && table.ContainsKey(questionType) ? table[questionType] : JsonData(nullptr);
    if (!IsArr(list) || list.Count() == 0) {
        Logger::Error("题库 " + questionType + " 没有题目");
        return false;
    }
    // Scales the random number to the list and cuts the fraction: with 5 questions, 0.5 gives 2.5
    // and so index 2. The cap matters for a draw of exactly 1.0, which would give 5, one past the
    // last index 4.
    const int index =
        std::min(list.Count() - 1, static_cast<int>(MathUtils::GetRandomFloat() * list.Count()));
    const JsonData question = list[index];
    const JsonData answersJs =
        IsObj(question) && question.ContainsKey("answers") ? question["answers"] : JsonData(nullptr);
    if (!IsArr(answersJs) || answersJs.Count() < 2 || answersJs.Count() > 4) {
        Logger::Error("题库 " + questionType + " 第" + std::to_string(index) + "题 答案数量错误");
        return false;
    }
    std::vector<std::string> answers;
    for (int i = 0; i < answersJs.Count(); ++i) answers.push_back(answersJs[i].ToText());
    // A question without a numeric answerIndex gets -1. A click that names no answer returns
    // before the comparison, so no tab can match it and each answer counts as wrong.
    const int right = static_cast<int>(Num(question, "answerIndex", -1));
    // Captures copies because the window keeps this function after ShowQustion has returned. A
    // click that is not an answer returns false and runs neither function, so the question stays
    // undecided.
    AnswerFunc answer = [right, successFunc, failFunc](TezModBase*, const std::string& clicked,
                                                       const std::string&) {
        const int chosen = AnswerOfClick(clicked);
        if (chosen == -1) return false;
        if (chosen == right) {
            if (successFunc) successFunc();
        } else if (failFunc) {
            failFunc();
        }
        return true;
    };
    // The hook's default returns false, so until a real window is installed each valid question
    // ends here.
    if (!openQuestionWindow(genID, genName, Text(question, "title"), answers, right, std::move(answer))) {
        Logger::Error("题库 " + questionType + " 的问答窗口打不开");
        return false;
    }
    return true;
}

// The first term names the question type, so an empty list is a plain fail. When the question
// cannot be shown, the jump goes to index -1 instead, since neither callback will come.
void StoryPlayer::Client_DoShowQuestion() {
    const StoryParValue& par = *storyParCFGValue;
    if (par.termList.empty()) {
        TryGotoFailIndexPar();
        return;
    }
    if (!ShowQustion(par.sIcon, par.sName, std::string(par.termList[0]),
                     Alive(&StoryPlayer::TryGotoWinIndexPar), Alive(&StoryPlayer::TryGotoFailIndexPar)))
        SetNextFrameJumpIndex(-1);
}

void StoryPlayer::Client_DoWaitingSec() {
    const JsonData normalPar = storyParCFGValue->normalPar;
    // Ends an earlier wait first. There is room for one routine and one locked window id, so
    // overwriting them would leave the earlier map locked with nothing left to unlock it.
    EndWaitingSec();
    if (Num(normalPar, "lock_map", 0) == 1) {
        if (TezModBase* map = WorldMapMod()) {
            // The id is kept and not the pointer, because the map window may be closed before the
            // wait is over.
            waitingLockMod = map->MODID;
            map->LockLoading(0, "加载中...");
        }
    }
    waitingCor = UIClass::StartRoutine(WaitingSecIE(this, Num(normalPar, "sec", 0)));
}

// May be called with no wait going on: an empty id means there is nothing to unlock. WaitingSecIE
// ends through here too, so Stop is also called on the routine that is running at that moment and
// still has its jump to store.
void StoryPlayer::EndWaitingSec() {
    waitingCor.Stop();
    if (waitingLockMod.empty()) return;
    // Looks the window up again by id; if it is gone, only the stored id is cleared.
    platform::SceneObject* object = ModManage::GetModByID(waitingLockMod);
    if (TezModBase* map = object != nullptr ? object->GetComponent<TezModBase>() : nullptr)
        map->UnLockLoading();
    waitingLockMod.clear();
}

// Unlocks the map before storing the win jump, so that the next paragraph starts without this
// wait's lock on it.
platform::Routine StoryPlayer::WaitingSecIE(StoryPlayer* self, double sec) {
    co_await platform::WaitSeconds(static_cast<float>(sec));
    // The player holds the routine: it stops when the player clears or goes away.
    self->EndWaitingSec();
    self->TryGotoWinIndexPar();
}

}  // namespace tez
