/*
 * Turns a checked key into a real path inside a folder and reads the bytes behind such a path.
 * PathOf runs the textual check first, then resolves links and compares the result with the
 * folder; ReadWhole takes any path and does no containment check, so keys go through PathOf before
 * it.
 */
#include "platform/assets/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/assets/AssetKey.h"

namespace tez::platform {

namespace fs = std::filesystem;

// The lists are function statics, so the returned references stay valid for callers to keep.
const std::vector<std::string>& AssetFiles::Extensions(AssetType type) {
    static const std::vector<std::string> any;
    static const std::vector<std::string> templ{".prefab"};
    static const std::vector<std::string> picture{".png", ".jpg", ".jpeg"};
    static const std::vector<std::string> material{".mat"};
    // A font list names font files and rich-text font assets alike.
    static const std::vector<std::string> font{".ttf", ".otf", ".asset"};
    static const std::vector<std::string> asset{".asset"};
    static const std::vector<std::string> controller{".controller"};
    static const std::vector<std::string> sound{".mp3", ".ogg", ".wav"};
    switch (type) {
        case AssetType::Template:
            return templ;
        case AssetType::Texture:
        case AssetType::Sprite:
            return picture;
        case AssetType::Material:
            return material;
        case AssetType::Font:
            return font;
        case AssetType::FontAsset:
        case AssetType::SpriteAsset:
        case AssetType::SkeletonData:
            return asset;
        case AssetType::AnimatorController:
            return controller;
        case AssetType::AudioClip:
            return sound;
        case AssetType::Text:
        case AssetType::Scene:
            break;
    }
    return any;
}

std::optional<std::string> AssetFiles::PathOf(const std::string& folder, std::string_view key,
                                              std::string& why) {
    why = AssetKey::Refusal(key);
    // An empty reason means the key passed, so on success the caller finds why empty.
    if (!why.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) {
        why = "the folder " + folder + " cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    // Only the part of the path that exists has its links resolved, so a missing file still yields
    // a path and its absence shows up in ReadWhole.
    const fs::path full = fs::weakly_canonical(base / fs::path(std::string(key)), ec);
    if (ec) {
        why = "the path cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    // A link inside the folder may still point out of it.
    const auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // The comparison goes by path component, not by character: with base /data/a, the path
    // /data/ab/x differs at "a" against "ab" and is refused, though the strings share a prefix.
    if (baseEnd != base.end()) {
        why = "the file lies outside the folder";
        return std::nullopt;
    }
    return full.string();
}

std::optional<std::string> AssetFiles::ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read error midway gives none rather than a truncated string; an empty file gives an empty
    // string.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace tez::platform
