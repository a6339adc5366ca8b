/*
 * Checks the slot by comparing the addresses Current() returns, and the headless window by its
 * answers and recorded calls. The windows are declared before their handles and so outlive them.
 * The last test changes static board state and therefore tidies it before it ends.
 */
#include "battle/board/BoardWindow.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "core/state/ProgramState.h"

namespace tez::test {
namespace {

struct OpenWindow : BoardWindow {
    bool exists() override { return true; }
};

BoardWindow* Current() {
    return &BoardWindow::Current();
}

TEST(BoardWindow, TheSlotHoldsTheLastWindowFilledUntilItsOwnHandleClearsIt) {
    // The slot is empty here, so this is the headless window; as a function's static object it
    // keeps this address for the later comparisons.
    BoardWindow* const headless = Current();
    EXPECT_FALSE(headless->exists());
    OpenWindow first, second;
    {
        BoardWindow::Slot firstSlot = BoardWindow::Fill(first);
        EXPECT_EQ(Current(), &first);
        BoardWindow::Slot secondSlot = BoardWindow::Fill(second);
        EXPECT_EQ(Current(), &second) << "replaced";
        firstSlot.Clear();
        EXPECT_EQ(Current(), &second) << "a handle outlived by a newer window leaves it in the slot";
        secondSlot.Clear();
        EXPECT_EQ(Current(), headless);
        // The handle let go of its window on the first Clear, so a second one has nothing to
        // compare.
        secondSlot.Clear();
        EXPECT_EQ(Current(), headless);

        firstSlot = BoardWindow::Fill(first);
        BoardWindow::Slot moved = std::move(firstSlot);
        firstSlot.Clear();
        EXPECT_EQ(Current(), &first) << "a moved-from handle holds nothing";
        // Fill makes second current before the assignment clears the handle's hold on first, so
        // that clearing no longer matches the slot.
        moved = BoardWindow::Fill(second);
        EXPECT_EQ(Current(), &second) << "the handle's old window went before the new one came";
        // Now secondSlot holds first and moved holds second. Handles die in reverse order of
        // declaration: moved finds first in the slot and leaves it, then secondSlot empties it.
        secondSlot = BoardWindow::Fill(first);
    }
    EXPECT_EQ(Current(), headless) << "the destroyed handle of the window in the slot empties it";
    {
        BoardWindow::Slot slot = BoardWindow::Fill(first);
        // The slot is no stack: inner dies first and empties it, and first does not come back.
        BoardWindow::Slot inner = BoardWindow::Fill(second);
    }
    EXPECT_EQ(Current(), headless);
}

TEST(BoardWindow, TheResetAfterEachTestEmptiesTheSlotAndAnOlderHandleLeavesTheNextWindow) {
    OpenWindow first, second;
    BoardWindow::Slot firstSlot = BoardWindow::Fill(first);
    // The reset empties the slot but not firstSlot, which still remembers first. Its later Clear
    // must therefore not remove second.
    ProgramStateBase::ResetAllForTests();
    EXPECT_FALSE(BoardWindow::Current().exists());
    BoardWindow::Slot secondSlot = BoardWindow::Fill(second);
    firstSlot.Clear();
    EXPECT_EQ(Current(), &second);
}

// The answers of a board without a window: no battle play, the pause ended, the integrity check
// passed, the board's own calls recorded and, where the window would make a board call, made.
TEST(BoardWindow, TheHeadlessWindowAnswersAsABoardWithoutAWindow) {
    // (neither is program state yet)
    const bool pause = ServerToClient::takeOrderPauseBol;
    MapLogic::windowCalls.clear();
    BoardWindow& window = BoardWindow::Current();
    EXPECT_FALSE(window.exists());
    EXPECT_TRUE(window.checkWarData());
    EXPECT_EQ(window.TipCanvasTr(), nullptr);
    // Lowered before each call, so that a true afterwards can only come from that call.
    ServerToClient::takeOrderPauseBol = false;
    EXPECT_FALSE(window.caseStory(-1, -1, std::any(std::string("g1_30_3_2"))));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    ServerToClient::takeOrderPauseBol = false;
    window.casePlayRound(99, -1, {});
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    bool done = false;
    window.playFullScreenVideo(
        "intro.mp4", [&done] { done = true; }, 20);
    EXPECT_TRUE(done);
    window.setTipLayerAlpha(0.5f);
    // The list is compared whole, which also shows that caseStory and casePlayRound record
    // nothing.
    EXPECT_EQ(std::vector<std::string>(MapLogic::windowCalls.begin(), MapLogic::windowCalls.end()),
              (std::vector<std::string>{"PlayFullScreenVideo intro.mp4",
                                        "SetTipLayerAlpha " + std::to_string(0.5f)}));
    MapLogic::windowCalls.clear();
    ServerToClient::takeOrderPauseBol = pause;
}

}  // namespace
}  // namespace tez::test
