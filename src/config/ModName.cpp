/*
 * Resolves a window name to its template path in two stages. The base path comes from ModPathDict,
 * or from the "prefabInfo" table on first request, and is then remembered. The wide-screen variant
 * is decided afresh on each call and never stored, so the dictionary holds base paths only.
 */
#include "config/ModName.h"

#include <array>
#include <utility>

#include "app/ResManager.h"
#include "config/PrefabInfoCFG.h"
#include "config/internal/AssetCatalogue.h"
#include "config/internal/JsonKinds.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/StpKeys.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {
namespace {

using TezJson::JsonData;

// Every ".prefab" of the path becomes "_h.prefab".
std::string WideVariant(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 1> rule = {
        {{".prefab", "_h.prefab"}}};
    return StringUtils::GetReplacedString(path, &rule);
}

// At a height of 1000 the width must be above 1200; exactly 1200 is not wide.
bool IsWideScreen() {
    return TezSceneBase::screenHeight * 1.2 < TezSceneBase::screenWidth;
}

}  // namespace

std::optional<std::string> ModName::GetModPrefabPath(std::string_view modName) {
    // Empty means first use or just after a reset. The two fixed paths go in before the search, so
    // they win over any path the table has for the same names.
    if (ModPathDict.empty()) {
        ModPathDict.emplace(QDSDKClientEditorLoginMod, "Prefab/Main/Login/QDSDKClientEditorLoginMod.prefab");
        ModPathDict.emplace(CommonWindowMod, "Prefab/Main/MsgBox/CommonWindow.prefab");
    }
    auto it = ModPathDict.find(std::string(modName));
    if (it == ModPathDict.end()) {
        const JsonData table = PrefabInfoCFG::GetTotalPrefabInfoCFG();
        if (!config::internal::IsObject(table)) {
            PrefabInfoCFG::GetPrefabInfoCFG(modName);  // logs the missing table
            return std::nullopt;
        }
        std::optional<std::string> path;
        if (table.ContainsKey(modName)) path = PrefabInfoCFG::GetPrefabPath(modName);
        // A name missing from a loaded table is stored as none, so later calls do not search the
        // table for its path again.
        it = ModPathDict.emplace(std::string(modName), std::move(path)).first;
    }
    const std::optional<std::string>& stored = it->second;
    if (stored && IsWideScreen()) {
        // Fetched again because a remembered name skips the block above.
        const JsonData table = PrefabInfoCFG::GetTotalPrefabInfoCFG();
        // A missing "hb" reads as 0 and keeps the base path.
        if (TezJson::JsonObjectUtils::GetStpInt(table, TezJson::StpKeys::GetKeys(modName, "hb"), 0) == 1) {
            std::string variant = WideVariant(*stored);
            // The catalogue is asked first, and ResExists runs only for a variant listed there. If
            // either says no, the base path is returned below.
            if (config::internal::IsCatalogueKey(variant) &&
                ResManager::ResExists(variant, platform::AssetType::Template))
                return variant;
        }
    }
    return stored;
}

}  // namespace tez
