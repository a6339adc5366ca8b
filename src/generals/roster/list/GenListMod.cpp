/*
 * Shows the player's generals as a virtual grid. BeforeSerialization may divert to the information
 * window; otherwise Start waits briefly, looks up the elements and makes the first fill. Data then
 * takes one path: RebuildList filters and refreshes genList, RefreshUI sets panels and arrows, and
 * SortAndFill sorts genList in place and makes the row records, which BindItem later puts on row
 * controls. Tab and title taps change the sort state and enter again at RefreshUI, while
 * activation starts from RebuildList, once SetElements has run.
 */
#include "generals/roster/list/GenListMod.h"

#include <algorithm>
#include <utility>

#include "config/LanguageCFG.h"
#include "config/PrefabSizeCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/IntegerText.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/BtnFilterControl.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/ModPar_GenFilterMod.h"
#include "generals/roster/base/GenListData.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RWorkGens.h"
#include "generals/roster/rows/GenItem2Control.h"
#include "generals/roster/rows/GenItem3Control.h"
#include "generals/roster/rows/GenItemBaseControl.h"
#include "generals/roster/rows/GenItemControl.h"
#include "platform/ui/RectTransform.h"
#include "roledata/DataDictionary.h"
#include "roledata/RoleDataClass.h"
#include "story/RunMissionManager.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextDispatch.h"
#include "ui/controls/TitleArrowControl.h"
#include "ui/controls/TopBarUISimpleControl.h"
#include "ui/framework/AdjustSize.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using gen_icon::Show;
using platform::SceneObject;

namespace {

constexpr double kStartWait = 0.2;

float WidthOf(SceneObject* o) {
    return o != nullptr ? platform::RectTransform::Of(*o).GetRect().width : 0;
}

}  // namespace

// The five title handlers all end in TitleClick: the tap's par is the column, and the tab is taken
// from showType, not from the handler's number.
void GenListMod::BindClickFuns(ClickFunBinder<GenListMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("TabList_TabClickFun", &GenListMod::TabList_TabClickFun)
        .Fun("Canvas_Title0_ClickFun", &GenListMod::Canvas_Title0_ClickFun)
        .Fun("Canvas_Title1_ClickFun", &GenListMod::Canvas_Title1_ClickFun)
        .Fun("Canvas_Title2_ClickFun", &GenListMod::Canvas_Title2_ClickFun)
        .Fun("Canvas_Title3_ClickFun", &GenListMod::Canvas_Title3_ClickFun)
        .Fun("Canvas_Title4_ClickFun", &GenListMod::Canvas_Title4_ClickFun)
        .Fun("Btn_SelectType_ClickFun", &GenListMod::Btn_SelectType_ClickFun)
        .Fun("BtnComboList_ClickFun", &GenListMod::BtnComboList_ClickFun)
        .Fun("Btn_Close_ClickFun", &GenListMod::Btn_Close_ClickFun)
        .Fun("GenItem_ClickFun", &GenListMod::GenItem_ClickFun);
}

std::vector<std::string> GenListMod::GetResPathList(const std::string& /*name*/) {
    return {"Prefab/Main/Team/Comp/HeadCanvas.prefab", GenItemControl::teamCanvasPath,
            GenItemControl::teamCanvasPath_h, GenItem1Control::teamCanvasPath,
            GenItem2Control::teamCanvasPath_h, GenItem3Control::teamCanvasPath,
            GenItem3Control::teamCanvasPath_h, GenItem4Control::teamCanvasPath,
            GenItem4Control::teamCanvasPath_h, "Prefab/Control/CommonComp/Grid/GridBase1.prefab",
            // what the window's start instantiates at once: its tabs and its title bar
            TabTextGroup1::prefabUrl, TopBarUISimpleControl::prefabUrl};
}

bool GenListMod::BeforeSerialization(const std::shared_ptr<ModPar>& par, const std::string& name) {
    if (!TezModBase::BeforeSerialization(par, name)) return false;
    const auto& gens = RoleDataClass::Instance().gens;
    // An empty roster still opens this window, which then shows Text_Empty; so does one of four
    // generals or more.
    if (gens == nullptr || gens->Count() > 3 || gens->Count() == 0) return true;
    // one to three generals: straight to the first one's information, the others to step through
    auto info = std::make_shared<ModPar_GeneralInfoMod>();
    info->genList = RGenerals::GetGenList();
    // This way never reaches RebuildList, so the attributes are refreshed here.
    for (const auto& gen : info->genList) GenListData::RefGenAttr(gen.get(), false);
    // front() below needs at least one entry; without one the roster opens after all.
    if (info->genList.empty()) return true;
    info->genId = info->genList.front()->id;
    info->tabIndex = ModPar_GeneralInfoMod::kTabAttributes;
    UIClass::OpenUIMod(ModPar_GeneralInfoMod::kModName, info, "", true);
    return false;
}

