// Rewards as item cells in a virtualised scroll list: one horizontal row (style 0) or a grid
// that wraps into columns (style 1). A tap on a cell ("ObjIcon|<index>") calls the click
// callback and opens the item's detail; on teardown the cells can fly to the main screen's
// buttons. A flying cell is a copy made from the cell's template, never the pooled cell, which
// goes back to the pool with the list. Main thread only; the centring routine runs on the
// control's object.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/RwdCompBaseControl.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class ScrollViewControl;
class TezModBase;

class RwdCompIconListControl : public RwdCompBaseControl {
  public:
    static constexpr float itemOffsetDisScale = 0.125f;
    static constexpr float CARD_WH_SCALE = 0.7407407f;
    static constexpr const char* kNoGridLog = "未支持的奖励格子参数类型 ";

    // --- template fields
    int rwdListStyle = 0;
    int cardStyle = 0;
    int maxCol = 4;
    int minCol = 4;
    float borderScaleLR = 0;
    float borderScaleUD = 0;
    bool childMouseEvent = true;
    bool FlyIfDispose = false;

    // --- layout state
    ScrollViewControl* scrollList = nullptr;
    float listWidth = 0, listHeight = 0;
    float itemWidth = 0, itemHeight = 0, itemDis = 0;
    int itemColNum = 0;
    std::shared_ptr<ScrollItemList> uiParList;

    // Fly destinations of the current fly, by "dest_<type>_<id>".
    static inline ProgramState<std::map<std::string, platform::SceneObject*>> flyDestList{
        "RwdCompIconListControl.flyDestList"};

    void RefreshUi() override;
    static std::string GetItemObjName(int index) { return "ObjIcon|" + std::to_string(index); }
    // The shown cell of that element name below the list; null while it is not shown.
    platform::SceneObject* GetCellObj(const std::string& objName) const;
    void ObjIcon_ClickFun(const std::any& eventData, const std::string& indexPar);
    // The handlers the click router finds by element name.
    static void BindClickFuns(ClickFunBinder<RwdCompIconListControl>& t) {
        t.Class("RwdCompIconListControl")
            .Inherit<TezControlBase>()
            .Fun("ObjIcon_ClickFun", &RwdCompIconListControl::ObjIcon_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RwdCompIconListControl>(); }

    // --- layout queries
    float GetStartX() const { return itemWidth * borderScaleLR; }
    float GetStartY() const { return itemWidth * borderScaleUD; }
    float GetItemX(int i) const;
    float GetItemY(int i) const;
    float GetItemWFinal() const { return itemWidth; }
    float GetItemHFinal() const { return itemHeight; }
    int GetColFinal() const { return itemColNum; }
    int GetRowFinal() const;
    float GetItemListH() const;

    // The top window's object a reward of that kind flies to; null when it has none.
    static platform::SceneObject* GetFlyDestGo(TezModBase& window, int type, const std::string& id,
                                               bool newGenOpen);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("InputDefRwdID",
                static_cast<std::string RwdCompIconListControl::*>(&RwdCompBaseControl::InputDefRwdID))
            .Field("InputDefRwdJsonStr", static_cast<std::string RwdCompIconListControl::*>(
                                             &RwdCompBaseControl::InputDefRwdJsonStr))
            .Field("rwdListStyle", &RwdCompIconListControl::rwdListStyle)
            .Field("cardStyle", &RwdCompIconListControl::cardStyle)
            .Field("maxCol", &RwdCompIconListControl::maxCol)
            .Field("minCol", &RwdCompIconListControl::minCol)
            .Field("borderScaleLR", &RwdCompIconListControl::borderScaleLR)
            .Field("borderScaleUD", &RwdCompIconListControl::borderScaleUD)
            .Field("childMouseEvent", &RwdCompIconListControl::childMouseEvent)
            .Field("FlyIfDispose", &RwdCompIconListControl::FlyIfDispose);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override {}
    void DisEvtFunc() override { centerCor_.Stop(); }

  private:
    void CalcLayout();
    void FlyAll();
    static platform::Routine CenterIE(std::weak_ptr<platform::SceneObject> life, ScrollViewControl* list);

    platform::RoutineHandle centerCor_;
};

}  // namespace tez
