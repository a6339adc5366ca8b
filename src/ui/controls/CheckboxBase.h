// The game's checkbox element: shows image 0 (checked) or 1 of the image group below it and an
// optional label. A click toggles only when the window's handler agrees. Boxes with one group id
// form a group with a maximum of checked boxes (the oldest checks go first) and an optional rule
// that a click cannot uncheck a checked box. The groups are shared by all boxes and live for the
// run. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/ui/EventHandlers.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

class CheckboxBase : public CanvasControl {
  public:
    // The window's `<name>_CheckboxClickFun` through the click router, behind its window and
    // tutorial gates: whether the box may toggle. Default: false (no handler).
    static inline ServiceHook<bool(CheckboxBase&, platform::PointerEventData&)> checkBoxClick{
        "CheckboxBase.checkBoxClick", [](CheckboxBase&, platform::PointerEventData&) { return false; }};

    // Stamp of the last SetValue; orders the checked boxes by age.
    uint32_t selCount = 0;
    std::string ImageName;
    std::string TextKey;
    bool Value = false;
    std::string GroupID;
    // The group the box is listed in.
    std::string nowGroupID;
    int GroupMaxSelections = 1;
    bool GroupDontCancel = false;

    // Members of each group, in the order they joined.
    static inline ProgramState<std::unordered_map<std::string, std::vector<CheckboxBase*>>> checkboxDic{
        "CheckboxBase.checkboxDic"};
    static inline ProgramState<std::unordered_map<std::string, int>> maxSelectionsDic{
        "CheckboxBase.maxSelectionsDic"};
    static inline ProgramState<std::unordered_map<std::string, bool>> dontCancelDic{
        "CheckboxBase.dontCancelDic"};
    static inline ProgramState<uint32_t> selAllCount{"CheckboxBase.selAllCount", 0};
    static inline ProgramState<bool> setSelBol{"CheckboxBase.setSelBol", false};

    // Sets the value (no handler) and holds the group to its maximum.
    void SetValue(bool value);
    void ReGroupID(const std::string& groupID);
    // Brings the member lists in line with GroupID.
    void SetGroupID();
    // Stores the group's rules and writes them into every member; the first call for a group
    // always does.
    static void SetGroupInfo(const std::string& groupID, int maxSelections, bool dontCancel);
    // Unchecks the oldest checked members above the maximum, without handlers or new stamps.
    static void CheckListMaxSelections(const std::string& groupID, int maxSelections);
    static void CreatCheckboxList(const std::string& groupID);

    // No down handler and no long press for a checkbox.
    void OnPointerDown(platform::PointerEventData& /*eventData*/) override {}
    void OnPointerClick(platform::PointerEventData& eventData) override;

    void InitOtherVal() override {
        CanvasControl::InitOtherVal();
        SetGroupID();
    }
    void AdjustOtherInfo() override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        CanvasControl::BindJsonFields(t);
        t.Field("selCount", &CheckboxBase::selCount)
            .Field("ImageName", &CheckboxBase::ImageName)
            .Field("TextKey", &CheckboxBase::TextKey)
            .Field("Value", &CheckboxBase::Value)
            .Field("GroupID", &CheckboxBase::GroupID)
            .Field("GroupMaxSelections", &CheckboxBase::GroupMaxSelections)
            .Field("GroupDontCancel", &CheckboxBase::GroupDontCancel);
    }
};

}  // namespace tez
