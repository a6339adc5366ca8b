/*
 * Drives the bottom panel of the fight preview: the fight type of curPar decides which of the
 * invite checkbox, rank-war tip, resource-point details and stratagem button appear. IntUiFunc
 * finds the elements and hides the optional ones, RefreshUi turns on what fits, and a data
 * listener asks for a refresh that the next FixedUpdate carries out. The stratagem button goes
 * through an event to the stratagem window, whose callback sets the preview's record again.
 * DisEvtFunc and DisUiFunc undo the two set-up functions.
 */
#include "battle/ui/FightPreviewDownUI0Control.h"

#include "battle/engine/WarData.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewTrickMod.h"
#include "battle/ui/RTrick.h"
#include "battle/ui/RankWarControl.h"
#include "battle/ui/SocialHooks.h"
#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/MoneyFoodEtcCFG.h"
#include "config/tables/ResPointCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "platform/scene/LiveComponent.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RProps.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RwdPreTextListControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::StpKeys;

namespace {

void Show(platform::SceneObject* obj, bool show) {
    if (obj != nullptr) obj->SetActive(show);
}

void Relayout(platform::SceneObject* obj) {
    if (auto* ui = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) ui->AdjustInfo(true);
}

}  // namespace

void FightPreviewDownUI0Control::IntUiFunc() {
    FightPreviewDownUIBaseControl::IntUiFunc();
    PreText_OccupyTime = GetObjByName("PreText_OccupyTime");
    PreText_RoleNickPre = GetObjByName("PreText_RoleNickPre");
    PreText_RoleNick = GetObjByName("PreText_RoleNick");
    PreText_RwdOccupyPre = GetObjByName("PreText_RwdOccupyPre");
    PreText_RwdOccupy = GetComponentByObjName<RwdPreTextListControl>("PreText_RwdOccupy");
    inviteCheck = GetComponentByObjName<CheckboxBase>("CheckBoxHelp");
    Control_RankWar = GetComponentByObjName<RankWarControl>("Control_RankWar");
    BtnAtk = GetObjByName("BtnAtk");
    PreText_Evaluate = GetComponentByObjName<CountDownCompStyle0TextControl>("PreText_Evaluate");
    if (PreText_Evaluate != nullptr) PreText_Evaluate->InitUi();
    BtnZhiJi = GetObjByName("BtnZhiJi");
    // These elements depend on the fight type and start hidden; RefreshUi shows the ones that
    // apply. Two are held as components, so their object is reached only after a null check.
    Show(PreText_RoleNickPre, false);
    Show(PreText_RoleNick, false);
    Show(PreText_RwdOccupyPre, false);
    Show(PreText_RwdOccupy != nullptr ? PreText_RwdOccupy->Object() : nullptr, false);
    Show(PreText_OccupyTime, false);
    Show(inviteCheck != nullptr ? inviteCheck->Object() : nullptr, false);
    Show(BtnZhiJi, false);
}

void FightPreviewDownUI0Control::DisUiFunc() {
    FightPreviewDownUIBaseControl::DisUiFunc();
    // The tip is cleared while its pointer is still held. The pointers then go to null, so a later
    // call such as ShowInviteCheck returns early instead of using an old element.
    if (Control_RankWar != nullptr) Control_RankWar->ClearControl(true);
    Control_RankWar = nullptr;
    PreText_OccupyTime = PreText_RoleNickPre = PreText_RoleNick = PreText_RwdOccupyPre = nullptr;
    PreText_RwdOccupy = nullptr;
    inviteCheck = nullptr;
    BtnAtk = nullptr;
    PreText_Evaluate = nullptr;
    BtnZhiJi = nullptr;
}

void FightPreviewDownUI0Control::IntEvtFunc() {
    FightPreviewDownUIBaseControl::IntEvtFunc();
    // The flag pairs the subscription with DisEvtFunc, so repeated calls subscribe once.
    if (!listeningTrick_) {
        listeningTrick_ = true;
        openTrickSub_ =
            Notice::AddListener(FightPreviewMod::kOpenTrickEvent,
                                NoticeCallback::Of<&FightPreviewDownUI0Control::OnOpenTrickMod>(this), 0);
    }
    // "IntsChgEvt" is the text name under which BindListenerFuns enters the handler; the two
    // strings must match for the listener to reach it.
    ls_ints = std::make_unique<DataSyncListener>("ints", "IntsChgEvt", 0.3f, nullptr, false, this);
    // It polls whether or not the window lets data sync.
    ls_ints->superListener = true;
}

