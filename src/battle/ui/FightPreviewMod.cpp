/*
 * Drives the preview window from its record to the fight. Once the window has started, setting a
 * record or a change of the armies runs one refresh routine, which waits for the server's
 * additions where they are due, tests the generals against the stage's rule, fills the data
 * preview and last the bottom panel. The attack press later reads what this left behind: the
 * cached general ids, the rule's verdict and the estimate's grade. It walks its checks in order,
 * stops at the first that objects, and a confirmed box enters the walk again with that one check
 * cleared.
 */
#include "battle/ui/FightPreviewMod.h"

#include <utility>

#include "app/GameTime.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/ui/FightPreviewDownUIContainerControl.h"
#include "battle/ui/WarChessDataPreViewUIControl.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/PostWarCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "net/LongCmdDispatchValue.h"
#include "net/LongConnection.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/frame/Engine.h"
#include "platform/scene/LiveComponent.h"
#include "roledata/listen/DataSyncListener.h"
#include "teams/base/FCheckState.h"
#include "teams/base/RFightCheck.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "、") + name;
    return joined;
}

}  // namespace

// ---- life cycle

void FightPreviewMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // curPar is still the outgoing record here, so that one is cleared before the new one is taken
    // and sorted. When Update passes the same record again, both steps act on one object.
    if (curPar) curPar->ClearIfResetPar();
    curPar = std::dynamic_pointer_cast<ModPar_FightPreviewMod>(par);
    if (curPar) curPar->SortPar();
    if (starting) RefreshUi();
}

void FightPreviewMod::Start() {
    TezModExtend::Start();
    fightPreviewMod = this;
    startCor_ = StartRoutine(StartIE());
}

// A record set during the waiting frame only replaces curPar, as starting is still false; the one
// refresh after the wait then shows the latest.
platform::Routine FightPreviewMod::StartIE() {
    co_await platform::NextFrame();
    RefreshUi();
    starting = true;
}

// Several army changes within a frame leave one flag and cost one rebuild. The flag is cleared
// before the other checks, so a change that meets no record, a closed window or a demo stage is
// dropped and not kept for later.
void FightPreviewMod::Update() {
    if (!rfParNextFrame) return;
    rfParNextFrame = false;
    if (!curPar || !isOpen) return;
    const WarDataPtr war = curPar->warData();
    if (war && war->isDemoStage == 1) return;
    // The same record again: the battle is built anew from the changed armies.
    SetPar(curPar);
}

void FightPreviewMod::Dispose() {
    // The routines stop first so that none resumes on a record being given up. The local pointer
    // below keeps the record alive through the opener's cancellation even if that call replaces
    // curPar.
    corRf.Stop();
    startCor_.Stop();
    if (const auto par = curPar) par->DoCancelCallFunc();
    curPar = nullptr;
    if (fightPreviewMod == this) fightPreviewMod = nullptr;
    // The base disposes the record and may free this window: nothing is touched after it.
    TezModExtend::Dispose();
}

void FightPreviewMod::OnDestroy() {
    StopListeningAdditional();
    if (fightPreviewMod == this) fightPreviewMod = nullptr;
    TezModExtend::OnDestroy();
}

void FightPreviewMod::IntUiFunc() {
    DownUIContainer = GetComponentByObjName<FightPreviewDownUIContainerControl>("DownUIContainer");
}

void FightPreviewMod::DisUiFunc() {
    WarDataUtils::WarResultEvaluationStop();
    if (DownUIContainer != nullptr) DownUIContainer->DoClearUICtrl();
    DownUIContainer = nullptr;
}

void FightPreviewMod::RefreshUi() {
    TezModExtend::RefreshUi();
    corRf.Stop();
    corRf = StartRoutine(RefreshIE());
}

void FightPreviewMod::IntEvtFunc() {
    ls_armies = DataSyncListener::New("armys", "ArmyDataChgEvt", 0.2f, this, false);
}

void FightPreviewMod::DisEvtFunc() {
    if (ls_armies) ls_armies->Dispose();
    ls_armies.reset();
    corRf.Stop();
    StopListeningAdditional();
}

// The flag makes a second call do nothing, so DisEvtFunc and OnDestroy may both come here in
// either order.
void FightPreviewMod::StopListeningAdditional() {
    if (!listeningAdditional_) return;
    listeningAdditional_ = false;
    additionalSub_.Reset();
}

