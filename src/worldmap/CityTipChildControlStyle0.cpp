/*
 * Draws one city's tip on the map: flag, mission bubble or cards, gen icons and a row of buttons.
 * SetCity stores the parameters and refreshes at once, while enabling and mission notices just
 * raise rfNextFrame for FixedUpdate. RefreshUi picks the simple or the normal layout from uiStyle,
 * and uiExtStyle chooses between cards and bubble. Buttons, lists and bubbles are borrowed through
 * UIClass and must be handed back with DisUIComp_Buff. The tips share clickOpenCity, and a change
 * to it is announced one frame later so that the others can fade.
 */
#include "worldmap/CityTipChildControlStyle0.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/LaunchManager.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionFun.h"
#include "missions/ModOpen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "pvp/records/ModPar_CityRankMod.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextBase.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityResPointListMod.h"
#include "worldmap/CityTipChildAtvCardListUIControl.h"
#include "worldmap/CityTipChildButRankControl.h"
#include "worldmap/CityTipChildGenIconListUIControl.h"
#include "worldmap/CityTipFlagNameLvControl.h"
#include "worldmap/CityTipMissBubbleBaseUIControl.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

// The order here is the order of the row: btnDict is filled from it, and BtnListAdjust lines the
// buttons up in that sequence.
constexpr const char* kBtnNames[] = {"BtnRank", "BtnResPoint", "BtnAttack", "BtnMove"};

void Show(SceneObject* object, bool show) {
    if (object != nullptr && object->ActiveSelf() != show) object->SetActive(show);
}

void SetAlpha(SceneObject* object, float alpha) {
    if (object == nullptr) return;
    if (auto* group = object->GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

std::string BtnPath(const std::string& name) {
    std::string path = CityTipChildControlStyle0::kBtnPath;
    // The template must contain {0}; otherwise find returns npos and replace throws. The 3 is the
    // length of that mark, so BtnMove lands exactly in its place.
    path.replace(path.find("{0}"), 3, name);
    return path;
}

platform::PointerEventData* EventOf(const std::any& eventData) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so callers need just a null test.
    if (auto* const* data = std::any_cast<platform::PointerEventData*>(&eventData)) return *data;
    return nullptr;
}

}  // namespace

// ---- parameters

void CityTipChildControlStyle0::SetCity(const std::string& city, int style, int extStyle, int moveBtn,
                                        int attBtn) {
    cityID = city;
    uiStyle = style;
    uiExtStyle = extStyle;
    showMoveBtn = moveBtn;
    showAttBtn = attBtn;
    // The derived values are read once here and kept; a later RefreshUi reuses name, level and
    // king without asking RCurMapInfo for them again.
    cityName = RCurMapInfo::GetCityName(cityID);
    caseMyCity = RCurMapInfo::CaseMyCity(cityID);
    cityLv = RCurMapInfo::GetCityLv(cityID);
    // An own city carries the word self instead of a king's id; a city without a king gets an
    // empty string.
    kingID = caseMyCity ? std::string("self") : RCurMapInfo::GetCityKingID(cityID).value_or(std::string());
    // Set before the refresh and kept until ClearUICtrl; OnEnable relies on it to know that there
    // is a city to draw.
    pmSetting = true;
    RefreshUi();
}

void CityTipChildControlStyle0::SetBtnListAdjustInfo(bool rankShow, bool resPointShow) {
    // This row holds until the next refresh in the normal layout, which works out both flags anew.
    BtnListAdjust(rankShow, resPointShow);
}

