/*
 * Turns the bytes of one file into the asset object of the requested type. AssetReaders::Read
 * picks a reader by type: the JSON readers wrap the parsed text in a StrictObject, name the
 * members they take and check the values they pull out, while pictures go through DecodePicture
 * and atlas descriptions through SpriteAtlas::Parse. An atlas sprite needs a second file, its
 * texture, which ReadAtlasSprite asks the caller for through a callback. The readers build into a
 * local object and return it last, so a throw drops whatever was filled in. No state is kept
 * between calls.
 */
#include "platform/assets/AssetReaders.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/assets/AssetKey.h"
#include "platform/assets/UITemplate.h"
#include "platform/assets/internal/StrictJson.h"
#include "platform/graphics/SpriteAtlas.h"

namespace tez::platform {

using internal::AssetFormatError;
using internal::StrictObject;
using TezJson::JsonData;

namespace {

// A readable texture of the picture, or AssetFormatError.
std::shared_ptr<Texture2D> DecodePicture(const std::string& key, std::string_view bytes) {
    // The picture is loaded into an existing texture, whose size is not known yet, so it starts at
    // 1 by 1.
    auto texture = Texture2D::Create(1, 1);
    // The key in the message is the picture's own; when ReadAtlasSprite calls, that is the
    // texture's key and not the atlas's.
    if (!texture->LoadImage(bytes)) throw AssetFormatError(key + ": not a whole PNG or JPG picture");
    texture->SetName(AssetKey::Stem(key));
    return texture;
}

std::shared_ptr<AssetObject> ReadTexture(const std::string& key, std::string_view bytes) {
    return std::make_shared<TextureAsset>(key, AssetKey::Stem(key), DecodePicture(key, bytes));
}

std::shared_ptr<AssetObject> ReadWholeSprite(const std::string& key, std::string_view bytes) {
    auto sprite = Sprite::Whole(DecodePicture(key, bytes));
    sprite->SetName(AssetKey::Stem(key));
    auto s = std::make_shared<SpriteObject>(key, AssetKey::Stem(key), std::move(sprite));
    // The picture file is itself the sprite's texture, so both keys are the same. ReadAtlasSprite
    // stores the atlas's key here instead.
    s->textureKey = key;
    return s;
}

// Each value must suit the type the shader declares for its property.
std::shared_ptr<AssetObject> ReadMaterial(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"shader", "floats", "textures"});
    const std::string shaderName = o.Text("shader", "", true);
    const auto shader = Shader::Find(shaderName);
    // Shaders are looked up by name among those registered so far, so a material read before its
    // shader is registered fails here.
    if (shader == nullptr)
        throw AssetFormatError(key + ": no shader is registered as \"" + shaderName + "\"");
    auto m = std::make_shared<MaterialAsset>(key, AssetKey::Stem(key), std::make_shared<Material>(shader));
    m->material->SetName(AssetKey::Stem(key));
    // Returns the declared type so that the floats loop can choose between its two setters. An
    // unknown property and one of an unsuitable type give the same message: a Texture property
    // listed under "floats" is also reported as no such property.
    auto declared = [&](std::string_view property, std::initializer_list<ShaderPropertyType> types) {
        const ShaderProperty* p = shader->FindProperty(property);
        if (p == nullptr || std::find(types.begin(), types.end(), p->type) == types.end())
            throw AssetFormatError(key + ": the shader " + shaderName + " has no such property \"" +
                                   std::string(property) + "\"");
        return p->type;
    };
    if (o.Has("floats")) {
        StrictObject floats(o.Member("floats"), key + ": floats");
        for (const auto& member : floats.Value().Members()) {
            const float value = floats.Float(member.key.View(), 0);
            if (declared(member.key.View(), {ShaderPropertyType::Float, ShaderPropertyType::Int}) ==
                ShaderPropertyType::Int) {
                // The number was read as a float, and the cast drops its fraction: 2.7 is set as 2
                // and -2.7 as -2.
                m->material->SetInt(member.key.View(), static_cast<int32_t>(value));
            } else {
                m->material->SetFloat(member.key.View(), value);
            }
        }
    }
    if (o.Has("textures")) {
        StrictObject textures(o.Member("textures"), key + ": textures");
        for (const auto& member : textures.Value().Members()) {
            // Called for its check alone; the returned type can only be Texture.
            declared(member.key.View(), {ShaderPropertyType::Texture});
            // Only the text naming the texture is recorded, beside the material. No texture is
            // read here and none is set on m->material.
            m->textures[member.key.str()] = textures.Text(member.key.View(), "");
        }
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
        if (list.IsNull() || !list.IsArray())
            throw AssetFormatError(key + ": unicodes is not an array of code points");
        for (const JsonData& cp : list.Elements()) {
            // IsInt comes first, so GetInt is asked only of an int. The upper bound is the last
            // Unicode code point: 1114111 passes and 1114112 throws.
            if (cp.IsNull() || !cp.IsInt() || cp.GetInt() < 0 || cp.GetInt() > 0x10FFFF)
                throw AssetFormatError(key + ": unicodes holds a value that is not a code point");
            s->unicodes.push_back(static_cast<char32_t>(cp.GetInt()));
        }
        // The list may be shorter than sprites but not longer: three sprites with two code points
        // read, three sprites with four throw.
        if (s->unicodes.size() > s->sprites.size())
            throw AssetFormatError(key + ": unicodes has more entries than sprites");
    }
    return s;
}

