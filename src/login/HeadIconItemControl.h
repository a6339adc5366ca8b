// One head picture of the head window's grid, and the list record that fills it: the picture,
// the mark of the chosen head and the mark and back of the role's current head. Elements are
// found by name below the item. Main thread only.
#pragma once

#include <string>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class TezUIPar_HeadIconItem : public TezUIParBase {
  public:
    static constexpr const char* canvasPath = "Prefab/Main/Role/Comp/headIconItem.prefab";

    TezUIPar_HeadIconItem() : TezUIParBase(canvasPath) {}

    std::string iconId;
    bool isSelected = false;

    void SetUIPar(TezUIBase& _tezUIBase) override;
};

class HeadIconItemControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "HeadIconItemControl";

    platform::SceneObject* RawImg_Icon = nullptr;
    platform::SceneObject* Img_Selected = nullptr;
    platform::SceneObject* Img_Current = nullptr;
    platform::SceneObject* ImG_Back = nullptr;

    void ShowInfo(const std::string& iconId, bool isSelected);

    static void BindClickFuns(ClickFunBinder<HeadIconItemControl>& t) {
        t.Class(NAME).Inherit<TezControlBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<HeadIconItemControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    void FindElements();
    bool found_ = false;
};

}  // namespace tez
