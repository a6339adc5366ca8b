/*
 * Runs a window in which the player picks generals from a list of cards into a fixed number of
 * slots. The parameter record supplies the generals, the rules and the texts; SetUpSlots turns it
 * into slots and a sorted list, and RefreshGenList turns that list into card records which
 * BindCard draws. A tap or long press comes back as a card position, CardGen resolves it to a
 * general, and ToggleGen changes the slots and rebuilds the cards. Confirming passes the slots to
 * the caller's callback.
 */
#include "generals/roster/select/GenListSelectMod.h"

#include <algorithm>
#include <map>
#include <utility>

#include "config/LanguageCFG.h"
#include "config/PrefabSizeCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/IntegerText.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/GenCardControls.h"
#include "generals/roster/GenCardSelectContainerControl.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/ModPar_GenFilterMod.h"
#include "generals/roster/base/RGenerals.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/FilterButStateComponent.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/TezUIParBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::SceneObject;

namespace {

void Show(SceneObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

}  // namespace

const std::array<std::string, 3> GenListSelectMod::preLoadPathList = {
    GenCardSelectContainerControl::itemPath, GenCardBaseControl::itemPath0, GenCardBaseControl::itemPath1};

std::vector<std::string> GenListSelectMod::GetResPathList(const std::string& /*modname*/) {
    return {preLoadPathList.begin(), preLoadPathList.end()};
}

void GenListSelectMod::BindClickFuns(ClickFunBinder<GenListSelectMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("GenCard_ClickFun", &GenListSelectMod::GenCard_ClickFun)
        .Fun("GenCard_LongPressFun", &GenListSelectMod::GenCard_LongPressFun)
        .Fun("BtnConfirm_ClickFun", &GenListSelectMod::BtnConfirm_ClickFun)
        .Fun("Btn_SelectType_ClickFun", &GenListSelectMod::Btn_SelectType_ClickFun)
        .Fun("Btn_Close_ClickFun", &GenListSelectMod::Btn_Close_ClickFun);
}

// A null or differently typed parameter is replaced by a default record, so curPar is set from
// here until Dispose clears it.
void GenListSelectMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    curPar = std::dynamic_pointer_cast<ModPar_GenListSelectMod>(par);
    if (curPar == nullptr) curPar = std::make_shared<ModPar_GenListSelectMod>();
}

void GenListSelectMod::Start() {
    TezModExtend::Start();
    if (curPar == nullptr) SetPar(nullptr);
    startCor_ = StartRoutine(StartIE(Handle(), this));
}

// The routine is static and holds only a weak handle, because the window can go during the
// one-frame wait. Nothing of self may be touched after the wait until life has been checked.
platform::Routine GenListSelectMod::StartIE(std::weak_ptr<SceneObject> life, GenListSelectMod* self) {
    self->genFilterClass = std::make_shared<GenFilter>();
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    self->RefreshUi();
}

void GenListSelectMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    // Stopped before the base takes the window apart, so the first refresh can't run on a
    // half-disposed window.
    startCor_.Stop();
    TezModExtend::Dispose();
    // From here on the refresh, card and confirm methods return early on the null curPar.
    curPar.reset();
}

void GenListSelectMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    GenListScroll = GetComponentByObjName<ScrollViewControl>("GenListScroll");
    GenListScrollContent = GenListScroll != nullptr ? GenListScroll->GetContentRtf() : nullptr;
    PreText_TitleName = GetObjByName("PreText_TitleName");
    ProText_DownText = GetObjByName("ProText_DownText");
    PreText_TopObj = GetObjByName("PreText_TopObj");
    Btn_SelectType = GetObjByName("Btn_SelectType");
    Go_Empty = GetObjByName("Go_Empty");
    SetUpSlots();
}

