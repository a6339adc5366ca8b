/*
 * Turns the office table into rows per role type and a map from office key to level, and keeps
 * both in program state. List and Level both go through Current, which compares the table's
 * identity with the one it last read and rebuilds everything when they differ.
 */
#include "generals/roster/base/RosterOffices.h"

#include <map>

#include "config/tables/OfficialCFG.h"
#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

struct Index {
    // The table read, kept so that its identity is not another table's.
    JsonData table;
    const void* identity = nullptr;
    std::map<int, std::vector<RosterOffices::Row>> lists;
    // The transparent comparison lets Level search with a string_view without building a string.
    std::map<std::string, int, std::less<>> levels;
};

ProgramState<Index> index{"RosterOffices.index"};

const Index& Current() {
    const JsonData table = OfficialCFG::GetTotalCFG();
    // A null identity never counts as a match, so the initial empty index cannot be taken for one
    // already read.
    if (index.identity == table.Identity() && index.identity != nullptr) return index;
    // Cleared before the section is examined, so a new table without offices leaves no rows of the
    // old one. The identity is stored before that too, so such a table is remembered as read.
    index.Get() = Index{};
    index.table = table;
    index.identity = table.Identity();
    const JsonData section =
        !table.IsNull() && table.IsObject() && table.ContainsKey("official") ? table["official"] : JsonData();
    if (section.IsNull() || !section.IsObject()) return index;
    for (int roleType = 0; roleType < 2; ++roleType) {
        const std::string key = "officials" + std::to_string(roleType);
        if (!section.ContainsKey(key) || !section[key].IsArray()) continue;
        std::vector<RosterOffices::Row>& rows = index.lists[roleType];
        for (const JsonData& office : section[key].Elements()) {
            // An office without a numeric level gets -1, the same answer as an unknown office.
            RosterOffices::Row row{JsonReads::TextForm(office, "key"),
                                   JsonReads::IntIfNumber(office, "feat", 0),
                                   JsonReads::IntIfNumber(office, "level", -1)};
            // The first entry of a key wins, officials0 before officials1.
            index.levels.try_emplace(row.key, row.level);
            // Moved only after the map has copied the key from the row.
            rows.push_back(std::move(row));
        }
    }
    return index;
}

}  // namespace

// The reference points into the kept index, so it must not be held across a change of table.
const std::vector<RosterOffices::Row>& RosterOffices::List(int roleType) {
    static const std::vector<Row> none;  // kept: an empty answer, never written
    const Index& i = Current();
    const auto it = i.lists.find(roleType);
    return it != i.lists.end() ? it->second : none;
}

int RosterOffices::Level(std::string_view officialId) {
    const Index& i = Current();
    const auto it = i.levels.find(officialId);
    return it != i.levels.end() ? it->second : -1;
}

}  // namespace tez
