/*
 * Turns a city's cached mission list into a row of tappable cards. SetCityMissList stores the list
 * and a callback and refreshes; RefreshUi hands the list to PlaceCards, which writes area and
 * mission into the object names, and then reports the count. AtvItem_ClickFun later splits such a
 * pair again to start the mission. Placement also uses up the shared AreaMissions::forcusMissID,
 * so a focus counts for one placement.
 */
#include "worldmap/CityTipChildAtvCardListUIControl.h"

#include <algorithm>
#include <utility>

#include "core/Logger.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "story/RunMissionManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/CityTipMissItemControl.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr int kMaxCardColor = 99;

void Show(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

void Name(SceneObject* card, const std::string& name) {
    if (auto* ui = card != nullptr ? card->GetComponent<TezUIBase>() : nullptr) ui->SetObjName(name, false);
}

}  // namespace

void CityTipChildAtvCardListUIControl::SetCityMissList(const std::string& city, MissCacheValue* cache,
                                                       std::function<void(int)> numFunc) {
    cityID = city;
    missCache = cache;
    callNumFunc = std::move(numFunc);
    RefreshUi();
}

void CityTipChildAtvCardListUIControl::IntUiFunc() {
    AtvItemButtonList.clear();
    for (int i = 0; i < AtvItemButtonListLen; ++i)
        AtvItemButtonList.push_back(GetObjByName("AtvItemButton" + std::to_string(i)));
}

void CityTipChildAtvCardListUIControl::DisUiFunc() {
    HideCards(AtvItemButtonList);
    AtvItemButtonList.clear();
}

void CityTipChildAtvCardListUIControl::OnDisable() {
    // The button pointers are kept here, unlike in DisUiFunc, so a later refresh can fill the same
    // cards.
    HideCards(AtvItemButtonList);
}

void CityTipChildAtvCardListUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    callNumFunc = nullptr;
    missCache = nullptr;
}

void CityTipChildAtvCardListUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Without a cached list this default one stands in, so the old cards are still hidden and the
    // callback still gets its count.
    static const MissCacheMissListValue kNone;
    const MissCacheMissListValue& text =
        missCache != nullptr && missCache->textInfo != nullptr ? *missCache->textInfo : kNone;
    const int placed = PlaceCards(text, AtvItemButtonList);
    // The callback is taken out before it runs, so a later refresh, or one it starts itself, does
    // not report again.
    const std::function<void(int)> numFunc = std::exchange(callNumFunc, nullptr);
    if (numFunc) numFunc(placed);
    RCurMapInfo::WizardMissItem();
}

int CityTipChildAtvCardListUIControl::PlaceCards(const MissCacheMissListValue& text,
                                                 const std::vector<SceneObject*>& cards) {
    // The parallel lists are read up to the shortest one, so an index below len is valid in the
    // three of them.
    const int len = std::min<int>(
        text.len, static_cast<int>(std::min({text.Areas.size(), text.MIDs.size(), text.tipColor.size()})));
    const auto card = [&](int i) { return text.tipColor[static_cast<size_t>(i)] <= kMaxCardColor; };
    int placed = 0;
    const auto place = [&](int i) {
        // Card numbers from five on (or past the cards there are) place nothing.
        if (placed >= AtvItemButtonListLen || placed >= static_cast<int>(cards.size())) return;
        // The slot is used up even when its button is null, and it counts as placed.
        SceneObject* button = cards[static_cast<size_t>(placed++)];
        if (button == nullptr) return;
        const auto at = static_cast<size_t>(i);
        Show(button, true);
        Name(button, "AtvItem|" + text.Areas[at] + "&" + text.MIDs[at]);
        if (auto* item = button->GetComponent<CityTipMissItemControl>())
            item->SetMissInfo(text.Areas[at], text.MIDs[at]);
    };
    // A focused mission that the first five entries (bubbles counted) do not hold goes first.
    int focused = -1;
    if (!AreaMissions::forcusMissID.empty()) {
        for (int i = 0; i < len && focused < 0; ++i)
            if (card(i) && text.MIDs[static_cast<size_t>(i)] == AreaMissions::forcusMissID) focused = i;
        // A focus at index 0 to 4 keeps its place. One at index 6 gives the order 6, 0, 1, 2, 3
        // when those are cards; with -1 the loop below leaves no entry out.
        if (focused >= 0 && focused < AtvItemButtonListLen) focused = -1;
        if (focused >= 0) place(focused);
    }
    for (int i = 0; i < len && placed < AtvItemButtonListLen; ++i)
        if (i != focused && card(i)) place(i);
    // Cleared even when no entry matched, so an old focus cannot reorder a later list.
    AreaMissions::forcusMissID.clear();
    for (size_t c = static_cast<size_t>(placed); c < cards.size(); ++c) {
        Name(cards[c], "");
        Show(cards[c], false);
    }
    return placed;
}

void CityTipChildAtvCardListUIControl::HideCards(const std::vector<SceneObject*>& cards) {
    for (SceneObject* button : cards) {
        Name(button, "");
        Show(button, false);
    }
}

void CityTipChildAtvCardListUIControl::AtvItem_ClickFun(const std::any&, const std::string& par) {
    // The first & divides the pair, so a further one would stay in the mission id.
    const size_t cut = par.find('&');
    if (cut == std::string::npos) {
        Logger::Warning(std::string(NAME) + ": a card without an area and a mission: " + par);
        return;
    }
    const std::string opener = modBase != nullptr ? modBase->MODNAME : std::string();
    RunMissionManager::TryRunMission(opener, par.substr(0, cut), par.substr(cut + 1), 0, 0, false);
}

void CityTipChildAtvCardListUIControl::BindClickFuns(ClickFunBinder<CityTipChildAtvCardListUIControl>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("AtvItem_ClickFun",
                                                &CityTipChildAtvCardListUIControl::AtvItem_ClickFun);
}

}  // namespace tez