CityTipChildControlStyle0::FightGenIconValues CityTipChildControlStyle0::CalcFightGenIconValues(
    const std::string& city, int type) {
    FightGenIconValues v;
    // Type 0 describes the current fight team and ignores the city; another type describes the
    // team of the given city. With no gen found genID stays empty, and RefreshNormal reads that as
    // nobody to show.
    if (type == 0) {
        const auto team = RFightTeams::GetCurFightTeamDicCls();
        if (team != nullptr && team->teamGens != nullptr) {
            auto gen = team->teamGens->Get<FightTeamGenDicCls>(RFightTeams::GetTeamGenKey(0));
            // When the key for position 0 holds no gen, the first entry of the map that is one
            // takes its place. The cast yields null for nodes of another type, and these are
            // passed over.
            if (gen == nullptr) {
                for (const auto& [key, node] : *team->teamGens) {
                    if ((gen = std::dynamic_pointer_cast<FightTeamGenDicCls>(node)) != nullptr) break;
                }
            }
            if (gen != nullptr) v.genID = gen->id;
        }
        if (!v.genID.empty()) v.genName = GenCFG::GetGenName(v.genID, 0, 0);
    } else {
        v.genID = RCurMapInfo::GetCityFtTeamMainGenID(city).value_or(std::string());
        v.genName = RCurMapInfo::GetCityFtTeamMainGenName(city);
    }
    if (!v.genID.empty()) {
        v.iconURL = GenCFG::GetGenIconURL(v.genID);
        v.backPath = GenCFG::GetGenBackKeyIDAtlasPath(v.genID, 0);
    }
    return v;
}

bool CityTipChildControlStyle0::CurTeamHere() const {
    const auto team = RFightTeams::GetCurFightTeamDicCls();
    return team != nullptr && team->city == cityID;
}

// ---- lifecycle

void CityTipChildControlStyle0::IntUiFunc() {
    DownContainers = GetComponentByObjName<CityTipFlagNameLvControl>("DownContainers");
    RightAtvCardListContainer = GetObjByName("RightAtvCardListContainer");
    GenIconListUIContainer = GetObjByName("GenIconListUIContainer");
    BtnListUI = GetObjByName("BtnListUI");
    Bubble = Object()->FindChild("Bubble");
    BubbleContainer = GetObjByName("BubbleContainer");
    PreText_MissNum = GetComponentByObjName<PreText>("PreText_MissNum");
    // What the template shows under the row is a designer's preview: the buttons come from the pool.
    if (BtnListUI != nullptr) {
        // The preview children are handed back from last to first, skipping those already
        // destroyed.
        const auto children = BtnListUI->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!(*it)->IsDestroyed()) UIClass::DisUIComp_Buff(it->get());
    }
    // A null entry means that the button is not borrowed at the moment. The four keys stay in
    // place for the life of the map, so later code changes just the pointers.
    btnDict = std::make_unique<std::vector<std::pair<std::string, SceneObject*>>>();
    for (const char* name : kBtnNames) btnDict->emplace_back(name, nullptr);
}

void CityTipChildControlStyle0::DisUiFunc() {
    // Dropping the map as well turns a late BtnListAdjust into a no-op until IntUiFunc builds it
    // again.
    DisButtons(true);
    DisBubbles();
    if (DownContainers != nullptr) DownContainers->DoClearUICtrl();
    if (GenIconListCtrl != nullptr) UIClass::DisUIComp_Buff(GenIconListCtrl);
    // The card list is cleared before it is handed back, so it does not go to its next user with
    // this city's state.
    if (RightAtvCardListCtrl != nullptr) {
        if (auto* list = RightAtvCardListCtrl->GetComponent<TezCtrlExtend>()) list->DoClearUICtrl();
        UIClass::DisUIComp_Buff(RightAtvCardListCtrl);
    }
    GenIconListCtrl = RightAtvCardListCtrl = nullptr;
    DownContainers = nullptr;
    RightAtvCardListContainer = GenIconListUIContainer = BtnListUI = Bubble = BubbleContainer = nullptr;
    PreText_MissNum = nullptr;
}

void CityTipChildControlStyle0::IntEvtFunc() {
    missValueSub =
        Notice::AddListener(OwnerKey(), MissCacheEvent::MISS_VALUE_REFRESHED_TEXT,
                            NoticeCallback::Of<&CityTipChildControlStyle0::OnMissValueRefreshed>(this), 0);
    clickOpenCitySub =
        Notice::AddListener(OwnerKey(), SetClickOpenCity,
                            NoticeCallback::Of<&CityTipChildControlStyle0::OnClickOpenCity>(this), 0);
}

void CityTipChildControlStyle0::DisEvtFunc() {
    missValueSub.Reset();
    clickOpenCitySub.Reset();
}

void CityTipChildControlStyle0::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Together these stop a cleared tip from drawing again by itself: no waiting refresh is left,
    // and OnEnable asks for none until SetCity runs.
    missCache = nullptr;
    pmSetting = false;
    rfNextFrame = false;
}