std::shared_ptr<AssetObject> ReadSkeleton(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"width", "height", "x", "y", "animations", "durations"});
    auto s = std::make_shared<SkeletonDataAsset>(key, AssetKey::Stem(key));
    s->width = o.Float("width", 0, true);
    s->height = o.Float("height", 0, true);
    s->x = o.Float("x", 0);
    s->y = o.Float("y", 0);
    s->animations = o.Texts("animations");
    s->durations = o.Numbers("durations");
    // Leaving durations out is allowed whatever the number of animations. Once the member is there
    // the counts must agree, so an empty array beside two animations throws too.
    if (o.Has("durations") && s->durations.size() != s->animations.size())
        throw AssetFormatError(key + ": durations: one for each animation expected");
    return s;
}

// A sound file is its description, {"length": seconds}: nothing is decoded or sounded.
std::shared_ptr<AssetObject> ReadAudioClip(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"length"});
    auto clip = std::make_shared<AudioClip>();
    clip->name = AssetKey::Stem(key);
    clip->length = o.Float("length", 0, true);
    // make_shared takes its arguments by reference, so clip still holds its object while
    // clip->name is evaluated; the pointer is moved only in the constructor.
    return std::make_shared<AudioClipAsset>(key, clip->name, std::move(clip));
}

// The `where` text grows with the nesting, so that a bad curve is reported with the file's key,
// the index of the state and the word "curves".
AnimatorState ReadAnimatorState(const JsonData& v, const std::string& where) {
    StrictObject o(v, where);
    o.OnlyKeys({"name", "length", "loop", "curves"});
    AnimatorState state{o.Text("name", "", true), o.Float("length", 0, true), o.Flag("loop", false), {}};
    // A state without curves is complete at this point and keeps its empty list.
    if (!o.Has("curves")) return state;
    StrictObject curves(o.Member("curves"), where + ": curves");
    for (const auto& member : curves.Value().Members()) {
        // "property", or "path/of/names:property" for an object below the animator's.
        const std::string_view name = member.key.View();
        // The last colon splits the name, so a path may hold colons itself: "a:b/c:p" gives the
        // path "a:b/c" and the property name "p". Without a colon the whole name is the property
        // and the path stays empty.
        const size_t colon = name.rfind(':');
        const std::string_view propertyName = colon == std::string_view::npos ? name : name.substr(colon + 1);
        const auto property = AnimatedPropertyFromName(propertyName);
        if (!property)
            throw AssetFormatError(curves.Where() + ": no animated property \"" + member.key.str() + "\"");
        // The name is only a view into the parsed JSON, so the path is copied into a string that
        // the curve owns.
        AnimationCurve curve{
            *property, {}, colon == std::string_view::npos ? "" : std::string(name.substr(0, colon))};
        for (const Vector2 key : curves.Pairs(member.key.View())) {
            // Each key is compared with the one before it, and equal times pass: times 0, 1, 1 are
            // accepted, while 0, 1, 0.5 throws at the third key. The first key has nothing to be
            // compared with.
            if (!curve.keys.empty() && key.x < curve.keys.back().time)
                throw AssetFormatError(curves.Where() + ": " + member.key.str() + ": keys out of time order");
            curve.keys.push_back({key.x, key.y});
        }
        state.curves.push_back(std::move(curve));
    }
    return state;
}

