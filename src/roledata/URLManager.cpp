/*
 * Builds asset keys by putting ids into fixed patterns, then passes each finished key through one
 * check. The check looks at the whole key and at each id separately, and on refusal logs a warning
 * and returns the fallback for the kind of asset. Callers thus get a string in either case and
 * must expect an empty one for bodies, atlases and map templates.
 */
#include "roledata/URLManager.h"

#include "core/Logger.h"
#include "core/TextFormat.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/AssetKey.h"

namespace tez {

namespace {

// Chooses the fallback for a refused key: an image file, a sprite inside an atlas, or the empty
// string.
enum class KeyKind { Picture, Sprite, Other };

// An id fills one segment (or one sprite name) of a key; anything that could reach another
// folder or another sprite is refused.
bool SafeId(std::string_view id) {
    // The dot names are refused only as the whole id, so "a..b" passes this test. NUL needs its
    // own search, because the character list is a C string and would end at an embedded NUL.
    return id.find_first_of("/\\[]:") == std::string_view::npos && id != "." && id != ".." &&
           id.find('\0') == std::string_view::npos;
}

// The ids must be passed beside the key, since after formatting a separator from an id looks like
// one from the pattern: "a/b" in a prop icon gives "Image/PropIcon/a/b.png", whose extra folder
// only the id check can tell apart.
std::string Checked(std::string key, KeyKind kind, std::initializer_list<std::string_view> ids) {
    bool safe = platform::AssetKey::Refusal(key).empty();
    for (std::string_view id : ids) safe = safe && SafeId(id);
    if (safe) return key;
    Logger::Warning("URLManager: refused the asset key \"{0}\" built from an id", key);
    switch (kind) {
        case KeyKind::Picture:
            return std::string(URLManager::SinglePngEmptyImage);
        case KeyKind::Sprite:
            return std::string(URLManager::CommonEmptyImage);
        case KeyKind::Other:
            break;
    }
    return {};
}

}  // namespace

std::string URLManager::GetPlayerIconURL(std::string_view iconID) {
    return Checked(TextFormat::Format("Image/PlayerIcon/{0}.png", iconID), KeyKind::Picture, {iconID});
}

std::string URLManager::GetGenIconURL(std::string_view iconID) {
    return Checked(TextFormat::Format("Image/GenIcon/{0}.png", iconID), KeyKind::Picture, {iconID});
}

std::string URLManager::GetGenIconMiniURL(std::string_view iconID) {
    return Checked(TextFormat::Format("Image/GenIconMini/{0}.png", iconID), KeyKind::Picture, {iconID});
}

std::string URLManager::GetGenBodySpineURL(std::string_view id) {
    return Checked(TextFormat::Format("Spine/GenBody/{0}", id), KeyKind::Other, {id});
}

std::string URLManager::GetPlayerBodySpineURL(std::string_view id) {
    return Checked(TextFormat::Format("Spine/PlayerBody/{0}", id), KeyKind::Other, {id});
}

std::string URLManager::GetSpineAtlasURL(std::string_view dirName, std::string_view id) {
    // The placeholders are numbered out of argument order: {1} is the folder and {0} the id, used
    // twice, so "GenBody" and "g1" give "Spine/GenBody/g1/g1.atlas.txt". Both come from the
    // caller, so both are checked.
    return Checked(TextFormat::Format("Spine/{1}/{0}/{0}.atlas.txt", id, dirName), KeyKind::Other,
                   {id, dirName});
}

std::string URLManager::GetPropIconURL(std::string_view id, int style) {
    if (style == 1)
        return Checked(TextFormat::Format("Image/UI/Public/Common0[{0}]", id), KeyKind::Sprite, {id});
    return Checked("Image/PropIcon/" + std::string(id) + ".png", KeyKind::Picture, {id});
}

std::string URLManager::GetMoneyFoodIconURL(std::string_view id, int style) {
    // Shares the prop icon rules, including the choice by style and the fallback that goes with
    // it.
    return GetPropIconURL(id, style);
}

std::string URLManager::GetPackageIconURL(std::string_view packageIconID) {
    return GetPropIconURL(packageIconID, 0);
}

std::string URLManager::GetGenBackIMGAtlasPath(std::string_view keyID) {
    return Checked(TextFormat::Format("Image/UI/Other/GenBack[{0}]", keyID), KeyKind::Sprite, {keyID});
}

std::string URLManager::GetGenBuffStateImageAtlasKey(std::string_view buffID) {
    return Checked(TextFormat::Format("Image/UI/Other/WarChessBattle[bi_{0}]", buffID), KeyKind::Sprite,
                   {buffID});
}

std::string URLManager::GetMapTemplateURL(std::string_view mapID) {
    // Takes the first extension listed for templates, so the order of that list decides the key;
    // front() needs the list to be non-empty.
    const std::string& ext = platform::AssetFiles::Extensions(platform::AssetType::Template).front();
    return Checked("RootMap/" + std::string(mapID) + "Map" + ext, KeyKind::Other, {mapID});
}

}  // namespace tez