void CityTipChildControlStyle0::OnEnable() {
    if (pmSetting) rfNextFrame = true;
}

void CityTipChildControlStyle0::OnDisable() {
    DisEvt();
}

void CityTipChildControlStyle0::FixedUpdate() {
    if (!rfNextFrame) return;
    // Lowered before the refresh, so a request raised while refreshing survives for the next step.
    // Several requests between two steps end in one refresh.
    rfNextFrame = false;
    RefreshUi();
}

void CityTipChildControlStyle0::OnMissValueRefreshed(const std::string&, const std::any& data) {
    // The notice must carry a std::string with the city id; other data, or another city, is
    // ignored.
    const auto* city = std::any_cast<std::string>(&data);
    if (city != nullptr && *city == cityID) rfNextFrame = true;
}

void CityTipChildControlStyle0::OnClickOpenCity(const std::string&, const std::any&) {
    // Passing true repaints the fade without touching clickOpenCity, so answering the notice
    // cannot raise it again.
    RefreshAlpha(true);
}

// ---- refresh

void CityTipChildControlStyle0::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Fetched anew on each refresh and before the layouts run, because the bubble and the cards
    // both read missCache.
    missCache = AreaMissions::GetCacheMissValue(cityID);
    SetFlag();
    // A style other than 0 or 1 refreshes the flag and leaves the rest of the tip as it was.
    if (uiStyle == 1) {
        RefreshNormal();
    } else if (uiStyle == 0) {
        RefreshSimple();
    }
    RefreshAlpha(false);
}

void CityTipChildControlStyle0::SetFlag() {
    if (DownContainers != nullptr) DownContainers->SetFlagNameLv(cityID, kingID, cityName, cityLv);
}

void CityTipChildControlStyle0::RefreshSimple() {
    ShowGenIconList(false);
    ShowCardList(false);
    // The map is kept, with null entries, so a later switch to the normal layout can borrow the
    // buttons again.
    DisButtons(false);
    Show(BtnListUI, false);
    RefreshBubbleNumText();
}

void CityTipChildControlStyle0::RefreshNormal() {
    Show(BtnListUI, true);
    // Stays false for a city that is neither one's own nor the current team's place. BtnListAdjust
    // reads it to grey the attack button, so it must be settled before the call at the end.
    canAttack = false;
    const int cityType = RCurMapInfo::GetCityType(cityID);
    bool rank = false;
    bool resPoint = false;
    if (RCurMapInfo::CaseMyCity(cityID)) {
        ShowGenIconList(false);
        // An own city offers the ranking unless it is the capital, and the resource points when it
        // has a list and LaunchManager::IsBanhao is false.
        rank = cityID != RCurMapInfo::GetCapital();
        resPoint = RCityResPoints::CaseCityResListExist(cityID) && !LaunchManager::IsBanhao();
        canAttack = RCurMapInfo::CanAttackCity(cityID, cityType != 2, false);
    } else if (CurTeamHere()) {
        // A team without a gen gets neither icons nor the rank button, yet whether it can attack
        // is still asked below.
        if (CalcFightGenIconValues(cityID, 0).genID.empty()) {
            ShowGenIconList(false);
        } else {
            rank = !RCurMapInfo::CaseCityType2(cityID);
            ShowGenIconList(uiExtStyle == 1);
        }
        canAttack = RCurMapInfo::CanAttackCity(cityID, cityType != 2, false);
    } else {
        ShowGenIconList(false);
    }
    // The starting state for both branches: the plain bubble comes back either from the card
    // list's callback or from RefreshBubbleNumText.
    Show(BubbleContainer, true);
    Show(Bubble, false);
    if (uiExtStyle != 0) {
        const auto& text = missCache != nullptr ? missCache->textInfo : nullptr;
        // Sorted before the cards are placed, since PlaceCards takes the entries in list order and
        // has room for five.
        if (text != nullptr) text->Sort();
        ShowCardList(text != nullptr && text->len > 0);
        // The opened city's tip is drawn above the others.
        if (SceneObject* parent = Object()->Parent()) parent->SetAsLastSibling();
    } else {
        // A tip that is not opened shows the bubble instead of cards and drops the two flags
        // worked out above. Attack and move still follow showAttBtn and showMoveBtn.
        ShowCardList(false);
        RefreshBubbleNumText();
        rank = resPoint = false;
    }
    BtnListAdjust(rank, resPoint);
}

