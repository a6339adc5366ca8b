// A battle's end rules as readable lines: the list widget builds the win and the lose texts and
// hands each, with its title, to one entry that shows a title and up to six lines. The battle's
// detail and end-rule dialogs carry the list widget. Main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "battle/engine/EndJudgment.h"
#include "battle/engine/GenData.h"
#include "battle/engine/WarData.h"
#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

// One entry: a title (a text key) and its lines.
class WarJudgeInfoUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarJudgeInfoUIControl";
    static constexpr int MAX_TXT_NUM = 6;

    std::string title;
    // One of the list widget's shared lists; null when none.
    std::vector<std::string>* textList = nullptr;
    platform::SceneObject* PreText_Title = nullptr;
    // "PreText_Text0" .. "PreText_Text5", null where missing.
    std::vector<platform::SceneObject*> PreText_TextList;

    void SetJudgeInfo(const std::string& _title, std::vector<std::string>* _textList);
    void SetDefault() { RefreshUi(); }
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

class WarJudgeInfoItemListUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WarJudgeInfoItemListUIControl";

    WarDataPtr warData;
    bool checkTermWin = true;
    bool checkTermFail = true;
    bool checkTermOther = true;
    // "InfoItem|0" win, "|1" lose, "|2" other; null where missing.
    std::vector<WarJudgeInfoUIControl*> infoItemList;
    // Built texts, shared by every list widget and rebuilt at each redraw.
    static inline ProgramState<std::vector<std::string>> winTextList{
        "WarJudgeInfoItemListUIControl.winTextList"};
    static inline ProgramState<std::vector<std::string>> failTextList{
        "WarJudgeInfoItemListUIControl.failTextList"};
    static inline ProgramState<std::vector<std::string>> otherTextList{
        "WarJudgeInfoItemListUIControl.otherTextList"};

    void SetWarData(const WarDataPtr& _warData);
    void SetDefault();
    // type 0 win, 1 lose; rtnList is emptied first.
    std::vector<std::string>& GetJudgementText(const EndJudgmentInfo& rules, int type,
                                               std::vector<std::string>& rtnList) const;
    // One condition: 0 a side's total loss (extPm0 int side), 1 the round limit (int limit), 2 a
    // side's generals that must fall (int side, vector<string> ids), 3 the remaining generals
    // (vector<int> per side), 4 lines (vector<string>); "" for other types or parameters.
    std::string GetJudgeStr(int judgeType, int winOrFail, const std::any& extPm0,
                            const std::any& extPm1) const;
    static std::string GetRepTeamName(int tIndex);
    // Battle names first (escaped: they may be other players'), else the table's name; joined by ",".
    static std::string GetRepGenListName(const std::vector<std::string>& genIds,
                                         const std::vector<GenDataPtr>& genDatas);

    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("checkTermWin", &WarJudgeInfoItemListUIControl::checkTermWin);
        t.Field("checkTermFail", &WarJudgeInfoItemListUIControl::checkTermFail);
        t.Field("checkTermOther", &WarJudgeInfoItemListUIControl::checkTermOther);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    void ShowEntry(int index, bool show, const char* titleKey, std::vector<std::string>& texts);
};

}  // namespace tez
