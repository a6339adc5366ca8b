/*
 * Gives the general selection record its texts and verdicts: a caller's callback or text wins when
 * it is set, and a configured text or plain consent stands in otherwise. Disposal ends that by
 * dropping the callbacks and emptying the lists shared with the caller.
 */
#include "generals/roster/select/ModPar_GenListSelectMod.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"

namespace tez {

std::string ModPar_GenListSelectMod::GetTitle() const {
    return title.empty() ? LanguageCFG::GetText("GenListSelectMod_titleDef") : title;
}

std::string ModPar_GenListSelectMod::GetDownText(int curNum, int maxSelectNum) const {
    if (getDownTextFunc) return getDownTextFunc(curNum, maxSelectNum);
    return LanguageCFG::GetText("GenListSelectMod_downTextDef",
                                Rep::GetRep("curNum", curNum, "maxNum", maxSelectNum));
}

std::string ModPar_GenListSelectMod::GetSelectNumInfo(int curNum) const {
    if (!downText.empty()) return downText;
    // Style 1 with selectNum 0 gives the unlimited text, while style 0 with selectNum 0 goes on to
    // the default text with maxNum 0.
    if (selectStyle != 0 && selectNum < 1)
        return LanguageCFG::GetText("GenListSelectMod_downTextMulNoNumLmit");
    return LanguageCFG::GetText("GenListSelectMod_downTextDef",
                                Rep::GetRep("curNum", curNum, "maxNum", selectNum));
}

std::string ModPar_GenListSelectMod::GetSeletTopLmtMsg() const {
    if (!selectLimitText.empty()) return selectLimitText;
    return LanguageCFG::GetText("select_limit", Rep::GetRep("p0", selectNum));
}

bool ModPar_GenListSelectMod::CanGenShow(const std::string& genID, const GenPtr& gen) const {
    return !canGenShowFunc || canGenShowFunc(genID, gen);
}

bool ModPar_GenListSelectMod::doSelectCompFunc(const GenList& list) const {
    // The two callbacks are never combined: with both set, only this one is asked.
    if (selectListCompFunc_RtnLegalOrNot) return selectListCompFunc_RtnLegalOrNot(list);
    if (selectSingleCompFunc_RtnLegalOrNot)
        return selectSingleCompFunc_RtnLegalOrNot(list.empty() ? nullptr : list.front());
    return true;
}

void ModPar_GenListSelectMod::Dispose() {
    ModPar::Dispose();
    // A missing callback means consent, so after disposal CanGenShow accepts every general and
    // doSelectCompFunc returns true.
    selectListCompFunc_RtnLegalOrNot = nullptr;
    selectSingleCompFunc_RtnLegalOrNot = nullptr;
    canGenShowFunc = nullptr;
    canSelectSingleFunc = nullptr;
    canSelectListFunc = nullptr;
    getDownTextFunc = nullptr;
    rfItemExtraFunc = nullptr;
    // the caller's own lists: one that keeps them sees them empty, as the banquet expects
    if (initSelectGenList != nullptr) initSelectGenList->clear();
    // Resetting the pointer alone would drop only this record's share and leave the caller's list
    // filled.
    if (genList != nullptr) genList->clear();
    initSelectGenList.reset();
    genList.reset();
}

}  // namespace tez
