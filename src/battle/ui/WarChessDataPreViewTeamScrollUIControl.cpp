/*
 * Turns a team into a list of row records and hands it to the scroll view. SetTeamData stores the
 * side and team and redraws; the redraw asks ListedGens for the order and builds one record for
 * each general. The row function later moves the general from a record into its widget, and a tap
 * finds the same record again by its row number. The static warData has to be set first, because
 * it decides which generals are listed.
 */
#include "battle/ui/WarChessDataPreViewTeamScrollUIControl.h"

#include <algorithm>
#include <charconv>

#include "battle/ui/WarChessDataPreViewGenItemUIControl.h"
#include "battle/ui/WarChessDataPreViewUIControl.h"
#include "config/tables/GenCFG.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void WarChessDataPreViewTeamScrollUIControl::IntUiFunc() {
    scroll = Object()->GetComponentInChildren<ScrollViewControl>(true);
    scrollRtf = scroll != nullptr ? platform::RectTransform::Find(scroll->Object()) : nullptr;
}

void WarChessDataPreViewTeamScrollUIControl::DisUiFunc() {
    // The records are disposed but the list object is kept, and the next redraw uses it again.
    if (itemListLeft) TezUIParBase::DisposeItemList(itemListLeft.get());
    scroll = nullptr;
    scrollRtf = nullptr;
}

void WarChessDataPreViewTeamScrollUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    teamData = nullptr;
}

void WarChessDataPreViewTeamScrollUIControl::SetTeamData(int _tIndex, const TeamDataPtr& _teamData) {
    tIndex = _tIndex;
    teamData = _teamData;
    RefreshUi();
}

std::vector<GenDataPtr> WarChessDataPreViewTeamScrollUIControl::ListedGens() const {
    std::vector<GenDataPtr> listed;
    if (!teamData) return listed;
    // The sort below works on this copy, so the team's own order is left alone. The copy is static
    // and shared by both columns, and is overwritten at each call for a team.
    cacheGenList = teamData->genList;
    // A stable sort: equal qualities keep the team's order.
    if (teamData->flag == 1)
        std::stable_sort(
            cacheGenList.begin(), cacheGenList.end(), [](const GenDataPtr& a, const GenDataPtr& b) {
                // Higher quality comes first. Null entries are compared through an empty id so
                // that the comparison never reads through a null pointer; they are dropped further
                // down.
                return GenCFG::GetQlt(a ? a->id : std::string()) > GenCFG::GetQlt(b ? b->id : std::string());
            });
    const bool demo = warData != nullptr && warData->isDemoStage == 1;
    const auto add = [&](const std::vector<GenDataPtr>& gens) {
        for (const GenDataPtr& g : gens) {
            if (!g) continue;
            // A team with a non-zero flag is listed whole. For flag 0, two own generals and one
            // NPC give two rows in a normal stage and one row, the NPC, in a demo stage.
            if (teamData->flag != 0 || (demo ? g->isNPC : !g->isNPC)) listed.push_back(g);
        }
    };
    add(cacheGenList);
    // The fallen are added after the sort and keep the order of their own list.
    add(teamData->dieGenList);
    return listed;
}

void WarChessDataPreViewTeamScrollUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const float w = scrollRtf != nullptr ? scrollRtf->GetRect().width : 0.0f;
    if (!itemListLeft) itemListLeft = std::make_shared<std::vector<std::shared_ptr<TezUIParBase>>>();
    // The view gives up its rows before their records are disposed, so it is not left holding
    // disposed ones.
    if (scroll != nullptr) scroll->ClearTezUIList();
    TezUIParBase::DisposeItemList(itemListLeft.get());
    const float h = w * scrollItem_H_div_H;
    // The pitch leaves a gap of 12% of a row's height. A width of 400 gives a height of about
    // 126.2 and a step of about 141.4, which puts row 2 at about -282.7.
    const float step = h * 1.12f;
    const std::vector<GenDataPtr> listed = ListedGens();
    for (size_t n = 0; n < listed.size(); ++n) {
        auto row = std::make_shared<TezUIParNormal>(tIndex == 1 ? ItemPath1 : ItemPath0);
        row->RefreshItemFunc = &WarChessDataPreViewTeamScrollUIControl::RefreshLeftTabItem;
        // The general is stored as a GenDataPtr, and the row function and the tap handler must
        // cast to exactly that type to get it back.
        row->param = listed[n];
        row->index = static_cast<int32_t>(n);
        // The number after the bar is the record's position in the list; the tap handler relies on
        // that match.
        row->objName = "FtTeamGen|" + std::to_string(n);
        row->needRefresh = true;
        row->X = ValType{0, SetType::Pixel};
        row->Y = ValType{-step * static_cast<float>(n), SetType::Pixel};
        row->Width = ValType{w, SetType::Pixel};
        row->Height = ValType{h, SetType::Pixel};
        itemListLeft->push_back(row);
    }
    if (scroll != nullptr) scroll->SetTezUIList(itemListLeft, true, true, false);
}

void WarChessDataPreViewTeamScrollUIControl::RefreshLeftTabItem(TezUIBase& element, TezUIParNormal& record) {
    auto* item = element.Object()->GetComponent<WarChessDataPreViewGenItemUIControl>();
    // The pointer form of any_cast gives null for another type instead of throwing, so such a
    // record leaves the widget unchanged.
    const GenDataPtr* gen = std::any_cast<GenDataPtr>(&record.param);
    if (item != nullptr && gen != nullptr) item->SetGenData(*gen, record.index);
}

void WarChessDataPreViewTeamScrollUIControl::FtTeamGen_ClickFun(const std::any&, const std::string& parK) {
    if (!itemListLeft) return;
    int n = -1;
    // The whole text must be a number within the list. With ten rows "3" selects row 3, while
    // "3x", an empty text, "-1" and "10" are ignored.
    const auto [end, ec] = std::from_chars(parK.data(), parK.data() + parK.size(), n);
    if (ec != std::errc() || end != parK.data() + parK.size() || n < 0 ||
        n >= static_cast<int>(itemListLeft->size()))
        return;
    auto* record = dynamic_cast<TezUIParNormal*>((*itemListLeft)[static_cast<size_t>(n)].get());
    const GenDataPtr* gen = record != nullptr ? std::any_cast<GenDataPtr>(&record->param) : nullptr;
    if (gen == nullptr) return;
    WarChessDataPreViewUIControl::ShowGenDetail(tIndex, *gen, 0, GetObjByName("FtTeamGen|" + parK));
}

void WarChessDataPreViewTeamScrollUIControl::BindClickFuns(
    ClickFunBinder<WarChessDataPreViewTeamScrollUIControl>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("FtTeamGen_ClickFun",
                                                &WarChessDataPreViewTeamScrollUIControl::FtTeamGen_ClickFun);
}

}  // namespace tez
