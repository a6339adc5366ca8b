#include "platform/assets/AssetReaders.h"

#include <cstring>

#include "platform/assets/AssetKey.h"
#include "platform/assets/UITemplate.h"
#include "platform/assets/internal/StrictJson.h"

namespace tez::platform {

using internal::AssetFormatError;
using internal::StrictObject;
using TezJson::JsonData;

namespace {

struct PngSize {
    int width;
    int height;
};

// The size from the PNG signature and the header chunk that must follow it.
PngSize ReadPngSize(const std::string& key, std::string_view bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        throw AssetFormatError(key + ": not a PNG picture");
    auto be32 = [&bytes](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const uint32_t w = be32(16), h = be32(20);
    // PNG caps both at 2^31 - 1; zero is not allowed.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) throw AssetFormatError(key + ": the PNG header has no valid size");
    return {static_cast<int>(w), static_cast<int>(h)};
}

std::shared_ptr<AssetObject> ReadTexture(const std::string& key, std::string_view bytes) {
    const PngSize size = ReadPngSize(key, bytes);
    auto t = std::make_shared<TextureAsset>(key, AssetKey::Stem(key));
    t->width = size.width;
    t->height = size.height;
    t->bytes.assign(bytes.begin(), bytes.end());
    return t;
}

std::shared_ptr<AssetObject> ReadWholeSprite(const std::string& key, std::string_view bytes) {
    const PngSize size = ReadPngSize(key, bytes);
    auto s = std::make_shared<SpriteObject>(key, AssetKey::Stem(key));
    s->textureKey = key;
    s->textureWidth = s->width = size.width;
    s->textureHeight = s->height = size.height;
    return s;
}

std::shared_ptr<AssetObject> ReadMaterial(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"shader", "floats", "textures"});
    auto m = std::make_shared<MaterialAsset>(key, AssetKey::Stem(key));
    m->shader = o.Text("shader", "", true);
    if (o.Has("floats")) {
        StrictObject floats(o.Member("floats"), key + ": floats");
        for (const auto& member : floats.Value().Members())
            m->floats[member.key.str()] = floats.Float(member.key.View(), 0);
    }
    if (o.Has("textures")) {
        StrictObject textures(o.Member("textures"), key + ": textures");
        for (const auto& member : textures.Value().Members())
            m->textures[member.key.str()] = textures.Text(member.key.View(), "");
    }
    return m;
}

std::shared_ptr<AssetObject> ReadSpriteSheet(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"texture", "sprites", "unicodes"});
    auto s = std::make_shared<SpriteSheetAsset>(key, AssetKey::Stem(key));
    s->texture = o.Text("texture", "", true);
    s->sprites = o.Texts("sprites");
    if (o.Has("unicodes")) {
        const JsonData list = o.Member("unicodes");
        if (list.IsNull() || !list.IsArray()) throw AssetFormatError(key + ": unicodes is not an array of code points");
        for (const JsonData& cp : list.Elements()) {
            if (cp.IsNull() || !cp.IsInt() || cp.GetInt() < 0 || cp.GetInt() > 0x10FFFF)
                throw AssetFormatError(key + ": unicodes holds a value that is not a code point");
            s->unicodes.push_back(static_cast<char32_t>(cp.GetInt()));
        }
        if (s->unicodes.size() > s->sprites.size())
            throw AssetFormatError(key + ": unicodes has more entries than sprites");
    }
    return s;
}

std::shared_ptr<AssetObject> ReadSkeleton(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"width", "height", "x", "y", "animations"});
    auto s = std::make_shared<SkeletonDataAsset>(key, AssetKey::Stem(key));
    s->width = o.Float("width", 0, true);
    s->height = o.Float("height", 0, true);
    s->x = o.Float("x", 0);
    s->y = o.Float("y", 0);
    s->animations = o.Texts("animations");
    return s;
}

std::shared_ptr<AssetObject> ReadFont(AssetType type, const std::string& key, std::string_view bytes) {
    if (bytes.empty()) throw AssetFormatError(key + ": the font file is empty");
    auto f = std::make_shared<FontData>(type, key, AssetKey::Stem(key));
    f->bytes.assign(bytes.begin(), bytes.end());
    f->material = f->Name() + " Material";
    return f;
}

// The atlas: {"width": W, "height": H, "sprites": {"name": [x, y, w, h], ...}}.
struct Atlas {
    StrictObject root;
    int width;
    int height;
    StrictObject sprites;
};

Atlas ReadAtlas(const std::string& where, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, where), where);
    o.OnlyKeys({"width", "height", "sprites"});
    const int w = o.Int("width", 0, true), h = o.Int("height", 0, true);
    StrictObject sprites(o.Member("sprites", true), where + ": sprites");
    return Atlas{o, w, h, sprites};
}

}  // namespace

std::shared_ptr<AssetObject> AssetReaders::Read(AssetType type, const std::string& key, std::string_view bytes) {
    switch (type) {
        case AssetType::Template: return TemplateAsset::Parse(key, bytes);
        case AssetType::Texture: return ReadTexture(key, bytes);
        case AssetType::Sprite: return ReadWholeSprite(key, bytes);
        case AssetType::Material: return ReadMaterial(key, bytes);
        case AssetType::Text: return std::make_shared<TextAsset>(key, AssetKey::Stem(key), std::string(bytes));
        case AssetType::Font:
        case AssetType::FontAsset: return ReadFont(type, key, bytes);
        case AssetType::SpriteAsset: return ReadSpriteSheet(key, bytes);
        case AssetType::SkeletonData: return ReadSkeleton(key, bytes);
        case AssetType::Scene: break;
    }
    throw AssetFormatError(key + ": a " + AssetTypeName(type) + " is not read from a file");
}

std::shared_ptr<SpriteObject> AssetReaders::ReadAtlasSprite(const std::string& key, const std::string& atlasKey,
                                                            std::string_view spriteName, std::string_view bytes) {
    const Atlas atlas = ReadAtlas(atlasKey, bytes);
    if (!atlas.sprites.Has(spriteName))
        throw AssetFormatError(atlasKey + ": the atlas has no sprite \"" + std::string(spriteName) + "\"");
    const JsonData r = atlas.sprites.Member(spriteName);
    auto isInt = [](const JsonData& v) { return !v.IsNull() && v.IsInt(); };
    if (r.IsNull() || !r.IsArray() || r.Count() != 4 || !isInt(r[0]) || !isInt(r[1]) || !isInt(r[2]) || !isInt(r[3]))
        atlas.sprites.Fail(spriteName, "an array of four integers (x, y, width, height)", r);
    auto s = std::make_shared<SpriteObject>(key, std::string(spriteName));
    s->textureKey = atlasKey;
    s->textureWidth = atlas.width;
    s->textureHeight = atlas.height;
    s->x = r[0].GetInt();
    s->y = r[1].GetInt();
    s->width = r[2].GetInt();
    s->height = r[3].GetInt();
    return s;
}

bool AssetReaders::AtlasHasSprite(std::string_view bytes, std::string_view spriteName) {
    try {
        return ReadAtlas("atlas", bytes).sprites.Has(spriteName);
    } catch (const FormatException&) {
        return false;
    }
}

}  // namespace tez::platform
