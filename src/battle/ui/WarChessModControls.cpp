// The battle window's controls: which turn controls show, what each button does, the skill bar
// and its keys, automatic play and play speed, taps on the board, the camera angle and rotation,
// the frame-rate watchdog and the see-through scenery. Every battle decision stays the board's.
#include <algorithm>
#include <cmath>

#include "app/BangsInfo.h"
#include "app/audio/ZRGameSetting.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BuffID.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/VSGenInfoUIEvent.h"
#include "battle/ui/VSSkillBtnControl.h"
#include "battle/ui/VSSkillDetailUIControl.h"
#include "battle/ui/VSStateListUIControl.h"
#include "battle/ui/WarChessMod.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/base/LoginManager.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Input;
using platform::KeyCode;
using platform::SceneObject;

namespace {

// A null object is simply skipped, so a lookup by name or an optional control can be passed
// straight in without a check at the call.
void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

// Reads the object's own switch only. A control whose own switch is on but whose parent is hidden
// still counts as shown here, unlike in ClickKeyboardKeyObj, which asks about the whole hierarchy.
bool Shown(const SceneObject* obj) {
    return obj != nullptr && obj->ActiveSelf();
}

// Lays the element out again (its size may follow its text or its children).
void Relayout(SceneObject* obj) {
    if (obj == nullptr) return;
    if (auto* ui = obj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

// Layout is redone only on showing; a hidden element keeps its old size until it next appears.
void ShowRelaid(SceneObject* obj, bool on) {
    Show(obj, on);
    if (on) Relayout(obj);
}

// Timestamps for holds, releases and camera turns all come from this one clock, so they can be
// subtracted from each other.
double Now() {
    return platform::Engine::RealtimeSinceStartup();
}

// Says only that it is the user's team's step. It ignores aiType, so it can be true while
// NowTeamIsPlayer is false, for instance when that team is run by the AI.
bool PlayerStep(const WarData& war) {
    return war.nowRoundStep == war.userTeamIndex;
}

bool MovePreviewPlays() {
    return MapLogic::movePreviewCor.IsRunning();
}

// Some general of the side that the player controls has not moved yet.
bool HasUnmovedPlayerGen(const WarData& war, bool playerControlledOnly) {
    // With playerControlledOnly set, a general whose aiType is not 0 is passed over; without it
    // any general with isRun unset counts. A missing team gives false.
    const TeamData* team = war.TeamAt(war.userTeamIndex);
    if (team == nullptr) return false;
    for (const GenDataPtr& g : team->genList)
        if (g != nullptr && !g->isRun && (!playerControlledOnly || g->aiType == 0)) return true;
    return false;
}

// The slot of the skill button n (1 to 3) as last filled; 0 for none.
int ButtonSlot(const std::array<SceneObject*, 4>& buttons, const std::string& par) {
    // The digits are read by hand so that odd input gives 0 instead of an exception. Another digit
    // is refused once n is above 9, so n never exceeds 99 and cannot overflow: "2" gives button 2,
    // while "12", "a" and an empty string all give 0.
    int n = 0;
    for (const char c : par) {
        if (c < '0' || c > '9' || n > 9) return 0;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 3 || buttons[n] == nullptr) return 0;
    const auto* but = buttons[n]->GetComponent<VSSkillBtnControl>();
    return but != nullptr ? but->skillIndex : 0;
}

}  // namespace

// ---- who acts and what shows

bool WarChessMod::NowTeamIsPlayer() const {
    // Both the team on turn and the selected general, if there is one, must have an aiType below
    // 1. With nothing selected the team alone decides.
    if (warData == nullptr) return false;
    const TeamData* team = warData->TeamAt(warData->nowRoundStep);
    if (team == nullptr || team->aiType >= 1) return false;
    return MapLogic::nowSelGenData == nullptr || MapLogic::nowSelGenData->aiType < 1;
}

void WarChessMod::SetSkillButVis(bool vis, bool standbyButVis) {
    // The visibility calls come before RefSelNextGenVis, which reads whether the skill bar is
    // shown; called first, it would decide the camera control from the old state.
    ShowRelaid(fastModeCanvasObj, MapLogic::IsFastMode());
    Show(skillButCanvasObj, vis);
    // The advice button follows the skill bar, but stays away when the player has chosen to skip
    // advice or automatic play is on.
    Show(masterButObj, !ZRGameSetting::GetSkipMasterAdvice() && vis && !MapLogic::isAuto);
    Show(standbyButObj, standbyButVis);
    RefSelNextGenVis();
}

// Works out both controls afresh from the present state and keeps nothing of its own, so it has to
// be called again after any change to the skill bar, the cancel button or the automatic flag.
void WarChessMod::RefSelNextGenVis() {
    const bool taking = ServerToClient::IsTaking();
    const bool entranceOver = warData != nullptr && warData->isEntrance == 1;
    const bool playerStep = warData != nullptr && PlayerStep(*warData);
    // The camera control gives way to the skill bar and the cancel button. While a batch is being
    // played it is hidden only on the player's own step, so the view can still be turned as
    // another team acts.
    const bool angleVis = entranceOver && !Shown(skillButCanvasObj) && !Shown(cancelSkillAreaButObj) &&
                          !MapLogic::isAuto && !(playerStep && taking);
    Show(cameraAngleAdjObj, angleVis);
    // Without this, a control hidden in mid-drag would leave the flag set, and Update would go on
    // turning the camera with the pointer until the button is released.
    if (!angleVis && isCameraAngleAdjDown) EndCameraAngleDrag();
    // HasUnmovedPlayerGen gets *warData only after entranceOver and playerStep have proved the
    // pointer is not null, so those tests must stay in front.
    const bool nextVis = entranceOver && !MapLogic::isRePlay && playerStep && !MapLogic::needRoundOver &&
                         HasUnmovedPlayerGen(*warData, false) && !MapLogic::isAuto &&
                         !Shown(cancelSkillAreaButObj) && !taking;
    Show(selNextGenButObj, nextVis);
}

// The type picks the confirm button: 2 and 3 show the spell button, 0 and 4 the attack button, and
// other values show only the prompt to choose an area. Type 1 changes nothing at all.
void WarChessMod::ShowOKTipBut(int type, int x, int y) {
    if (type == 1) return;
    Show(skillButCanvasObj, false);
    Show(standbyButObj, false);
    // The target's data is looked up only for the types that show it; without war data the result
    // is null, which ShowGenInfo takes as a request to close the detail panels.
    const auto genOn = [x, y]() -> GenDataPtr {
        return MapLogic::warData != nullptr ? BasicDataLogic::GetGenData(x, y, *MapLogic::warData) : nullptr;
    };
    if (type == 2 || type == 3) {
        ShowGenInfo(genOn(), 1, nullptr);
        Show(spellButObj, true);
        Show(PreText_SelectSkillRunArea, false);
    } else if (type == 0 || type == 4) {
        ShowGenInfo(genOn(), 1, nullptr);
        Show(attackButObj, true);
        Show(PreText_SelectSkillRunArea, false);
        // An aimed attack brings the skill bar back after it was hidden above, so the player can
        // still switch to a skill; standby stays hidden.
        SetSkillButVis(true, false);
    } else {
        Show(PreText_SelectSkillRunArea, true);
    }
    Show(cancelSkillAreaButObj, true);
    // Needed even after SetSkillButVis has refreshed, because the cancel button has been shown
    // since then and it hides the next-general button.
    RefSelNextGenVis();
}

// Undoes ShowOKTipBut. The buttons are hidden before SetSkillButVis runs, since its closing
// refresh looks at whether the cancel button is still shown.
void WarChessMod::DisOKTipBut() {
    ShowGenInfo(nullptr, -1, nullptr);
    for (SceneObject* obj : {attackButObj, spellButObj, cancelSkillAreaButObj, PreText_SelectSkillRunArea})
        Show(obj, false);
    const bool v = NowTeamIsPlayer() && !MapLogic::isRePlay;
    SetSkillButVis(v, v);
}

void WarChessMod::SetSkillButVisable(bool val, const GenDataPtr& genData) {
    // The bar shows only for a general whose own aiType is 0 on a player-controlled turn. The
    // buttons below are still filled for other generals, merely under a hidden bar.
    const bool f = val && genData != nullptr && NowTeamIsPlayer() && genData->aiType == 0;
    Show(cancelSkillAreaButObj, false);
    Show(PreText_SelectSkillRunArea, false);
    SetSkillButVis(f && !MapLogic::isRePlay, f && !MapLogic::isRePlay);
    // The names belong to the general shown before; if they were left, a skill key could click a
    // button that now holds something else.
    cacheDicSkillButName.clear();
    if (!val || genData == nullptr) return;
    // Buttons 3, 2, 1 take the skills from the highest slot down; slot 0 is the basic attack.
    int slot = static_cast<int>(genData->skillIDArr.size()) - 1;
    // Example: slots {basic, A, empty, C} put C from slot 3 on button 3, skip slot 2, put A from
    // slot 1 on button 2 and hide button 1.
    for (int n = 3; n >= 1; --n) {
        while (slot >= 1 && genData->skillIDArr[slot].empty()) --slot;
        SceneObject* button = skillButArr[n];
        if (slot < 1) {
            Show(button, false);
            continue;
        }
        const std::string& id = genData->skillIDArr[slot];
        Show(button, true);
        if (auto* ctrl = button != nullptr ? button->GetComponent<VSSkillBtnControl>() : nullptr)
            ctrl->SetSkill(genData, id, genData->skillLvArr[slot], genData->skillRunRound[slot], slot);
        // Buttons are visited from 3 down, so if one id fills two slots the higher-numbered button
        // keeps the entry. ClickIndexSkillBut uses this map to find the button for a key.
        if (button != nullptr && !cacheDicSkillButName.contains(id))
            cacheDicSkillButName[id] = button->Name();
        --slot;
    }
}

// Visible is the default: no war data, no additional object or no such key all give true. Only a
// stored value of 1 hides the button.
bool WarChessMod::GetBtnVisibleFromWarData(const std::string& btnName) const {
    if (warData == nullptr || warData->additional.IsNull() || !warData->additional.IsObject()) return true;
    // "autoBut" -> "autoBtnHide"
    const std::string stem = btnName.ends_with("But") ? btnName.substr(0, btnName.size() - 3) : btnName;
    const std::string key = stem + "BtnHide";
    if (!warData->additional.ContainsKey(key)) return true;
    return TezJson::JsonReads::ToIntIfKey(warData->additional, key, 0) != 1;
}

void WarChessMod::RefRightUpClickObj() {
    Relayout(rightUpClickObj);
}

// Puts the upper right buttons into one of three states: no war data, so all are hidden; the
// entrance is over, so they depend on automatic play; or formation is still going on, so only
// information and preparation controls show.
void WarChessMod::RefreshAutoUI(bool caseInit, const GenDataPtr& showInfGen) {
    if (warData == nullptr) {
        for (SceneObject* obj : {btnRestraintObj, cancelAutoBut, autoBut, speedBut, infoBut, roundOverBut})
            Show(obj, false);
        return;
    }
    // Only on initialisation is the automatic flag chosen. A battle with forced automatic play
    // always starts with it on; otherwise keepIsAuto is carried over once and then cleared, so it
    // cannot leak into a later initialisation.
    if (caseInit) {
        MapLogic::isAuto = warData->forceAutomatic == 1 ? true : keepIsAuto;
        keepIsAuto = false;
    }
    SceneObject* downIntro = GetObjByName("PreText_DownIntro");
    if (warData->isEntrance == 1) {
        Show(ShortcutBtn, false);
        Show(btnRestraintObj, false);
        Show(downIntro, false);
        if (MapLogic::isAuto) {
            ShowRelaid(cancelAutoBut, true);
            Show(autoBut, false);
            Show(speedBut, true);
            Show(infoBut, true);
            Show(roundOverBut, false);
        } else {
            Show(cancelAutoBut, false);
            Show(autoBut, GetBtnVisibleFromWarData("autoBut"));
            // The button is greyed, not hidden, when automatic play is not available to the
            // player.
            if (auto* ui = autoBut != nullptr ? autoBut->GetComponent<TezUIBase>() : nullptr)
                ui->SetGray(!ZRGameSetting::CanWarChessAuto(false));
            Show(speedBut, true);
            Show(infoBut, true);
            if (PlayerStep(*warData))
                SetRoundOverButVis(true);
            else
                Show(roundOverBut, false);
        }
        // The bar is made transparent instead of inactive, so its active state, which
        // RefSelNextGenVis reads, stays as SetSkillButVis left it.
        if (auto* cg = skillButCanvasObj != nullptr ? skillButCanvasObj->GetComponent<platform::CanvasGroup>()
                                                    : nullptr)
            cg->SetAlpha(MapLogic::isAuto ? 0.0f : 1.0f);
        // Must come after the branches above, as it overrides what they showed: once the battle is
        // over or automatic play is forced, neither switch is offered.
        if (MapLogic::isGameOver || warData->forceAutomatic == 1) {
            Show(cancelAutoBut, false);
            Show(autoBut, false);
        }
    } else {
        // This button and the general's information take turns: it shows only while no general is
        // being presented.
        Show(btnRestraintObj, showInfGen == nullptr);
        Show(cancelAutoBut, false);
        Show(autoBut, false);
        Show(speedBut, false);
        Show(infoBut, true);
        Show(roundOverBut, false);
        Show(ShortcutBtn, BangsInfo::caseDesktop);
        Show(downIntro, !MapLogic::isRePlay);
    }
    RefRightUpClickObj();
}

void WarChessMod::SetRoundOverButVis(bool val) {
    ShowRelaid(roundOverBut, val);
}

// Builds the image name from a shared prefix, a digit and a closing bracket: 1 while the danger
// area shows, 0 otherwise. Both the normal and pressed images are replaced, so a press does not
// bring back the picture of the other state.
void WarChessMod::SetAttAreaBtnType() {
    if (attAreaBtnSB == nullptr) return;
    const std::string name = std::string(kDangerBtnImage) + (MapLogic::dangerAreaIsShow ? "1" : "0") + "]";
    if (auto* but = attAreaBtnSB->GetComponent<SimpleButton>()) {
        but->DefImageName = name;
        but->DownImageNmae = name;
        but->SetImage(name);
    }
    Relayout(attAreaBtnSB);
}

// ---- the general panels

void WarChessMod::ShowGenInfo(const GenDataPtr& genData, int showStyle, const GenDataPtr& extGenData) {
    // In fast mode nothing happens at all, not even the button refresh at the end.
    if (MapLogic::IsFastMode()) return;
    // Without a general, an open skill detail or state list would describe nobody, so both are
    // closed whatever the style.
    if (genData == nullptr) {
        VSSkillDetailUIControl::HideSkillDetail(true);
        VSStateListUIControl::HideStateList(true);
    }
    switch (showStyle) {
        case 0:
            Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, genData);
            break;
        case 1:
            Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, genData);
            break;
        case 2:
            // Keeps the pair as a member while the event carries its own vector of the same two
            // pointers. The second may be null, so listeners have to cope with that.
            noStartGenList = {genData, extGenData};
            Notice::DispatchEvent(VSGenInfoUIEvent::ShowGenInfo_NoStart,
                                  std::vector<GenDataPtr>(noStartGenList.begin(), noStartGenList.end()));
            break;
        case -1:
            // Uses the same event as style 1 but carries a plain false where that one carries a
            // general; listeners must check the payload's type before reading it.
            Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, false);
            break;
        default:
            break;
    }
    RefreshAutoUI(false, genData);
}

