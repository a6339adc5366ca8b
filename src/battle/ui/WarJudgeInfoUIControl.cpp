/*
 * Turns a battle's end rules into text and puts it on screen. SetWarData stores the battle and
 * redraws: RefreshUi fills the static win and lose lists through GetJudgementText, which has
 * GetJudgeStr word the conditions that are set, and ShowEntry hands each entry a pointer to its
 * list. The entry keeps that pointer, not a copy, so a rebuild by one list widget changes the
 * lines behind other entries too, while their screen text follows at their next redraw.
 */
#include "battle/ui/WarJudgeInfoUIControl.h"

#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/TextFormat.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

void Arrange(platform::SceneObject* object) {
    if (object == nullptr) return;
    if (auto* arrange = object->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
}

}  // namespace

// ---- an entry

void WarJudgeInfoUIControl::SetJudgeInfo(const std::string& _title, std::vector<std::string>* _textList) {
    title = _title;
    textList = _textList;
    RefreshUi();
}

void WarJudgeInfoUIControl::IntUiFunc() {
    PreText_Title = GetObjByName("PreText_Title");
    PreText_TextList.assign(MAX_TXT_NUM, nullptr);
    for (int i = 0; i < MAX_TXT_NUM; ++i)
        PreText_TextList[i] = GetObjByName("PreText_Text" + std::to_string(i));
}

void WarJudgeInfoUIControl::DisUiFunc() {
    PreText_Title = nullptr;
    PreText_TextList.clear();
}

void WarJudgeInfoUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // This empties the shared list itself, not just this entry's view of it, so it has to happen
    // before the pointer is dropped.
    if (textList != nullptr) textList->clear();
    textList = nullptr;
}

void WarJudgeInfoUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (PreText_Title != nullptr) TextDispatch::SetTextOnTarget(PreText_Title, LanguageCFG::GetText(title));
    const size_t n = textList != nullptr ? textList->size() : 0;
    // Runs over the line slots, not the texts: with 2 texts, slots 0 and 1 are filled and the rest
    // hidden, while a seventh text has no slot.
    for (size_t i = 0; i < PreText_TextList.size(); ++i) {
        platform::SceneObject* line = PreText_TextList[i];
        if (line == nullptr) continue;
        const bool shown = i < n;
        // The parent is switched rather than the text object, so whatever else sits in that row
        // appears and disappears with it.
        if (line->Parent() != nullptr) line->Parent()->SetActive(shown);
        if (shown) TextDispatch::SetTextOnTarget(line, (*textList)[i]);
    }
    // Comes after the loop, when the rows have their final state and text: first the container,
    // then the entry around it.
    Arrange(GetObjByName("TextContainer"));
    if (auto* element = Object()->GetComponent<TezUIBase>()) element->AdjustInfo(true);
}

// ---- the list

void WarJudgeInfoItemListUIControl::SetWarData(const WarDataPtr& _warData) {
    warData = _warData;
    RefreshUi();
}

void WarJudgeInfoItemListUIControl::SetDefault() {
    if (warData != nullptr) RefreshUi();
}

void WarJudgeInfoItemListUIControl::IntUiFunc() {
    infoItemList.assign(3, nullptr);
    for (int i = 0; i < 3; ++i)
        infoItemList[i] = GetComponentByObjName<WarJudgeInfoUIControl>("InfoItem|" + std::to_string(i));
}

void WarJudgeInfoItemListUIControl::DisUiFunc() {
    infoItemList.clear();
}

void WarJudgeInfoItemListUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    warData = nullptr;
}

std::string WarJudgeInfoItemListUIControl::GetRepTeamName(int tIndex) {
    return LanguageCFG::GetText(TextFormat::Format("WarChessDetailMod_team{0}", tIndex));
}

std::string WarJudgeInfoItemListUIControl::GetRepGenListName(const std::vector<std::string>& genIds,
                                                             const std::vector<GenDataPtr>& genDatas) {
    std::string out;
    for (size_t i = 0; i < genIds.size(); ++i) {
        std::string name;
        for (const GenDataPtr& g : genDatas) {
            if (g == nullptr || g->id != genIds[i]) continue;
            name = LanguageCFG::EscapeMarkup(g->showName);
            break;
        }
        // Reached both for an id the battle doesn't hold and for a general whose shown name is
        // empty.
        if (name.empty()) name = GenCFG::GetGenName(genIds[i], 0, 0);
        if (i > 0) out += ",";
        out += name;
    }
    return out;
}

