/*
 * Lays out one icon per owned copy of a general in a strip, lets taps mark copies, and hands the
 * marked numbers per general id to the record's confirm callback. SetPar makes the record gather
 * its generals first; Start then draws one frame later through RefreshUi. The selection lives only
 * in the strip items' selected flags: ToggleItem flips them, and GetSelectedCounts derives the
 * totals anew for the cost text, the selection check and the confirmation. The record's callbacks
 * are optional, and their answers decide whether a copy may be marked and whether the window
 * closes.
 */
#include "generals/roster/select/GenPieceSelectSimpleMod.h"

#include <algorithm>
#include <utility>

#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "generals/roster/GenIconControl.h"
#include "generals/roster/base/RGenerals.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/TezUIParBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::SceneObject;
using SltData = ModPar_GenPieceSelectSimpleMod::GenPieceSltData;

namespace {

// True once the handle has expired, and also while someone still holds an object that is already
// destroyed.
bool Gone(const std::weak_ptr<SceneObject>& life) {
    const auto object = life.lock();
    return !object || object->IsDestroyed();
}

// The copy record of an item, or null.
SltData* CopyOf(const TezUIParNormal& record) {
    // The pointer form of any_cast yields null on another type instead of throwing. It matches the
    // exact stored type only, so param must be set as a shared_ptr<SltData>, as RefreshStrip does.
    // The result is borrowed from the record.
    const auto* data = std::any_cast<std::shared_ptr<SltData>>(&record.param);
    return data != nullptr ? data->get() : nullptr;
}

// The general id of a key: the part before the first "_".
std::string IdOfKey(const std::string& genIndexKey) {
    // "gA_12" gives "gA"; a key without "_" comes back whole. Ids must hold no "_" themselves, or
    // their copies would be counted under a shortened id.
    return genIndexKey.substr(0, genIndexKey.find('_'));
}

}  // namespace

// ---- the record

void ModPar_GenPieceSelectSimpleMod::Sort() {
    // Fills the list rather than ordering it; the order is made in RefreshStrip. A list that is
    // already there is kept as it is, without the filter, so a second call changes nothing.
    if (genDicList != nullptr) return;
    genDicList = std::make_shared<GenList>();
    for (auto& gen : RGenerals::GetGenList()) {
        if (gen == nullptr || gen->num <= 0) continue;
        if (chkGenFilterFunc && !chkGenFilterFunc(*gen)) continue;
        genDicList->push_back(std::move(gen));
    }
}

// Without a callback the window simply closes; a callback that returns false keeps it open.
void ModPar_GenPieceSelectSimpleMod::TryDoCancelFunc(TezModBase& window) const {
    if (!cancelFunc || cancelFunc()) window.ReleaseMe();
}

void ModPar_GenPieceSelectSimpleMod::TryDoConfirmFunc(TezModBase& window, const CountMap& counts) const {
    if (!confirmFunc || confirmFunc(counts)) window.ReleaseMe();
}

// The counts are those before the general in question is added. No callback means that everything
// may be selected.
bool ModPar_GenPieceSelectSimpleMod::ChkCanSelectNextGen(const CountMap& counts, const std::string& nextGenID,
                                                         int nextGenNum, bool msgIfNot) const {
    return !canSelectNextGenFunc || canSelectNextGenFunc(counts, nextGenID, nextGenNum, msgIfNot);
}

std::string ModPar_GenPieceSelectSimpleMod::GetSubTitleCostText(const CountMap& counts) const {
    if (getSubTitleTextFunc) return getSubTitleTextFunc(counts);
    return subTitle;
}

// Dropping the callbacks frees whatever they captured. Calls made afterwards take the defaults for
// a missing callback.
void ModPar_GenPieceSelectSimpleMod::Dispose() {
    ModPar::Dispose();
    getSubTitleTextFunc = nullptr;
    canSelectNextGenFunc = nullptr;
    chkGenFilterFunc = nullptr;
    confirmFunc = nullptr;
    cancelFunc = nullptr;
}

// ---- the window

std::vector<std::string> GenPieceSelectSimpleMod::GetResPathList(const std::string&) {
    // The same path is given to each item in RefreshStrip; the two must stay in step for the
    // strip's template to be loaded.
    return {GenIconControl::teamCanvasPath1};
}

void GenPieceSelectSimpleMod::BindClickFuns(ClickFunBinder<GenPieceSelectSimpleMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("GenPieceItem_ClickFun", &GenPieceSelectSimpleMod::GenPieceItem_ClickFun)
        .Fun("BtnSelected_ClickFun", &GenPieceSelectSimpleMod::BtnSelected_ClickFun)
        .Fun("BtnClose_ClickFun", &GenPieceSelectSimpleMod::BtnClose_ClickFun)
        .Fun("MaskBack_ClickFun", &GenPieceSelectSimpleMod::MaskBack_ClickFun);
}

void GenPieceSelectSimpleMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // A record of another type leaves curPar null and is logged, while a null record passes
    // silently. The methods that use curPar check it, so the strip is then not built and taps do
    // nothing.
    curPar = std::dynamic_pointer_cast<ModPar_GenPieceSelectSimpleMod>(par);
    if (curPar != nullptr)
        curPar->Sort();
    else if (par != nullptr)
        Logger::Warning("GenPieceSelectSimpleMod: the record is no ModPar_GenPieceSelectSimpleMod");
}

void GenPieceSelectSimpleMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    TezModExtend::Dispose();
    curPar.reset();
}

void GenPieceSelectSimpleMod::Start() {
    TezModExtend::Start();
    startCor_ = StartRoutine(StartIE(Handle(), this));
}

platform::Routine GenPieceSelectSimpleMod::StartIE(std::weak_ptr<SceneObject> life,
                                                   GenPieceSelectSimpleMod* self) {
    co_await platform::NextFrame();
    // The window may have gone during the wait, and self is a raw pointer: nothing may be read
    // through it before this check.
    if (Gone(life)) co_return;
    self->RefreshUi();
}

void GenPieceSelectSimpleMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    if (SceneObject* strip = GetObjByName("ScrollView_GenList")) {
        ScrollView_GenList = strip->GetComponent<ScrollViewControl>();
        scrollContentTransfrom = &platform::RectTransform::Of(*strip);
    }
    Canvas_Empty = GetObjByName("Canvas_Empty");
    PreText_GenCost = GetObjByName("PreText_GenCost");
    PreText_Title = GetObjByName("PreText_Title");
}

void GenPieceSelectSimpleMod::DisUiFunc() {
    TezModExtend::DisUiFunc();
    // Must come before the strip pointer is cleared, since DisposeItems needs it to empty the
    // control.
    DisposeItems();
    ScrollView_GenList = nullptr;
    scrollContentTransfrom = nullptr;
}

void GenPieceSelectSimpleMod::DisposeItems() {
    // The control lets go of the items before their records are disposed.
    if (ScrollView_GenList != nullptr) ScrollView_GenList->ClearTezUIList();
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    itemParList.reset();
}

void GenPieceSelectSimpleMod::RefreshUi() {
    TezModExtend::RefreshUi();
    RefreshCost();
    RefreshStrip();
}

const GenPieceSelectSimpleMod::CountMap& GenPieceSelectSimpleMod::GetSelectedCounts() const {
    // Two buffers take turns, so a returned reference survives one further call and is overwritten
    // by the second. With the index at 0, the calls write buffers 1, 0, 1. A caller that needs the
    // counts for longer must copy them.
    cacheCloneIndex = cacheCloneIndex.Get() == 0 ? 1 : 0;
    CountMap& counts = cacheCloneArr.Get()[static_cast<size_t>(cacheCloneIndex.Get())];
    counts.clear();
    if (itemParList == nullptr) return counts;
    for (const auto& item : *itemParList) {
        const auto* record = dynamic_cast<const TezUIParNormal*>(item.get());
        const SltData* copy = record != nullptr && record->selected ? CopyOf(*record) : nullptr;
        // Marked copies gB_0, gB_2 and gC_3 give {gB: 2, gC: 1}. A general with no marked copy has
        // no entry, so an empty map means that nothing is selected.
        if (copy != nullptr) ++counts[IdOfKey(copy->genIndexKey)];
    }
    return counts;
}

void GenPieceSelectSimpleMod::RefreshCost() {
    if (curPar == nullptr || PreText_GenCost == nullptr) return;
    SetText(PreText_GenCost, curPar->GetSubTitleCostText(GetSelectedCounts()));
}

