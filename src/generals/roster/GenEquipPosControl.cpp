/*
 * Draws an equipment slot either empty or with its worn item. Both drawings resolve the child
 * objects first, then switch the empty and content canvases. The item drawing borrows a pooled
 * cell, fills it through an EquipGridParam and, while the change cooldown lasts, starts a
 * per-frame routine that reads workEquip, equipLimitTime and lastTime back from the control. An
 * item key without role data ends in the empty drawing instead. ClearControl gives the cell back
 * and stops the routine.
 */
#include "generals/roster/GenEquipPosControl.h"

#include "app/GameTime.h"
#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Logger.h"
#include "equipment/base/REquips.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/roster/GenIconElements.h"
#include "missions/ModOpen.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

void GenEquipPosControl::Awake() {
    TezControlBase::Awake();
    Find();
}

void GenEquipPosControl::Find() {
    // Awake and both drawings come through here, so a slot can be drawn before Awake. found_ is
    // set only once there is an object, so a call that comes too early is repeated later.
    if (found_ || gameObject == nullptr) return;
    found_ = true;
    CanvasEmpty = GetObjByName("CanvasEmpty");
    CanvasContent = GetObjByName("CanvasContent");
    ImG_Type = GetObjByName("ImG_Type");
    Img_Add = GetObjByName("Img_Add");
    Img_Lock = GetObjByName("Img_Lock");
    CanvasTypeName = GetObjByName("CanvasTypeName");
    CanvasTime = GetObjByName("CanvasTime");
    PreText_CoolTime = GetObjByName("PreText_CoolTime");
}

void GenEquipPosControl::ShowEmpty(int equipPos, const std::string& genId, bool hideType) {
    Find();
    // Kept for ShowEquipInfo, which falls back to these values when an item is missing.
    emptyPos_ = equipPos;
    emptyHideType_ = hideType;
    Show(CanvasEmpty, true);
    Show(CanvasContent, false);
    Show(CanvasTime, false);
    const bool open = ModOpen::CanModOpenRep(NAME, "rep_unlock_equ" + std::to_string(equipPos),
                                             ModOpen::GetRep("", genId), false, true);
    PutIndex(ImG_Type, equipPos);
    Show(Img_Add, open);
    Show(Img_Lock, !open);
    Show(CanvasTypeName, open);
    const std::vector<int32_t> types = equipPos == 1 ? GenCFG::GetTypeList(genId) : std::vector<int32_t>{};
    // Runs over all five labels, not just the types, so labels left from an earlier drawing are
    // hidden. Two types show labels 0 and 1; of seven types the last two are dropped.
    for (int j = 0; j < kTypeLabelCount; ++j) {
        SceneObject* label = GetObjByName("CanvasTypeName" + std::to_string(j));
        const bool shown = !hideType && j < static_cast<int>(types.size());
        Show(label, shown);
        if (shown) PutText(label, "weaponType_" + std::to_string(types[static_cast<std::size_t>(j)]));
    }
    workEquip = nullptr;
    StopCountDown();
}

void GenEquipPosControl::ShowEquipInfo(const std::string& mainGenId, const std::string& equipKey) {
    Find();
    const auto equip = REquips::GetEquip(equipKey);
    if (equip == nullptr) {
        const auto worn = RWorkEquips::GetWorkEquip(equipKey);
        Logger::Warning("GenEquipPosControl: the equipment {0} is not among the player's items", equipKey);
        ShowEmpty(worn != nullptr ? worn->pos : emptyPos_, mainGenId, emptyHideType_);
        return;
    }
    Show(CanvasEmpty, false);
    Show(CanvasContent, true);
    auto pm = EquipGridParam::GetParam(equip->id, equipKey);
    pm->equipGenId = mainGenId;
    pm->isSelected = false;
    pm->hideGen = true;
    // An expired handle means the cell was destroyed elsewhere. The raw pointer is dropped before
    // it is used, and a new cell is taken below.
    if (equipObj != nullptr && equipLife_.expired()) equipObj = nullptr;
    if (equipObj == nullptr) {
        equipObj = UIClass::GetUIComp_Buff(kCellPath, CanvasContent != nullptr ? CanvasContent : gameObject);
        if (equipObj != nullptr) equipLife_ = equipObj->Handle();
    }
    if (equipObj != nullptr) {
        GridEquipBaseControl::FillParent(*equipObj);
        if (auto* cell = equipObj->GetComponent<GridEquipBaseControl>()) cell->SetGrid(pm);
    } else {
        Logger::Warning("GenEquipPosControl: no item cell from {0}", kCellPath);
    }
    workEquip = RWorkEquips::GetWorkEquip(equipKey);
    equipLimitTime = EquipCFG::GetEquipCoolHour();
    // The end second itself still counts: with a one-hour limit, an item put on at second 1000
    // gets a count-down up to 4600 and none from 4601. A slot that is not active in the hierarchy
    // gets none either.
    if (workEquip != nullptr &&
        workEquip->in_time + static_cast<int64_t>(equipLimitTime) * GameTime::HOUR_SECONDS >=
            GameTime::GetTimestamp() &&
        gameObject != nullptr && gameObject->ActiveInHierarchy()) {
        StopCountDown();
        // A new item within the second the last one was written still gets its own text.
        lastTime = 0;
        countDown_ =
            platform::RoutineHost::OnObject(gameObject).Start(CountDownIE(gameObject->Handle(), this));
    } else {
        StopCountDown();
        Show(CanvasTime, false);
    }
}

void GenEquipPosControl::StopCountDown() {
    countDown_.Stop();
}

platform::Routine GenEquipPosControl::CountDownIE(std::weak_ptr<SceneObject> life, GenEquipPosControl* self) {
    if (self->workEquip == nullptr) co_return;
    for (;;) {
        // self is a raw pointer, so each pass checks the object's handle before reading through
        // it.
        const auto alive = life.lock();
        if (alive == nullptr || alive->IsDestroyed() || self->workEquip == nullptr) co_return;
        const int64_t now = GameTime::GetTimestamp();
        if (now != self->lastTime) {
            const int64_t end = self->workEquip->in_time +
                                static_cast<int64_t>(self->equipLimitTime) * GameTime::HOUR_SECONDS;
            // Strictly past the end: when end equals now, a zero is still written and stays for
            // that second.
            if (end < now) {
                Show(self->CanvasTime, false);
                co_return;
            }
            Show(self->CanvasTime, true);
            self->lastTime = now;
            PutText(self->PreText_CoolTime, TimeFormatUtils::GetDurFormat(end - now, "time_dur_clock_full"));
        }
        co_await platform::NextFrame();
    }
}

void GenEquipPosControl::ClearControl(bool clearChildren) {
    if (equipObj != nullptr) {
        SceneObject* cell = equipLife_.expired() ? nullptr : equipObj;
        // The fields are emptied before the cell goes back, and a cell that is already destroyed
        // is not handed to the pool.
        equipObj = nullptr;
        equipLife_.reset();
        if (cell != nullptr) UIClass::DisUIComp_Buff(cell);
    }
    StopCountDown();
    TezControlBase::ClearControl(clearChildren);
}

}  // namespace tez