std::vector<std::string> FightPreviewMod::GetResPathList(const std::string&) {
    return {"Prefab/Main/WarChess/Comp/VSGenDetailUI.prefab",
            "Prefab/Main/WarChess/Comp/WarChessPreGenUI0.prefab",
            "Prefab/Main/WarChess/Comp/WarChessPreGenUI1.prefab"};
}

void FightPreviewMod::ArmyDataChgEvt(const DataValue&) {
    rfParNextFrame = true;
}

// ---- the refresh

platform::Routine FightPreviewMod::RefreshIE() {
    // The routine keeps its own pointer because curPar may change or become null while it waits
    // over frames.
    const std::shared_ptr<ModPar_FightPreviewMod> par = curPar;
    if (!par) co_return;
    // All three must hold: the type asks for additions, a union id exists and none have arrived
    // yet. Additions still in the record, even the empty object left by a time-out, keep a later
    // refresh from asking again.
    if (PostWarCFG::GetReqAdd(par->fightType) == 1 && !par->unionID.empty() && par->web_additional.IsNull()) {
        LockLoading(1, "加载中...");
        // Listening starts before the command goes out, so that the answer cannot come too early
        // to be heard. One subscription serves later refreshes as well.
        if (!listeningAdditional_) {
            listeningAdditional_ = true;
            additionalSub_ = Notice::AddListener(
                kPushAdditional, NoticeCallback::Of<&FightPreviewMod::OnBattleAdditional>(this), 0);
        }
        if (reqAddJs.IsNull()) reqAddJs = JsonData::NewObject();
        reqAddJs.SetString("fightType", par->fightType);
        reqAddJs.SetString("unionId", par->unionID);
        LongConnection::PutCommand(kReqAdditional, reqAddJs);
        const double since = platform::Engine::RealtimeSinceStartup();
        while (par->web_additional.IsNull() &&
               platform::Engine::RealtimeSinceStartup() - since < kAdditionalTimeOut)
            co_await platform::NextFrame();
        // Without an answer the preview goes on with empty additions.
        if (par->web_additional.IsNull()) par->web_additional = JsonData::NewObject();
        UnLockLoading();
    }
    RefreshBuilt();
}

// Fills web_additional, which is what RefreshIE polls; it does not refresh by itself. A push of
// the wrong shape changes nothing, so the wait goes on until a proper answer or the time-out.
void FightPreviewMod::OnBattleAdditional(const std::string&, const std::any& data) {
    const JsonData* found = LongCmdDispatchValue::ValueOf(data);
    if (found == nullptr || found->IsNull() || !found->IsObject() || !found->ContainsKey("additional"))
        return;
    JsonData value = *found;
    const JsonData additional = value["additional"];
    // Outside input: only an object can join the battle's "additional".
    if (additional.IsNull() || !additional.IsObject()) {
        Logger::Warning("FightPreviewMod: s2c_battle_additional without an additional object, ignored");
        return;
    }
    if (!curPar) return;
    curPar->web_additional = additional;
    // The object is the record's now.
    value.SetJsonData("additional", JsonData(nullptr));
}

void FightPreviewMod::RefreshBuilt() {
    if (!curPar) return;
    // The verdict starts from legal at each refresh and is turned only by a rule that fails. The
    // order below matters: the rule marks the generals, the marks choose the cached ids, and the
    // ids decide the verdict before the panel asks for an estimate.
    CaseConditionLegal = true;
    const WarDataPtr war = curPar->warData();
    if (war && war->genCondition) {
        if (TeamData* team = war->TeamAt(0)) {
            kingSignID = team->GetKingSignID();
            doctorID = team->GetDoctorID();
            war->genCondition->GenDisGenList(team->genList, kingSignID, doctorID,
                                             FCheckState::state_cond_illegal);
            cacheGenIDs.clear();
            // Only unmarked generals who are not NPCs count. With g1 and g2 in the team and g2
            // excluded the cache holds g1 alone, and DoGotoFight later tests this same list.
            for (const GenDataPtr& g : team->genList)
                if (g && g->chk_result == 0 && !g->isNPC) cacheGenIDs.push_back(g->id);
            std::optional<std::string> info;
            if (!war->genCondition->CaseGenCondition(cacheGenIDs, info, kingSignID, doctorID))
                CaseConditionLegal = false;
        }
    }
    // Done after the cache is filled from genList; GetFightExtraJs later looks in dieGenList for
    // the generals the rule refused.
    if (war)
        for (const TeamDataPtr& team : war->teamList)
            if (team) team->SetIllegalToDieGenList();
    WarChessDataPreViewUIControl::fightType = curPar->fightType;
    if (auto* preview = Object()->GetComponentInChildren<WarChessDataPreViewUIControl>(true))
        preview->SetPreViewUI(war);
    if (DownUIContainer != nullptr) DownUIContainer->SetPreviewExtendUI();
}