void GenPieceSelectSimpleMod::RefreshStrip() {
    if (curPar == nullptr) return;
    const float h = scrollContentTransfrom != nullptr ? scrollContentTransfrom->GetRect().height : 0.0f;
    const float gap = UiConfig::TranslateCmToPx(0.15f);
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    if (itemParList == nullptr) itemParList = std::make_shared<ScrollItemList>();
    ModPar_GenPieceSelectSimpleMod::GenList none;
    auto& gens = curPar->genDicList != nullptr ? *curPar->genDicList : none;
    // Orders the record's own list in place, larger numbers first and ties by descending id: gA
    // with 2, gB with 3 and gC with 2 become gB, gC, gA.
    if (gens.size() > 1)
        std::stable_sort(gens.begin(), gens.end(), [](const auto& a, const auto& b) {
            if (a->num != b->num) return a->num > b->num;
            return a->id > b->id;
        });
    // Items take 0.875 of the content height, and the width follows from that: a height of 200
    // gives items 175 high and about 142.9 wide. The vertical offset below is then 12.5, half of
    // the 25 left over.
    const float width = h * 0.875f * 0.8163266f;
    for (const auto& gen : gens) {
        if (gen == nullptr) continue;
        for (int copy = 0; copy < gen->num; ++copy) {
            const int k = static_cast<int>(itemParList->size());
            auto data = std::make_shared<SltData>();
            data->genDic = gen;
            // The index runs on over the whole strip instead of restarting for each general, which
            // makes keys unique: three copies of gB and two of gC give gB_0, gB_1, gB_2, gC_3,
            // gC_4.
            data->genIndexKey = gen->id + "_" + std::to_string(k);
            auto item = std::make_shared<TezUIParNormal>(GenIconControl::teamCanvasPath1);
            item->objName = kItemPrefix + data->genIndexKey;
            item->param = data;
            item->RefreshItemFunc = &GenPieceSelectSimpleMod::BindIcon;
            // Releases the general even if the copy data itself is still held elsewhere.
            item->DisposeParamFunc = [](const std::any& param) {
                if (const auto* copyData = std::any_cast<std::shared_ptr<SltData>>(&param))
                    if (*copyData != nullptr) (*copyData)->genDic.reset();
            };
            item->needRefresh = true;
            item->X = ValType{(width + gap) * static_cast<float>(k), SetType::Pixel};
            item->Y = ValType{-0.0625f * h, SetType::Pixel};
            item->Width = ValType{width, SetType::Pixel};
            item->Height = ValType{h * 0.875f, SetType::Pixel};
            itemParList->push_back(std::move(item));
        }
    }
    if (ScrollView_GenList != nullptr) ScrollView_GenList->SetTezUIList(itemParList, true, true, false);
    if (Canvas_Empty != nullptr) Canvas_Empty->SetActive(gens.empty());
}

// Reads the selected flag at each binding, which is how a toggled item gets its new look. The name
// passed on repeats the item's objName, prefix and key.
void GenPieceSelectSimpleMod::BindIcon(TezUIBase& element, TezUIParNormal& record) {
    const SltData* copy = CopyOf(record);
    auto* icon = element.Object() != nullptr ? element.Object()->GetComponent<GenIconControl>() : nullptr;
    if (copy == nullptr || icon == nullptr) return;
    icon->ShowGen(copy->genDic, kItemPrefix + copy->genIndexKey, record.selected, false, true, false, "1",
                  true, 0, false, true);
}

// Returns true only if a flag changed; an unknown key or a refused selection gives false and
// leaves everything as it was.
bool GenPieceSelectSimpleMod::ToggleItem(const std::string& genIndexKey) {
    if (curPar == nullptr || itemParList == nullptr) return false;
    bool changed = false;
    for (const auto& item : *itemParList) {
        auto* record = dynamic_cast<TezUIParNormal*>(item.get());
        const SltData* copy = record != nullptr ? CopyOf(*record) : nullptr;
        if (copy == nullptr || copy->genIndexKey != genIndexKey) continue;
        // Only marking asks; unmarking is free. The tapped copy is not in the counts yet: with
        // gC_3 marked, a tap on gC_4 asks with {gC: 1}, "gC" and 1. The last argument lets the
        // callback tell the player why it refuses.
        if (!record->selected &&
            !curPar->ChkCanSelectNextGen(GetSelectedCounts(), IdOfKey(genIndexKey), 1, true))
            return false;
        record->selected = !record->selected;
        record->needRefresh = true;
        changed = true;
        break;
    }
    if (!changed) return false;
    // The record's needRefresh marks the one item, and this flag makes the strip update without
    // being rebuilt, so the other marks stay.
    if (ScrollView_GenList != nullptr) ScrollView_GenList->isForceUpdate = true;
    RefreshCost();
    return true;
}

void GenPieceSelectSimpleMod::GenPieceItem_ClickFun(const std::any&, const std::string& genIndexKey) {
    ToggleItem(genIndexKey);
}

void GenPieceSelectSimpleMod::BtnSelected_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr) return;
    const CountMap& counts = GetSelectedCounts();
    // An empty selection never reaches the confirm callback: the player gets a notice and the
    // window stays.
    if (counts.empty()) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("GenPieceSelectSimpleMod_confirmNotSelectNull"));
        return;
    }
    // closing inside the call drops curPar: the record is held to its end
    const auto keep = curPar;
    keep->TryDoConfirmFunc(*this, counts);
}

void GenPieceSelectSimpleMod::BtnClose_ClickFun(const std::any&, const std::string&) {
    // Held for the same reason as on confirming: the cancel may close the window while the
    // record's method is still running.
    if (const auto keep = curPar) keep->TryDoCancelFunc(*this);
}

// Acts exactly as the close button does, so the cancel callback can refuse here too.
void GenPieceSelectSimpleMod::MaskBack_ClickFun(const std::any&, const std::string&) {
    if (const auto keep = curPar) keep->TryDoCancelFunc(*this);
}

}  // namespace tez
