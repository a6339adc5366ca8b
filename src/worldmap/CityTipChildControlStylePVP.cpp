/*
 * Fills the tip of one city on the PVP map from the city record given to SetCity and from the
 * map's state. SetCity stores its parameters and refreshes at once; RefreshUi then draws the flag
 * and picks the simple or the normal layout, and the normal one chooses icons, cards and buttons.
 * The buttons, icons and cards belong to the template, so the refresh toggles objects bound in
 * IntUiFunc, and DisUiFunc drops those pointers. The last adjustments wait one frame in
 * AdjustLaterIE.
 */
#include "worldmap/CityTipChildControlStylePVP.h"

#include <string>

#include "app/LaunchManager.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "story/RunMissionManager.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/CityTipChildAtvCardListUIControl.h"
#include "worldmap/CityTipChildButRankControl.h"
#include "worldmap/CityTipFlagNameLvControl.h"
#include "worldmap/GenCircleIconControl.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

// Tolerates an element the template lacks, and leaves an object alone that is already in the
// wanted state, so repeated refreshes do not toggle it.
void Show(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

TezUIBase* Ui(SceneObject* object) {
    return object != nullptr ? object->GetComponent<TezUIBase>() : nullptr;
}

void SetName(SceneObject* label, const std::string& text) {
    if (auto* t = label != nullptr ? label->GetComponentInChildren<TextBase>(true) : nullptr)
        t->SetText(text);
}

}  // namespace

void CityTipChildControlStylePVP::SetCity(const std::string& city, int style, int extStyle, int moveBtn,
                                          int attBtn, const TezJson::JsonData& data, bool self) {
    cityData = data;
    isSelfCity = self;
    cityID = city;
    uiStyle = style;
    uiExtStyle = extStyle;
    showMoveBtn = moveBtn;
    showAttBtn = attBtn;
    // Read from the record just stored; a record without these keys gives an empty name and level
    // 0.
    cityName = TezJson::JsonObjectUtils::GetString(cityData, "cityName", "");
    cityLv = TezJson::JsonObjectUtils::GetInt(cityData, "cityLv", 0);
    caseMyCity = isSelfCity;
    kingID = isSelfCity ? std::string("self") : RCurMapInfo::GetCityKingID(cityID).value_or(std::string());
    pmSetting = true;
    // Runs at once on the members, so every assignment has to stand above it.
    RefreshUi();
}

// Keeps the record and the own-city flag of the last full call, so a caller that knows only the
// base class can change style and buttons. Before any full call the record is empty and the city
// counts as foreign.
void CityTipChildControlStylePVP::SetCity(const std::string& city, int style, int extStyle, int moveBtn,
                                          int attBtn) {
    SetCity(city, style, extStyle, moveBtn, attBtn, cityData, isSelfCity);
}

void CityTipChildControlStylePVP::IntUiFunc() {
    BtnListUI = GetObjByName("BtnListUI");
    Bubble = Object()->FindChild("Bubble");
    BubbleContainer = GetObjByName("BubbleContainer");
    PreText_MissNum = GetComponentByObjName<PreText>("PreText_MissNum");
    DownContainers = GetComponentByObjName<CityTipFlagNameLvControl>("DownContainers");
    RightAtvCardList = GetObjByName("RightAtvCardList");
    // Emptied first, so binding a second time does not list the cards twice.
    AtvItemButtonList.clear();
    for (int i = 0; i < AtvItemButtonListLen; ++i) {
        SceneObject* card = GetObjByName("AtvItemButton" + std::to_string(i));
        // A card the template lacks is left out instead of stored as null: with AtvItemButton2
        // absent, index 2 holds AtvItemButton3.
        if (card != nullptr) AtvItemButtonList.push_back(card);
    }
    BtnAttack = GetObjByName("BtnAttack");
    BtnMove = GetObjByName("BtnMove");
    BtnResPoint = GetObjByName("BtnResPoint");
    BtnRank = GetObjByName("BtnRank");
    GenIconListUI = GetObjByName("GenIconListUI");
    LeftIcon = GetObjByName("LeftIcon");
    RightIcon = GetObjByName("RightIcon");
    AttIconPlayerName = GetObjByName("AttIconPlayerName");
    DefIconPlayerName = GetObjByName("DefIconPlayerName");
}

