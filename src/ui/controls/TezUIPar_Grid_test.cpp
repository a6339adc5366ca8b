/*
 * Follows a cell record from its JSON form to a finished cell: the record picks the template, the
 * template yields an object, and applying the record fills that object's cell control. Both
 * mouseEvent values are tried, with two item types that use different templates.
 */
#include "ui/controls/TezUIPar_Grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/frame/Engine.h"
#include "ui/controls/GridTestFixture.h"
#include "ui/controls/ObjGridParam.h"

namespace tez {
namespace {

using platform::Engine;
using platform::SceneObject;

class TezUIParGridTest : public test::GridCellsTest {};

TEST_F(TezUIParGridTest, TheCellRecordChoosesTheTemplateAndFillsTheCell) {
    struct Case {
        const char* obj;
        const char* style;
        bool mouseEvent;
    } const cases[] = {
        {R"({"type": 9, "id": "food", "num": 5})", "GridMoneyFoodEtcStyle0", true},
        {R"({"type": 6, "id": "g_guan", "num": 1})", "GridGenStyle0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const std::shared_ptr<GridBaseParam> pm = ObjGridParam::GetObjParam(Js(c.obj), 0);
        ASSERT_NE(pm, nullptr);
        TezUIPar_Grid record;
        record.SetGridParam(pm);
        EXPECT_EQ(record.comName, GridPath(c.style));
        record.SetGridParam(nullptr);
        EXPECT_EQ(record.comName, GridPath(c.style)) << "no record, no template change";
        record.SetGridParam(pm);
        record.mouseEvent = c.mouseEvent;
        // Runs after mouseEvent is set, so the check on the element also shows that this call
        // leaves the flag alone.
        record.RestValue();
        record.Width = ValType(100, SetType::Pixel);
        record.Height = ValType(100, SetType::Pixel);
        record.objName = "Reward|3";

        // The templates have to be loaded before GetGameObject can build the cell from them.
        Preload({record.comName, GridBaseControl::kTipStyle0Path, GridBaseControl::kTipStyle1Path});
        SceneObject* object = record.GetGameObject(window);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Parent(), window);
        auto* element = object->GetComponent<TezUIBase>();
        auto* cell = object->GetComponent<GridBaseControl>();
        ASSERT_NE(element, nullptr);
        ASSERT_NE(cell, nullptr);
        // Starts from the opposite value, so a match afterwards can only come from SetUIPar.
        element->mouseEvent = !c.mouseEvent;
        element->SetUIPar(record, window, 0, false);
        EXPECT_EQ(cell->gridPm, pm);
        EXPECT_EQ(element->mouseEvent, c.mouseEvent)
            << "the record's own setting, after the base turned it on";
        EXPECT_EQ(element->objName, "Reward|3");
        // The back image is compared only after a frame has passed.
        Engine::Step();
        EXPECT_EQ(GroupIndex(cell, "ImG_Back"), pm->GetBackImageIndex());
        UIClass::DisUIComp_Buff(object);
    }
}

}  // namespace
}  // namespace tez
