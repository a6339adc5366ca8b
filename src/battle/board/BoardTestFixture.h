// Set-up shared by the board's suites: the battle rule fixture's 8 x 6 battle as the board's
// copy (and the engine's), the board registered, the board's statics, the order channel and the
// object pool reset around each test, a manual clock, and readers of what the headless view shows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BoardView.h"
#include "battle/board/MapLogic.h"
#include "battle/testing/BattleRulesTestFixture.h"
#include "core/state/ProgramState.h"

namespace tez::test {

// What a stage-script action reported: none until it does.
struct Answer {
    std::shared_ptr<std::vector<bool>> got = std::make_shared<std::vector<bool>>();
    MapLogic::ActionCallback Callback() const {
        return [got = got](bool ok) { got->push_back(ok); };
    }
    std::optional<bool> Last() const {
        return got->empty() ? std::nullopt : std::optional<bool>(got->back());
    }
    size_t Count() const { return got->size(); }
};

class BoardTest : public BattleRulesTest {
  protected:
    using Cells = std::vector<std::pair<int, int>>;

    void SetUp() override;
    // Also every program state back: a case may start over with TearDown and SetUp.
    void TearDown() override;

    // The battle skill table: "pg" (basic attack on the four neighbours) and "cd" (the same with
    // a two-round cooldown), the areas "cross4" and "origin" and the effect "att", with further
    // skill and area entries spliced in (",\"id\":{...}" each).
    static std::string SkillTable(const std::string& moreSkills = "", const std::string& moreAreas = "");
    static void InstallSkills(const std::string& table);

    static HeadlessBoardView& View() { return static_cast<HeadlessBoardView&>(MapLogic::View()); }
    static Cells Sorted(Cells cells);
    // Cells of the markers of a list, sorted.
    static Cells CellsOf(const std::vector<BoardMarker>& list);
    // The first result array the engine handed back, as "t" texts.
    static std::vector<std::string> PlayedKinds();
    // The result batches the engine handed to the board, oldest first.
    static inline ProgramState<std::vector<TezJson::JsonData>> handedBack{"BoardTest.handedBack"};
    // Stands for a playback already running: batches handed over stay queued.
    static void HoldPlayback();
    // Frames of 20 ms for that long (one long frame would be cut to the longest frame time).
    static void RunSeconds(double seconds);
};

}  // namespace tez::test