// ---- buttons

void WarChessMod::StandbyFun() {
    // The attack, spell and standby buttons all end here. The window does not say which was
    // pressed; MapLogic acts on its own state.
    MapLogic::StandbyFun();
}
void WarChessMod::AttackBut_ClickFun(const std::any&, const std::string&) {
    StandbyFun();
}
void WarChessMod::SpellBut_ClickFun(const std::any&, const std::string&) {
    StandbyFun();
}
void WarChessMod::StandbyBut_ClickFun(const std::any&, const std::string&) {
    StandbyFun();
}

void WarChessMod::CancelSkillAreaBut_ClickFun(const std::any&, const std::string&) {
    // A true result means the area choice was dropped, so the skill bar comes back for the player.
    // On false the cancel is passed on to CancelAttack, and the window leaves these buttons as
    // they are.
    if (MapLogic::CancelSkillArea()) {
        const bool v = NowTeamIsPlayer() && !MapLogic::isRePlay;
        Show(skillButCanvasObj, v);
        Show(standbyButObj, v);
        Show(cancelSkillAreaButObj, false);
        Show(PreText_SelectSkillRunArea, false);
    } else {
        MapLogic::CancelAttack();
    }
    RefSelNextGenVis();
}

// Shared by the button and the switch key. The key works whether or not the button is visible, so
// the conditions have to be tested again here.
void WarChessMod::SelectNextGen() {
    if (warData == nullptr || MapLogic::isGameOver || MapLogic::isRePlay || MapLogic::isAuto) return;
    if (warData->isEntrance == 1 && PlayerStep(*warData) && !WarChessAI::IsAIRun() &&
        !ServerToClient::IsTaking())
        MapLogic::SelNextGen();
}
void WarChessMod::SelNextGenBut_ClickFun(const std::any&, const std::string&) {
    SelectNextGen();
}

