/*
 * Holds the parts of the list helpers that need the full JSON type or work on string lists. Both
 * copy functions blank the caller's old list first and then return a separate copy.
 */
#include "core/ListUtils.h"

#include "core/json/JsonData.h"

namespace tez {

namespace {
void Blank(std::vector<std::string>* list) {
    if (list == nullptr) return;
    for (auto& item : *list) item.clear();
}
}  // namespace

std::optional<std::vector<std::string>> ListUtils::GetStringListCopy(
    const std::vector<std::string>* sourceList, std::vector<std::string>* returnList) {
    // Runs before the null check, so the old list is blanked even when nullopt is returned. It
    // must not be the source list, or the copy would hold blanks.
    Blank(returnList);
    if (sourceList == nullptr) return std::nullopt;
    return *sourceList;
}

std::optional<std::vector<std::string>> ListUtils::GetStringListCopyFromJson(
    const TezJson::JsonData& jsList, std::vector<std::string>* returnList) {
    Blank(returnList);
    if (jsList.IsNull()) return std::nullopt;
    std::vector<std::string> copy;
    const int count = jsList.Count();
    copy.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) copy.push_back(jsList[i].ToText());
    return copy;
}

TezJson::JsonData ListUtils::GetIndexVal(const TezJson::JsonData& jsArr, int Index, bool autoFindNearVal) {
    // An empty array gives −1 even with clamping, and so null.
    const int at = ClampedIndex(jsArr.Count(), Index, autoFindNearVal);
    return at < 0 ? TezJson::JsonData(nullptr) : jsArr[at];
}

}  // namespace tez
