/*
 * Ties each stat key to its text id and its unit. The lookups go through Find over one constant
 * table, so names, tails and scaling agree on which keys are percentages.
 */
#include "config/tables/EquipStatusKList.h"

#include "config/LanguageCFG.h"

namespace tez {

namespace {

struct StatKey {
    std::string_view key;
    std::string_view textId;
    bool percent;
};

// A key without a row here has no name and counts as no percentage, so a new stat needs its row.
constexpr StatKey kStatKeys[] = {
    {EquipStatusKList::att0, "wugong", false},
    {EquipStatusKList::att1, "fagong", false},
    {EquipStatusKList::def0, "wufang", false},
    {EquipStatusKList::def1, "fafang", false},
    {EquipStatusKList::damage0Ratio, "status_name_damage0Ratio", true},
    {EquipStatusKList::damage1Ratio, "status_name_damage1Ratio", true},
    {EquipStatusKList::damage0ReduceRatio, "status_name_damage0ReduceRatio", true},
    {EquipStatusKList::damage1ReduceRatio, "status_name_damage1ReduceRatio", true},
};

// The pointer refers to the constant table and stays valid for the whole run; null means an
// unknown key.
const StatKey* Find(std::string_view key) {
    for (const StatKey& k : kStatKeys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> EquipStatusKList::GetKName(std::string_view key) {
    const StatKey* k = Find(key);
    if (k == nullptr) return std::nullopt;
    return LanguageCFG::GetText(k->textId);
}

std::string EquipStatusKList::GetKTail(std::string_view key) {
    return CasePencentVal(key) ? "%" : "";
}

bool EquipStatusKList::CasePencentVal(std::string_view key) {
    const StatKey* k = Find(key);
    return k != nullptr && k->percent;
}

// For display only: damage0Ratio 0.25 becomes 25, while att0 stays as it is.
double EquipStatusKList::GetValShow(std::string_view key, double val) {
    return CasePencentVal(key) ? val * 100 : val;
}

std::string EquipStatusKList::GetNames() const {
    std::string names;
    for (const auto& key : KList) {
        if (!key) continue;
        if (auto n = GetKName(*key)) names += *n;
    }
    return names;
}

}  // namespace tez
