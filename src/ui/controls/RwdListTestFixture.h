// The reward lists' tests: the item-cell fixture with the cell templates loaded, and a reward
// icon list on a scroll list under the test window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/GridTestFixture.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/controls/TezUIPar_Grid.h"

namespace tez::test {

using platform::SceneObject;
using TezJson::JsonData;

class RwdListTest : public GridCellsTest {
  protected:
    RwdListTest() {
        Preload({GridPath("GridPropStyle0"), GridPath("GridGenStyle0"), GridPath("GridMoneyFoodEtcStyle0"),
                 GridBaseControl::kTipStyle0Path, GridBaseControl::kTipStyle1Path});
    }
    ~RwdListTest() override { RunObjDetail::genDetailShowUI.ResetForTests(); }

    // A reward icon list on a scroll list of view size w x h under the window.
    RwdCompIconListControl& IconList(float w, float h, int style) {
        SceneObject* view = Box("RwdList", window, w, h);
        SceneObject* content = Box("Content", view, w, h);
        content->AddComponent<TezUIBase>();
        auto* scroll = view->AddComponent<TezScrollRect>();
        scroll->SetContent(&platform::RectTransform::Of(*content));
        auto* list = view->AddComponent<ScrollViewControl>();
        list->Width = {w, SetType::Pixel};
        list->Height = {h, SetType::Pixel};
        list->_widthUnit = list->_heightUnit = SetType::Pixel;
        list->AdjustInfo(true);
        auto* rwd = view->AddComponent<RwdCompIconListControl>();
        rwd->rwdListStyle = style;
        return *rwd;
    }
    static std::vector<TezUIPar_Grid*> Records(const RwdCompIconListControl& list) {
        std::vector<TezUIPar_Grid*> out;
        for (const auto& par : *list.uiParList) out.push_back(dynamic_cast<TezUIPar_Grid*>(par.get()));
        return out;
    }
    static std::string Shown(RichTextControl* text) {
        return text->Object()->GetComponent<platform::RichText>()->text();
    }
    static JsonData Props(int n) {
        JsonData arr = Js("[]");
        for (int i = 0; i < n; ++i) arr.AddJsonData(Js(R"({"type": 3, "id": "p_med", "num": 1})"));
        return arr;
    }
};

}  // namespace tez::test