void GenListMod::Start() {
    TezModBase::Start();
    startCor_ = StartRoutine(StartIE(Handle(), this));
}

// Static, with a weak reference to the window's object, because the window can be destroyed during
// the wait. After the wait, life has to be tested before self is touched again.
platform::Routine GenListMod::StartIE(std::weak_ptr<SceneObject> life, GenListMod* self) {
    TopBarUISimpleControl::ShowUI(kModName, self->Object(), "autoFindHelpID", -1, nullptr);
    self->genFilterClass = std::make_shared<GenFilter>();
    co_await platform::WaitSeconds(kStartWait);
    if (life.expired()) co_return;
    self->SetElements();
    self->RebuildList();
    self->RefreshUI();
}

void GenListMod::SetElements() {
    if (isInit) return;
    isInit = true;
    if (SceneObject* tabs = GetObjByName("TabList")) TabList = tabs->GetComponent<TabListBase>();
    // Tab 0 matches the initial showType, so TabList_TabClickFun would ignore it if the selection
    // were reported back.
    if (TabList != nullptr) TabList->TabSelect(nullptr, 0, true);
    if (SceneObject* list = GetObjByName("ScrollView_GenList")) {
        scrollViewCtrl = list->GetComponent<ScrollViewControl>();
        if (platform::RectTransform* content =
                scrollViewCtrl != nullptr ? scrollViewCtrl->GetContentRtf() : nullptr)
            scrollContentTransfrom = content->Object();
    }
    Btn_SelectType = GetObjByName("Btn_SelectType");
    Text_Empty = GetObjByName("Text_Empty");
    PreText_SortIntro = GetObjByName("PreText_SortIntro");
    // a wide screen has room for the filter button beside the title bar
    if (Btn_SelectType != nullptr) {
        const float x = platform::RectTransform::Of(*Btn_SelectType).AnchoredPosition().x;
        // With the button at x 100 and 150 wide, need is 250 * 2 * 1.01 = 505. On a screen 1280
        // wide with an InfoCanvas of 600, 680 remain, so the adjustment is made. A missing
        // InfoCanvas counts as width 0.
        const float need = (x + WidthOf(Btn_SelectType)) * 2 * 1.01f;
        if (need < static_cast<float>(TezSceneBase::screenWidth) - WidthOf(GetObjByName("InfoCanvas")))
            if (SceneObject* main = GetObjByName("MainCanvas"))
                if (auto* adjust = main->GetComponent<AdjustSize>()) {
                    adjust->decHeight = "TopBar";
                    adjust->RefSize();
                }
    }
}

void GenListMod::Activation() {
    TezModBase::Activation();
    // Until SetElements has run there are no elements to fill, and StartIE makes the same two
    // calls itself when its wait is over.
    if (!isInit) return;
    RebuildList();
    RefreshUI();
}

void GenListMod::OnDestroy() {
    // Stopped first, since the routine may still be waiting with a raw pointer to this window.
    startCor_.Stop();
    genList.clear();
    clearTeamHeadDragLock();
    // The records' callbacks capture this, so they are disposed of while the window still exists.
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    TezModBase::OnDestroy();
}

// Starts again from the role data, so a changed filter or roster shows up here. The result is not
// yet in display order; RefreshUI has to follow.
void GenListMod::RebuildList() {
    genList.clear();
    for (auto& gen : RGenerals::GetGenList()) {
        if (genFilterClass != nullptr && !genFilterClass->CaseMatchFilter(*gen)) continue;
        // Refreshed before SortAndFill compares the generals, and before the move below, which
        // leaves gen null.
        GenListData::RefGenAttr(gen.get(), false);
        genList.push_back(std::move(gen));
    }
}

// Landscape has the atk0 to def1 columns of portrait tab 1 on its tab 0, so portrait index 1 is
// skipped: landscape tabs 0, 1, 2, 3 give 0, 2, 3, 4.
int GenListMod::PortraitTab() const {
    if (!isH) return showType;
    return showType == 0 ? 0 : showType + 1;
}

