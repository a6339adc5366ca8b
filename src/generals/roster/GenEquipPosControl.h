// One of a general's six equipment slots: empty (locked, or open with an add mark and, on slot 1,
// the weapon types the general can use) or the worn item's cell with the count-down of its change
// cooldown. Each drawing replaces the last; the item cell stays attached until ClearControl, which
// the component pool runs when the slot goes back. The elements are the children of their names,
// each may be absent. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "roledata/WorkEquipDicCls.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class GenEquipPosControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenEquipPosControl";
    // The equipment type of slot positions 0-5, for the equipment windows.
    static constexpr std::array<int, 6> posToEquipTypeArr{2, 0, 1, 3, 4, 0};
    static constexpr int kTypeLabelCount = 5;
    static constexpr const char* kCellPath = "Prefab/Control/CommonComp/Grid/GridBase1.prefab";

    platform::SceneObject* CanvasEmpty = nullptr;
    platform::SceneObject* CanvasContent = nullptr;
    platform::SceneObject* ImG_Type = nullptr;
    platform::SceneObject* Img_Add = nullptr;
    platform::SceneObject* Img_Lock = nullptr;
    platform::SceneObject* CanvasTypeName = nullptr;
    platform::SceneObject* CanvasTime = nullptr;
    platform::SceneObject* PreText_CoolTime = nullptr;

    // The pooled cell of the worn item; null until the first item.
    platform::SceneObject* equipObj = nullptr;
    // Wear record of the shown item; null when the slot is empty.
    std::shared_ptr<WorkEquipDicCls> workEquip;
    // Hours an item stays before it may be changed.
    int equipLimitTime = 72;
    // The server second the count-down last wrote.
    int64_t lastTime = 0;

    void ShowEmpty(int equipPos, const std::string& genId, bool hideType);
    // An item the role data does not hold shows the slot empty, at the wear record's position
    // (else the last empty drawing's), and is logged.
    void ShowEquipInfo(const std::string& mainGenId, const std::string& equipKey);
    // The cell back to the pool, the count-down stopped, then the base.
    void ClearControl(bool clearChildren) override;
    bool CountDownRunning() const { return countDown_.IsRunning(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;

  private:
    void Find();
    void StopCountDown();
    static platform::Routine CountDownIE(std::weak_ptr<platform::SceneObject> life, GenEquipPosControl* self);

    bool found_ = false;
    int emptyPos_ = 0;
    bool emptyHideType_ = false;
    std::weak_ptr<platform::SceneObject> equipLife_;
    platform::RoutineHandle countDown_;
};

}  // namespace tez
