/*
 * Settles each of the two folders on its first read and keeps the answer, so a later change to the
 * environment has no effect, while a setter replaces it at any time. The getters return references
 * to the kept strings, so a later set changes what a caller sees through one.
 */
#include "platform/io/AppPaths.h"

#include <cstdlib>
#include <optional>

#include "core/state/ProgramState.h"

namespace tez::platform {

namespace {
std::optional<std::string>& DataPath() {
    static ProgramState<std::optional<std::string>> path{"AppPaths.dataPath"};
    return path;
}
std::optional<std::string>& AssetPath() {
    static ProgramState<std::optional<std::string>> path{"AppPaths.assetPath"};
    return path;
}
// Keeps a lone "/" so that the root folder does not become an empty path: "/data//" gives "/data".
std::string WithoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}
// An unset variable and an empty one both give "", so callers fall through to their next choice.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string AppPaths::DefaultPersistentDataPath() {
    if (auto v = Env("TEZ_DATA_DIR"); !v.empty()) return WithoutTrailingSlash(v);
    if (auto v = Env("XDG_DATA_HOME"); !v.empty()) return WithoutTrailingSlash(v) + "/tez-client";
    if (auto v = Env("HOME"); !v.empty()) return WithoutTrailingSlash(v) + "/.local/share/tez-client";
    // Relative, so it depends on the working directory.
    return "tez-data";
}

const std::string& AppPaths::PersistentDataPath() {
    auto& p = DataPath();
    if (!p) p = DefaultPersistentDataPath();
    return *p;
}

void AppPaths::SetPersistentDataPath(std::string path) {
    DataPath() = WithoutTrailingSlash(std::move(path));
}

const std::string& AppPaths::StreamingAssetsPath() {
    auto& p = AssetPath();
    if (!p) {
        auto v = Env("TEZ_ASSET_DIR");
        p = v.empty() ? std::string("assets") : WithoutTrailingSlash(v);
    }
    return *p;
}

void AppPaths::SetStreamingAssetsPath(std::string path) {
    AssetPath() = WithoutTrailingSlash(std::move(path));
}

}  // namespace tez::platform