void FightPreviewDownUI0Control::DisEvtFunc() {
    FightPreviewDownUIBaseControl::DisEvtFunc();
    if (listeningTrick_) {
        listeningTrick_ = false;
        openTrickSub_.Reset();
    }
    if (ls_ints) ls_ints->Dispose();
    ls_ints.reset();
}

// Only a mark is set, so several changes before the next FixedUpdate cost one refresh.
void FightPreviewDownUI0Control::IntsChgEvt(const DataValue&) {
    rfNextFrame = true;
}

void FightPreviewDownUI0Control::FixedUpdate() {
    if (!rfNextFrame) return;
    // Cleared before the refresh, so a change reported during RefreshUi is kept for the next step.
    // Without a record the mark is simply dropped.
    rfNextFrame = false;
    if (curPar) RefreshUi();
}

void FightPreviewDownUI0Control::RefreshUi() {
    FightPreviewDownUIBaseControl::RefreshUi();
    if (!curPar) return;
    if (FightPreviewMod::fightPreviewMod != nullptr)
        FightPreviewMod::fightPreviewMod->RefreshEvaluateText(PreText_Evaluate);
    // Both are hidden first because the branches below only show them; otherwise a change from i1
    // to another type would leave them standing.
    Show(inviteCheck != nullptr ? inviteCheck->Object() : nullptr, false);
    Show(Control_RankWar != nullptr ? Control_RankWar->Object() : nullptr, false);
    const WarDataPtr war = curPar->warData();
    // Either the record or the battle data can mark a replay, and the battle data may be absent. A
    // replay offers neither the invitation nor the stratagem button.
    const bool replay = curPar->localReplay || (war && war->isRePlay);
    const std::string& type = curPar->fightType;
    bool trick = false;
    if (replay) {
        TezModBase::SetText(BtnAtk, LanguageCFG::GetText("btn_zhandouhuifang"));
    } else {
        TezModBase::SetText(BtnAtk, LanguageCFG::GetText("btn_gongda"));
        if (type == "i1") {
            // A city counted as one's own gets no invitation, rank tip or stratagem button. An
            // empty city id gets no rank tip, since there is no city to fill it with.
            const bool mine = RCurMapInfo::CaseMyCity(curPar->city);
            if (!mine) ShowInviteCheck();
            if (!curPar->city.empty() && !mine && Control_RankWar != nullptr) {
                Show(Control_RankWar->Object(), true);
                Control_RankWar->initData(curPar->city);
            }
            trick = !mine && RTrick::CaseTrickOpen();
        } else if (type == "res1" || type == "res2") {
            // For resource points the reward depends on the point's id and level, the occupation
            // time on the level alone.
            const int64_t owner = curPar->GetRpOwnerID();
            Show(PreText_RoleNickPre, true);
            Show(PreText_RoleNick, true);
            SocialHooks::setRoleNick(PreText_RoleNick, owner,
                                     LanguageCFG::GetText("ResPointListMod_freeRes"));
            Show(PreText_RwdOccupyPre, true);
            if (PreText_RwdOccupy != nullptr) {
                Show(PreText_RwdOccupy->Object(), true);
                PreText_RwdOccupy->ResetObjListRwd(ResPointCFG::GetRpOccupyRwdDataArr(curPar->id, curPar->lv),
                                                   1);
            }
            Show(PreText_OccupyTime, true);
            TezModBase::SetText(PreText_OccupyTime,
                                LanguageCFG::GetText("ResPoint_OccupyTime_mh") +
                                    TimeFormatUtils::GetDurFormat(ResPointCFG::GetRpOccupyTime(curPar->lv),
                                                                  "time_dur_cchar_auto_d1"));
        } else if (CFGUtils::GetStpInt(ExcelCfgInfo::postwar, StpKeys::GetKeys(type, "friendlyUse"), 0) ==
                   1) {
            // Other fight types opt in through the postwar table: friendlyUse must be 1, and a
            // type with no entry reads as 0 and gets no checkbox.
            ShowInviteCheck();
        }
    }
    Show(BtnZhiJi, trick);
    // Laid out last, once it is settled which children are visible.
    Relayout(Object());
}

