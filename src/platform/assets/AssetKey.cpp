/*
 * Checks and takes apart keys purely as text, without touching the file system. Refusal scans the
 * characters first and then the segments between slashes, returning the first reason it meets;
 * Stem and Extension cut the last segment at the same dot, so they agree on where a name ends.
 */
#include "platform/assets/AssetKey.h"

#include <cctype>

#include "platform/graphics/SpriteAtlas.h"

namespace tez::platform {

std::string AssetKey::Refusal(std::string_view key) {
    if (key.empty()) return "the key is empty";
    if (key.front() == '/') return "an absolute path leaves the folder";
    for (char c : key) {
        if (c == '\\') return "a backslash is no separator here";
        if (c == ':') return "a drive or scheme colon leaves the folder";
        // Without the cast, bytes of UTF-8 names would be negative where char is signed and count
        // as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return "a control character";
    }
    size_t start = 0;
    while (true) {
        const size_t end = key.find('/', start);
        const std::string_view segment =
            key.substr(start, end == std::string_view::npos ? key.npos : end - start);
        // Also catches a trailing slash: for "a/" the second pass starts at 2, the key's end, and
        // the segment is empty.
        if (segment.empty()) return "an empty segment";
        if (segment == "..") return "a \"..\" segment leaves the folder";
        if (segment == ".") return "a \".\" segment";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {};
}

// One reading of the address for the catalogue and the atlases.
bool AssetKey::SplitSprite(std::string_view key, std::string_view& atlas, std::string_view& sprite) {
    return SpriteAtlas::SplitAddress(key, &atlas, &sprite);
}

std::string AssetKey::Stem(std::string_view key) {
    const size_t slash = key.rfind('/');
    std::string_view last = slash == std::string_view::npos ? key : key.substr(slash + 1);
    const size_t dot = last.rfind('.');
    // A leading dot belongs to the name, so ".hidden" stays whole, while "a.tar.gz" gives "a.tar".
    if (dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);
    return std::string(last);
}

std::string AssetKey::Extension(std::string_view key) {
    const size_t slash = key.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? key : key.substr(slash + 1);
    const size_t dot = last.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string ext(last.substr(dot));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace tez::platform
