// The battle window's side of the game server following the battle: the snapshot after a batch,
// the watch while the game link is down, the end of the battle (the engine's "gameOver" or a
// retreat) up to the hand-over to the result window, and the retreat hint of a battle going badly.
#include <cmath>
#include <string>

#include "app/audio/RU3BG.h"
#include "app/audio/RU3Sou.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/WarChessMod.h"
#include "config/LanguageCFG.h"
#include "config/tables/PostWarCFG.h"
#include "config/tables/StoryCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "net/LongConnectionManager.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The fight type of the battle's extra record; empty when it has none.
std::string FightTypeOf(const WarData& war) {
    const JsonData& add = war.additional;
    return !add.IsNull() && add.IsObject() ? JsonReads::TextIfText(add, "fightType") : std::string();
}

}  // namespace

// ---- snapshots

void WarChessMod::SubmitWarData() {
    // The link is checked before the step, so a lost link locks the window after a batch of either
    // side. With the link up, a snapshot goes out when the number of fired plays has changed or
    // when it is the player's step. A battle without an id sends nothing and starts no watch.
    if (warData == nullptr || warData->warID.empty()) return;
    if (!LongConnectionManager::isConnecting) {
        // The player decides again once the link is back.
        if (MapLogic::isAuto && warData->forceAutomatic == 0 &&
            warData->userTeamIndex == warData->nowRoundStep)
            CancelAutoBut_ClickFun({}, "");
        // One watch is enough however many batches end while the link is down. CaseNet clears this
        // handle when it is done, so the next loss starts a new one.
        if (!caseNetCor.IsRunning()) caseNetCor = StartRoutine(CaseNet());
        // CaseNet puts no second lock over one that is already up, and that one may be
        // transparent. Raising its alpha makes the wait visible.
        if (IsLockLoading()) SetLockLoadingAlpha(1);
        return;
    }
    // A changed count means a play has fired, and that passes whatever the step is. With 0 stored
    // and one id in the list, 1 differs from 0 and the snapshot goes out; the next call with the
    // same list falls through to the step check.
    if (warData->findMidList.has_value() &&
        static_cast<int>(warData->findMidList->size()) != findMidListNum) {
        // Stored before the isLose check, so a play fired in a lost battle counts as seen although
        // nothing is sent for it.
        findMidListNum = static_cast<int>(warData->findMidList->size());
    } else if (warData->userTeamIndex != warData->nowRoundStep) {
        return;
    }
    if (MapLogic::isLose) return;
    // The snapshot is the whole battle and not a difference, so those skipped while the link was
    // down need no sending later.
    ReqFightTeam::FightDataUp(warData->GetJson());
}

platform::Routine WarChessMod::CaseNet() {
    while (!LongConnectionManager::isConnecting) {
        // Asked again on every frame: if something else unlocks the window during the wait, the
        // lock comes back with the network text.
        if (!IsLockLoading()) LockLoading(1, kNetLostText);
        co_await platform::NextFrame();
    }
    UnLockLoading();
    caseNetCor = {};
}

// ---- the end of the battle

platform::Routine WarChessMod::GameOver(JsonData result) {
    LockLoading(0, kLockText);
    MapLogic::isGameOver = true;
    // The keys are looked up only once the result is known to be an object. An index that is
    // present but not a number still counts as complete and is read as -1, which ShowGameOver
    // takes as lost.
    const bool complete =
        !result.IsNull() && result.IsObject() && result.ContainsKey("index") && result.ContainsKey("endType");
    if (complete) {
        ShowGameOver(JsonReads::IntIfNumber(result, "index", -1),
                     JsonReads::IntIfNumber(result, "endType", 0), false);
    } else {
        // Left as it came the window would stay locked for good: it ends as a battle not won, so
        // the result still goes out and the player can leave.
        Logger::Error("[WarChessMod] a gameOver result without index or endType, ended as not won: " +
                      (result.IsNull() ? std::string("null") : result.ToJson()));
        ShowGameOver(-1, 0, false);
    }
    // Nothing is awaited here; this statement is what makes the function a coroutine, as its
    // Routine return type needs.
    co_return;
}

