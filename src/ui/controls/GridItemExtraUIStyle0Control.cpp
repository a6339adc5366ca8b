/*
 * Turns the held flag record into pooled mark objects under one parent. SetItemExtra holds or
 * merges a record and calls RefreshUi, which judges each key and adds or deletes its entry. An
 * entry whose template has not loaded stays in items_ without an object, and the CheckIE routine
 * retries it until it can be taken. Filling a mark ends in Restack, so the order of arrival does
 * not affect the layers.
 */
#include "ui/controls/GridItemExtraUIStyle0Control.h"

#include <utility>

#include "config/LanguageCFG.h"
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"
#include "ui/controls/GridItemKey.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::grid_display {

using platform::SceneObject;

namespace {

// The keys in the order a refresh judges them.
constexpr const char* kRefreshOrder[] = {
    GridItemKey::tl_lack,
    GridItemKey::bond_sign,
    GridItemKey::illegal_def,
    GridItemKey::illegal_ft_team_gen,
    GridItemKey::disable_dark,
    GridItemKey::select_light_card,
    GridItemKey::select_light_card_tick,
    GridItemKey::state_text0,
    GridItemKey::camp_sign,
    GridItemKey::adapIndexSign,
    GridItemKey::lv_style0,
    GridItemKey::good_sell_out,
};

// The raw pointer is for immediate use: the lock ends on return, so callers look the mark up again
// rather than store it. An object already marked destroyed counts as gone.
SceneObject* Alive(const std::weak_ptr<SceneObject>& held) {
    const auto object = held.lock();
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

void SetFirstRichText(SceneObject* mark, const std::string& text) {
    if (auto* rich = mark->GetComponentInChildren<RichTextControl>(true)) rich->SetText(text, false);
}

}  // namespace

void GridItemExtraUIStyle0Control::Awake() {
    // A parent set from code before Awake takes precedence over the name in the template field.
    if (itemParentTf == nullptr && !itemParent.empty()) itemParentTf = NamedBelow(Object(), itemParent);
}

void GridItemExtraUIStyle0Control::SetItemExtra(std::shared_ptr<GridItemExtraParam> p) {
    if (p == nullptr) {
        extra_ = nullptr;
    } else if (extra_ != nullptr) {
        // The held record is the caller's own object, so this merge is visible to that caller too;
        // p itself is not kept.
        extra_->merge(*p);
    } else {
        extra_ = std::move(p);
    }
    RefreshUi();
}

void GridItemExtraUIStyle0Control::PreLoadItem(const std::string& path) {
    // The set is shared by the cells, so many of them waiting for one template make a single
    // request.
    if (!preloaded_.insert(path).second) return;
    UIClass::PreloadPrefab({path});
}

SceneObject* GridItemExtraUIStyle0Control::Item(const std::string& key) const {
    const auto found = items_.find(key);
    return found != items_.end() ? Alive(found->second.item) : nullptr;
}

void GridItemExtraUIStyle0Control::RefreshUi() {
    // Without a parent the record is dropped as well, so setting itemParentTf later shows nothing
    // until a record is handed over again.
    if (extra_ == nullptr || itemParentTf == nullptr) {
        RemoveAll();
        return;
    }
    mapBuilt_ = true;
    checkCor_.Stop();
    for (const char* key : kRefreshOrder) {
        // The string_view makes this a comparison of text; two const char pointers would compare
        // addresses. The badge is judged by its general's id, the other keys by their int flag.
        const bool legal = key == std::string_view(GridItemKey::adapIndexSign)
                               ? GridItemExtraParam::KeValLegal(key, extra_->kingDocAffairAdpGenID)
                               : GridItemExtraParam::KeValLegal(key, extra_->GetVal(key));
        if (legal) {
            AddItem(key, GridItemKey::GetItemPath(key));
        } else {
            DelItem(key);
        }
    }
    // The earlier routine was stopped above, so a cell has one check running at a time however
    // often it is refreshed.
    checkCor_ = platform::RoutineHost::OnObject(Object()).Start(CheckIE(life_, this));
}

void GridItemExtraUIStyle0Control::AddItem(const std::string& key, const std::string& path) {
    // The entry is created before the template is known to be loaded, and it stays when TakeItem
    // fails: that is what CheckIE finds and retries.
    Entry& entry = items_[key];
    entry.itemK = key;
    if (Alive(entry.item) != nullptr) {
        // A mark already shown takes the record's present value (a merged level, camp or text).
        RefreshItem(key);
        return;
    }
    if (!TakeItem(entry, path)) return;
    RefreshItem(key);
}

bool GridItemExtraUIStyle0Control::TakeItem(Entry& entry, const std::string& path) {
    if (!UIClass::CaseResDone(path)) {
        PreLoadItem(path);
        return false;
    }
    SceneObject* object = UIClass::GetUIComp_Buff(path, itemParentTf);
    if (object == nullptr) return false;
    entry.item = object->Handle();
    entry.state = 2;
    return true;
}

// Erasing the entry also cancels a mark still waiting for its template, since CheckIE looks only
// at items_.
void GridItemExtraUIStyle0Control::DelItem(const std::string& key) {
    const auto found = items_.find(key);
    if (found == items_.end()) return;
    if (SceneObject* object = Alive(found->second.item)) UIClass::DisUIComp_Buff(object);
    items_.erase(found);
}

void GridItemExtraUIStyle0Control::RefreshItem(const std::string& key) {
    SceneObject* mark = Item(key);
    if (mark == nullptr || extra_ == nullptr) return;
    if (key == GridItemKey::lv_style0) {
        SetFirstRichText(mark, LanguageCFG::Lv(extra_->lv_style0));
    } else if (key == GridItemKey::camp_sign) {
        if (auto* group = mark->GetComponentInChildren<ImageGroupControl>(true)) {
            group->SetImageIndex(extra_->camp_sign, false, true);
        }
    } else if (key == GridItemKey::adapIndexSign) {
        if (auto* badge = mark->GetComponentInChildren<GridGenKingDoctorAdapIndexControl>(true)) {
            badge->SetGen(extra_->kingDocAffairAdpGenID);
        }
    } else if (key == GridItemKey::illegal_ft_team_gen) {
        SetFirstRichText(mark, LanguageCFG::GetText("affair_select_state_illegal_FtTeamGen"));
    } else if (key == GridItemKey::state_text0) {
        SetFirstRichText(mark, extra_->state_text0_str);
    }
    if (auto* element = mark->GetComponent<TezUIBase>()) element->AdjustInfo(true, false);
    Restack();
}

// Moves marks to the end of the sibling list from the lowest group up, so later moves land on top.
// Keys run backwards within a group: in group 3 state_text0 moves first and tl_lack last, leaving
// tl_lack uppermost, until group 4 goes above it. Groups 6 to 9 have no keys at present.
void GridItemExtraUIStyle0Control::Restack() {
    for (int group = 0; group <= 9; ++group) {
        for (const auto& [number, keys] : GridItemExtraParam::powDict()) {
            if (number != group) continue;
            for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
                if (SceneObject* mark = Item(*key)) mark->SetAsLastSibling();
            }
        }
    }
}

