// libFuzzer target for the asset catalogue's files: the first byte picks what the rest is read as
// (a UI template, a material, a sprite sheet, skeleton data, an animator controller, an audio clip
// record, a font file or a rich-text font asset, an atlas description, a remote catalogue list).
// Beyond "no crash":
//  - a file either reads into a record of its type under its key, or fails with the format
//    error naming its key ("<key>: ..."), never with another exception;
//  - a template that is a JSON object fails naming its element path, and a template that reads
//    is instantiated whole (one object per element) with every control's registration;
//  - a font file's bytes are kept as they are; an atlas sprite lies on its sheet;
//  - a catalogue list keeps only keys the key rules take, each with a content path inside the
//    cache folder;
//  - a file in the catalogue's folder (a font, a font asset, a template) loads through the
//    catalogue exactly when it reads, and a failed load names its key; the labels list yields
//    only keys the key rules take.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "fuzz/FuzzJsonInput.h"
#include "fuzz/FuzzTempFolder.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetKey.h"
#include "platform/assets/AssetLoad.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/AssetReaders.h"
#include "platform/assets/CatalogueUpdates.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace {

namespace fs = std::filesystem;
using namespace tez::platform;
using tez::fuzz::Fail;

const std::string& Folder() {
    return tez::fuzz::TempFolder("asset-files");
}

// The sheet every atlas description names: the catalogue's fixture picture.
const std::string& Sheet() {
    static const std::string sheet = [] {
        std::ifstream in(TEZ_FUZZ_SOURCE_DIR
                         "/src/platform/assets/testdata/catalogue/Image/UI/Public/Common.png",
                         std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) Fail("no fixture sheet");
        return bytes;
    }();
    return sheet;
}