void WarChessMod::RoundOverBut_ClickFun(const std::any&, const std::string&) {
    if (warData == nullptr || !PlayerStep(*warData) || MapLogic::isAuto || WarChessAI::IsAIRun()) return;
    // Nothing ends at once: RoundOver is handed to the confirm window as its callback.
    MessageManager::ShowConfirmMsg(
        kModName, kRoundOverAsk, [] { MapLogic::RoundOver(); }, {}, {}, {}, {}, {},
        ModPar_CommonWindow::WindowType::Common, {}, ModPar_CommonWindow::kAlignCenter);
}

void WarChessMod::AttAreaBtn_ClickFun(const std::any&, const std::string&) {
    MapLogic::ShowDangerArea();
    MapLogic::ClearTmpDangerDic();
}

void WarChessMod::BuffIntroBtn_ClickFun(const std::any&, const std::string&) {
    HelpMod::ShowHelpNormal(LanguageCFG::GetText("WarChessMod_stateTitle"), BuffID::GetAllBuffBrief());
}

void WarChessMod::MasterBut_ClickFun(const std::any&, const std::string&) {
    if (MapLogic::nowSelGenData == nullptr) return;
    // The index is saved before the dialogue opens, so the advice goes to the general that was
    // asked about even if the selection changes meanwhile.
    nowSelGenIndex = MapLogic::nowSelGenIndex;
    const std::weak_ptr<SceneObject> life = Handle();
    ShowFtTeamDialogue(
        MapLogic::nowSelGenData, kMasterAsk, kMasterAskSeconds,
        [this, life](bool) {
            // The callback holds a bare this, so it first checks through the weak handle that the
            // window still exists.
            if (AliveObject(life) == nullptr) return;
            WarChessAI::CaseAI(MapLogic::warData, nowSelGenIndex, true);
        },
        true);
}

