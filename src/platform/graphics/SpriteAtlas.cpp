/*
 * Turns an atlas description into named sprites and splits sprite addresses. Parse cuts the text
 * into lines and hands them to a Parser, which collects the description and stops at the first
 * error. Create then makes one Sprite per entry on the given texture; only there are rectangles
 * checked against the texture's size. The result keeps the sprites in order, with a map from name
 * to position for GetSprite.
 */
#include "platform/graphics/SpriteAtlas.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tez::platform {

namespace {

// The tokens are views into `line` and are valid only as long as its text is. Runs of blanks and
// blanks at either end yield no empty token.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > at) tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// The whole token must be used up: "12px" stops at the "p" and is refused. from_chars also reads
// "inf" and "nan", which the last test keeps out.
bool Number(std::string_view token, float& value) {
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Reads `count` numbers from tokens[at...]; false when there are fewer or one is not a number.
bool Numbers(const std::vector<std::string_view>& tokens, std::size_t at, std::size_t count, float* out) {
    // Checked first, so the loop cannot index past the last token.
    if (at + count > tokens.size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Number(tokens[at + i], out[i])) return false;
    }
    return true;
}

// State carried from line to line of one description. The first failure fills `error` and ends the
// parse.
struct Parser {
    AtlasDescription description;
    bool pixelsPerUnitSeen = false;
    std::string error;

    // Returns false so that a caller can record the error and leave in one statement.
    bool Fail(int line, std::string what) {
        error = "line " + std::to_string(line) + ": " + std::move(what);
        return false;
    }

    bool Sprite(int line, const std::vector<std::string_view>& t) {
        // Six tokens are the word "sprite", the name and the four numbers of the rectangle.
        if (t.size() < 6) return Fail(line, "a sprite needs a name, x, y, width and height");
        AtlasSpriteEntry entry;
        entry.name = std::string(t[1]);
        // SplitAddress refuses a sprite name with a bracket, so such a sprite could not be
        // addressed.
        if (entry.name.find_first_of("[]") != std::string::npos) {
            return Fail(line, "the sprite name \"" + entry.name + "\" holds a bracket");
        }
        for (const AtlasSpriteEntry& other : description.sprites) {
            if (other.name == entry.name)
                return Fail(line, "the sprite \"" + entry.name + "\" is listed twice");
        }
        float r[4];
        if (!Numbers(t, 2, 4, r))
            return Fail(line, "the rectangle of \"" + entry.name + "\" is not four numbers");
        entry.rect = {r[0], r[1], r[2], r[3]};
        if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) {
            return Fail(line, "the rectangle of \"" + entry.name + "\" is empty or starts below 0");
        }
        // `at` moves past each option and its numbers. With "pivot 0 1 border 1 1 1 1" after the
        // rectangle it goes from 6 to 9 to 14, the token count. An option given again replaces the
        // earlier one.
        for (std::size_t at = 6; at < t.size();) {
            if (t[at] == "pivot") {
                float p[2];
                if (!Numbers(t, at + 1, 2, p)) return Fail(line, "pivot needs two numbers");
                entry.pivot = {p[0], p[1]};
                at += 3;
            } else if (t[at] == "border") {
                float b[4];
                if (!Numbers(t, at + 1, 4, b)) return Fail(line, "border needs four numbers");
                entry.border = {b[0], b[1], b[2], b[3]};
                at += 5;
            } else {
                return Fail(line, "unknown word \"" + std::string(t[at]) + "\" after the rectangle");
            }
        }
        description.sprites.push_back(std::move(entry));
        return true;
    }

