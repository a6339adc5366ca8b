// The board's side of the turn loop: the step end, the engine's "round" and "move" results on the
// board's copy, the tint of the generals that have acted, idle looks and play speed.
#include <algorithm>
#include <any>
#include <string>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/WarGenCon.h"
#include "battle/board/internal/BoardLookups.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenData.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "ui/framework/UIClass.h"

namespace tez {

using board::internal::GenAt;
using board::internal::PlaySpeedIndex;
using board::internal::TeamAt;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The model's tint entries.
constexpr int normalColor = 0;
constexpr int darkColor = 1;

// Null sides and null generals are skipped, so f can take a plain reference. A return inside f
// ends the call for that general alone; the walk goes on.
template <class F>
void ForEachGen(const WarData& war, F&& f) {
    for (const TeamDataPtr& team : war.teamList)
        if (team)
            for (const GenDataPtr& g : team->genList)
                if (g) f(*g);
}

}  // namespace

// The flag goes up before the selection runs, because DefSelectGen is what carries the step end
// further.
void MapLogic::RoundOver() {
    needRoundOver = true;
    DefSelectGen();
}

platform::Routine MapLogic::RoundIE(JsonData result) {
    // A missing number becomes INT_MIN, which fails the side check and matches no real round, so
    // an unreadable result ends in DataError.
    const int r = JsonReads::IntIfNumber(result, "nowRound", INT_MIN);
    const int s = JsonReads::IntIfNumber(result, "nowRoundStep", INT_MIN);
    Logger::Warning("回合数变化 nowRound:" + std::to_string(r) + ", nowRoundStep:" + std::to_string(s));
    if (!warData) co_return;
    // A step that names no side is as much a mismatch as a round out of order.
    const bool knownSide = s >= 0 && s < static_cast<int>(warData->teamList.size());
    // A new round may open on any existing side, while within a round the step must rise by
    // exactly one. From round 1, step 0, both (2, 1) and (1, 1) pass, but (1, 0) and (3, 0) do
    // not.
    if (knownSide && r == warData->nowRound + 1) {
        RoundRun(r, s);
        BoardWindow::Current().caseRetreat(warData);
    } else if (knownSide && r == warData->nowRound && s == warData->nowRoundStep + 1) {
        RoundRun(r, s);
    } else {
        DataError();
    }
    co_return;
}

// The flags are rewritten for the side now stepping; the other sides keep theirs until their own
// step. A stunned general starts with both set, so it counts as having acted already.
void MapLogic::RoundRun(int nowRound, int nowRoundStep) {
    if (!warData) return;
    warData->nowRound = nowRound;
    warData->nowRoundStep = nowRoundStep;
    const TeamDataPtr team = TeamAt(*warData, nowRoundStep);
    if (!team) return;
    for (const GenDataPtr& g : team->genList) {
        if (!g) continue;
        const bool stunned = BasicDataLogic::CaseGenVertigo(*g);
        g->isRun = stunned;
        g->isAtt = stunned;
    }
}

platform::Routine MapLogic::MoveRunIE(JsonData result) {
    // Stored ahead of the checks below, so the previous route is replaced even when this result is
    // then rejected.
    moveRouteList = result && result.IsObject() && result.ContainsKey("moveRouteList")
                        ? result["moveRouteList"]
                        : JsonData(nullptr);
    if (!warData) co_return;
    const int round = JsonReads::IntIfNumber(result, "nowRound", INT_MIN);
    const int teamIndex = JsonReads::IntIfNumber(result, "teamIndex", INT_MIN);
    // A move must name the round and side already running. Unlike RoundIE, this never advances
    // them.
    if (round != warData->nowRound || teamIndex != warData->nowRoundStep) {
        DataError();
        co_return;
    }
    const TeamDataPtr team = TeamAt(*warData, teamIndex);
    const GenDataPtr gen = team ? GenAt(*team, JsonReads::IntIfNumber(result, "genIndex", -1)) : nullptr;
    if (!gen) co_return;
    if (moveRouteList && moveRouteList.IsArray() && moveRouteList.Count() > 0) {
        // The route runs from the destination back to the start, so entry 0 is where the general
        // ends up: (3,1), (2,1), (1,1) puts it on (3,1).
        const JsonData dest = moveRouteList[0];
        const int x = JsonReads::IntIfNumber(dest, "x", INT_MIN),
                  y = JsonReads::IntIfNumber(dest, "y", INT_MIN);
        if (BasicDataLogic::CaseInArea(x, y, *warData)) {
            gen->XY = GridCell{x, y};
            SetGenPos(*gen, x, y, 0);
        } else {
            Logger::Error("[MapLogic] move result off the board: " + std::to_string(x) + "," +
                          std::to_string(y));
        }
    }
    // The new cell is already set during this pause; isRun follows it. Fast mode skips the wait,
    // and an empty or off-board route still reaches the mark.
    if (!IsFastMode()) co_await platform::WaitSeconds(fightMoveDoneTimeWFS[PlaySpeedIndex()]);
    gen->isRun = true;
}

bool MapLogic::CanRunGame() {
    return warData && warData->isEntrance != 0;
}

void MapLogic::CaseGenDarken(bool dispatchEvent) {
    if (warData) {
        for (int t = 0; t < static_cast<int>(warData->teamList.size()); ++t) {
            const TeamDataPtr& team = warData->teamList[t];
            if (!team) continue;
            // Every other model is set back to normal, so acted generals of a side lose their tint
            // once the step passes on.
            for (const GenDataPtr& g : team->genList)
                if (g)
                    if (WarGenCon* model = g->warGenCon.Get())
                        model->SetColor(t == warData->nowRoundStep && g->isRun ? darkColor : normalColor);
        }
    }
    if (dispatchEvent) Notice::DispatchEvent("EVT_SET_COLOR", std::any(-1));
}

void MapLogic::CaseGenDarkenDelay() {
    // One pending at a time: a newer request replaces the older.
    caseGenDarkenDelayCor = UIClass::StartRoutine([]() -> platform::Routine {
        // The lambda object is gone by the time the routine resumes, so it must stay without
        // captures.
        for (int i = 0; i < 3; ++i) co_await platform::NextFrame();
        CaseGenDarken(true);
    }());
}

void MapLogic::HighlightGen(int genHash, bool dispatchEvent) {
    // A darkening still pending would otherwise run a few frames later, tint this general again
    // and send -1 over its hash.
    caseGenDarkenDelayCor.Stop();
    highlightedHash = genHash;
    if (warData)
        ForEachGen(*warData, [&](GenData& g) {
            if (g.hash != genHash) return;
            if (WarGenCon* model = g.warGenCon.Get()) model->SetColor(normalColor);
        });
    if (dispatchEvent) Notice::DispatchEvent("EVT_SET_COLOR", std::any(genHash));
}

void MapLogic::ShowGenDefAction() {
    if (warData) ForEachGen(*warData, [](GenData& g) { g.ShowDefAction(); });
}

void MapLogic::RefreshPlaySpeed() {
    if (warData) ForEachGen(*warData, [](GenData& g) { g.RefreshPlaySpeed(); });
}

platform::Routine MapLogic::CaseAIIE(WarDataPtr war, int index, GenDataPtr gen) {
    (void)war;
    while (!ServerToClient::takeOrderPauseBol) co_await platform::NextFrame();
    CaseAIRun(gen, index);
}

}  // namespace tez