// Needs curPar, so SetPar must have run first. A slot's index is its position and nullptr marks it
// free: selectNum 3 with two initial generals gives {A, B, nullptr}. A negative selectNum counts
// as no slots.
void GenListSelectMod::SetUpSlots() {
    const ModPar_GenListSelectMod& par = *curPar;
    slectedList.assign(static_cast<size_t>(std::max(par.selectNum, 0)), nullptr);
    std::map<std::string, size_t> initIndex;
    if (par.initSelectGenList != nullptr) {
        const GenList& init = *par.initSelectGenList;
        if (init.size() > slectedList.size())
            Logger::Warning("GenListSelectMod: {0} initial generals for {1} slots, the rest ignored",
                            init.size(), slectedList.size());
        for (size_t i = 0; i < init.size() && i < slectedList.size(); ++i) {
            slectedList[i] = init[i];
            // emplace keeps the first slot when the same id is given twice.
            if (init[i] != nullptr) initIndex.emplace(init[i]->id, i);
        }
    }
    // The pointer is shared with the parameter record, not copied, so the erase and the sort below
    // change that same list for whoever else holds it.
    genList = par.genList;
    if (genList == nullptr) {
        Logger::Warning("GenListSelectMod: opened without generals");
        genList = std::make_shared<GenList>();
    }
    // The comparator and RefreshGenList dereference the entries unchecked and rely on this.
    std::erase(*genList, nullptr);
    if (!par.genList_autoSort) return;
    // asked once per general, so that the order is consistent
    std::map<std::string, bool> accepted;
    // The second argument is false here and true for a real tap in ToggleGen, so the callback can
    // tell the two apart.
    if (par.canSelectSingleFunc)
        for (const GenPtr& gen : *genList) accepted.emplace(gen->id, par.canSelectSingleFunc(gen, false));
    // Generals already in a slot come first, in slot order, then the accepted ones, then the
    // higher level, then the higher quality; full ties keep the caller's order. A slotted general
    // of level 1 stands before a free one of level 50, and an accepted one of level 3 before a
    // refused one of level 40.
    std::stable_sort(genList->begin(), genList->end(), [&](const GenPtr& a, const GenPtr& b) {
        const auto ia = initIndex.find(a->id), ib = initIndex.find(b->id);
        const bool sa = ia != initIndex.end(), sb = ib != initIndex.end();
        if (sa != sb) return sa;
        if (sa) return ia->second < ib->second;
        if (!accepted.empty() && accepted[a->id] != accepted[b->id]) return accepted[a->id];
        if (a->lv != b->lv) return a->lv > b->lv;
        return GenCFG::GetQlt(a->id) > GenCFG::GetQlt(b->id);
    });
}

void GenListSelectMod::DisUiFunc() {
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    itemParList.reset();
    TezModExtend::DisUiFunc();
}

void GenListSelectMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (curPar == nullptr) return;
    Show(PreText_TopObj, !curPar->topText.empty());
    if (!curPar->topText.empty()) TextDispatch::SetText(PreText_TopObj, curPar->topText);
    if (PreText_TitleName != nullptr) TextDispatch::SetText(PreText_TitleName, curPar->GetTitle());
    RefreshGenList();
    if (auto* state =
            Btn_SelectType != nullptr ? Btn_SelectType->GetComponent<FilterButStateComponent>() : nullptr)
        if (genFilterClass != nullptr) state->SetFilterValueEmpty(!genFilterClass->HasFilter());
}

// Redraws requested through rfNextFrame happen here, so several requests between two updates cost
// one refresh.
void GenListSelectMod::FixedUpdate() {
    TezModExtend::FixedUpdate();
    if (!rfNextFrame) return;
    rfNextFrame = false;
    RefreshUi();
}

// Slots freed by a tap stay in the vector as null, so its size is not the count: {A, nullptr, C}
// gives 2.
int GenListSelectMod::FilledCount() const {
    return static_cast<int>(std::count_if(slectedList.begin(), slectedList.end(),
                                          [](const GenPtr& gen) { return gen != nullptr; }));
}