void FightPreviewDownUI0Control::ShowInviteCheck() {
    if (inviteCheck == nullptr || !curPar) return;
    inviteCheck->Object()->SetActive(true);
    const int gold =
        CFGUtils::GetStpInt(ExcelCfgInfo::postwar, StpKeys::GetKeys(curPar->fightType, "friendlyGold"), 0);
    // The configured item comes first; a missing or non-text setting falls back to prop161.
    std::string propId = TezJson::JsonReads::TextIfText(BasicCFG::GetCfgJson("public", "invitePropId"));
    if (propId.empty()) propId = "prop161";
    const int64_t n = RProps::GetPropNum(propId);
    // The price is one item if any is held: with 3 in stock the label shows the item's icon and
    // 3/1. With none it shows the gold price from the postwar table, which defaults to 0.
    const std::string price = n < 1 ? RwdPm::GetTypeIDNumString(9, "gold", gold, 0, 0)
                                    : MoneyFoodEtcCFG::GetMaterialsIcon(propId) + std::to_string(n) + "/1";
    const std::string label = LanguageCFG::GetText("fight_invite_help", Rep::GetRep("p0", price));
    if (platform::SceneObject* text = NamedBelow(inviteCheck->Object(), "Text"))
        TezModBase::SetText(text, label);
    Relayout(inviteCheck->Object());
}

JsonData FightPreviewDownUI0Control::GetOtherjs() {
    // JSON null means the choice was not offered, unlike an object with friendlyUse 0, which was
    // offered and left unticked. Visibility is tested through the hierarchy, so a hidden parent
    // also counts as not offered.
    if (inviteCheck == nullptr || !inviteCheck->Object()->ActiveInHierarchy()) return JsonData(nullptr);
    JsonData js = JsonData::NewObject();
    js.SetInt("friendlyUse", inviteCheck->Value ? 1 : 0);
    return js;
}

void FightPreviewDownUI0Control::BtnZhiJi_ClickFun(const std::any&, const std::string&) {
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    if (!curPar || curPar->fightType != "i1" || mod == nullptr) return;
    // The evaluation has to be finished first because its result decides: below 2 opens the
    // stratagem window, 2 and above only shows a message.
    if (mod->CaseEvaluateComplete() == 0) {
        MessageManager::ShowMsg(mod->MODNAME, LanguageCFG::GetText("trick_evaluate_notComplete"));
        return;
    }
    if (mod->GetEvaluateResult() < 2) {
        OpenTrickMod();
        return;
    }
    MessageManager::ShowMsg(mod->MODNAME, LanguageCFG::GetText("trick_evaluate_easyNeedNotTrick"));
}

// Going through the event lets other senders open the window by the same path as the button.
void FightPreviewDownUI0Control::OpenTrickMod() {
    Notice::DispatchEvent(FightPreviewMod::kOpenTrickEvent, std::any());
}

void FightPreviewDownUI0Control::OnOpenTrickMod(const std::string&, const std::any&) {
    FightPreviewMod* mod = FightPreviewMod::fightPreviewMod;
    if (mod == nullptr || !mod->curPar) return;
    auto par = std::make_shared<ModPar_FightPreviewTrickMod>();
    par->city = mod->curPar->city;
    // The callback may run after the preview is gone, so it holds a live reference to check
    // instead of the raw pointer.
    const LiveComponent<FightPreviewMod> preview(mod);
    const std::shared_ptr<ModPar_FightPreviewMod> record = mod->curPar;
    // The preview is refreshed only if it still shows the record that was current at opening; one
    // that has moved on to another battle is left alone. The callback returns true either way.
    par->trickCompFunc = [preview, record](bool changed) {
        // Set again, the record's battle is built with the new stratagem values and estimated anew.
        if (FightPreviewMod* m = preview.Get(); changed && m != nullptr && m->curPar == record)
            m->SetPar(record);
        return true;
    };
    UIClass::OpenUIMod(kTrickModName, par, mod->MODNAME, true, false, -1, true, false);
}

void FightPreviewDownUI0Control::BindClickFuns(ClickFunBinder<FightPreviewDownUI0Control>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("BtnZhiJi_ClickFun",
                                                &FightPreviewDownUI0Control::BtnZhiJi_ClickFun);
}

void FightPreviewDownUI0Control::BindListenerFuns(ListenerFunTable<FightPreviewDownUI0Control>& t) {
    t.Class(NAME).Fun("IntsChgEvt", &FightPreviewDownUI0Control::IntsChgEvt);
}

}  // namespace tez