// One button with two roles: in a replay it leaves the battle, otherwise it opens the battle
// details.
void WarChessMod::InfoBut_ClickFun(const std::any&, const std::string&) {
    if (MapLogic::isRePlay)
        ExitWarFun();
    else
        ShowWarChessDetail("");
}

void WarChessMod::tipBtn_ClickFun(const std::any&, const std::string&) {
    // The press position is set to the pointer first, so GridClickFun measures no distance and
    // does not mistake this tap for a drag of the map.
    downPos = Input::MousePosition();
    GridClickFun(MapLogic::okTipButXY.x, MapLogic::okTipButXY.y, 0, Input::MousePosition());
}

// ---- the skill bar

void WarChessMod::SkillBut_ClickFun(const std::any&, const std::string& par) {
    // The parameter is the button's number, not the skill's slot; ButtonSlot translates it from
    // what SetSkillButVisable last put there. If the board refuses the skill, the bar stays as it
    // is.
    const int slot = ButtonSlot(skillButArr, par);
    if (slot < 1 || !MapLogic::SkillClick(slot)) return;
    Show(skillButCanvasObj, false);
    Show(standbyButObj, false);
    Show(cancelSkillAreaButObj, true);
    Show(PreText_SelectSkillRunArea, true);
    RefSelNextGenVis();
}

void WarChessMod::SkillBut_LongPressFun(const std::any&, const std::string& par) {
    const int slot = ButtonSlot(skillButArr, par);
    if (slot < 1) return;
    VSSkillDetailUIControl::HideUI();
    // The conversion cannot throw, as ButtonSlot returned a slot only after finding par to be a
    // number from 1 to 3.
    MapLogic::ShowIndexSkillDetail(slot, skillButArr[std::stoi(par)]);
}

void WarChessMod::SkillBut_MouseUpFun(const std::any&, const std::string&) {
    VSSkillDetailUIControl::HideUI();
}

