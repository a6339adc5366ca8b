/*
 * Turns a screen size into a density by trying its two key spellings in a config table.
 */
#include "config/EditClientDpiCFG.h"

#include <string>

#include "config/GameCFG.h"
#include "config/internal/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

double EditClientDpiCFG::GetEditDpi(int w, int h) {
    static const std::string name(EDIT_CLIENT_DPI);
    const TezJson::JsonData table = GameCFG::GetConfig(name);
    for (const std::string& key : {"s_" + std::to_string(w) + "_" + std::to_string(h),
                                   "s_" + std::to_string(h) + "_" + std::to_string(w)}) {
        const TezJson::JsonData entry = config::internal::Member(table, key);
        // The first entry found ends the search, even if its value is 0; the swapped key is tried
        // only when the first has no entry.
        if (!entry.IsNull()) return TezJson::JsonObjectUtils::GetDouble(entry, "editDpi", 0);
    }
    return 0;
}

}  // namespace tez
