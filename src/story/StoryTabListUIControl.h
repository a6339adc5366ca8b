// A story question or multiple choice: up to four choices ("Tab0" to "Tab3", each a
// StoryTabUIControl named "Tab|tab_0" ... "Tab|tab_3"), single or multiple selection, right and
// wrong marks, and the tapped choice reported to the window after a delay. While a report waits,
// the window is locked by an invisible loading cover, so no second tap arrives; a report whose
// window has gone meanwhile does nothing. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

// One choice: its text "PreText_Msg", the selection highlight "Go_Selected" (opacity) and the
// mark "ImG_SelectSign" (picture 0 right, 1 wrong).
class StoryTabUIControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "StoryTabUIControl";

    std::string text;
    bool selected = false;
    // 0 no mark, 1 right, -1 wrong.
    int caseRightState = 0;

    void SetTabUI(const std::string& text, bool selected, int caseRightState);
    void RefreshText();
    void RefreshSelected();
    void RefreshUi();

    template <class Table>
    static void BindJsonFields(Table&) {}
};

class StoryTabListUIControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "StoryTabListUIControl";
    static constexpr int MAX_TAB_NUM = 4;
    static constexpr std::string_view kTooManyMsg = "最多选{0}项~";
    static constexpr std::string_view kLockText = "加载中...";
    static constexpr double kMarkDelay = 0.1;

    // 0 refuses a selection beyond the maximum, 1 drops the oldest instead, other values no limit.
    int autoSortSizeStyle = 0;
    int maxSelectNum = 1;
    // The choices, each {"text", ...}; the indexes of the right ones (questions only), or none.
    TezJson::JsonData textListObj{nullptr};
    TezJson::JsonData resultListObj{nullptr};
    // Accepts or refuses the proposed selection.
    std::function<bool(StoryTabListUIControl& list, const std::vector<int>& proposed)> tabListClickFunc;
    // Gets the tab key of a tapped choice, after the delay.
    std::function<void(const std::string& tabKey)> callModClickObj;
    // In the order they were selected.
    std::vector<int> selectList;
    std::vector<int> checkSelectList;
    bool uiExist = false;
    std::vector<StoryTabUIControl*> tabCtrlList;

    void SetTabListJson(int maxSelectNum, int autoSortSizeStyle, TezJson::JsonData textList,
                        TezJson::JsonData resultList,
                        std::function<bool(StoryTabListUIControl&, const std::vector<int>&)> accept,
                        std::function<void(const std::string&)> report);
    void InitUi();
    void RefreshUi();
    // -1: no tap, no marks.
    void RefreshSelected(int tappedIndex);
    void Tab_ClickFun(const std::any& eventData, const std::string& tabKey);
    // The target made equal to the source, then the index toggled (unless -1) and the size rule.
    static std::vector<int>& GetCloneList(std::vector<int>& target, const std::vector<int>& source, int index,
                                          int maxNum, int sizeStyle);
    bool CaseIndexSelected(int index) const;
    // 0 without right choices, 1 a right choice, -1 otherwise.
    int GetIndexResult(int index) const;
    bool CaseResultExist() const;
    static std::string GetTextFromObj(const TezJson::JsonData& choice);
    void ClearControl(bool clearChildren) override;
    void Dispose() override;
    void ClearCtrl();
    void DisposeUi();

    static void BindClickFuns(ClickFunBinder<StoryTabListUIControl>& t) {
        t.Class("StoryTabListUIControl")
            .Inherit<TezControlBase>()
            .Fun("Tab_ClickFun", &StoryTabListUIControl::Tab_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<StoryTabListUIControl>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("autoSortSizeStyle", &StoryTabListUIControl::autoSortSizeStyle)
            .Field("maxSelectNum", &StoryTabListUIControl::maxSelectNum);
    }

  private:
    static platform::Routine IEDelayCallModClickObj(std::weak_ptr<platform::SceneObject> life,
                                                    StoryTabListUIControl* self, int index, std::string key);
    int ChoiceCount() const;

    std::vector<platform::RoutineHandle> reports_;
};

}  // namespace tez