// Both the engine's result and a confirmed retreat (-1, 0, true) end here. The three values are
// kept in members because the end story may finish many frames later, when ShowGameOverCallback
// passes them on. A result of -1 is lost; any other value gets the win sound and story.
void WarChessMod::ShowGameOver(int result, int endType, bool withdraw) {
    LockLoading(0, kLockText);
    MapLogic::isGameOver = true;
    gameOverIndex = result;
    endTypeSave = endType;
    withdrawSave = withdraw;
    if (warData != nullptr && warData->isEntrance != 0) {
        const bool lost = result == -1;
        RU3Sou::PlayUI(std::string(lost ? WarBasicCfg::fightLoseSound : WarBasicCfg::fightWinSound));
        const JsonData story = StoryCFG::GetStoryCFG(kEndStoryArea, lost ? "fight_Lose118" : "fight_Win118");
        if (!story.IsNull() && story.IsArray()) {
            // The story can outlive the window, so the callback holds a weak handle and does
            // nothing once the window is gone; the captured pointer alone would dangle by then.
            MapLogic::WarChessActionArr(story, [this, life = Handle()](bool done) {
                if (const auto obj = life.lock(); obj != nullptr && !obj->IsDestroyed())
                    ShowGameOverCallback(done);
            });
        } else {
            Logger::Warning(std::string("[WarChessMod] no end story ") +
                            (lost ? "fight_Lose118" : "fight_Win118") + " of " + kEndStoryArea +
                            ": straight to the result");
            // Without a story no callback would come, and the window would stay locked with no
            // result opened.
            ShowGameOverCallback(true);
        }
        MapLogic::ShowGenDefAction();
        RU3BG::StopBG();
    } else {
        MapLogic::ShowGenDefAction();
        ShowGameOverIE(endType, withdraw);
    }
}

// The result follows however the story ended, so the flag is ignored.
void WarChessMod::ShowGameOverCallback(bool /*done*/) {
    ShowGameOverIE(endTypeSave, withdrawSave);
}

void WarChessMod::ShowGameOverIE(int endType, bool withdraw) {
    // gameOverIndex is read from the member, so ShowGameOver has to set it before either path gets
    // here.
    openGameOver(GameOverCall{gameOverIndex, endType, warData, withdraw, true, kModName});
    RefreshAutoUI(false, nullptr);
}

// ---- leaving and retreat

void WarChessMod::ExitWarFun() {
    // An end already under way must not be followed by a second one, so the retreat is ignored.
    if (MapLogic::isGameOver) return;
    // Either flag marks a replay, which is left for the map at once, without a question or a
    // result window.
    if (MapLogic::isRePlay || (warData != nullptr && warData->isRePlay)) {
        backToMainMap();
        return;
    }
    const std::string fightType = warData != nullptr ? FightTypeOf(*warData) : std::string();
    MessageManager::ShowConfirmMsg(
        kModName, GetRetreatAskMSG(fightType),
        [life = Handle()] {
            // The box may be answered long after it was opened, so the state is checked again: the
            // window may be gone, or a gameOver may have come first.
            const auto obj = life.lock();
            if (obj == nullptr || obj->IsDestroyed() || warChessMod == nullptr || MapLogic::isGameOver)
                return;
            warChessMod->ShowGameOver(-1, 0, true);
        },
        {}, {}, {}, {}, {}, ModPar_CommonWindow::WindowType::Common, {}, ModPar_CommonWindow::kAlignCenter);
}

// The first test that applies wins, so their order matters. For example, "story" without a text of
// its own, with isEntrance 1, no reLifeTime, decActionPower 1 and the map root0 gets the root012
// question, because the map is tested before the action power.
std::string WarChessMod::GetRetreatAskMSG(const std::string& fightType) const {
    const std::string own = "fight_askConfirm_retreat_def_fightType_" + fightType;
    std::string id;
    if (fightType.empty())
        // A battle without a fight type has no question of its own: the plain one.
        id = "fight_askConfirm_retreat_noLoyalInfo";
    else if (LanguageCFG::CaseKeyExist(own))
        id = own;
    else if (warData == nullptr || warData->isEntrance == 0 || warData->isRePlay || MapLogic::isRePlay)
        id = "fight_askConfirm_retreat_noEntrance";
    else if (PostWarCFG::GetReLifeTime(fightType) != 0)
        id = "fight_askConfirm_retreat_reLifeTime";
    else if (const std::string map = RCurMapInfo::GetMapID();
             map == "root0" || map == "root1" || map == "root2")
        id = "fight_askConfirm_retreat_root012";
    else if (JsonReads::IntIfNumber(PostWarCFG::GetFightTypeCFG(fightType), "decActionPower", 0) != 0)
        id = "fight_askConfirm_retreat";
    else
        id = "fight_askConfirm_retreat_noLoyalInfo";
    return LanguageCFG::GetText(id);
}

// ---- the retreat hint

int WarChessMod::GetTeamAllLife(const TeamData& team) {
    int sum = 0;
    for (const GenDataPtr& gen : team.genList)
        if (gen != nullptr) sum += gen->life;
    return sum;
}