void WarChessMod::ShowSkillVideo(int x, int y, const std::string& caseSkillMovID) {
    // The target cell waits in members until the video ends, because ShowSkillVideoCallbackFun,
    // which makes the move, takes no arguments.
    tmpGotoGridX = x;
    tmpGotoGridY = y;
    LockLoading(0, kLockText);
    const std::string url = caseSkillMovID + ".mp4";
    const std::weak_ptr<SceneObject> life = Handle();
    VideoControl::VideoExists(
        url,
        [this, life](bool exists, const std::string& path) {
            if (AliveObject(life) == nullptr) return;
            SceneObject* canvas = GetObjByName("SkillVideoCanvas");
            VideoControl* player =
                canvas != nullptr ? canvas->GetComponentInChildren<VideoControl>(true) : nullptr;
            // With no video or no player the closing step is run directly; otherwise the loading
            // lock would stay on and the move to the grid would never happen.
            if (!exists || player == nullptr) {
                ShowSkillVideoCallbackFun();
                return;
            }
            Show(canvas, true);
            Show(GetObjByName("SkillVideoCanvasBK"), true);
            player->Stop();
            player->SetCallBackFun(
                [this, life] {
                    if (AliveObject(life) != nullptr) ShowSkillVideoCallbackFun();
                },
                0);
            player->SetFixedSize({720, 240});
            player->PlayVideo(path);
        },
        url);
}

// The single way out of ShowSkillVideo while the window lives, used both after playback and when
// nothing can be played: it lifts the lock, hides the canvas and only then goes on to the stored
// cell.
void WarChessMod::ShowSkillVideoCallbackFun() {
    UnLockLoading();
    Show(GetObjByName("SkillVideoCanvas"), false);
    Show(GetObjByName("SkillVideoCanvasBK"), false);
    MapLogic::GotoGrid(tmpGotoGridX, tmpGotoGridY);
}

// ---- automatic play and speed

void WarChessMod::AutoBut_ClickFun(const std::any&, const std::string&) {
    if (warData == nullptr || warData->forceAutomatic == 1) return;
    if (!ZRGameSetting::CanWarChessAuto(true)) return;
    // Automatic play is not started while a batch or a move preview is playing, nor when it is
    // already on.
    if (ServerToClient::IsTaking() || MapLogic::isAuto || MovePreviewPlays()) return;
    MapLogic::isAuto = true;
    // A general is selected at once only if one with aiType 0 is still to move on the player's
    // step. Otherwise only the flag changes.
    if (PlayerStep(*warData) && !MapLogic::needRoundOver && HasUnmovedPlayerGen(*warData, true))
        DefSelectGen();
    RefreshAutoUI(false, nullptr);
}

void WarChessMod::DefSelectGen() {
    if (MapLogic::isGameOver || MapLogic::isRePlay) return;
    MapLogic::DefSelectGen();
}

void WarChessMod::CancelAutoBut_ClickFun(const std::any&, const std::string&) {
    // A second press while the first is still waiting is ignored, so only one routine ever waits
    // to switch automatic play off.
    if (warData == nullptr || warData->forceAutomatic == 1 || !MapLogic::isAuto || cancelAutoCor.IsRunning())
        return;
    cancelAutoCor = StartRoutine(CancelAutoIE());
}

platform::Routine WarChessMod::CancelAutoIE() {
    // Automatic play ends after the batch being played.
    while (ServerToClient::IsTaking()) co_await platform::NextFrame();
    // Tested again because the flag may have been changed elsewhere while the routine was waiting.
    if (MapLogic::isAuto) {
        MapLogic::isAuto = false;
        RefreshAutoUI(false, nullptr);
    }
}

void WarChessMod::SpeedBut_ClickFun(const std::any&, const std::string&) {
    const int now = MapLogic::playSpeedScaleIndex;
    int next = now + 1;
    // Past the last speed the cycle starts again; only a speed that exists is asked about.
    if (next >= static_cast<int>(WarBasicCfg::fightPlaySpeed.size()) ||
        !ZRGameSetting::CanSetPlaySpeedIndex(next, true))
        next = 0;
    // With a single speed, index 0 steps to 1, wraps back to 0 and nothing needs storing.
    if (next != now) {
        // A speed chosen in a replay is not saved to the player's settings. In a live battle the
        // index is read back after saving, so the board uses what the settings actually hold.
        if (!MapLogic::isRePlay) {
            ZRGameSetting::SetPlaySpeedIndex(next);
            next = ZRGameSetting::GetPlaySpeedIndex();
        }
        MapLogic::playSpeedScaleIndex = next;
        MapLogic::RefreshPlaySpeed();
    }
    RefreshPlaySpeed(false);
}

void WarChessMod::RefreshPlaySpeed(bool caseInit) {
    // A replay starts at index 0 whatever the player has saved; a live battle starts at the saved
    // speed.
    if (caseInit) MapLogic::playSpeedScaleIndex = MapLogic::isRePlay ? 0 : ZRGameSetting::GetPlaySpeedIndex();
    if (speedBut != nullptr)
        SetText(speedBut,
                "×" + std::to_string(ZRGameSetting::GetPlaySpeedShow(MapLogic::playSpeedScaleIndex)));
}

// ---- keyboard

