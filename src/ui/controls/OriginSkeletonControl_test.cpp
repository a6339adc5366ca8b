/*
 * Runs the fit on a real scene tree and checks the graphic, the content and the element after one
 * forced pass. Each case builds its own window and destroys it, so no layout state carries over.
 * The bounds stay the same in all cases, while the element's size and keep type vary.
 */
#include "ui/controls/OriginSkeletonControl.h"

#include <gtest/gtest.h>

#include "platform/media/SkeletonData.h"
#include "platform/media/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::RectTransform;
using platform::SceneObject;

struct OriginSkeletonControlTest : test::UiTestFixture {};

// The expected values follow from the bounds: scale is element size over 200 x 100, and the
// content position is (100, -80) times that scale. Stretched to 400 x 50 this gives scale (2, 0.5)
// and position (200, -40).
TEST_F(OriginSkeletonControlTest, FitsBySkeletonBounds) {
    struct Case {
        const char* name;
        TezUIBase::KeepType keep;
        float w, h;
        float scaleX, scaleY;
        float contentX, contentY;
        float elementH;
    };
    // Bounds 200 x 100, origin 100 from the left and 20 above the bottom (x -100, y -20).
    const Case cases[] = {
        {"free", TezUIBase::KeepType::free, 100, 50, 0.5f, 0.5f, 50, -40, 50},
        {"by width", TezUIBase::KeepType::byWidth, 100, 999, 0.5f, 0.5f, 50, -40, 50},
        {"stretched", TezUIBase::KeepType::free, 400, 50, 2, 0.5f, 200, -40, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* window = Box("Window", nullptr, 1000, 1000);
        SceneObject* o = Box("Origin", window, c.w, c.h);
        // The fit looks for the content element under child 0, so this box has to come first below
        // the element.
        SceneObject* content = Box("Content", o, 10, 10);
        auto* contentUi = content->AddComponent<CanvasControl>();
        auto* graphic = Box("Skeleton", content, 10, 10)->AddComponent<platform::SkeletonGraphic>();
        auto data = std::make_shared<platform::SkeletonData>();
        data->width = 200;
        data->height = 100;
        data->x = -100;
        data->y = -20;
        // Assigned before the pass, because the fit returns early for a graphic without data.
        graphic->SetSkeletonDataAsset(data);
        auto* origin = o->AddComponent<OriginSkeletonControl>();
        origin->Width = {c.w, SetType::Pixel};
        origin->Height = {c.h, SetType::Pixel};
        origin->_widthUnit = origin->_heightUnit = SetType::Pixel;
        origin->KeepScaleType = c.keep;
        origin->AdjustInfo(true);

        // The graphic's place depends on the bounds alone, so it is the same in all cases: y is 20
        // - 100 = -80.
        EXPECT_EQ(RectTransform::Of(*graphic->Object()).AnchoredPosition().x, 100);
        EXPECT_EQ(RectTransform::Of(*graphic->Object()).AnchoredPosition().y, -80);
        EXPECT_FLOAT_EQ(RectTransform::Of(*content).Pivot().x, 0.5f);
        EXPECT_FLOAT_EQ(RectTransform::Of(*content).Pivot().y, 0.2f);
        EXPECT_FLOAT_EQ(contentUi->Width.val, 200);
        EXPECT_FLOAT_EQ(contentUi->Height.val, 100);
        EXPECT_FLOAT_EQ(contentUi->X.val, c.contentX);
        EXPECT_FLOAT_EQ(contentUi->Y.val, c.contentY);
        EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().y, c.scaleY);
        // Only the by-width case changes the height: 999 becomes 100 * (100 / 200) = 50.
        EXPECT_FLOAT_EQ(origin->Height.val, c.elementH);
        SceneObject::Destroy(window);
    }
}

}  // namespace
}  // namespace tez