void CityTipChildControlStyle0::ShowGenIconList(bool show) {
    Show(GenIconListUIContainer, show);
    if (!show) {
        if (GenIconListCtrl != nullptr) UIClass::DisUIComp_Buff(GenIconListCtrl);
        GenIconListCtrl = nullptr;
        return;
    }
    // An icon list already borrowed is reused and just told the city again, so repeated refreshes
    // do not stack copies in the container.
    if (GenIconListCtrl == nullptr && GenIconListUIContainer != nullptr)
        GenIconListCtrl = UIClass::GetUIComp_Buff(GenIconListPath, GenIconListUIContainer);
    if (auto* icons = GenIconListCtrl != nullptr
                          ? GenIconListCtrl->GetComponent<CityTipChildGenIconListUIControl>()
                          : nullptr)
        icons->SetCity(cityID);
}

void CityTipChildControlStyle0::ShowCardList(bool show) {
    Show(RightAtvCardListContainer, show);
    if (!show) {
        if (RightAtvCardListCtrl != nullptr) {
            if (auto* list = RightAtvCardListCtrl->GetComponent<TezCtrlExtend>()) list->DoClearUICtrl();
            UIClass::DisUIComp_Buff(RightAtvCardListCtrl);
        }
        RightAtvCardListCtrl = nullptr;
        return;
    }
    // The cards get their own sorting order, 10 above the window's: with the window at 20 they are
    // drawn at 30. Without both canvases the order is left alone.
    if (RightAtvCardListContainer != nullptr && modBase != nullptr && modBase->Object() != nullptr) {
        const auto* windowCanvas = modBase->Object()->GetComponent<platform::Canvas>();
        if (auto* canvas = RightAtvCardListContainer->GetComponent<platform::Canvas>();
            canvas && windowCanvas) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(windowCanvas->SortingOrder() + 10);
        }
    }
    if (RightAtvCardListCtrl == nullptr && RightAtvCardListContainer != nullptr)
        RightAtvCardListCtrl = UIClass::GetUIComp_Buff(AtvCardListPath, RightAtvCardListContainer);
    auto* cards = RightAtvCardListCtrl != nullptr
                      ? RightAtvCardListCtrl->GetComponent<CityTipChildAtvCardListUIControl>()
                      : nullptr;
    if (cards == nullptr) return;
    // Placed cards: the plain bubble image without its count beside them.
    std::weak_ptr<SceneObject> life = Object()->Handle();
    cards->SetCityMissList(cityID, missCache, [this, life](int placed) {
        // The handle is tested first because the callback holds a bare this, which must not be
        // used once the object is gone. With no card placed the bubble stays hidden, as
        // RefreshNormal left it.
        if (life.expired() || placed <= 0) return;
        Show(Bubble, true);
        Show(GetObjByName("BubbleTextContainer"), false);
    });
}

// ---- buttons

