/*
 * Builds a template path in stages: the whole table, the entry for an id, then folder, id and
 * suffix joined. An unusable table, an entry without a text "dir" and a refused path are logged,
 * while an id absent from a loaded table gives none silently.
 */
#include "config/PrefabInfoCFG.h"

#include "config/GameCFG.h"
#include "config/internal/AssetCatalogue.h"
#include "config/internal/JsonKinds.h"
#include "core/Logger.h"

namespace tez {

using TezJson::JsonData;

JsonData PrefabInfoCFG::GetTotalPrefabInfoCFG() {
    static const std::string name(PREFAB_INFO);
    return GameCFG::GetConfig(name);
}

JsonData PrefabInfoCFG::GetPrefabInfoCFG(std::string_view prefabId) {
    const JsonData table = GetTotalPrefabInfoCFG();
    if (!config::internal::IsObject(table)) {
        Logger::Error("总表数据为空 ==== ");
        return JsonData(nullptr);
    }
    return config::internal::Member(table, prefabId);
}

std::optional<std::string> PrefabInfoCFG::GetPrefabPath(std::string_view prefabId) {
    const JsonData entry = GetPrefabInfoCFG(prefabId);
    if (entry.IsNull()) return std::nullopt;
    const JsonData dir = config::internal::Member(entry, "dir");
    if (!config::internal::IsKind(dir, TezJson::JsonType::String)) {
        Logger::Error("prefabInfo: {0} has no text \"dir\"", prefabId);
        return std::nullopt;
    }
    std::string path = dir.GetString().str();
    path += prefabId;
    path += ".prefab";
    // The check runs on the joined path, not on "dir" alone, so a prefabId that brings in a ".."
    // segment is refused too.
    if (!config::internal::IsCatalogueKey(path)) {
        Logger::Error("prefabInfo: template path refused, not a key of the asset catalogue: {0}", path);
        return std::nullopt;
    }
    return path;
}

}  // namespace tez