void WarChessMod::ChkKeyboardLoop() {
    // The chain below handles one key per frame, the first that matches, so two keys pressed
    // together do not both act.
    if (warData == nullptr || MapLogic::isRePlay || !TezModBase::CanCLICK() || MapLogic::isWizarding())
        return;
    if (Input::GetKeyDown(KEY_SHOW_BATTLE_INFO)) {
        // The key steps back one level at a time: it cancels an aimed skill if the cancel button
        // is showing, otherwise drops the selection, and with nothing selected opens the battle
        // details.
        if (MapLogic::nowSelGenData == nullptr)
            ShowWarChessDetail("");
        else if (!ClickKeyboardKeyObj("CancelSkillAreaBut"))
            ClearSelect();
    } else if (Input::GetKeyDown(KEY_STAND_BY)) {
        ClickKeyboardKeyObj("StandbyBut");
    } else if (Input::GetKeyDown(KEY_SWITCH_GEN)) {
        SelectNextGen();
    } else if (Input::GetKeyDown(KEY_ATTACK0)) {
        // Tries the buttons in turn. A hidden one reports false, so the key presses the spell
        // button if it shows, then the attack button, then the entrance button.
        if (!ClickKeyboardKeyObj("SpellBut") && !ClickKeyboardKeyObj("AttackBut"))
            ClickKeyboardKeyObj("EntranceBut");
    } else if (Input::GetKeyDown(KEY_SKILL1)) {
        ClickIndexSkillBut(1);
    } else if (Input::GetKeyDown(KEY_SKILL2)) {
        ClickIndexSkillBut(2);
    } else if (Input::GetKeyDown(KEY_SKILL3)) {
        ClickIndexSkillBut(3);
    } else if (Input::GetKeyDown(KEY_LeftArrow)) {
        RotAngle(-30, 0.5f);
    } else if (Input::GetKeyDown(KEY_RightArrow)) {
        RotAngle(30, 0.5f);
    } else if (Input::GetKeyDown(KEY_SWITCH_AUTO)) {
        ClickKeyboardKeyObj(MapLogic::isAuto ? "CancelAutoBut" : "AutoBut");
    }
}

bool WarChessMod::ClickKeyboardKeyObj(const std::string& name) {
    if (name.empty() || !TezModBase::CanCLICK()) return false;
    SceneObject* obj = GetObjByName(name);
    // The whole parent chain must be active, so a key cannot press a button that the player does
    // not see because its panel is hidden.
    if (obj == nullptr || !obj->ActiveInHierarchy()) return false;
    auto* ui = obj->GetComponent<TezUIBase>();
    if (ui == nullptr) return false;
    defKeyTezUi = obj;
    ui->SimulateClick();
    return true;
}

// Keys count the filled skill slots upwards, while buttons are filled downwards from 3. With slots
// {basic, empty, A, B}, key 1 means A, which sits on button 2, and key 2 means B on button 3; the
// cached names bridge the two numberings.
void WarChessMod::ClickIndexSkillBut(int useIndex) {
    const GenDataPtr gen = MapLogic::nowSelGenData;
    if (gen == nullptr) return;
    const int slots = static_cast<int>(gen->skillIDArr.size());
    const int aimedSlot = MapLogic::useSkillIndex;
    // Slot 0 is the basic attack and counts as no skill aimed. The range test also covers an index
    // left beyond this general's skills.
    const std::string aimed = aimedSlot > 0 && aimedSlot < slots ? gen->skillIDArr[aimedSlot] : std::string();
    std::string wanted;
    for (int s = 1, n = 0; s < slots; ++s) {
        if (gen->skillIDArr[s].empty()) continue;
        if (++n == useIndex) {
            wanted = gen->skillIDArr[s];
            break;
        }
    }
    if (wanted.empty()) return;
    // The first press picks the skill and a second press of the same key confirms it through the
    // spell button. While one skill is aimed, the key of another does nothing.
    if (aimed.empty()) {
        if (const auto it = cacheDicSkillButName.find(wanted); it != cacheDicSkillButName.end())
            ClickKeyboardKeyObj(it->second);
    } else if (wanted == aimed) {
        ClickKeyboardKeyObj("SpellBut");
    }
}

void WarChessMod::ClearSelect() {
    // The same conditions as in SelectNextGen: the selection may be dropped only on the player's
    // own step, with neither the AI nor a batch at work.
    if (warData == nullptr || MapLogic::isGameOver || MapLogic::isRePlay || MapLogic::isAuto) return;
    if (warData->isEntrance == 1 && PlayerStep(*warData) && !WarChessAI::IsAIRun() &&
        !ServerToClient::IsTaking())
        MapLogic::ClearSelect(true);
}

// ---- clicks and drags allowed

bool WarChessMod::CanCLICK(const std::string& objName) {
    if (!GetIsTopMod() || !ServerToClient::takeOrderPauseBol) return false;
    // These few buttons skip the move preview test and the base window's own test, but still need
    // this window on top and orders being accepted.
    for (const char* always : {"CancelAutoBut", "AttAreaBtn", "InfoBut", "AutoBut", "SpeedBut"})
        if (objName == always) return true;
    if (MovePreviewPlays()) return false;
    return TezModBase::CanCLICK(objName);
}

bool WarChessMod::CanDrag() const {
    const bool entranceOver = warData != nullptr && warData->isEntrance == 1;
    // Manual dragging of the map is refused during automatic play, though not before the entrance
    // is over.
    if (MapLogic::isAuto && entranceOver) return false;
    if (!ServerToClient::takeOrderPauseBol) return false;
    // During formation a press on a movable general drags that general, so the map must stay still
    // under it.
    if (!entranceOver && isCanDragGen) return false;
    return true;
}

// ---- the frame hooks