void CityTipChildControlStyle0::BtnListAdjust(bool rankShow, bool resPointShow) {
    // Without the map or the row there is nothing to fill, which is the state after DisUiFunc.
    if (btnDict == nullptr || BtnListUI == nullptr) return;
    cacheBtnNames.clear();
    if (rankShow) cacheBtnNames.emplace_back("BtnRank");
    if (resPointShow) cacheBtnNames.emplace_back("BtnResPoint");
    if (showAttBtn == 1) cacheBtnNames.emplace_back("BtnAttack");
    if (showMoveBtn == 1) cacheBtnNames.emplace_back("BtnMove");
    const auto wanted = [this](const std::string& name) {
        return std::find(cacheBtnNames.begin(), cacheBtnNames.end(), name) != cacheBtnNames.end();
    };
    // Unwanted buttons go back before missing ones are borrowed, and the rest are kept. Going from
    // rank and attack to attack and move returns BtnRank, keeps BtnAttack and fetches BtnMove.
    for (auto& [name, btn] : *btnDict) {
        if (btn != nullptr && !wanted(name)) {
            UIClass::DisUIComp_Buff(btn);
            btn = nullptr;
        }
    }
    for (auto& [name, btn] : *btnDict)
        if (btn == nullptr && wanted(name)) btn = UIClass::GetUIComp_Buff(BtnPath(name), BtnListUI);
    for (auto& [name, btn] : *btnDict) {
        if (btn == nullptr) continue;
        Show(btn, true);
        // Moving each button to the end in map order restores the row's order, whichever of them
        // was kept or newly borrowed.
        btn->SetAsLastSibling();
        if (auto* ui = btn->GetComponent<TezUIBase>()) {
            // A borrowed button may carry the name, offset or grey look of an earlier use, so
            // these are set again. The names match the handlers bound below, as BtnMove and
            // BtnMove_ClickFun.
            ui->SetObjName(name, false);
            ui->X.val = 0;
            ui->Y.val = 0;
            ui->SetGray(false);
            ui->AdjustInfo(false);
        }
    }
    const auto find = [this](std::string_view name) -> SceneObject* {
        for (const auto& [key, btn] : *btnDict)
            if (key == name) return btn;
        return nullptr;
    };
    if (SceneObject* rank = find("BtnRank"); rank != nullptr && rank->ActiveSelf()) {
        if (auto* mark = rank->GetComponentInChildren<CityTipChildButRankControl>(true))
            mark->SetCity(cityID);
    }
    if (SceneObject* attack = find("BtnAttack")) {
        // This must follow the loop above, which takes the grey off the buttons. Grey is a hint
        // here: BtnAttack_ClickFun does not read canAttack and leaves the decision to
        // TryAttackCity.
        if (auto* ui = attack->GetComponent<TezUIBase>()) ui->SetGray(!canAttack);
        SetBtnLabel(attack, RCurMapInfo::CaseCityType2(cityID) ? "cityBtn_sj" : "cityBtn_gz");
    }
    // Arranged last, once the set of buttons and the attack label are final, and then the row
    // itself is adjusted.
    if (auto* row = BtnListUI->GetComponent<ArrangeChildren>()) row->ArrangeAdjust(false);
    if (auto* ui = BtnListUI->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

void CityTipChildControlStyle0::DisButtons(bool dropMap) {
    // With dropMap false the keys stay with null pointers, ready for BtnListAdjust; with true the
    // map goes too.
    if (btnDict != nullptr) {
        for (auto& [name, btn] : *btnDict) {
            if (btn != nullptr) UIClass::DisUIComp_Buff(btn);
            btn = nullptr;
        }
    }
    if (dropMap) btnDict.reset();
}

void CityTipChildControlStyle0::SetBtnLabel(SceneObject* btn, const std::string& key) {
    if (auto* label = btn->GetComponentInChildren<TextBase>(true)) label->SetTextKey(key);
}

void CityTipChildControlStyle0::OpenByName(const std::string& modName, std::shared_ptr<ModPar> par) {
    // The opener is the name of the window holding this tip, or empty when the tip has none.
    const std::string opener = modBase != nullptr ? modBase->MODNAME : std::string();
    UIClass::OpenUIMod(modName, std::move(par), opener, true, false, -1, true, false);
}

void CityTipChildControlStyle0::BtnMove_ClickFun(const std::any&, const std::string&) {
    // Moving is tied to a mission per city: for city c1 the id is CanMoveTo_c1 in the campaign
    // area. The move is tried just when that check passes.
    if (ModOpen::CanMissionCompleteRep(RCurMapInfo::AREA_P_Pve, "CanMoveTo_" + cityID, nullptr, true, true))
        RCurMapInfo::TryMoveToCity(cityID, -1);
}

void CityTipChildControlStyle0::BtnAttack_ClickFun(const std::any&, const std::string&) {
    RCurMapInfo::TryAttackCity(cityID, true, true, 0, TezJson::JsonData(nullptr));
}

void CityTipChildControlStyle0::BtnResPoint_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_CityResPointListMod>();
    par->city = cityID;
    OpenByName(CityResPointListMod::kModName, std::move(par));
}

void CityTipChildControlStyle0::BtnRank_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_CityRankMod>();
    par->cityID = cityID;
    OpenByName("CityRankMod", std::move(par));
}

void CityTipChildControlStyle0::Bubble_MouseDownFun(const std::any& eventData, const std::string&) {
    // The bubble passes presses and clicks on to the parent object, so touching it acts like
    // touching the area beneath. Without a parent control or a pointer event nothing happens.
    SceneObject* area = Object()->Parent();
    auto* ui = area != nullptr ? area->GetComponent<TezUIBase>() : nullptr;
    if (platform::PointerEventData* data = EventOf(eventData); ui != nullptr && data != nullptr)
        ui->OnPointerDown(*data);
}