// The pointer form of any_cast gives null instead of throwing when the parameter holds another
// type, which is how a mismatched call ends in "". The type must match exactly: a long is not
// accepted where an int is read.
std::string WarJudgeInfoItemListUIControl::GetJudgeStr(int judgeType, int winOrFail, const std::any& extPm0,
                                                       const std::any& extPm1) const {
    switch (judgeType) {
        case 0: {
            const int* side = std::any_cast<int>(&extPm0);
            if (side == nullptr) return "";
            return LanguageCFG::GetText(*side != 0 ? "WarChessDetailMod_teamAllDie_1"
                                                   : "WarChessDetailMod_teamAllDie_0");
        }
        case 1: {
            const int* limit = std::any_cast<int>(&extPm0);
            if (limit == nullptr) return "";
            // The text gets the limit plus one, so a limit of 9 reads as 10.
            return LanguageCFG::GetText(
                winOrFail == 1 ? "WarChessDetailMod_roundOverFail" : "WarChessDetailMod_roundOverWin",
                Rep::GetRep("roundNum", *limit + 1));
        }
        case 2: {
            const int* side = std::any_cast<int>(&extPm0);
            const auto* ids = std::any_cast<std::vector<std::string>>(&extPm1);
            if (side == nullptr || ids == nullptr) return "";
            static const std::vector<GenDataPtr> none;
            // Without a battle or a team the empty list matches no id, and the names come from the
            // table alone.
            const TeamData* team = warData != nullptr ? warData->TeamAt(*side) : nullptr;
            const std::string names = GetRepGenListName(*ids, team != nullptr ? team->genList : none);
            return LanguageCFG::GetText("WarChessDetailMod_teamIDGenDie_ALL",
                                        Rep::GetRep("teamName", GetRepTeamName(*side), "genListName", names));
        }
        case 3: {
            const auto* nums = std::any_cast<std::vector<int>>(&extPm0);
            if (nums == nullptr) return "";
            std::string part[2];
            // Reads sides 0 and 1 at most and accepts a shorter list. {-1, 2} skips side 0 and
            // returns side 1's text alone with numPlus1 = 3; {4, 2} returns both, joined by a
            // space.
            for (int side = 0; side < 2 && side < static_cast<int>(nums->size()); ++side) {
                if ((*nums)[side] == -1) continue;
                part[side] = LanguageCFG::GetText(
                    "WarChessDetailMod_teamGenNumNoMoreThen",
                    Rep::GetRep("teamName", GetRepTeamName(side), "numPlus1", (*nums)[side] + 1));
            }
            return part[0].empty() ? part[1] : part[1].empty() ? part[0] : part[0] + " " + part[1];
        }
        case 4: {
            const auto* lines = std::any_cast<std::vector<std::string>>(&extPm0);
            if (lines == nullptr) return "";
            std::string out;
            // Lines after the first start on a new row, indented by four spaces, yet the whole
            // stays one text and takes one slot.
            for (size_t i = 0; i < lines->size(); ++i) out += (i > 0 ? "\n    " : "") + (*lines)[i];
            return out;
        }
        default:
            return "";
    }
}

// Type 0 reads the _Win fields, any other value the _Fail ones, and -1 means a condition is unset.
// The push order below is the order on screen, and the returned reference is rtnList itself.
std::vector<std::string>& WarJudgeInfoItemListUIControl::GetJudgementText(
    const EndJudgmentInfo& rules, int type, std::vector<std::string>& rtnList) const {
    rtnList.clear();
    const bool win = type == 0;
    const int wf = win ? 0 : 1;
    const int teamIndex = win ? rules.teamIndex_Win : rules.teamIndex_Fail;
    const int maxRound = win ? rules.maxRoundNum_Win : rules.maxRoundNum_Fail;
    const int genTeam = win ? rules.genTeamIndex_Win : rules.genTeamIndex_Fail;
    const std::vector<int>& remaining = win ? rules.remainingGenNum_Win : rules.remainingGenNum_Fail;
    if (teamIndex != -1) rtnList.push_back(GetJudgeStr(0, wf, teamIndex, {}));
    if (maxRound != -1) rtnList.push_back(GetJudgeStr(1, wf, maxRound, {}));
    if (genTeam != -1)
        rtnList.push_back(GetJudgeStr(2, wf, genTeam, win ? rules.genList_Win : rules.genList_Fail));
    bool anyRemaining = false;
    // A list holding only -1 counts as unset. Without this check GetJudgeStr would return "" for
    // it, and that blank line would make the list non-empty and show its entry.
    for (int n : remaining) anyRemaining = anyRemaining || n != -1;
    if (anyRemaining) rtnList.push_back(GetJudgeStr(3, wf, remaining, {}));
    for (const std::string& extra : win ? rules.exShow_Win : rules.exShow_Fail) rtnList.push_back(extra);
    return rtnList;
}

void WarJudgeInfoItemListUIControl::ShowEntry(int index, bool show, const char* titleKey,
                                              std::vector<std::string>& texts) {
    WarJudgeInfoUIControl* entry =
        index < static_cast<int>(infoItemList.size()) ? infoItemList[index] : nullptr;
    if (entry == nullptr) return;
    // A hidden entry keeps its earlier title and list pointer, since SetJudgeInfo runs only when
    // it is shown.
    entry->Object()->SetActive(show);
    if (show) entry->SetJudgeInfo(titleKey, &texts);
}

void WarJudgeInfoItemListUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // With no battle, the shared lists and the entries stay as they were last drawn.
    if (warData == nullptr) return;
    // A battle without a record has no rules to show.
    static const EndJudgmentInfo noRules = [] {
        EndJudgmentInfo r;
        // GetJudgementText takes -1 as unset, so these indexes and limits are switched off
        // explicitly; 0 would count as a real side or limit.
        r.teamIndex_Fail = r.teamIndex_Win = r.maxRoundNum_Fail = r.maxRoundNum_Win = -1;
        return r;
    }();
    const EndJudgmentInfo& rules = warData->endJudgmentInfo != nullptr ? *warData->endJudgmentInfo : noRules;
    // Both lists are filled before the entries are touched, because SetJudgeInfo draws from them
    // at once. The checkTerm switches only hide an entry; its texts are built regardless.
    GetJudgementText(rules, 0, winTextList);
    GetJudgementText(rules, 1, failTextList);
    ShowEntry(0, !winTextList.empty() && checkTermWin, "WarChessDetailMod_judgeTitleWin", winTextList);
    ShowEntry(1, !failTextList.empty() && checkTermFail, "WarChessDetailMod_judgeTitleFail", failTextList);
    // Nothing builds other texts yet: the entry stays hidden.
    ShowEntry(2, !otherTextList.empty() && checkTermOther, "WarChessDetailMod_judgeTitleOther",
              otherTextList);
    // Last, because the calls above decide which entries are active.
    Arrange(Object());
}

}  // namespace tez