void WarChessMod::Update() {
    // Quality below 3 is never lowered further, and after the battle there is nothing to watch;
    // clearing the count makes a later run start from zero.
    if (renderQualityNow < 3 || MapLogic::isGameOver)
        lowFPSTimes = 0;
    else
        CaseFPS();
    if (warData == nullptr) return;
    // While a dialogue is open, a release goes to it as an event and returns before the board can
    // take it as a tap.
    if (warChessFtDialogue && Input::GetMouseButtonUp(0)) {
        Notice::DispatchEvent(WarChessMod_MAP_MOUSE_CLICK_EVENT);
        return;
    }
    // Catches a release anywhere on the screen, so a drag that ends away from the control still
    // stops.
    if (isCameraAngleAdjDown && Input::GetMouseButtonUp(0)) EndCameraAngleDrag();
    // A release on an element is no tap on the board.
    if (Now() - TezUIBase::nearUIUpTime < 0.03) return;
    if (isCameraAngleAdjDown) {
        CameraAnglePointMove();
        return;
    }
    // A hold of more than 0.08 seconds is needed before the general starts to follow the pointer,
    // so a short tap does not shift it.
    if (isCanDragGen && isDown && Now() - downTime > 0.08) MapLogic::DragGenEntrance();
    // A playing move preview lets the pointer through even when clicks are otherwise barred.
    if (MovePreviewPlays() || TezModBase::CanCLICK()) CaseMouse();
}

void WarChessMod::LateUpdate() {
    MapLogic::RefOKTipBut();
    ChkKeyboardLoop();
}

void WarChessMod::FixedUpdate() {
    // The scenery check runs on every tenth fixed step only, as it goes through all the generals
    // of all teams.
    if (++fixNum % 10 == 0) CaseXRayObj();
}

void WarChessMod::CaseXRayObj() {
    const WarDataPtr war = MapLogic::warData;
    if (war == nullptr) return;
    // Each pass is framed by two calls: RayObjRecovery before the first general and RayObjRef
    // after the last. Keep both outside the loops.
    MapLogic::RayObjRecovery();
    for (const TeamDataPtr& team : war->teamList) {
        if (team == nullptr) continue;
        for (const GenDataPtr& g : team->genList)
            if (g != nullptr) MapLogic::RayObj(AliveObject(g->itemObj));
    }
    MapLogic::RayObjRef();
}

void WarChessMod::CaseFPS() {
    // Averages over a whole window instead of judging single frames: 30 frames in 2 seconds give
    // 15, which is below 20 and adds one to the count. One window at 20 or more clears it, so only
    // low windows in a row lead to a change.
    ++_frameCount;
    _timeCount += static_cast<float>(platform::Engine::UnscaledDeltaTime());
    if (_timeCount < _interval) return;
    _frameRate = static_cast<float>(_frameCount) / _timeCount;
    _frameCount = 0;
    _timeCount = 0;
    if (_frameRate >= 20) {
        lowFPSTimes = 0;
        return;
    }
    if (++lowFPSTimes < kLowFpsWindows) return;
    Logger::Error(kLowFpsLine);
    // Goes down one level at a time. Update calls this only at quality 3 or more, so the result is
    // never below 2, and the cleared count demands a full new run before the next step.
    ZRGameSetting::SetRenderQuality(renderQualityNow - 1);
    lowFPSTimes = 0;
}

// ---- the pointer on the board

void WarChessMod::CaseMouse() {
    if (warData == nullptr) return;
    // A press on an interface element does not count as a press on the board and leaves downPos
    // alone.
    if (Input::GetMouseButtonDown(0) && !TezUIBase::isDown) {
        isDown = true;
        downTime = static_cast<float>(Now());
        downPos = Input::MousePosition();
        isCanDragGen = GridDownFun();
    }
    if (!Input::GetMouseButtonUp(0)) return;
    // Cleared before the AI test below, so a release during the AI's turn still ends the press.
    isDown = false;
    if (warData->isEntrance == 1) {
        const TeamData* team = warData->TeamAt(warData->nowRoundStep);
        if ((team != nullptr && team->aiType > 0) || WarChessAI::IsAIRun()) return;
    }
    const platform::Vector2 pos = Input::MousePosition();
    int nearVal = 0;
    const GridCell cell = MapLogic::GetClickXY(pos.x, pos.y, 0, nearVal);
    GridClickFun(cell.x, cell.y, nearVal, pos);
}

bool WarChessMod::GridDownFun() {
    if (warData == nullptr || warData->isEntrance == 1) return false;
    if (MapLogic::isWizarding() || ServerToClient::IsTaking()) return false;
    int nearVal = 0;
    const GridCell cell = MapLogic::GetClickXY(downPos.x, downPos.y, 0, nearVal);
    // An x below -100000 marks a point that hits no cell, the same limit GridClickFun uses.
    if (cell.x < -100000 || !BasicDataLogic::CaseInArea(cell.x, cell.y, *warData) || skipFormation)
        return false;
    // The press passes false here and the release in GridClickFun passes true; this result decides
    // whether the general can be dragged.
    return MapLogic::CaseEntrance(cell.x, cell.y, false);
}

