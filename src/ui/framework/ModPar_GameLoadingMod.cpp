/*
 * Tracks several loadings in one list and reduces them to a single percentage, and picks the
 * background picture. SetNextLoading adds a key, SetKeyPrc and SetKeyComplete then update its
 * entry, and the two getters evaluate the whole list.
 */
#include "ui/framework/ModPar_GameLoadingMod.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/TextFormat.h"

namespace tez {

namespace {

// Searched from the last entry, as a key shown again is appended after its first entry.
ModPar_GameLoadingMod::loadPrcVal* FindEntry(std::vector<ModPar_GameLoadingMod::loadPrcVal>& list,
                                             const std::string& key) {
    // The result points into the vector, so it is valid only until the next push_back.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->globalKey == key) return &*it;
    return nullptr;
}

}  // namespace

void ModPar_GameLoadingMod::ResetLoadList() {
    // An existing list is kept even when it is empty.
    if (loadList != nullptr) return;
    loadList = std::make_shared<std::vector<loadPrcVal>>();
    loadList->push_back({globalKey, 0, false});
}

void ModPar_GameLoadingMod::SetNextLoading(const std::shared_ptr<ModPar_GameLoadingMod>& modPar) {
    ResetLoadList();
    if (modPar == nullptr) return;
    if (loadPrcVal* entry = FindEntry(*loadList, modPar->globalKey)) {
        Logger::Error("SetNextLoading 为何会重复设置同一个globalKey");
        entry->processVal = 0;
        entry->complete = false;
    } else {
        loadList->push_back({modPar->globalKey, 0, false});
    }
    // Comes last because the other record's key is read above.
    modPar->Dispose();
}

void ModPar_GameLoadingMod::SetKeyPrc(float progressVal, const std::string& key) {
    ResetLoadList();
    if (loadPrcVal* entry = FindEntry(*loadList, key))
        entry->processVal = progressVal;
    else
        Logger::Error("SetKeyPrc 为何没有找到！！！！" + key);
}

void ModPar_GameLoadingMod::SetKeyComplete(const std::string& key) {
    ResetLoadList();
    if (loadPrcVal* entry = FindEntry(*loadList, key))
        entry->complete = true;
    else
        Logger::Error("SetKeyComplete 为何没有找到！！！！" + key);
}

bool ModPar_GameLoadingMod::GetProcessComplete() {
    ResetLoadList();
    return std::all_of(loadList->begin(), loadList->end(), [](const loadPrcVal& e) { return e.complete; });
}

int ModPar_GameLoadingMod::GetProcessVal() {
    if (GetProcessComplete()) return 100;
    float sum = 0;
    for (const loadPrcVal& e : *loadList) sum += e.processVal;
    // No division by zero: all_of is true for an empty list, so that case has already returned
    // 100.
    const float mean = sum / static_cast<float>(loadList->size());
    // A server's or loader's odd value (NaN, below 0) must not reach the int conversion.
    if (!(mean > 0)) return 0;
    // 100 is kept for full completion, so a mean of 99.9 shows 99. The cap also keeps huge values
    // out of the cast.
    return mean >= 99 ? 99 : static_cast<int>(mean);
}

std::string ModPar_GameLoadingMod::GetBackImageUrl() const {
    if (!backImageUrl.empty()) return backImageUrl;
    // A local copy leaves the field at -1, so each call draws again.
    int index = backImageIndex;
    // The draw can give exactly 1.0, which would name a fourth picture that does not exist.
    if (index == -1) index = std::min(2, static_cast<int>(MathUtils::GetRandomFloat() * 3));
    return TextFormat::Format(kBackImagePattern, index);
}

void ModPar_GameLoadingMod::Dispose() {
    // Clearing before the reset empties the list for other holders of the shared pointer too.
    if (loadList != nullptr) loadList->clear();
    loadList.reset();
}

}  // namespace tez
