/*
 * Fills the pooled maps from the scratch slots that GetRep has just written, so TakeFilled relies
 * on nothing touching those slots in between. Set searches linearly, which keeps entries in
 * insertion order and keys unique.
 */
#include "config/Rep.h"
#include "core/state/ProgramState.h"

namespace tez {

Rep* Rep::TakeFilled() {
    if (cacheRepList.empty()) {
        cacheRepList.reserve(maxRepNum);
        for (int i = 0; i < maxRepNum; ++i) cacheRepList.push_back(std::make_unique<Rep>());
    }
    // The index moves before the map is taken: after a reset the first call gets map 1, and the
    // twentieth wraps to map 0, as (19 + 1) % 20 = 0.
    repIndex = (repIndex + 1) % maxRepNum;
    Rep* rep = cacheRepList[repIndex].get();
    rep->Clear();
    for (int i = 0; i < maxPairNum; ++i) {
        const std::optional<std::string>& key = cacheKeyList[i];
        if (!key || key->empty()) break;
        rep->Set(*key, cacheObjList[i].Text());
    }
    return rep;
}

void Rep::AddKeyVal(std::string_view K, const FormatArg& v) {
    Set(K, v.ToText());
}

void Rep::Set(std::string_view key, std::string value) {
    for (Entry& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

const std::string* Rep::Find(std::string_view key) const {
    for (const Entry& e : entries_) {
        if (e.first == key) return &e.second;
    }
    return nullptr;
}

void Rep::ResetForTests() {
    // Destroys the maps, so pointers handed out before this call are no longer valid.
    cacheRepList.clear();
    repIndex = 0;
    cacheKeyList.fill(std::nullopt);
    cacheObjList.fill(RepVal());
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"Rep.ResetForTests", [] { Rep::ResetForTests(); }};
}  // namespace

}  // namespace tez