platform::Routine GridItemExtraUIStyle0Control::CheckIE(std::weak_ptr<int> life,
                                                        GridItemExtraUIStyle0Control* self) {
    while (true) {
        co_await platform::WaitSeconds(0.1);
        // life_ belongs to the component, so an expired pointer means self is gone; this test must
        // follow the wait and precede any use of self.
        if (life.expired()) co_return;
        bool all = true;
        for (auto& [key, entry] : self->items_) {
            // A mark destroyed from elsewhere also fails this test and is taken anew while the
            // routine still runs. TakeItem and RefreshItem do not themselves add or erase entries,
            // which keeps this loop's iterators valid.
            if (Alive(entry.item) != nullptr) continue;
            if (self->TakeItem(entry, GridItemKey::GetItemPath(key))) {
                self->RefreshItem(key);
            } else {
                all = false;
            }
        }
        if (all) co_return;
    }
}

// Calling it twice does no harm, as when a disabled component is then destroyed: the second call
// finds no entries.
void GridItemExtraUIStyle0Control::RemoveAll() {
    extra_ = nullptr;
    checkCor_.Stop();
    for (const auto& [key, entry] : items_) {
        if (SceneObject* object = Alive(entry.item)) UIClass::DisUIComp_Buff(object);
    }
    items_.clear();
    mapBuilt_ = false;
}

}  // namespace tez::grid_display