// ---- the estimate

void FightPreviewMod::RefreshEvaluateText(CountDownCompStyle0TextControl* text) {
    // Three texts compete in this order: the record's fixed one, the estimate's, and that of
    // RefreshReLifeText. CaseEvaluateComplete repeats the conditions of the first two and must
    // change together with them.
    if (text == nullptr || !curPar) return;
    if (const std::optional<std::string> fixed = curPar->GetNormalParEvalution(); fixed && !fixed->empty()) {
        text->SetForceString(*fixed);
        return;
    }
    if (curPar->CaseDoEvaluate() && PostWarCFG::GetReLifeTime(curPar->fightType) == 0 && CaseConditionLegal) {
        const WarDataPtr war = curPar->warData();
        if (!war) {
            text->SetForceString("");
            return;
        }
        text->SetForceString("WarChess_Evalutioning");
        // Marked as running before the start, so that a result delivered by the start itself
        // cannot be overwritten. An earlier estimate is stopped too, as its answer would belong to
        // an older battle.
        result_Evaluate = kEvaluating;
        WarDataUtils::WarResultEvaluationStop();
        const LiveComponent<FightPreviewMod> self(this);
        const LiveComponent<CountDownCompStyle0TextControl> shown(text);
        WarDataUtils::WarResultEvaluationStart(war,
                                               [self, shown](WarDataUtils::WarDataResultEvalutionValue& v) {
                                                   FightPreviewMod* mod = self.Get();
                                                   if (mod == nullptr) return;
                                                   mod->result_Evaluate = v.result;
                                                   if (CountDownCompStyle0TextControl* t = shown.Get())
                                                       t->SetForceString(v.reportMsg);
                                               });
        return;
    }
    RefreshReLifeText(text);
}

void FightPreviewMod::RefreshReLifeText(CountDownCompStyle0TextControl* text) {
    if (text == nullptr || !curPar) return;
    const int reLife = PostWarCFG::GetReLifeTime(curPar->fightType);
    if (reLife == 0) {
        text->SetForceString("");
        return;
    }
    const WarDataPtr war = curPar->warData();
    // Without a stored backLifeTime the count starts from 0, so the end lies far in the past and
    // the plain duration is shown. With 1000 stored and a duration of 600 the end is 1600: a
    // countdown at 1599, the duration text from 1600 on.
    const int64_t back = war ? JsonReads::LongIfNumber(war->additional, "backLifeTime", 0) : 0;
    const int64_t end = back + reLife;
    if (GameTime::GetTimestamp() >= end) {
        text->SetForceString(LanguageCFG::GetText(
            "WarChess_Evalution_RelifeTime",
            Rep::GetRep("durName", TimeFormatUtils::GetDurFormat(reLife, "time_dur_cchar_auto"))));
        return;
    }
    text->countDownRepKey = "WarChess_Evalution_BacklifeTime";
    const LiveComponent<FightPreviewMod> self(this);
    const LiveComponent<CountDownCompStyle0TextControl> shown(text);
    text->SetEndTimestamp(
        end,
        [self, shown] {
            if (FightPreviewMod* mod = self.Get()) mod->RefreshReLifeText(shown.Get());
        },
        nullptr);
}

// Only kEvaluating counts as running; any other grade, good or bad, answers 1. In the -1 cases no
// estimate is started, so waiting for a 1 there would never end.
int FightPreviewMod::CaseEvaluateComplete() {
    if (!curPar) return -1;
    if (const auto fixed = curPar->GetNormalParEvalution(); fixed && !fixed->empty()) return -1;
    if (!curPar->CaseDoEvaluate() || PostWarCFG::GetReLifeTime(curPar->fightType) > 0 || !CaseConditionLegal)
        return -1;
    return result_Evaluate == kEvaluating ? 0 : 1;
}

