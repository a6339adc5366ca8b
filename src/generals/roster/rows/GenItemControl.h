// The roster rows of the attribute and combat-value tabs: GenItemControl shows the five configured
// attributes and, where its template has them, the four combat values; GenItem1Control the four
// combat values. Both read the derived record of GenListData and refresh it first when the
// general has none. Main thread only.
#pragma once

#include "generals/roster/rows/GenItemBaseControl.h"

namespace tez {

class GenItemControl : public GenItemBaseControl {
  public:
    static constexpr const char* NAME = "GenItemControl";
    static constexpr const char* teamCanvasPath = "Prefab/Main/Team/Comp/GenItem_0.prefab";
    static constexpr const char* teamCanvasPath_h = "Prefab/Main/Team/Comp/GenItem_0_h.prefab";

    void ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) override;

    static void BindClickFuns(ClickFunBinder<GenItemControl>& t) {
        t.Class(NAME).Inherit<GenItemBaseControl>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenItemControl>(); }
};

class GenItem1Control : public GenItemBaseControl {
  public:
    static constexpr const char* NAME = "GenItem1Control";
    static constexpr const char* teamCanvasPath = "Prefab/Main/Team/Comp/GenItem_1.prefab";

    void ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) override;

    static void BindClickFuns(ClickFunBinder<GenItem1Control>& t) {
        t.Class(NAME).Inherit<GenItemBaseControl>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenItem1Control>(); }
};

}  // namespace tez