void GenListSelectMod::RefreshGenList() {
    if (curPar == nullptr || genList == nullptr) return;
    // Measured once, on the first call that has a content to measure; until then the flag stays
    // unset and a later call tries again.
    if (!itemSetting && GenListScrollContent != nullptr) {
        itemSetting = true;
        const platform::Vector2 content = GenListScrollContent->GetRect().Size();
        const int gap = static_cast<int>(UiConfig::dpc() * 0.2f);
        int cols = 1;
        if (SizeValue* size =
                PrefabSizeCFG::GetPrefabSizeValueMinMax("GenCardSelectContainer0", content, gap, cols, 0)) {
            itemWidth = TezUIBase::Val2Pix(size->widthValue.val, size->widthValue.unit, 0, content, 1);
            itemHeight = TezUIBase::Val2Pix(size->heightValue.val, size->heightValue.unit, 1, content, 1);
        }
        // At least one column, because ColNum divides here and in the placing below. Items are not
        // enlarged: a content 1000 wide with three items of 300 leaves gaps of (1000 - 900) / 4 =
        // 25.
        ColNum = std::max(cols, 1);
        gapX = gapY = (content.x - itemWidth * static_cast<float>(ColNum)) / static_cast<float>(ColNum + 1);
    }
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    itemParList = std::make_shared<ScrollItemList>();
    for (const GenPtr& gen : *genList) {
        // Hiding a card does not touch the slots: a selected general that the filter removes still
        // counts in FilledCount and is still handed over on confirm.
        if (!curPar->CanGenShow(gen->id, gen)) continue;
        if (genFilterClass != nullptr && !genFilterClass->CaseMatchFilter(*gen)) continue;
        // The position among the shown cards, not in genList. If the third general is hidden, the
        // fourth gets k = 2. The same number goes into the object name and indexes itemParList in
        // CardGen, so the two must stay in step.
        const int k = static_cast<int>(itemParList->size());
        auto record = std::make_shared<TezUIParNormal>(GenCardSelectContainerControl::itemPath);
        record->param = gen;
        const auto slot = std::find_if(slectedList.begin(), slectedList.end(),
                                       [&](const GenPtr& s) { return s != nullptr && s->id == gen->id; });
        record->selected = slot != slectedList.end();
        // The slot the general occupies, or -1 when it is not selected.
        record->index = record->selected ? static_cast<int>(slot - slectedList.begin()) : -1;
        record->objName = kCardPrefix + std::to_string(k);
        record->needRefresh = true;
        record->RefreshItemFunc = [this](TezUIBase& element, TezUIParNormal& par) { BindCard(element, par); };
        // With 3 columns, a gap of 25 and a width of 300, card 4 falls in column 1 of row 1, at X
        // = 25 + 325 = 350. Y is negative because rows go downwards.
        record->X = ValType{gapX + (gapX + itemWidth) * static_cast<float>(k % ColNum), SetType::Pixel};
        record->Y = ValType{-(gapY + itemHeight) * static_cast<float>(k / ColNum), SetType::Pixel};
        record->Width = ValType{itemWidth, SetType::Pixel};
        record->Height = ValType{itemHeight, SetType::Pixel};
        itemParList->push_back(std::move(record));
    }
    if (GenListScroll != nullptr) {
        if (itemParList->empty())
            GenListScroll->ClearTezUIList();
        else
            GenListScroll->SetTezUIList(itemParList, true, true, false);
    }
    if (ProText_DownText != nullptr)
        TextDispatch::SetText(ProText_DownText, curPar->GetDownText(FilledCount(), curPar->selectNum));
    Show(Go_Empty, itemParList->empty());
}

// The pointer form of any_cast gives null for a foreign parameter instead of throwing. The
// caller's extra function runs last, so it can adjust what was drawn before it.
void GenListSelectMod::BindCard(TezUIBase& element, TezUIParNormal& record) {
    const auto* gen = std::any_cast<GenPtr>(&record.param);
    auto* slot = element.Object()->GetComponent<GenCardSelectContainerControl>();
    if (gen == nullptr || *gen == nullptr || slot == nullptr || curPar == nullptr) return;
    slot->SetGenCard((*gen)->id, *gen, record.selected, record.index, curPar->itemStyle,
                     curPar->itemSelectSignStyle);
    if (curPar->itemStyle == 2)
        slot->SetDownText(LanguageCFG::GetText(
            "atv_micai_search_top_Intro1", Rep::GetRep("p0", RGenerals::GetGenAttr((*gen)->id, "chaLmt"),
                                                       "p1", RGenerals::GetGenAttr((*gen)->id, "polLmt"))));
    element.SetLongPress(kLongPressSeconds);
    if (curPar->rfItemExtraFunc) curPar->rfItemExtraFunc(element, record);
}