// Indexed by showType itself, as each array is laid out for its own layout. A tab outside the
// array has 0 columns, so RefreshUI touches no titles and TitleClick refuses every tap.
int GenListMod::TitleCount() const {
    const auto& counts = isH ? titleNameArr1 : titleNameArr;
    return showType >= 0 && showType < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(showType)]
                                                                       : 0;
}

std::string GenListMod::ItemPath() const {
    switch (PortraitTab()) {
        case 0:
            return isH ? GenItemControl::teamCanvasPath_h : GenItemControl::teamCanvasPath;
        // Reached in portrait only, as PortraitTab gives no 1 in landscape; hence no choice by
        // isH.
        case 1:
            return GenItem1Control::teamCanvasPath;
        case 2:
            return isH ? GenItem2Control::teamCanvasPath_h : GenItem2Control::teamCanvasPath;
        case 3:
            return isH ? GenItem3Control::teamCanvasPath_h : GenItem3Control::teamCanvasPath;
        case 4:
            return isH ? GenItem4Control::teamCanvasPath_h : GenItem4Control::teamCanvasPath;
        default:
            return "";
    }
}

// Goes by PortraitTab, so that landscape tab 3 opens the equipment pane, not the vices.
int GenListMod::InfoPane() const {
    switch (PortraitTab()) {
        case 2:
            return ModPar_GeneralInfoMod::kTabSkills;
        case 3:
            return ModPar_GeneralInfoMod::kTabVices;
        case 4:
            return ModPar_GeneralInfoMod::kTabEquipment;
        default:
            return ModPar_GeneralInfoMod::kTabAttributes;
    }
}

void GenListMod::RefreshUI() {
    const int panels = isH ? MAXTAB - 2 : MAXTAB;
    for (int n = 0; n < panels; ++n) Show(GetObjByName("Canvas_Top" + std::to_string(n)), n == showType);
    for (int j = 0; j < TitleCount(); ++j) {
        SceneObject* title =
            GetObjByName("Canvas_Title" + std::to_string(showType) + "|" + std::to_string(j));
        // The sorted column's arrow takes the direction, 0 for higher first and 1 for lower first;
        // -1 goes to all other titles, and to every title in the default order.
        if (auto* arrow = title != nullptr ? title->GetComponentInChildren<TitleArrowControl>(true) : nullptr)
            arrow->SetArrowType(isSubSort && subSortIndex == j ? atrType : -1);
    }
    SortAndFill();
    if (auto* button = Btn_SelectType != nullptr ? Btn_SelectType->GetComponent<BtnFilterControl>() : nullptr)
        if (genFilterClass != nullptr) button->RefFilterBtn(*genFilterClass);
    Show(Text_Empty, genList.empty());
}