void CityTipChildControlStyle0::Bubble_ClickFun(const std::any& eventData, const std::string&) {
    SceneObject* area = Object()->Parent();
    auto* ui = area != nullptr ? area->GetComponent<TezUIBase>() : nullptr;
    if (platform::PointerEventData* data = EventOf(eventData); ui != nullptr && data != nullptr)
        ui->OnPointerClick(*data);
}

void CityTipChildControlStyle0::BindClickFuns(ClickFunBinder<CityTipChildControlStyle0>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("BtnMove_ClickFun", &CityTipChildControlStyle0::BtnMove_ClickFun)
        .Fun("BtnAttack_ClickFun", &CityTipChildControlStyle0::BtnAttack_ClickFun)
        .Fun("BtnResPoint_ClickFun", &CityTipChildControlStyle0::BtnResPoint_ClickFun)
        .Fun("BtnRank_ClickFun", &CityTipChildControlStyle0::BtnRank_ClickFun)
        .Fun("Bubble_MouseDownFun", &CityTipChildControlStyle0::Bubble_MouseDownFun)
        .Fun("Bubble_ClickFun", &CityTipChildControlStyle0::Bubble_ClickFun);
}

// ---- mission bubble

std::string CityTipChildControlStyle0::TopColorPath(int topColor) {
    return MissCacheValue::GetTopColorAtlas(topColor);
}

void CityTipChildControlStyle0::CalcMissBubbleInfo(int& topIndex, int& topColor) const {
    // These values mean that no mission qualified. An index other than -1 always comes with a
    // colour above 0, which RefreshBubbleNumText depends on.
    topIndex = -1;
    topColor = 0;
    const auto& text = missCache != nullptr ? missCache->textInfo : nullptr;
    if (text == nullptr) return;
    for (int i = 0; i < text->len; ++i) {
        const auto at = static_cast<size_t>(i);
        // The strict comparison lets the earliest entry win a tie: with colours 3, 101, 101, when
        // all may show, the result is index 1 and colour 101. The cheap colour test comes first,
        // so CanMissShow is asked just for entries that would take the lead.
        if (text->tipColor[at] > topColor &&
            MissionFun::CanMissShow(text->Areas[at], text->MIDs[at], 0, true)) {
            topColor = text->tipColor[at];
            topIndex = i;
        }
    }
}

void CityTipChildControlStyle0::RefreshBubbleNumText() {
    // Both bubble forms are hidden and the old prefabs returned first, so the early exits below
    // leave an empty tip rather than an outdated one.
    Show(Bubble, false);
    Show(BubbleContainer, false);
    DisBubbles();
    const auto& text = missCache != nullptr ? missCache->textInfo : nullptr;
    if (text == nullptr || text->len == 0) return;
    int topIndex = -1, topColor = 0;
    CalcMissBubbleInfo(topIndex, topColor);
    const std::string path = TopColorPath(topColor);
    // Colours below 100 use the plain image, the same border the cards use; from 100 on the path
    // names a prefab to load.
    if (topColor < 100) {
        ShowBubbleImage(path);
        // The count appears just when no mission gave a colour and there are at least two: three
        // missions with top colour 0 show 3, with top colour 2 no number.
        ShowBubbleText(!(topColor > 0 || text->len < 2), text->len);
        return;
    }
    if (path.empty()) return;
    Show(BubbleContainer, true);
    // The index is valid here, since a colour of 100 or more can come only from an entry. Area and
    // mission are copied because the prefab may arrive after the list has changed.
    const std::string area = text->Areas[static_cast<size_t>(topIndex)];
    const std::string mid = text->MIDs[static_cast<size_t>(topIndex)];
    AddBubblePrefab(path, [area, mid](SceneObject* bubble) {
        if (auto* ctrl = bubble->GetComponent<CityTipMissBubbleBaseUIControl>()) ctrl->SetMiss(area, mid);
    });
}

void CityTipChildControlStyle0::ShowBubbleImage(const std::string& path) {
    Show(Bubble, true);
    if (Bubble == nullptr) return;
    if (auto* image = Bubble->GetComponent<ImageControlBase>()) image->SetImageName(path);
}