// Turns the position text of a card into its general: "2" is the third shown card, while "x", a
// negative number or one past the end is logged and gives null. The pointer is returned by value,
// so the general stays alive when ToggleGen replaces the record list it came from.
GenListSelectMod::GenPtr GenListSelectMod::CardGen(const std::string& position) const {
    int k = -1;
    if (TezJson::ParseIntegerText(position, k) != std::errc() || itemParList == nullptr || k < 0 ||
        k >= static_cast<int>(itemParList->size())) {
        Logger::Warning("GenListSelectMod: no card at {0}", position);
        return nullptr;
    }
    const auto* record = dynamic_cast<TezUIParNormal*>((*itemParList)[static_cast<size_t>(k)].get());
    const auto* gen = record != nullptr ? std::any_cast<GenPtr>(&record->param) : nullptr;
    return gen != nullptr ? *gen : nullptr;
}

// Generals are matched by id, not by pointer. Deselecting empties the slot without moving the
// others: from {A, B, C} a tap on B gives {A, nullptr, C}, and a tap on D then fills the gap as
// {A, D, C}.
void GenListSelectMod::ToggleGen(const GenPtr& gen) {
    if (gen == nullptr || curPar == nullptr) return;
    const auto same = std::find_if(slectedList.begin(), slectedList.end(),
                                   [&](const GenPtr& s) { return s != nullptr && s->id == gen->id; });
    if (same != slectedList.end()) {
        *same = nullptr;
        RefreshGenList();
        return;
    }
    const auto free = std::find(slectedList.begin(), slectedList.end(), nullptr);
    // A full selection is not replaced, even with a single slot: the player sees the limit message
    // and has to deselect first.
    if (curPar->selectNum < 1 || free == slectedList.end()) {
        FlyUpText::AddFlyUpText(curPar->GetSeletTopLmtMsg());
        return;
    }
    // Asked only once a free slot is known. A refusal leaves the slots and cards as they are, and
    // this method shows no message for it.
    if (curPar->canSelectSingleFunc && !curPar->canSelectSingleFunc(gen, true)) return;
    *free = gen;
    RefreshGenList();
}

void GenListSelectMod::GenCard_ClickFun(const std::any&, const std::string& position) {
    ToggleGen(CardGen(position));
}

// Opens the information window for the card without changing the selection.
void GenListSelectMod::GenCard_LongPressFun(const std::any&, const std::string& position) {
    const GenPtr gen = CardGen(position);
    if (gen == nullptr) return;
    auto par = std::make_shared<ModPar_GeneralInfoMod>();
    par->genId = gen->id;
    par->isRef = true;
    UIClass::OpenUIMod(ModPar_GeneralInfoMod::kModName, par, kModName, false);
}

void GenListSelectMod::BtnConfirm_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr) return;
    if (slectedList.empty()) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("GenListSelectMod_selectNull"));
        return;
    }
    // The callback gets the whole slot vector, free slots included as null, and must allow for
    // them. The window stays open when it returns false.
    if (curPar->doSelectCompFunc(slectedList)) ReleaseMe(true, false);
}

void GenListSelectMod::Btn_SelectType_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_GenFilterMod>();
    // The same filter object is passed on, so changes made to it there are what the next
    // RefreshGenList matches against.
    par->genFilterClass = genFilterClass;
    // The callback may fire after this window has gone, so the weak handle is checked before the
    // member is written. It only sets the flag and leaves the redraw to FixedUpdate.
    par->selectCompFunc = [life = Handle(), this] {
        if (!life.expired()) rfNextFrame = true;
    };
    UIClass::OpenUIMod(GenFilterMod::kModName, par, kModName, true);
}

// Leaves without calling doSelectCompFunc, so the picks made here are not handed over.
void GenListSelectMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

}  // namespace tez
