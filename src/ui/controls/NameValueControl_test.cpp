// The name-value rows: the difference arrow of the upgrade preview and templates without the
// selection parts.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectTransform.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/NameValueControl.h"

namespace tez {
namespace {

using platform::SceneObject;

// Adds a shortcut for the texts that the rows look up by object name.
class NameValueControlTest : public test::ControlsTest {
  protected:
    static PreRichText* Text(const char* name, SceneObject* row) {
        return MakePreRichText(name, row, 100, 30);
    }
};

TEST_F(NameValueControlTest, TheNewValueShowsTheDifferenceWithItsArrow) {
    struct Case {
        const char* name;
        float old, now;
        const char* value1;
    };
    // The arrow follows the comparison of the floats and the number after it is truncated: 13.7 -
    // 10 leaves 3, while 2 - 1.5 leaves 0 and still gets a down arrow.
    const Case cases[] = {
        {"up, the difference truncated", 10, 13.7f, "13.7<color=#35d50a>↑3"},
        {"down", 5, 2, "2<color=#950303>↓3"},
        {"equal: the bare number", 4.5f, 4.5f, "4.5"},
        {"down by less than one", 2, 1.5f, "1.5<color=#950303>↓0"},
    };
    SceneObject* row = Box("row", nullptr, 300, 30);
    PreRichText* name = Text("PreText_Name", row);
    PreRichText* v0 = Text("PreText_Value0", row);
    PreRichText* v1 = Text("PreText_Value1", row);
    // The texts are created before the first Show call, because the control looks its parts up
    // once and keeps the result.
    auto* control = row->AddComponent<NameValueControl1>();
    // Gives the name a known text, which the ShowInfo1 calls below must not change.
    control->ShowInfo("攻击", "a", "b");
    // One control serves all the cases, so a value that was appended to the old text instead of
    // replacing it would fail from the second case on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->ShowInfo1(c.old, c.now);
        EXPECT_EQ(ShownBelow(v1), c.value1);
        EXPECT_EQ(ShownBelow(name), "攻击") << "the name is left as it is";
    }
    // The loop checks only the new value; this call covers the old one, which is shown without an
    // arrow.
    control->ShowInfo1(10, 13.7f);
    EXPECT_EQ(ShownBelow(v0), "10");
}

TEST_F(NameValueControlTest, SelectionPartsAreOptional) {
    SceneObject* full = Box("full", nullptr, 300, 30);
    PreRichText* name = Text("PreText_Name", full);
    PreRichText* value = Text("PreText_Value", full);
    SceneObject* mark = Box("Img_Selected", full, 10, 10);
    auto* box = Box("Checkbox_Selected", full, 10, 10)->AddComponent<CheckboxBase>();
    auto* row = full->AddComponent<NameValueControl>();
    // Selecting first makes the later unselected state prove that ShowInfo cleared it, not that it
    // was never set.
    row->SetSelected(true);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(box->Value);
    row->ShowInfo("粮草", "120");
    EXPECT_EQ(ShownBelow(name), "粮草");
    EXPECT_EQ(ShownBelow(value), "120");
    EXPECT_FALSE(mark->ActiveSelf()) << "showing a row unselects it";
    EXPECT_FALSE(box->Value);

    // Only the name text exists here. There is nothing to compare: the calls pass if they get by
    // the null parts.
    SceneObject* bare = Box("bare", nullptr, 300, 30);
    Text("PreText_Name", bare);
    auto* plain = bare->AddComponent<NameValueControl>();
    plain->SetSelected(true);
    plain->ShowInfo("a", "b");  // no value text, no mark, no checkbox: nothing to do
}

}  // namespace
}  // namespace tez