void CityTipChildControlStyle0::ShowBubbleText(bool show, int missNum) {
    SceneObject* box = GetObjByName("BubbleTextContainer");
    Show(box, show);
    if (show && PreText_MissNum != nullptr) PreText_MissNum->SetText(std::to_string(missNum));
}

void CityTipChildControlStyle0::AddBubblePrefab(const std::string& path,
                                                std::function<void(SceneObject*)> callback) {
    if (bubbleDict != nullptr) {
        // A prefab already held is given to the callback at once, without a new request.
        if (const auto it = bubbleDict->find(path); it != bubbleDict->end()) {
            callback(it->second);
            return;
        }
    }
    if (bubbleDict == nullptr) bubbleDict = std::make_shared<std::map<std::string, SceneObject*>>();
    // The map asked for: a template arriving after it was dropped (cleared, or refreshed again)
    // goes straight back, as does a second one for a path it already holds.
    std::weak_ptr<std::map<std::string, SceneObject*>> asked = bubbleDict;
    UIClass::GetUICompAsync_Buff(path, BubbleContainer, [asked, path, callback](SceneObject* bubble) {
        if (bubble == nullptr) return;
        // The lock fails once DisBubbles has dropped the map. The lambda holds no pointer to this
        // tip, so a late arrival does not need the tip to exist.
        const auto map = asked.lock();
        if (map == nullptr || map->contains(path)) {
            UIClass::DisUIComp_Buff(bubble);
            return;
        }
        // Entered in the map before the callback runs, so that DisBubbles will return it later.
        map->emplace(path, bubble);
        callback(bubble);
    });
}

void CityTipChildControlStyle0::DisBubbles() {
    if (bubbleDict != nullptr)
        for (auto& [path, bubble] : *bubbleDict) UIClass::DisUIComp_Buff(bubble);
    // Dropping the map also cancels the requests still under way, as their weak pointer no longer
    // locks.
    bubbleDict.reset();
}

// ---- fading

void CityTipChildControlStyle0::RefreshAlpha(bool fromEvent) {
    // Full strength when no city is opened or this one is. With c1 opened, the tip of c1 stays
    // full and that of c2 drops to ALPHA_MID.
    const float a = clickOpenCity.empty() || clickOpenCity == cityID ? ALPHA_FULL : ALPHA_MID;
    SetAlpha(Bubble, a);
    SetAlpha(BubbleContainer, a);
    SceneObject* flag = DownContainers != nullptr ? DownContainers->Object() : nullptr;
    // The flag follows the layout and not the opened city: full for the opened style, middle for
    // the other known ones.
    if (uiStyle == 1 && uiExtStyle == 1) {
        SetAlpha(flag, ALPHA_FULL);
    } else if (uiStyle == 1 || uiStyle == 0) {
        SetAlpha(flag, ALPHA_MID);
    }
    // Just a real refresh may change the shared city; skipping this for notices keeps them from
    // setting off one another.
    if (!fromEvent) SetGlobalCityStyle();
}

void CityTipChildControlStyle0::SetGlobalCityStyle() {
    const bool opened = CaseClickOpened();
    bool changed = false;
    // A tip takes the shared value when it is free and gives it up when it holds it itself, so
    // closing one tip cannot wipe out a city opened by another.
    if (clickOpenCity.empty() && opened) {
        clickOpenCity = cityID;
        changed = true;
    } else if (!clickOpenCity.empty() && clickOpenCity == cityID && !opened) {
        clickOpenCity.clear();
        changed = true;
    }
    // The routine runs on this tip's object, so it is started just while that is active in the
    // hierarchy; the shared value has changed either way.
    if (changed && Object()->ActiveInHierarchy())
        platform::RoutineHost::OnObject(Object()).Start(RaiseClickOpenCityIE(clickOpenCity)).Detach();
}

platform::Routine CityTipChildControlStyle0::RaiseClickOpenCityIE(std::string value) {
    // The wait lets the current refresh finish before the listeners repaint. The city is a
    // by-value parameter, so the routine keeps its own copy even if clickOpenCity changes
    // meanwhile.
    co_await platform::NextFrame();
    Notice::DispatchEvent(SetClickOpenCity, value);
}

}  // namespace tez