// ---- the attack press

void FightPreviewMod::ConfirmBox(const std::string& msg, std::function<void()> confirm,
                                 std::function<void()> cancel, const std::string& confirmBtn,
                                 const std::string& cancelBtn) {
    MessageManager::ShowConfirmMsg(MODNAME, msg, std::move(confirm), std::move(cancel), {}, confirmBtn,
                                   cancelBtn);
}

void FightPreviewMod::MsgBox(const std::string& msg) {
    MessageManager::ShowMsg(MODNAME, msg);
}

void FightPreviewMod::DoGotoFight(std::shared_ptr<GotoFightParam> flags) {
    // A null argument, as from the attack button, means a fresh set of checks, so earlier
    // confirmations do not carry over to the next press.
    if (!flags) flags = std::make_shared<GotoFightParam>();
    if (!CanClose(-1) || !curPar) return;
    const WarDataPtr war = curPar->warData();
    if (!war) {
        Logger::Error("FightPreviewMod: no battle is built for " + curPar->fightType + ", nothing to start");
        return;
    }
    const TeamData* team = war->TeamAt(0);
    const LiveComponent<FightPreviewMod> self(this);
    // A confirmed box runs the chain again without its own check.
    const auto again = [self, flags](bool GotoFightParam::*check) {
        // The boxes of one press share the flags, so a check cleared by one box stays cleared when
        // the chain meets the next. The window is looked up at the answer, as it may have closed
        // while the box was open.
        return [self, flags, check] {
            flags.get()->*check = false;
            if (FightPreviewMod* mod = self.Get()) mod->DoGotoFight(flags);
        };
    };
    // The cancel side of this box refills the soldiers of the selected team and does not continue
    // the chain.
    if (flags->chk_soldier_lack && war->isDemoStage != 1 && team != nullptr) {
        const auto names = RFightCheck::CalcTeamDataChkIllegalState(*team, FCheckState::state_life_lack);
        if (!names.empty()) {
            ConfirmBox(
                LanguageCFG::GetText("gen_team_empty_info", Rep::GetRep("p0", JoinNames(names))),
                again(&GotoFightParam::chk_soldier_lack),
                [] { ReqFightTeam::AddSoldierOneKey(RFightTeams::GetCurSelectFtTeamIndex()); }, {},
                LanguageCFG::GetText("btn_yijianshangman"));
            return;
        }
    }
    if (flags->chk_power_lack && team != nullptr) {
        const auto names = RFightCheck::CalcTeamDataChkIllegalStateNormal(*team, FCheckState::state_pow_lack);
        if (!names.empty()) {
            ConfirmBox(LanguageCFG::GetText("gen_team_power_empty_info", Rep::GetRep("p0", JoinNames(names))),
                       again(&GotoFightParam::chk_power_lack));
            return;
        }
    }
    // The rule offers no box to go on regardless: a failure ends the press. It is tested with the
    // ids, king and doctor that RefreshBuilt cached.
    if (flags->chk_cond && war->genCondition) {
        if (cacheGenIDs.empty()) {
            FlyUpText::AddFlyUpText(LanguageCFG::GetText("fight_team_check_canNot_noGenLegal"));
            return;
        }
        std::optional<std::string> info;
        if (!war->genCondition->CaseGenCondition(cacheGenIDs, info, kingSignID, doctorID)) {
            MsgBox(info.value_or(""));
            return;
        }
    }
    // On map index 1 or 2 an attack on a city not one's own must wait for the estimate; other
    // fights go on while it runs. A grade of -3 asks, -2 and better pass, and kEvaluating, though
    // also below -2, is kept out by name.
    if (flags->chk_evaluate) {
        const bool cityAttack = curPar->fightType == "i1" && !RCurMapInfo::CaseMyCity(curPar->city);
        const int mapIndex = RCurMapInfo::GetMapIndex();
        const bool early = mapIndex == 1 || mapIndex == 2;
        if (cityAttack && early && result_Evaluate == kEvaluating) {
            MsgBox(LanguageCFG::GetText("WarChessMod_ToFight_canNt_root12_waitingEvaluate"));
            return;
        }
        if (result_Evaluate < -2 && result_Evaluate != kEvaluating) {
            // Here the buttons swap their roles: confirming asks for the stratagem window and
            // cancelling goes on with the fight, which is why the chain hangs on the cancel side.
            if (cityAttack && early)
                ConfirmBox(
                    LanguageCFG::GetText("WarChess_Evalution_PowerLeak_DoTrickOrNot"),
                    [] { Notice::DispatchEvent(kOpenTrickEvent, std::any()); },
                    again(&GotoFightParam::chk_evaluate), LanguageCFG::GetText("btn_trick"),
                    LanguageCFG::GetText("btn_fightDirect"));
            else
                ConfirmBox(LanguageCFG::GetText("WarChess_Evalution_PowerLeak_Confirm_Fight"),
                           again(&GotoFightParam::chk_evaluate));
            return;
        }
    }
    if (IsRelease()) return;
    // A false answer ends the press here; a true one with a text in ask still needs the player's
    // consent.
    if (flags->chk_cost) {
        std::string ask;
        if (!curPar->ChkCostEnough(ask)) return;
        if (!ask.empty()) {
            ConfirmBox(ask, again(&GotoFightParam::chk_cost));
            return;
        }
    }
    const JsonData extra = GetFightExtraJs();
    // The confirmation may reset the record or close the window.
    const std::shared_ptr<ModPar_FightPreviewMod> par = curPar;
    if (par->DoConfirmCallFunc(extra))
        if (FightPreviewMod* mod = self.Get(); mod != nullptr && !mod->IsRelease())
            mod->ReleaseMe(true, false);
}

