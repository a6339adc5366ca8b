/*
 * Reads sections of the server group table by key path, giving a fallback where a node is absent.
 * The display number of a server is looked up in the same way, with its id as the fallback.
 */
#include "config/tables/ServerGroupCFG.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"

namespace tez {

using TezJson::JsonData;
using TezJson::StpKeys;

JsonData ServerGroupCFG::basicCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::serverGroup);
}

JsonData ServerGroupCFG::sourceServer() {
    return CFGUtils::GetStpChild(ExcelCfgInfo::serverGroup, "sourceServer");
}

JsonData ServerGroupCFG::GetCfgJson(std::string_view tbName, std::string_view key,
                                    const JsonData& defaultValue) {
    const JsonData node = CFGUtils::GetStpChild(ExcelCfgInfo::serverGroup, StpKeys::GetKeys(tbName, key));
    return node.IsNull() ? defaultValue : node;
}

// Leaves the node fallback at null, so an absent key can be told from a stored 0 before
// converting.
int32_t ServerGroupCFG::GetCfgJsonInt(std::string_view tbName, std::string_view key, int32_t defaultValue) {
    const JsonData node = GetCfgJson(tbName, key);
    return node.IsNull() ? defaultValue : node.ToInt();
}

// A server 1005 with show_id 12 gives "12"; without a show_id it gives "1005".
std::string ServerGroupCFG::GetShowServerIndex(int64_t serverId) {
    const std::string id = std::to_string(serverId);
    // show_id is a number in the table: its decimal text, not the strict text conversion.
    const JsonData showId =
        CFGUtils::GetStpChild(ExcelCfgInfo::serverGroup, StpKeys::GetKeys("srvs", id, "show_id"));
    return showId.IsNull() ? id : showId.ToString();
}

}  // namespace tez
