// The record with which a feature opens the general selection window "GenListSelectMod": the
// generals offered and the initial slots, the number of slots, which generals show and which may
// be chosen, the texts, the card style and the confirm callbacks. The window shows and sorts the
// caller's own genList, and disposing the record empties both lists the caller passed. Main
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "roledata/GenDicCls.h"
#include "ui/framework/ModPar.h"

namespace tez {

class TezUIBase;
class TezUIParNormal;

class ModPar_GenListSelectMod : public ModPar {
  public:
    using GenPtr = std::shared_ptr<GenDicCls>;
    using GenList = std::vector<GenPtr>;

    // For windows that share the record; the selection window does not read it.
    int type = 0;
    std::string title;
    std::string downText;
    // Empty hides the top banner.
    std::string topText;
    std::string selectLimitText;
    // Non-zero with selectNum below 1: the number line says the number is not limited.
    int selectStyle = 0;
    int selectNum = 0;
    int itemStyle = 0;
    int itemSelectSignStyle = 0;
    // True accepts the slots and closes the window.
    std::function<bool(const GenList& slots)> selectListCompFunc_RtnLegalOrNot;
    // On the first slot, when the list callback is absent.
    std::function<bool(const GenPtr& first)> selectSingleCompFunc_RtnLegalOrNot;
    std::shared_ptr<GenList> genList;
    bool genList_autoSort = true;
    // By slot index; at most selectNum entries.
    std::shared_ptr<GenList> initSelectGenList;
    std::function<bool(const std::string& id, const GenPtr& gen)> canGenShowFunc;
    // With msgIfNot true the callback tells the player why not.
    std::function<bool(const GenPtr& gen, bool msgIfNot)> canSelectSingleFunc;
    // Carried for callers; the selection window does not call it.
    std::function<bool(const GenList& slots)> canSelectListFunc;
    std::function<std::string(int curNum, int maxNum)> getDownTextFunc;
    std::function<void(TezUIBase& item, TezUIParNormal& record)> rfItemExtraFunc;

    std::string GetTitle() const;
    std::string GetDownText(int curNum, int maxSelectNum) const;
    std::string GetSelectNumInfo(int curNum) const;
    std::string GetSeletTopLmtMsg() const;
    bool CanGenShow(const std::string& genID, const GenPtr& gen) const;
    // The list callback's verdict when set, else the single callback's on the first entry (null
    // for an empty list) when set, else true.
    bool doSelectCompFunc(const GenList& list) const;

    // Clears the callbacks and empties and drops both lists.
    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("type", &ModPar_GenListSelectMod::type)
            .Field("title", &ModPar_GenListSelectMod::title)
            .Field("downText", &ModPar_GenListSelectMod::downText)
            .Field("topText", &ModPar_GenListSelectMod::topText)
            .Field("selectLimitText", &ModPar_GenListSelectMod::selectLimitText)
            .Field("selectStyle", &ModPar_GenListSelectMod::selectStyle)
            .Field("selectNum", &ModPar_GenListSelectMod::selectNum)
            .Field("itemStyle", &ModPar_GenListSelectMod::itemStyle)
            .Field("itemSelectSignStyle", &ModPar_GenListSelectMod::itemSelectSignStyle)
            .Field("genList_autoSort", &ModPar_GenListSelectMod::genList_autoSort);
    }
};

}  // namespace tez