void CityTipChildControlStylePVP::DisUiFunc() {
    // The bubbles and the flag are released while their pointers are still set; the assignments
    // below would lose them.
    DisBubbles();
    if (DownContainers != nullptr) DownContainers->DoClearUICtrl();
    DownContainers = nullptr;
    BtnListUI = Bubble = BubbleContainer = nullptr;
    PreText_MissNum = nullptr;
    RightAtvCardList = BtnAttack = BtnMove = BtnResPoint = BtnRank = nullptr;
    GenIconListUI = LeftIcon = RightIcon = AttIconPlayerName = DefIconPlayerName = nullptr;
    AtvItemButtonList.clear();
}

// Does not call the base version, so only the mission-value listener is registered here and the
// tip does not react to another city being opened.
void CityTipChildControlStylePVP::IntEvtFunc() {
    missValueSub =
        Notice::AddListener(OwnerKey(), MissCacheEvent::MISS_VALUE_REFRESHED_TEXT,
                            NoticeCallback::Of<&CityTipChildControlStylePVP::OnMissValueRefreshed>(this), 0);
}

void CityTipChildControlStylePVP::DisEvtFunc() {
    missValueSub.Reset();
}

void CityTipChildControlStylePVP::RefreshUi() {
    // Calls the grandparent on purpose: the campaign tip's own refresh is skipped, and only its
    // helpers are used.
    TezCtrlExtend::RefreshUi();
    // Fetched before either layout, because the normal one takes its cards from it.
    missCache = AreaMissions::GetCacheMissValue(cityID);
    SetFlag();
    // Depends on the parameter alone, whatever the style; a style other than 0 or 1 updates just
    // this button and the flag.
    Show(BtnMove, showMoveBtn == 1);
    if (uiStyle == 1) {
        RefreshNormal();
    } else if (uiStyle == 0) {
        RefreshSimple();
    }
}

void CityTipChildControlStylePVP::RefreshSimple() {
    Show(GenIconListUI, false);
    HideCards();
    Show(BtnListUI, false);
    RefreshBubbleNumText();
}

void CityTipChildControlStylePVP::RefreshNormal() {
    Show(BtnListUI, true);
    // Cleared for a city that is neither the player's own nor holds the current team. It only
    // greys the attack button; showAttBtn decides whether that button is seen.
    canAttack = false;
    bool rank = false;
    bool resPoint = false;
    std::string attacker;
    if (RCurMapInfo::CaseMyCity(cityID)) {
        // The capital gets no rank button. The attacker stays empty in this branch, so an own city
        // shows no icon pair.
        rank = cityID != RCurMapInfo::GetCapital();
        resPoint = RCityResPoints::CaseCityResListExist(cityID) && !LaunchManager::IsBanhao();
        canAttack = RCurMapInfo::CanAttackCity(cityID, true, false);
    } else if (CurTeamHere()) {
        attacker = CalcFightGenIconValues(cityID, 0).genID;
        rank = !attacker.empty();
        canAttack = RCurMapInfo::CanAttackCity(cityID, true, false);
    }
    ShowGenIcons(attacker);
    if (uiExtStyle != 0) {
        const auto& text = missCache != nullptr ? missCache->textInfo : nullptr;
        // Sorted before placing, since the cards are filled from this list.
        if (text != nullptr) text->Sort();
        if (text != nullptr && text->len > 0) {
            PlaceCards();
        } else {
            HideCards();
        }
        // An opened tip hides the bubble even when there are no cards to take its place.
        Show(BubbleContainer, false);
        Show(Bubble, false);
    } else {
        HideCards();
        RefreshBubbleNumText();
        // A tip that is not opened drops both buttons whatever was worked out above, leaving the
        // attack button as the only candidate in the row.
        rank = resPoint = false;
    }
    ButtonLayout(rank, resPoint);
}

