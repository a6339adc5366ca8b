/*
 * Keeps a linked list of entries for the order and a hash index into it for look-ups; Set, Remove
 * and Clear must change both together. Those three only let go of a child they replace or drop,
 * while Dispose and DisObject also dispose the children.
 */
#include "roledata/DataDictionary.h"

#include "core/ListUtils.h"
#include "roledata/DataBase.h"

namespace tez {

std::shared_ptr<DataDictionary> DataDictionary::GetObject() {
    std::shared_ptr<DataDictionary> map = TakeFromPool();
    map->Init();
    return map;
}

void DataDictionary::DisObject(const std::shared_ptr<DataDictionary>& map, const DisposeChild& disposeChild) {
    // A map that is not running is in the pool already (or never came from it).
    if (!map || !map->running) return;
    map->Dispose(disposeChild);
    GiveToPool(map);
}

void DataDictionary::Dispose(const DisposeChild& disposeChild) {
    if (!running) return;
    // Cleared before the children go, so a child's disposal that calls back into Dispose returns
    // at once.
    running = false;
    clientCheckIndex = 0;
    // The keys are copied first, since a disposer may change the map during the walk; a key
    // already gone reads as null and is skipped.
    std::vector<std::string> keys = ListUtils::GetStringList();
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // Held here, so a child whose disposal touches this map stays alive until it is done.
        const std::shared_ptr<DataBase> child = Get(*key);
        if (child) {
            if (disposeChild) {
                disposeChild(child);
            } else {
                child->Dispose();
            }
        }
        Remove(*key);
    }
    ListUtils::DisStringList(std::move(keys));
}

void DataDictionary::Set(std::string_view key, std::shared_ptr<DataBase> value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        it->second->second = std::move(value);
        return;
    }
    entries_.emplace_back(std::string(key), std::move(value));
    auto last = std::prev(entries_.end());
    // The index must view the stored entry's text, because the caller's key may not outlive the
    // call.
    index_.emplace(std::string_view(last->first), last);
}

bool DataDictionary::Remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const auto entry = it->second;
    // The index entry goes first, as its key views text that the list entry owns.
    index_.erase(it);
    entries_.erase(entry);
    return true;
}

void DataDictionary::Clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace tez
