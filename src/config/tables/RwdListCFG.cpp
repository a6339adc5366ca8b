#include "config/tables/RwdListCFG.h"

#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

void RwdListCFG::Init() {
    running = true;
}

// The reward reader stays installed: rewards shown after a logout still resolve.
void RwdListCFG::Dispose() {
    running = false;
}

JsonData RwdListCFG::JsonCfg() {
    return GameCFG::GetConfig(CFG_NAME);
}

JsonData RwdListCFG::GetRwdCfg(std::string_view rwdID) {
    const JsonData table = JsonCfg();
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey(rwdID)) return JsonData(nullptr);
    return table[rwdID];
}

bool RwdListCFG::IsRwdIDLegal(std::string_view rwdID) {
    return !GetRwdCfg(rwdID).IsNull();
}

std::string RwdListCFG::GetPackageName(std::string_view rwdID) {
    const JsonData tag = JsonObjectUtils::GetChild(GetRwdCfg(rwdID), "tag");
    return tag.IsNull() ? std::string() : tag.ToText();
}

std::string RwdListCFG::GetPackageIcon(std::string_view rwdID) {
    const JsonData icon = JsonObjectUtils::GetChild(GetRwdCfg(rwdID), "icon");
    return icon.IsNull() ? std::string() : icon.ToString();
}

void RwdListCFG::ResetForTests() {
    running = false;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"RwdListCFG.ResetForTests", [] { RwdListCFG::ResetForTests(); }};
}  // namespace

}  // namespace tez