// Sorts genList, writes the line that names the order, measures the grid once, then replaces all
// row records. The steps depend on each other: records are made in list order and placed by the
// measured sizes.
void GenListMod::SortAndFill() {
    // The compare functions answer below 0 when a goes first. Stable, so generals that compare
    // equal keep the order they had, including one left by an earlier column sort.
    const auto sortBy = [this](auto compare) {
        std::stable_sort(genList.begin(), genList.end(),
                         [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    };
    std::string intro;
    if (!isSubSort) {
        sortBy([](const GenDicCls& a, const GenDicCls& b) { return GenListData::CompareGen(a, b); });
        intro = LanguageCFG::GetText("gen_list_demo");
    } else {
        const int tab = PortraitTab();
        std::string column = "gen_list_" + atrName;
        // On tab 4 only "lv" and "qlt" are attributes; the other names are slot numbers and go to
        // the equipment branch. An empty name, on tabs 2 and 3, means a column without an
        // attribute.
        if (!atrName.empty() && !(tab == 4 && atrName != "lv" && atrName != "qlt")) {
            sortBy([this](const GenDicCls& a, const GenDicCls& b) {
                return GenListData::CompareGenAtr(a, b, atrName, atrType);
            });
        } else if (tab == 2) {
            // Columns 0 and 1 are "lv" and "qlt", so columns 2 to 4 stand for skill slots 1 to 3:
            // a tap on column 3 compares slot 2.
            sortBy([this](const GenDicCls& a, const GenDicCls& b) {
                return GenListData::CompareGenSkill(a, b, subSortIndex - 1, atrType);
            });
            column = "gen_list_skill";
        } else if (tab == 3) {
            // The column index is not passed on: columns 2 and 3 share this one order.
            sortBy([this](const GenDicCls& a, const GenDicCls& b) {
                return GenListData::CompareGenVice(a, b, atrType);
            });
            column = "gen_list_vice";
        } else if (tab == 4) {
            // Column 2 of the equipment tab has the name "0" and so compares slot 0; the intro's
            // key is then "gen_list_0".
            int slot = 0;
            TezJson::ParseIntegerText(atrName, slot);
            sortBy([this, slot](const GenDicCls& a, const GenDicCls& b) {
                return GenListData::CompareGenEquip(a, b, slot, atrType);
            });
        }
        intro = LanguageCFG::GetText("gen_list_sort_intro" + std::to_string(atrType),
                                     Rep::GetRep("p0", LanguageCFG::GetText(column)));
    }
    if (PreText_SortIntro != nullptr) TextDispatch::SetText(PreText_SortIntro, intro);

    // Measured at the first fill that has a content element, and kept for all later ones. Until
    // then ColNum is 1 and the sizes are 0.
    if (!itemSetting && scrollContentTransfrom != nullptr) {
        itemSetting = true;
        const platform::Vector2 content =
            platform::RectTransform::Of(*scrollContentTransfrom).GetRect().Size();
        const int gap = static_cast<int>(UiConfig::dpc() * 0.12f);
        int cols = 1;
        if (SizeValue* size = PrefabSizeCFG::GetPrefabSizeValueMinMax("GenItem1", content, gap, cols, 0)) {
            itemWidth = TezUIBase::Val2Pix(size->widthValue.val, size->widthValue.unit, 0, content, 1);
            itemHeight = TezUIBase::Val2Pix(size->heightValue.val, size->heightValue.unit, 1, content, 1);
        }
        // At least 1, because the placing below divides by ColNum.
        ColNum = std::max(cols, 1);
        if (isH) itemHeight = itemWidth * kLandscapeItemHeight;
        // The space left over is shared by the gaps between and beside the columns: a content
        // width of 1000 with 3 items of 300 leaves 100 for 4 gaps, 25 each. It replaces the gap
        // used to look up the size.
        gapX = gapY = (content.x - itemWidth * static_cast<float>(ColNum)) / static_cast<float>(ColNum + 1);
    }
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    itemParList = std::make_shared<std::vector<std::shared_ptr<TezUIParBase>>>();
    const bool hideNotIn = genFilterClass != nullptr && genFilterClass->ContainHideNotIn();
    const std::string path = ItemPath();
    for (const auto& gen : genList) {
        // Skipped here and not in RebuildList, so these generals stay in genList and go along to
        // the information window with the rest.
        if (hideNotIn && (RWorkGens::IsWorkGen(gen->id) || GenCFG::GetAffair(gen->id) == 1)) continue;
        // Counted over the records, not over genList, so that a skipped general leaves no hole in
        // the grid.
        const int k = static_cast<int>(itemParList->size());
        auto record = std::make_shared<TezUIParExtend>(path);
        // The part after the bar is the id that GenItem_ClickFun receives.
        record->objName = "GenItem|" + gen->id;
        // BindItem casts back to exactly this shared_ptr type; with any other it would leave the
        // row unfilled.
        record->param = gen;
        record->RenderItemSetParExtend = [this](TezUIBase& element, const std::any& param) {
            BindItem(element, param);
        };
        record->needRefresh = true;
        // With gaps of 25, items 300 by 100 and 3 columns, record 4 is in column 1 of row 1: X =
        // 25 + 325 = 350, Y = -125. Rows go down into negative Y, and the first starts at 0.
        record->X = ValType{gapX + (gapX + itemWidth) * static_cast<float>(k % ColNum), SetType::Pixel};
        record->Y = ValType{-(gapY + itemHeight) * static_cast<float>(k / ColNum), SetType::Pixel};
        record->Width = ValType{itemWidth, SetType::Pixel};
        record->Height = ValType{itemHeight, SetType::Pixel};
        itemParList->push_back(std::move(record));
    }
    if (scrollViewCtrl == nullptr) return;
    if (itemParList->empty())
        scrollViewCtrl->ClearTezUIList();
    else
        scrollViewCtrl->SetTezUIList(itemParList, true, true, false);
}

// Runs when the grid sets up a row's element, not while the records are made. Which row control it
// finds follows from the template ItemPath chose.
void GenListMod::BindItem(TezUIBase& element, const std::any& param) const {
    const auto* gen = std::any_cast<std::shared_ptr<GenDicCls>>(&param);
    if (gen == nullptr || *gen == nullptr) return;
    auto* row = element.Object()->GetComponent<GenItemBaseControl>();
    if (row == nullptr) return;
    row->ShowGen(*gen, isH && dynamic_cast<GenItem2Control*>(row) != nullptr);
    // These two kinds of row also get the window's list, in its current order.
    if (auto* vices = dynamic_cast<GenItem3Control*>(row)) vices->genList = genList;
    if (auto* equips = dynamic_cast<GenItem4Control*>(row)) equips->genList = genList;
}

bool GenListMod::TabList_TabClickFun(const std::any&, const std::string&, int tabIndex) {
    // A tap on the open tab changes nothing, so its column sort stays.
    if (tabIndex == showType) return false;
    showType = tabIndex;
    isSubSort = false;
    // subSortIndex is kept across tabs, so the same column number on the new tab would not reset
    // the direction in TitleClick. Set to 1 here, the first tap there still flips to 0, higher
    // first.
    atrType = 1;
    RefreshUI();
    return true;
}

// Turns a tap into sort state. From the start, a tap on column 4 sets atrType to 1 and then flips
// it to 0, higher first; a second tap finds the same column and flips it back to 1.
void GenListMod::TitleClick(const std::string& par) {
    int column = 0;
    if (TezJson::ParseIntegerText(par, column) != std::errc() || column < 0 || column >= TitleCount()) {
        Logger::Warning("GenListMod: no column {0} on tab {1}", par, showType);
        return;
    }
    if (column != subSortIndex) {
        atrType = 1;
        subSortIndex = column;
    }
    // Empty for a column past the limit. SortAndFill takes that as a skill or vice column and goes
    // by subSortIndex or the tab alone.
    const auto pick = [&](const std::vector<std::string>& keys, size_t limit) {
        return static_cast<size_t>(column) < std::min(keys.size(), limit) ? keys[static_cast<size_t>(column)]
                                                                          : std::string();
    };
    bool sorted = true;
    // Landscape tab 0 gets a case of its own, as it has eleven columns where portrait tab 0 has
    // seven: its column 7 is "atk0".
    switch (isH && showType == 0 ? -1 : PortraitTab()) {
        case -1:
            atrName = pick(titleAtrNameArr00, titleAtrNameArr00.size());
            break;
        case 0:
            atrName = pick(titleAtrNameArr0, titleAtrNameArr0.size());
            break;
        case 1:
            atrName = pick(titleAtrNameArr1, titleAtrNameArr1.size());
            break;
        case 2:
            atrName = pick(titleAtrNameArr2, 2);
            break;
        case 3:
            atrName = pick(titleAtrNameArr3, 2);
            break;
        case 4:
            atrName = pick(titleAtrNameArr4, 9);
            break;
        default:
            sorted = false;
    }
    if (sorted) {
        isSubSort = true;
        // Flipped after the reset above and before RefreshUI, which reads it for both the arrow
        // and the sort.
        atrType = 1 - atrType;
        RefreshUI();
    }
    const std::string tab = std::to_string(showType);
    for (const std::string& name : {"Canvas_Title" + tab + "|" + std::to_string(column), "Canvas_Top" + tab})
        if (SceneObject* o = GetObjByName(name))
            if (auto* element = o->GetComponent<TezUIBase>()) element->AdjustInfo(true);
}

void GenListMod::Btn_SelectType_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_GenFilterMod>();
    // The filter window works on this window's own filter object, so what is confirmed there takes
    // effect when this window is activated again and RebuildList runs.
    par->genFilterClass = genFilterClass;
    UIClass::OpenUIMod("GenFilterMod", par, kModName, true);
}

void GenListMod::BtnComboList_ClickFun(const std::any&, const std::string&) {
    RunMissionManager::TryRunMission(kModName, "P_Nor_Miss", "modNotOpen_genCombo", 0, 0, false);
}

void GenListMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

void GenListMod::GenItem_ClickFun(const std::any&, const std::string& genId) {
    auto par = std::make_shared<ModPar_GeneralInfoMod>();
    par->genId = genId;
    // The list as filtered and sorted now, so stepping through generals there follows the order
    // shown here.
    par->genList = genList;
    par->tabIndex = InfoPane();
    UIClass::OpenUIMod(ModPar_GeneralInfoMod::kModName, par, kModName, true);
}

}  // namespace tez
