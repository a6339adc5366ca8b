// The controls built on the container: its size rules and its scaling run in their layout pass.
#include <gtest/gtest.h>

#include <functional>

#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextButton.h"

namespace tez {
namespace {

using platform::RectTransform;
using platform::SceneObject;

class ControlContainersTest : public test::ControlsTest {
  public:
    // A control of 10 x 10 pixels with one child element of w x h at its top-left corner, its
    // fields set before it wakes, as a template sets them.
    template <class T>
    T* Make(float w, float h, TezUIBase** child) {
        SceneObject* window = Box("Window", nullptr, 800, 600);
        SceneObject* o = Box("Control", window, 10, 10);
        o->SetActive(false);
        SceneObject* c = Box("Content", o, w, h);
        auto* content = c->AddComponent<TezUIBase>();
        Pixels(*content, w, h);
        auto* control = o->AddComponent<T>();
        control->autoWidth = true;
        control->autoHeight = true;
        Pixels(*control, 10, 10);
        o->SetActive(true);
        *child = content;
        return control;
    }
    static void Pixels(TezUIBase& ui, float w, float h) {
        ui.Width = {w, SetType::Pixel};
        ui.Height = {h, SetType::Pixel};
        ui._widthUnit = ui._heightUnit = SetType::Pixel;
    }
};

TEST_F(ControlContainersTest, AButtonACheckboxAndATabStripWithAutoSizeGrowWithTheirContent) {
    struct Case {
        const char* name;
        std::function<CanvasControl*(ControlContainersTest&, TezUIBase**)> make;
    } cases[] = {
        {"button", [](ControlContainersTest& t, TezUIBase** c) { return t.Make<SimpleButton>(120, 40, c); }},
        {"text button",
         [](ControlContainersTest& t, TezUIBase** c) { return t.Make<TextButton>(120, 40, c); }},
        {"checkbox",
         [](ControlContainersTest& t, TezUIBase** c) { return t.Make<CheckboxBase>(120, 40, c); }},
        {"tab strip",
         [](ControlContainersTest& t, TezUIBase** c) { return t.Make<TabListBase>(120, 40, c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezUIBase* content = nullptr;
        CanvasControl* control = c.make(*this, &content);
        control->AdjustInfo(true);
        const RectTransform& rect = control->GetRectTransform();
        EXPECT_FLOAT_EQ(rect.GetRect().width, 120);
        EXPECT_FLOAT_EQ(rect.GetRect().height, 40);

        // A larger child re-measures its container (at the frame's end).
        Pixels(*content, 200, 64);
        content->AdjustInfo(true);
        platform::Engine::Step();
        EXPECT_FLOAT_EQ(rect.GetRect().width, 200);
        EXPECT_FLOAT_EQ(rect.GetRect().height, 64);
        SceneObject::Destroy(control->Object()->Parent());
    }
}

TEST_F(ControlContainersTest, AButtonScalesToItsContentSizeAndRestsThere) {
    TezUIBase* content = nullptr;
    auto* button = Make<SimpleButton>(100, 40, &content);
    button->autoWidth = button->autoHeight = false;
    Pixels(*button, 100, 40);
    button->componentWidth = {150, SetType::Pixel};
    button->componentHeight = {60, SetType::Pixel};
    button->_componentWidthUint = button->_componentHeightUint = SetType::Pixel;
    button->AdjustInfo(true);
    EXPECT_FLOAT_EQ(button->GetRectTransform().LocalScale().x, 1.5f);
    // The rest state is recorded before the container scales: the next pass rests at 1.5.
    button->AdjustInfo(true);
    EXPECT_FLOAT_EQ(button->GetRectTransform().LocalScale().y, 1.5f);

    // The pressed look shrinks from the scale the container set and gives it back.
    platform::PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_FLOAT_EQ(button->GetRectTransform().LocalScale().x, 1.5f * 0.9f);
    button->RecoveryScaleFun();
    EXPECT_FLOAT_EQ(button->GetRectTransform().LocalScale().x, 1.5f);
}

}  // namespace
}  // namespace tez