    bool Line(int line, std::string_view text) {
        const std::vector<std::string_view> t = Tokens(text);
        // The empty test must come first, as t[0] does not exist on a blank line. A "#" after
        // leading blanks starts a comment too.
        if (t.empty() || t[0].front() == '#') return true;
        if (t[0] == "texture") {
            if (!description.texture.empty()) return Fail(line, "the texture is named twice");
            if (t.size() != 2) return Fail(line, "texture needs one file name");
            description.texture = std::string(t[1]);
            return true;
        }
        if (t[0] == "pixelsPerUnit") {
            // Needs a flag of its own, since the value starts at 100 and cannot show whether a
            // line has set it. The texture name can, as it starts empty and a token is never
            // empty.
            if (pixelsPerUnitSeen) return Fail(line, "pixelsPerUnit is given twice");
            if (t.size() != 2 || !Number(t[1], description.pixelsPerUnit) || description.pixelsPerUnit <= 0) {
                return Fail(line, "pixelsPerUnit needs one number above 0");
            }
            pixelsPerUnitSeen = true;
            return true;
        }
        if (t[0] == "sprite") return Sprite(line, t);
        return Fail(line, "unknown statement \"" + std::string(t[0]) + "\"");
    }
};

}  // namespace

std::optional<AtlasDescription> SpriteAtlas::Parse(std::string_view text, std::string* error) {
    // Skips a UTF-8 byte order mark, which would otherwise stick to the first word and make it
    // unknown.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Parser parser;
    int line = 0;
    bool sound = true;
    while (sound && !text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        // On a last line without a newline `end` is npos, and substr takes all that remains.
        std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Accepts files with CRLF line ends; the "\r" would otherwise become part of the last
        // token.
        if (current.ends_with('\r')) current.remove_suffix(1);
        sound = parser.Line(line, current);
    }
    // Can only be known after the last line, so the error carries that line's number.
    if (sound && parser.description.texture.empty()) sound = parser.Fail(line, "no texture is named");
    if (!sound) {
        if (error != nullptr) *error = parser.error;
        return std::nullopt;
    }
    // The explicit move is needed because a returned member, unlike a local variable, is not moved
    // by itself.
    return std::move(parser.description);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(std::string name, const AtlasDescription& description,
                                                 std::shared_ptr<Texture2D> texture, std::string* error) {
    if (texture == nullptr) {
        if (error != nullptr) *error = "the atlas \"" + name + "\" has no texture";
        return nullptr;
    }
    std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    // `name` is empty from here on, so the message below reads atlas->name_.
    atlas->name_ = std::move(name);
    atlas->texture_ = texture;
    for (const AtlasSpriteEntry& entry : description.sprites) {
        try {
            auto sprite =
                Sprite::Create(texture, entry.rect, entry.pivot, description.pixelsPerUnit, entry.border);
            sprite->SetName(entry.name);
            // Must come before the push_back: the current size is the position the sprite is about
            // to take, 0 for the first.
            atlas->byName_.emplace(entry.name, atlas->sprites_.size());
            atlas->sprites_.push_back(std::move(sprite));
        } catch (const std::invalid_argument& e) {
            if (error != nullptr)
                *error = "the sprite \"" + entry.name + "\" of \"" + atlas->name_ + "\": " + e.what();
            // Drops the atlas with the sprites made so far; a caller gets a complete atlas or
            // none.
            return nullptr;
        }
    }
    return atlas;
}

bool SpriteAtlas::SplitAddress(std::string_view address, std::string_view* atlasKey,
                               std::string_view* spriteName) {
    const std::size_t open = address.find('[');
    if (open == std::string_view::npos || open == 0 || !address.ends_with(']')) return false;
    // The 2 stands for the two brackets: in "Common[bar]" `open` is 6 and the size 11, which
    // leaves 3 characters, "bar".
    const std::string_view sprite = address.substr(open + 1, address.size() - open - 2);
    if (sprite.empty() || sprite.find_first_of("[]") != std::string_view::npos) return false;
    // Either output may be null, and both stay untouched when the address is refused. They are
    // views into `address`.
    if (atlasKey != nullptr) *atlasKey = address.substr(0, open);
    if (spriteName != nullptr) *spriteName = sprite;
    return true;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // The map's std::less<> lets it search by string_view without building a std::string.
    auto at = byName_.find(spriteName);
    return at == byName_.end() ? nullptr : sprites_[at->second];
}

}  // namespace tez::platform
