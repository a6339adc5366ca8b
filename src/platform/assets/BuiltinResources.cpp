/*
 * Loads resources from one root folder and keeps those that read in a map under their type and
 * path. Load answers from that map first; otherwise it makes a file name from path and type, reads
 * the bytes and hands them to AssetReaders, and its refusals go through Refuse, which logs the
 * reason and gives null. The folder and the map live in one State, so a reset clears both.
 */
#include "platform/assets/BuiltinResources.h"

#include <exception>
#include <map>
#include <optional>
#include <utility>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/AssetKey.h"
#include "platform/assets/AssetReaders.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"

namespace tez::platform {

namespace {

struct State {
    std::optional<std::string> root;
    // The type is part of the key because one path can name files of several types. Failures are
    // not entered, so the next Load tries the file and logs again.
    std::map<std::pair<AssetType, std::string>, std::shared_ptr<AssetObject>> loaded;
};

State& S() {
    static ProgramState<State> state{"BuiltinResources.state"};
    return state;
}

std::shared_ptr<AssetObject> Refuse(std::string_view path, AssetType type, const std::string& why) {
    EngineLog::LogError("The built-in resource \"" + std::string(path) + "\" (" + AssetTypeName(type) +
                        ") cannot be loaded: " + why);
    return nullptr;
}

}  // namespace

void BuiltinResources::SetRoot(std::string folder) {
    // Objects already loaded stay in the map and still answer for their paths after the folder
    // changes.
    S().root = std::move(folder);
}

const std::string& BuiltinResources::Root() {
    State& s = S();
    if (!s.root) s.root = AppPaths::StreamingAssetsPath() + "/builtin";
    return *s.root;
}

std::shared_ptr<AssetObject> BuiltinResources::Load(std::string_view path, AssetType type) {
    State& s = S();
    const auto id = std::make_pair(type, std::string(path));
    if (const auto it = s.loaded.find(id); it != s.loaded.end()) return it->second;
    if (type == AssetType::Scene) return Refuse(path, type, "scenes are no built-in resources");
    // Checked before the extension is added: "" would otherwise name the file ".txt".
    std::string why = AssetKey::Refusal(path);
    if (!why.empty()) return Refuse(path, type, "the path is refused: " + why);
    const auto& extensions = AssetFiles::Extensions(type);
    // Only the type's first extension is tried: "video" as a Text becomes "video.txt".
    const std::string file = std::string(path) + (extensions.empty() ? ".txt" : extensions.front());
    const std::optional<std::string> full = AssetFiles::PathOf(Root(), file, why);
    if (!full) return Refuse(path, type, "the path is refused: " + why);
    const std::optional<std::string> bytes = AssetFiles::ReadWhole(*full);
    if (!bytes) return Refuse(path, type, "no readable file at " + *full);
    try {
        auto asset = AssetReaders::Read(type, std::string(path), *bytes);
        s.loaded.emplace(id, asset);
        return asset;
    } catch (const std::exception& e) {
        return Refuse(path, type, e.what());
    }
}

void BuiltinResources::ResetForTests() {
    S() = State{};
}

}  // namespace tez::platform