JsonData FightPreviewMod::GetFightExtraJs() {
    if (extraJs.IsNull() || !extraJs.IsObject()) extraJs = JsonData::NewObject();
    // The one object is emptied and refilled at each call. MergeJs leaves present keys alone, so
    // the ids written first cannot be replaced by a panel's key.
    extraJs.Clear();
    if (!curPar) return extraJs;
    JsonData ids = JsonData::NewArray();
    std::vector<std::string> seen;
    // Keeps the first appearance and its order: g2 from the fallen list, then g2 and b from the
    // record give g2, b.
    const auto add = [&ids, &seen](const std::string& id) {
        for (const std::string& s : seen)
            if (s == id) return;
        seen.push_back(id);
        ids.AddString(id);
    };
    const WarDataPtr war = curPar->warData();
    if (const TeamData* team = war ? war->TeamAt(0) : nullptr)
        for (const GenDataPtr& g : team->dieGenList)
            if (g && FCheckState::CaseState(g->chk_result, FCheckState::state_cond_illegal)) add(g->id);
    if (curPar->illegal_gen_ids)
        for (const std::string& id : *curPar->illegal_gen_ids) add(id);
    // A record that brings a list, even an empty one, gets the key; without a list and without
    // refused generals it is left out.
    if (!seen.empty() || curPar->illegal_gen_ids) extraJs.SetJsonData("illegal_gen_ids", ids);
    if (DownUIContainer != nullptr)
        FightPreviewDownUIContainerControl::MergeJs(extraJs, DownUIContainer->GetOtherjs());
    curPar->MergeFightExtraJs(extraJs);
    return extraJs;
}

// ---- handlers

void FightPreviewMod::BtnAtk_ClickFun(const std::any&, const std::string&) {
    DoGotoFight(nullptr);
}

// The opener's cancellation is not called here but in Dispose, so the ways of closing share it.
void FightPreviewMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

void FightPreviewMod::MaskBack_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

bool FightPreviewMod::CheckBoxHelp_CheckboxClickFun(const std::any&, const std::string&, int) {
    // Its value is read when the extra JSON is built.
    return true;
}

void FightPreviewMod::BindClickFuns(ClickFunBinder<FightPreviewMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("BtnAtk_ClickFun", &FightPreviewMod::BtnAtk_ClickFun)
        .Fun("Btn_Close_ClickFun", &FightPreviewMod::Btn_Close_ClickFun)
        .Fun("MaskBack_ClickFun", &FightPreviewMod::MaskBack_ClickFun)
        .Fun("CheckBoxHelp_CheckboxClickFun", &FightPreviewMod::CheckBoxHelp_CheckboxClickFun);
}

void FightPreviewMod::BindListenerFuns(ListenerFunTable<FightPreviewMod>& t) {
    t.Class(kModName).Fun("ArmyDataChgEvt", &FightPreviewMod::ArmyDataChgEvt);
}

}  // namespace tez