// Sums the present life of the generals in caseTeam, matched by hash. One that joined later is
// left out, one that is gone adds 0, and the break counts a hash once even if the team holds it
// twice.
int WarChessMod::GetTeamAllLife(const TeamData& team, const TeamData& caseTeam) {
    int sum = 0;
    for (const GenDataPtr& start : caseTeam.genList) {
        if (start == nullptr) continue;
        for (const GenDataPtr& gen : team.genList) {
            if (gen != nullptr && gen->hash == start->hash) {
                sum += gen->life;
                break;
            }
        }
    }
    return sum;
}

void WarChessMod::CaseRetreat(const WarDataPtr& war) {
    // Both lists are indexed with 0 and 1 below, so each needs two entries; null entries are
    // caught after that.
    if (war == nullptr || war->teamList.size() < 2 || war->teamStartList.size() < 2) return;
    // The player's side against the other, whichever place the player has in the battle order.
    const int own = war->userTeamIndex == 1 ? 1 : 0;
    const int other = 1 - own;
    const TeamData* ownStart = war->teamStartList[own].get();
    const TeamData* otherStart = war->teamStartList[other].get();
    const TeamData* ownNow = war->teamList[own].get();
    const TeamData* otherNow = war->teamList[other].get();
    if (ownStart == nullptr || otherStart == nullptr || ownNow == nullptr || otherNow == nullptr) return;
    const int a = GetTeamAllLife(*ownStart);
    const int b = GetTeamAllLife(*otherStart);
    // A side that started without life gives no share to compare.
    if (a <= 0 || b <= 0) return;
    // The starting generals are the measure for both sides, so reinforcements do not raise a
    // share. The cast keeps the fraction: 1300 of 2000 gives 0.65, where integer division would
    // give 0.
    const double ownShare = static_cast<double>(GetTeamAllLife(*ownNow, *ownStart)) / a;
    const double otherShare = static_cast<double>(GetTeamAllLife(*otherNow, *otherStart)) / b;
    // Both comparisons are strict. A share of 0.65 against 0.9 shows the hint, since 0.9 is above
    // 0.85; 0.65 against 0.8 does not, and neither does 0.75 against 1.
    if (!(ownShare < 0.7 && otherShare > ownShare + 0.2)) return;
    SceneObject* tip = GetObjByName("RetreatTip");
    if (tip == nullptr) return;
    // A hint still running from an earlier call is stopped first, so that two routines do not fade
    // the same tip at once.
    hideRetreatTipCor.Stop();
    hideRetreatTipCor = StartRoutine(HideRetreatTipIE(tip));
}

platform::Routine WarChessMod::HideRetreatTipIE(SceneObject* tip) {
    // The weak handle is taken while the tip is known to live. After each wait the raw pointer is
    // used only once alive() has confirmed it.
    const std::weak_ptr<SceneObject> tipLife = tip->Handle();
    co_await platform::WaitSeconds(2);
    const auto alive = [this, &tipLife] {
        const auto obj = tipLife.lock();
        return obj != nullptr && !obj->IsDestroyed() && !IsRelease();
    };
    if (!alive()) co_return;
    constexpr double kKeep = 8;
    // Taken after the two-second wait, so t counts from the moment the tip appears.
    const double start = platform::Engine::RealtimeSinceStartup();
    tip->SetActive(true);
    if (auto* ui = tip->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    auto* group = tip->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) group = tip->AddComponent<platform::CanvasGroup>();
    const platform::Vector3 pos = tip->GetTransform().LocalPosition();
    const float startX = pos.x;
    while (true) {
        if (!alive()) co_return;
        const double now = platform::Engine::RealtimeSinceStartup();
        const double t = now - start;
        // The tip sways around 1.2 times startX by 0.15 times it: for a startX of 100, between 105
        // and 135.
        tip->GetTransform().SetLocalPosition(
            {static_cast<float>(1.2 * startX + 0.15 * startX * std::sin(5 * now)), pos.y, pos.z});
        if (t < 0.5) {
            // Alpha climbs from 0 to 1 in half a second and falls the same way after kKeep: t =
            // 0.25 gives 0.5, and t = 8.25 gives (8 - 8.25 + 0.5) * 2 = 0.5.
            group->SetAlpha(static_cast<float>(2 * t));
        } else if (t <= kKeep) {
            group->SetAlpha(1);
        } else if (t <= kKeep + 0.5) {
            group->SetAlpha(static_cast<float>((kKeep - t + 0.5) * 2));
        } else {
            group->SetAlpha(0);
            // Clearing the handle marks the hint as finished for whoever asks IsRunning().
            hideRetreatTipCor = {};
            co_return;
        }
        co_await platform::NextFrame();
    }
}

}  // namespace tez