std::shared_ptr<AssetObject> ReadAnimatorController(const std::string& key, std::string_view bytes) {
    StrictObject o(internal::ParseObject(bytes, key), key);
    o.OnlyKeys({"states"});
    auto c = std::make_shared<AnimatorControllerAsset>(key, AssetKey::Stem(key));
    c->name = c->Name();
    const JsonData states = o.Member("states", true);
    if (states.IsNull() || !states.IsArray()) o.Fail("states", "an array of states", states);
    int index = 0;
    for (const JsonData& state : states.Elements()) {
        // The index grows after its use, so the first state is reported as states[0].
        AnimatorState read = ReadAnimatorState(state, key + ": states[" + std::to_string(index++) + "]");
        // Looked up before the new state is added, as it would otherwise find itself. State names
        // are therefore unique within a controller.
        if (c->FindState(read.name) != nullptr)
            throw AssetFormatError(key + ": the state \"" + read.name + "\" is there twice");
        c->states.push_back(std::move(read));
    }
    return c;
}

// A ".ttf" or ".otf" file is a font whose bytes are kept; a ".asset" file is a rich-text font asset,
// {"family": "WenQuanYi Micro Hei"}, naming the installed font its texts are drawn with. A font
// list asks for both kinds as fonts, so a ".asset" asked for as a Font is a FontAsset.
std::shared_ptr<AssetObject> ReadFont(AssetType type, const std::string& key, std::string_view bytes) {
    // Holds for both kinds of file, and comes before the JSON is parsed, so an empty ".asset" gets
    // this message as well.
    if (bytes.empty()) throw AssetFormatError(key + ": the font file is empty");
    const bool fontAsset = AssetKey::Extension(key) == ".asset";
    // The extension overrules the asked type in one direction only: a ".ttf" asked for as a
    // FontAsset keeps the type FontAsset, and its bytes are not parsed as JSON.
    auto f = std::make_shared<FontData>(fontAsset ? AssetType::FontAsset : type, key, AssetKey::Stem(key));
    if (fontAsset) {
        StrictObject o(internal::ParseObject(bytes, key), key);
        o.OnlyKeys({"family"});
        f->family = o.Text("family", "", true);
        if (f->family.empty()) throw AssetFormatError(key + ": family is empty");
    }
    // The view belongs to the caller, so the bytes are copied. For a ".asset" file these are the
    // bytes of its JSON text.
    f->bytes.assign(bytes.begin(), bytes.end());
    // A name made from the font's, not a loaded material: a font named "Title" gets "Title
    // Material".
    f->material = f->Name() + " Material";
    return f;
}

// The atlas description (SpriteAtlas.h), or AssetFormatError naming the line.
AtlasDescription ReadAtlas(const std::string& where, std::string_view bytes) {
    std::string error;
    std::optional<AtlasDescription> description = SpriteAtlas::Parse(bytes, &error);
    if (!description) throw AssetFormatError(where + ": " + error);
    // The value inside the optional is not a local variable by itself, so without std::move the
    // return would copy it.
    return std::move(*description);
}

}  // namespace

