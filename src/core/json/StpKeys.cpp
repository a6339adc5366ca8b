/*
 * Rents out key paths and takes them back: GetKeys pops a free path or makes one, ResetKeys fills
 * it, and DisKeys pushes it onto the free stack again. allPaths_ owns the objects while objCache
 * holds bare pointers to them, and pooled_ tells whether a path is free or rented.
 */
#include "core/json/StpKeys.h"

namespace TezJson {

StpKeys* StpKeys::GetKeys(std::string_view K0, std::string_view K1, std::string_view K2, std::string_view K3,
                          std::string_view K4, std::string_view K5, std::string_view K6, std::string_view K7,
                          std::string_view K8) {
    StpKeys* keys;
    if (objCacheLen > 0) {
        keys = objCache[static_cast<std::size_t>(--objCacheLen)];
    } else {
        allPaths_.push_back(std::unique_ptr<StpKeys>(new StpKeys()));
        keys = allPaths_.back().get();
    }
    keys->pooled_ = false;
    rtnObj = keys;
    // All nine slots are rewritten, so no key of the previous user survives in a reused path.
    keys->ResetKeys(K0, K1, K2, K3, K4, K5, K6, K7, K8);
    return keys;
}

void StpKeys::ResetKeys(std::string_view K0, std::string_view K1, std::string_view K2, std::string_view K3,
                        std::string_view K4, std::string_view K5, std::string_view K6, std::string_view K7,
                        std::string_view K8) {
    const std::string_view given[MaxKeys] = {K0, K1, K2, K3, K4, K5, K6, K7, K8};
    Len = MaxKeys;
    for (int i = 0; i < MaxKeys; ++i) {
        const std::string_view key = given[i].empty() ? std::string_view("illegal_undefined") : given[i];
        Keys[static_cast<std::size_t>(i)].assign(key);
        // Only the first unset key sets Len: a, unset, c gives Len 1, though slot 2 still holds c.
        if (Len == MaxKeys && key == UNSET_KEY) Len = i;
    }
}

void StpKeys::DisKeys(StpKeys* returnDt) {
    if (returnDt == nullptr || returnDt->pooled_) return;
    returnDt->Len = 0;
    returnDt->pooled_ = true;
    // Popping leaves objCache's size alone, so a return first overwrites a leftover slot and grows
    // the vector only when none remains.
    if (static_cast<std::size_t>(objCacheLen) < objCache.size()) {
        objCache[static_cast<std::size_t>(objCacheLen)] = returnDt;
    } else {
        objCache.push_back(returnDt);
    }
    ++objCacheLen;
}

StpKeys* StpKeys::Merge(StpKeys* stpKeys0, StpKeys* stpKeys1, bool disposeChild) {
    // Rented before the inputs go back, so the result cannot be one of them while they are still
    // rented.
    StpKeys* merged = GetKeys(UNSET_KEY);
    int n = 0;
    for (StpKeys* part : {stpKeys0, stpKeys1}) {
        if (part == nullptr) continue;
        for (int i = 0; i < part->Len && n < MaxKeys; ++i) {
            merged->Keys[static_cast<std::size_t>(n++)] = part->Keys[static_cast<std::size_t>(i)];
        }
    }
    merged->Len = n;
    if (disposeChild) {
        DisKeys(stpKeys0);
        DisKeys(stpKeys1);
    }
    return merged;
}

std::string StpKeys::TraceKeyList() const {
    std::string text = "[";
    for (int i = 0; i < Len; ++i) {
        if (i > 0) text += ',';
        text += Keys[static_cast<std::size_t>(i)];
    }
    return text + "]";
}

void StpKeys::ResetForTests() {
    objCache.clear();
    objCacheLen = 0;
    rtnObj = nullptr;
    allPaths_.clear();
}

}  // namespace TezJson