bool IsJsonObject(std::string_view text) {
    try {
        const TezJson::JsonData v = TezJson::JsonMapper::ToObject(std::string(text));
        return !v.IsNull() && v.IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

int Count(const SceneObject& o) {
    int n = 1;
    for (const auto& child : o.Children()) n += Count(*child);
    return n;
}

// The record, or the key-naming format error; anything else ends the run.
std::shared_ptr<AssetObject> ReadOrRefuse(const std::string& key,
                                          const std::function<std::shared_ptr<AssetObject>()>& read,
                                          std::string* refusal = nullptr) {
    try {
        std::shared_ptr<AssetObject> record = read();
        if (!record) Fail(key + ": no record and no error");
        return record;
    } catch (const tez::FormatException& e) {
        const std::string what = e.what();
        if (what.rfind(key + ": ", 0) != 0) Fail("the error does not name the key: " + what);
        if (refusal) *refusal = what;
        return nullptr;
    } catch (const std::exception& e) {
        Fail(key + " threw another error: " + e.what());
    }
}

void Template(std::string_view bytes) {
    const std::string key = "Prefab/UI/FuzzMod.prefab";
    std::string refusal;
    const auto record = ReadOrRefuse(
        key, [&] { return TemplateAsset::Parse(key, bytes); }, &refusal);
    if (!record) {
        if (IsJsonObject(bytes) && refusal.find(": element \"") == std::string::npos &&
            refusal.find(": the root element") == std::string::npos)
            Fail("a template's refusal names no element: " + refusal);
        return;
    }
    const auto& t = static_cast<const TemplateAsset&>(*record);
    if (t.Type() != AssetType::Template || t.Name() != t.Root().name)
        Fail("a template record of another kind");
    SceneObject* parent = SceneObject::Create("Canvas");
    SceneObject* instance = t.Instantiate(parent);
    if (instance == nullptr) Fail("a template that read was not instantiated");
    if (Count(*instance) != t.ElementCount()) Fail("the instance is not the whole template");
    SceneObject::Destroy(parent);
    SceneObject::ResetForTests();
}

void Typed(AssetType type, const std::string& key, std::string_view bytes) {
    const auto record = ReadOrRefuse(key, [&] { return AssetReaders::Read(type, key, bytes); });
    if (!record) return;
    const AssetType expected =
        type == AssetType::Font && AssetKey::Extension(key) == ".asset" ? AssetType::FontAsset : type;
    if (record->Type() != expected || record->Key() != key) Fail(key + ": a record of another kind or key");
    if (type == AssetType::Font || type == AssetType::FontAsset) {
        const auto& font = static_cast<const FontData&>(*record);
        if (std::string_view(reinterpret_cast<const char*>(font.bytes.data()), font.bytes.size()) != bytes)
            Fail(key + ": the font's bytes changed");
        if (expected == AssetType::FontAsset && font.family.empty())
            Fail(key + ": a font asset without a family");
    }
}

void Atlas(std::string_view bytes) {
    const std::string atlasKey = "Image/UI/Public/Common";
    std::string error;
    const std::optional<AtlasDescription> description = SpriteAtlas::Parse(bytes, &error);
    if (!description) {
        if (error.rfind("line ", 0) != 0) Fail("an atlas refusal names no line: " + error);
        return;
    }
    for (const AtlasSpriteEntry& entry : description->sprites) {
        const std::string key = atlasKey + "[" + entry.name + "]";
        const auto record = ReadOrRefuse(atlasKey, [&] {
            return AssetReaders::ReadAtlasSprite(
                key, atlasKey, entry.name, bytes, [](const std::string& texture) {
                    return texture == "Image/UI/Public/" + std::string("Common.png")
                               ? std::optional<std::string>(Sheet())
                               : std::nullopt;
                });
        });
        if (!record) continue;
        const Sprite& s = *static_cast<const SpriteObject&>(*record).sprite;
        const TextureRect r = s.rect();
        if (!(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= s.texture()->width() &&
              r.y + r.height <= s.texture()->height()))
            Fail(key + ": a sprite off its sheet");
        if (record->Name() != entry.name) Fail(key + ": the sprite's name changed");
    }
}

void CatalogueList(std::string_view bytes) {
    std::string error;
    const auto catalogue = CatalogueUpdates::ReadCatalogue("fuzz_catalogue", bytes, error);
    if (!catalogue) {
        if (error.empty()) Fail("a catalogue refused without a reason");
        return;
    }
    const std::string cache = fs::weakly_canonical(CatalogueUpdates::CacheFolder()).string() + "/";
    for (const CatalogueEntry& entry : catalogue->entries) {
        if (!AssetKey::Refusal(entry.key).empty()) Fail("a catalogue kept the refused key " + entry.key);
        if (entry.size < 0) Fail("a catalogue kept a negative size");
        const std::string path = fs::weakly_canonical(CatalogueUpdates::ContentPath(entry.key)).string();
        if (path.rfind(cache, 0) != 0) Fail("content path outside the cache: " + path);
    }
}

// The bytes as the file of `key` in the catalogue's folder, loaded through the catalogue.
void ThroughCatalogue(AssetType type, const std::string& key, std::string_view bytes) {
    const std::string root = Folder() + "/catalogue";
    tez::fuzz::EmptyFolder(root);
    AssetCatalogue::SetRoot(root);
    const fs::path path = root + "/" + key;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (key == "labels.json") {
        for (const std::string& listed : AssetCatalogue::LabelKeys("windows", AssetType::Template))
            if (!AssetKey::Refusal(listed).empty()) Fail("the labels list gave the refused key " + listed);
        return;
    }
    bool reads = true;
    try {
        (void)AssetReaders::Read(type, key, bytes);
    } catch (const std::exception&) {
        reads = false;
    }
    const AssetLoadHandle load = AssetCatalogue::LoadAsync(key, type);
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Engine::Step();
    if (!load->IsDone()) Fail(key + ": the load did not end");
    if ((load->Status() == AssetLoadStatus::Succeeded) != reads) Fail(key + ": the load and the read differ");
    if (!reads && load->Error().find(key) == std::string::npos)
        Fail(key + ": a failed load names no key: " + load->Error());
    AssetCatalogue::Release(load);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        EngineLog::SetConsoleEnabled(false);
        Engine::UseManualClock();
        AppPaths::SetPersistentDataPath(Folder());
        RegisterPlatformAssets();
        tez::RegisterUiFramework();
        tez::RegisterUiControls();
        return true;
    }();
    (void)registered;
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 16) {
        case 0:
            Template(bytes);
            break;
        case 1:
            Typed(AssetType::Material, "Material/UI/Fuzz.mat", bytes);
            break;
        case 2:
            Typed(AssetType::SpriteAsset, "Fonts/Emoji.asset", bytes);
            break;
        case 3:
            Typed(AssetType::SkeletonData, "Spine/Hero/Hero_SkeletonData.asset", bytes);
            break;
        case 4:
            Typed(AssetType::AnimatorController, "Anim/LoadMod.controller", bytes);
            break;
        case 5:
            Typed(AssetType::AudioClip, "Audio/click.mp3", bytes);
            break;
        case 6:
            Typed(AssetType::Font, "Font/kai.ttf", bytes);
            break;
        case 7:
            Typed(AssetType::Font, "Fonts/SIMLI SDF.asset", bytes);
            break;
        case 8:
            Typed(AssetType::FontAsset, "Fonts/SIMLI SDF.asset", bytes);
            break;
        case 9:
            Atlas(bytes);
            break;
        case 10:
            CatalogueList(bytes);
            break;
        case 11:
            Template(bytes);
            break;
        case 12:
            ThroughCatalogue(AssetType::Font, "Font/kai.ttf", bytes);
            break;
        case 13:
            ThroughCatalogue(AssetType::Font, "Fonts/SIMLI SDF.asset", bytes);
            break;
        case 14:
            ThroughCatalogue(AssetType::Template, "Prefab/UI/FuzzMod.prefab", bytes);
            break;
        case 15:
            ThroughCatalogue(AssetType::Template, "labels.json", bytes);
            break;
    }
    return 0;
}