// An empty attacker hides the whole pair. The defender here is the city's king, not the garrison
// general that CalcFightGenIconValues gives for type 1; a city without a king gets an empty name.
void CityTipChildControlStylePVP::ShowGenIcons(const std::string& attackerID) {
    Show(GenIconListUI, !attackerID.empty());
    if (attackerID.empty()) return;
    const std::string king = RCurMapInfo::GetCityKingID(cityID).value_or(std::string());
    if (auto* left = LeftIcon != nullptr ? LeftIcon->GetComponent<GenCircleIconControl>() : nullptr)
        left->SetGenID(attackerID, true);
    if (auto* right = RightIcon != nullptr ? RightIcon->GetComponent<GenCircleIconControl>() : nullptr) {
        if (!king.empty()) right->SetGenID(king, true);
    }
    SetName(AttIconPlayerName, GenCFG::GetGenName(attackerID));
    SetName(DefIconPlayerName, king.empty() ? std::string() : GenCFG::GetGenName(king));
}

// Needs missCache and its textInfo to be set; RefreshNormal checks both before calling.
void CityTipChildControlStylePVP::PlaceCards() {
    Show(RightAtvCardList, true);
    CityTipChildAtvCardListUIControl::PlaceCards(*missCache->textInfo, AtvItemButtonList);
}

void CityTipChildControlStylePVP::HideCards() {
    Show(RightAtvCardList, false);
    CityTipChildAtvCardListUIControl::HideCards(AtvItemButtonList);
}

void CityTipChildControlStylePVP::ButtonLayout(bool rankShow, bool resPointShow) {
    // The two arrays run in parallel: rank, resource points, attack. An opened own city that is
    // not the capital, has no resource points and has showAttBtn 1 gives true, false, true. Every
    // tip overwrites them, so they hold good only within this call.
    butBolList = {rankShow, resPointShow, showAttBtn == 1};
    butList = {BtnRank, BtnResPoint, BtnAttack};
    for (size_t i = 0; i < butList.size(); ++i) {
        Show(butList[i], butBolList[i]);
        if (butBolList[i])
            if (auto* ui = Ui(butList[i])) ui->AdjustInfo(false);
    }
    if (showAttBtn == 1)
        if (auto* ui = Ui(BtnAttack)) ui->SetGray(!canAttack);
    // Arranged after the loop, so the row is laid out with the final visibility of its buttons.
    if (BtnListUI != nullptr)
        if (auto* row = BtnListUI->GetComponent<ArrangeChildren>()) row->ArrangeAdjust(true);
    if (Object()->ActiveInHierarchy())
        platform::RoutineHost::OnObject(Object()).Start(AdjustLaterIE(Object()->Handle(), rankShow)).Detach();
}

// Takes a weak handle because the tip can be destroyed or unbound during the wait; each is checked
// before use. The city is read after the wait, so a tip set anew meanwhile marks its current city.
platform::Routine CityTipChildControlStylePVP::AdjustLaterIE(std::weak_ptr<SceneObject> tip, bool rankShow) {
    co_await platform::NextFrame();
    const auto object = tip.lock();
    if (object == nullptr || object->IsDestroyed()) co_return;
    auto* self = object->GetComponent<CityTipChildControlStylePVP>();
    if (self == nullptr || self->BtnListUI == nullptr) co_return;
    if (auto* ui = Ui(self->BtnListUI)) ui->AdjustInfo(true);
    if (rankShow && self->BtnRank != nullptr)
        if (auto* mark = self->BtnRank->GetComponentInChildren<CityTipChildButRankControl>(true))
            mark->SetCity(self->cityID);
}

void CityTipChildControlStylePVP::AtvItem_ClickFun(const std::any&, const std::string& par) {
    // Splits at the first ampersand: "AREA_P_Pve&m1" gives area "AREA_P_Pve" and mission "m1".
    const size_t cut = par.find('&');
    if (cut == std::string::npos) {
        Logger::Warning("CityTipChildControlStylePVP: a card without an area and a mission: " + par);
        return;
    }
    const std::string opener = modBase != nullptr ? modBase->MODNAME : std::string();
    RunMissionManager::TryRunMission(opener, par.substr(0, cut), par.substr(cut + 1), 0, 0, false);
}

void CityTipChildControlStylePVP::BindClickFuns(ClickFunBinder<CityTipChildControlStylePVP>& t) {
    // Inheriting keeps the base tip's button and bubble handlers reachable by name.
    t.Class(NAME).Inherit<CityTipChildControlStyle0>().Fun("AtvItem_ClickFun",
                                                           &CityTipChildControlStylePVP::AtvItem_ClickFun);
}

}  // namespace tez
