/*
 * Checks that reading gives the latest text while the history keeps the replaced ones in order.
 */
#include "platform/native/Clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {
namespace {

TEST(Clipboard, KeepsTheLastTextAndRecordsEveryOne) {
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("1001");
    Clipboard::SetText("");
    Clipboard::SetText("刘备");
    EXPECT_EQ(Clipboard::GetText(), "刘备");
    EXPECT_EQ(Clipboard::Written(), (std::vector<std::string>{"1001", "", "刘备"}));
    // Both the current text and the history are program state, so one reset clears them together.
    ProgramStateBase::ResetAllForTests();  // as after each test
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_TRUE(Clipboard::Written().empty());
}

}  // namespace
}  // namespace tez::platform