void WarChessMod::GridClickFun(int x, int y, int nearVal, platform::Vector2 pos) {
    if (warData == nullptr) return;
    SetTestInfo(std::to_string(x) + "," + std::to_string(y));
    if (LoginManager::isTest) {
        if (const auto so = SpecialObjectInfo::GetSpecialObjectInfo(x, y); so != nullptr && so->IsShown())
            SetTestInfo("so:" + so->txt.value_or(""));
    }
    // Taps made while a batch is being played are dropped with a log line, not queued.
    if (ServerToClient::IsTaking()) {
        Logger::Warning(kBusyWarning);
        return;
    }
    const bool entranceOver = warData->isEntrance == 1;
    // The distance test applies only once the entrance is over; before that, a long pointer
    // movement may be a general being dragged to its place.
    if (entranceOver) {
        const platform::Vector2 d = pos - downPos;
        // More than 0.3 cm between press and release: the map was dragged.
        if (UiConfig::TranslatePxToCm(std::sqrt(d.x * d.x + d.y * d.y)) > kDragCm) return;
    }
    // The tutorial must accept this exact cell. On any other the pointer is led back to the wanted
    // point and the click goes no further.
    if (MapLogic::isWizarding()) {
        if (MovePreviewPlays()) return;
        if (!ModManage::wizardCanGoOn(WizardType::GridClick, kModName, "GridClick", nullptr, -1, x, y)) {
            MapLogic::focusWizardPoint();
            MapLogic::startMaskAni();
            return;
        }
        MapLogic::HideWizardGrid();
    }
    if (entranceOver) {
        if (x >= -100000 && BasicDataLogic::CaseInArea(x, y, *warData)) MapLogic::CaseClick(x, y, nearVal);
    } else if (!skipFormation) {
        MapLogic::CaseEntrance(x, y, true);
    }
}

void WarChessMod::SetTestInfo(const std::string& txt) {
    // The text is passed as an argument, not as the format, so braces inside it are not read as
    // placeholders.
    Logger::Warning("{0}", txt);
    if (LoginManager::isTest) SetText(GetObjByName("testInfo"), txt);
}

// ---- the camera

void WarChessMod::CameraAnglePoint_MouseDownFun(const std::any&, const std::string&) {
    CameraFollow* rig = mapMoveAndScale != nullptr ? mapMoveAndScale->cameraFollow.Get() : nullptr;
    if (rig == nullptr) return;
    const auto* rect = platform::RectTransform::Find(cameraAngleAdjObj);
    cameraAngleAdjH = rect != nullptr ? rect->SizeDelta().y : 0;
    isCameraAngleAdjDown = true;
    Show(cameraAnglePointBKObj, true);
    // The starting angles and finger position are kept, and each move is worked out from them
    // instead of from the previous frame, so rounding does not build up during a drag.
    cameraAnglePointStartY = rig->camAngle;
    cameraStartRotAngle = rig->rotAngle;
    cameraStartRotAngleBK = rig->rotAngleBackup;
    cameraAngleFingerStart = Input::MousePosition();
}

void WarChessMod::CameraAnglePoint_MouseUpFun(const std::any&, const std::string&) {
    EndCameraAngleDrag();
}

void WarChessMod::EndCameraAngleDrag() {
    isCameraAngleAdjDown = false;
    Show(cameraAnglePointBKObj, false);
}

void WarChessMod::CameraAnglePointMove() {
    CameraFollow* rig = mapMoveAndScale != nullptr ? mapMoveAndScale->cameraFollow.Get() : nullptr;
    // A control of no height would turn every pixel into an infinite angle.
    if (rig == nullptr || cameraAngleAdjH <= 0) return;
    const platform::Vector2 d = Input::MousePosition() - cameraAngleFingerStart;
    // A drag as long as the control is high turns 36, whatever its size on screen. At height 360
    // one pixel is 0.1, so a d.x of 100 adds 10 to the rotation and a d.y of 100 takes 10 off the
    // pitch.
    const float perPx = 0.36f * 100 / cameraAngleAdjH;
    rig->camAngle = std::clamp(cameraAnglePointStartY - d.y * perPx, defCamAngle - kPitchRange,
                               defCamAngle + kPitchRange);
    // The pitch is limited around the default angle, but the rotation only around where this drag
    // began, so repeated drags can turn the camera all the way round.
    const float r = std::clamp(d.x * perPx, -kRotRange, kRotRange);
    rig->rotAngle = cameraStartRotAngle + r;
    rig->rotAngleBackup = cameraStartRotAngleBK + r;
    mapMoveAndScale->CallBack();
}

void WarChessMod::RotAngle(float rot, float rotTime) {
    // A turn already running is left to finish and the new request is dropped, since two routines
    // would overwrite each other's angles. The camera test matters too, as RotAngleIE uses the
    // camera at once.
    if (rotAngleCor.IsRunning()) return;
    if (mapMoveAndScale == nullptr || mapMoveAndScale->cameraFollow.Get() == nullptr) return;
    rotAngleCor = StartRoutine(RotAngleIE(rot, rotTime));
}

platform::Routine WarChessMod::RotAngleIE(float rot, float rotTime) {
    CameraFollow* rig = mapMoveAndScale->cameraFollow.Get();
    const float start = rig->rotAngle, startBK = rig->rotAngleBackup;
    const double since = Now();
    for (;;) {
        // Fetched again each frame, because the camera may have gone while the routine was
        // suspended.
        rig = mapMoveAndScale != nullptr ? mapMoveAndScale->cameraFollow.Get() : nullptr;
        if (rig == nullptr) co_return;
        const double elapsed = Now() - since;
        if (elapsed > rotTime) {
            // Ends on the last frame's angle, which need not be start + rot.
            mapMoveAndScale->CallBack();
            co_return;
        }
        // A rotation of no time would divide by zero: it turns the whole way at once.
        const float part = rotTime > 0 ? static_cast<float>(elapsed / rotTime) : 1.0f;
        // Worked out from the start values: a turn of 30 over 0.5 seconds stands at start + 15
        // after 0.25 seconds. The backup angle gets the same amount, so the gap between the two is
        // kept.
        rig->rotAngle = start + rot * part;
        rig->rotAngleBackup = startBK + rot * part;
        mapMoveAndScale->CallBack();
        co_await platform::NextFrame();
    }
}

}  // namespace tez