std::shared_ptr<AssetObject> AssetReaders::Read(AssetType type, const std::string& key,
                                                std::string_view bytes) {
    // There is no default case, so a compiler that checks switches over enums can point out a type
    // added without a reader. Scene leaves the switch and reaches the throw below.
    switch (type) {
        case AssetType::Template:
            return TemplateAsset::Parse(key, bytes);
        case AssetType::Texture:
            return ReadTexture(key, bytes);
        case AssetType::Sprite:
            return ReadWholeSprite(key, bytes);
        case AssetType::Material:
            return ReadMaterial(key, bytes);
        case AssetType::Text:
            // The text is the file's bytes unchanged, line ends included.
            return std::make_shared<TextAsset>(key, AssetKey::Stem(key), std::string(bytes));
        case AssetType::Font:
        case AssetType::FontAsset:
            return ReadFont(type, key, bytes);
        case AssetType::SpriteAsset:
            return ReadSpriteSheet(key, bytes);
        case AssetType::SkeletonData:
            return ReadSkeleton(key, bytes);
        case AssetType::AnimatorController:
            return ReadAnimatorController(key, bytes);
        case AssetType::AudioClip:
            return ReadAudioClip(key, bytes);
        case AssetType::Scene:
            break;
    }
    throw AssetFormatError(key + ": a " + AssetTypeName(type) + " is not read from a file");
}

std::shared_ptr<SpriteObject> AssetReaders::ReadAtlasSprite(const std::string& key,
                                                            const std::string& atlasKey,
                                                            std::string_view spriteName,
                                                            std::string_view bytes,
                                                            const FileReader& readFile) {
    const AtlasDescription description = ReadAtlas(atlasKey, bytes);
    // Keeps the slash: for "UI/Icons" rfind gives 2 and the folder is the first three characters,
    // "UI/". Without a slash, npos + 1 wraps to 0 and the folder is empty, so the texture's name
    // is its key.
    const std::string folder = atlasKey.substr(0, atlasKey.rfind('/') + 1);
    const std::string textureKey = folder + description.texture;
    const std::optional<std::string> picture = readFile(textureKey);
    if (!picture) throw AssetFormatError(atlasKey + ": no readable texture " + textureKey);
    std::string error;
    // The whole atlas is built to take one sprite from it, and it is not kept: asking for two
    // sprites of an atlas parses the description and decodes the picture twice.
    const auto atlas =
        SpriteAtlas::Create(atlasKey, description, DecodePicture(textureKey, *picture), &error);
    if (atlas == nullptr) throw AssetFormatError(atlasKey + ": " + error);
    auto sprite = atlas->GetSprite(spriteName);
    if (sprite == nullptr)
        throw AssetFormatError(atlasKey + ": the atlas has no sprite \"" + std::string(spriteName) + "\"");
    auto s = std::make_shared<SpriteObject>(key, std::string(spriteName), std::move(sprite));
    // Names the atlas and not the picture file behind it.
    s->textureKey = atlasKey;
    return s;
}

// Parses the description alone and reads no texture. An empty answer thus says only that the
// sprite is listed; ReadAtlasSprite can still throw when the picture is missing or does not
// decode.
std::string AssetReaders::AtlasSpriteRefusal(std::string_view bytes, std::string_view spriteName) {
    std::string error;
    const std::optional<AtlasDescription> description = SpriteAtlas::Parse(bytes, &error);
    if (!description) return "it does not read: " + error;
    const bool listed = std::any_of(description->sprites.begin(), description->sprites.end(),
                                    [spriteName](const AtlasSpriteEntry& e) { return e.name == spriteName; });
    return listed ? std::string() : "it lists no sprite \"" + std::string(spriteName) + "\"";
}

}  // namespace tez::platform
