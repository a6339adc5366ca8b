/*
 * Puts the component beside a button and switches it through both filter states, then calls it on
 * an object that has no button.
 */
#include "ui/controls/FilterButStateComponent.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "ui/controls/SimpleButton.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// The three images of the button follow the filter; without a button nothing happens.
TEST(FilterButStateComponent, ButtonImagesFollowTheFilter) {
    FreshEngine engine;
    SceneObject* object = SceneObject::Create("Btn_filter");
    auto* button = object->AddComponent<SimpleButton>();
    auto* state = object->AddComponent<FilterButStateComponent>();
    struct Case {
        bool empty;
        const char* image;
    };
    // Both rows run on the same button, so the second has to overwrite the images left by the
    // first.
    const Case cases[] = {{false, "Image/UI/Public/Common[btn_l_shaixuan0]"},
                          {true, "Image/UI/Public/Common[btn_l_shaixuan1]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        state->SetFilterValueEmpty(c.empty);
        EXPECT_EQ(button->DefImageName, c.image);
        // The current image is optional; an unset one reads as empty here and fails the
        // comparison.
        EXPECT_EQ(button->nowDefImageName.value_or(""), c.image);
        EXPECT_EQ(button->DownImageNmae, c.image);
    }
    // There is nothing to compare: the call passes by returning.
    SceneObject::Create("plain")->AddComponent<FilterButStateComponent>()->SetFilterValueEmpty(true);
}

}  // namespace
}  // namespace tez::test
