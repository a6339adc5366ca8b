#include "platform/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTesting.h"
#include "tests/support/UiInput.h"

namespace tez::platform {
namespace {

using testing::PointerRecorder;
using testing::RecorderBase;

class DropdownTest : public testing::UiEventTest {};

TEST_F(DropdownTest, APickSetsTheValueAndSelectsTheDropdown) {
    Canvas& canvas = OverlayCanvas("canvas");
    SceneObject& box = AddBox(*canvas.Object(), "drop", {100, 100, 200, 40});
    box.AddComponent<Image>();
    Dropdown& drop = *box.AddComponent<Dropdown>();
    // Stands for the game's control on the drop-down, which acts on its Select.
    box.AddComponent<PointerRecorder>();
    drop.AddOptions({"A", "B", "C"});
    std::vector<int> changes;
    drop.onValueChanged = [&](int v) { changes.push_back(v); };
    RecorderBase::log.clear();

    test::Click("canvas/drop");
    EXPECT_TRUE(drop.IsExpanded());
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr) << "the open list has the selection";
    drop.Pick(2);
    EXPECT_FALSE(drop.IsExpanded());
    EXPECT_EQ(drop.Value(), 2);
    EXPECT_EQ(drop.CaptionText(), "C");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &box);
    EXPECT_EQ(RecorderBase::log,
              (std::vector<std::string>{"drop.PointerDown", "drop.Select", "drop.PointerUp", "drop.Deselect",
                                        "drop.PointerClick", "drop.Select"}));

    // The same option again: no change, but the selection event comes again.
    RecorderBase::log.clear();
    test::Click("canvas/drop");
    drop.Pick(2);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(RecorderBase::log.back(), "drop.Select");

    // A closed list ignores picks; values stay within the options.
    drop.Pick(0);
    EXPECT_EQ(drop.Value(), 2);
    drop.SetValue(9);
    EXPECT_EQ(drop.Value(), 2);
    drop.SetOptions({{"only"}});
    EXPECT_EQ(drop.Value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace tez::platform
