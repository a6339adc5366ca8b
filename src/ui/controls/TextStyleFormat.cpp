/*
 * Turns one entry of the style table into ready values for a text and keeps the loaded fonts by
 * name. GetStyleFormat lets the tuple call back into Resort, which refills the shared Instance, so
 * the reference returned for one style shows the next style after another call. Resort takes plain
 * fonts from fontCache, which InitFont must have filled before; rich texts ask GetFontAsset
 * themselves.
 */
#include "ui/controls/TextStyleFormat.h"

#include "config/TextStyleCFG.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::AssetType;
using platform::FontData;

ProgramState<TextStyleFormat> TextStyleFormat::Instance{"TextStyleFormat.Instance"};

namespace {

// Reads red, green and blue from the low 24 bits and ignores higher ones: 16711680 is 0xff0000 and
// gives (1, 0, 0).
platform::Color RgbColor(int64_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

std::shared_ptr<const FontData> Lookup(
    const std::unordered_map<std::string, std::shared_ptr<const FontData>>& cache, const std::string& key) {
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Logger::Error("Font not exist:" + key);
    return nullptr;
}

}  // namespace

// Changes only the ASCII letters A to Z, whatever the locale, so the bytes of UTF-8 names in other
// scripts stay intact.
std::string TextStyleFormat::LowerName(std::string_view name) {
    std::string s(name);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

TextStyleFormat& TextStyleFormat::GetStyleFormat(const TextStyleCFGTuple& tuple, bool fontAsset) {
    tuple.ResortFormat(Instance, fontAsset);
    return Instance;
}

// Assigns every field on each run, since the format object is reused: a field left out here would
// keep the value of the style resolved before.
void TextStyleFormat::Resort(const TextStyleCFGTuple& t, TextStyleFormat& f, bool fontAsset) {
    f.fontName = t.GetString("fontName", "STLITI");
    f.font = fontAsset ? nullptr : GetFont(f.fontName);
    // Sizes are authored for 96 pixels per centimetre.
    const auto size = static_cast<float>(t.GetLong("fontSize", 54));
    // The fraction is cut, not rounded: 54 at 120 pixels per centimetre is 54 / 96 x 120 = 67.5
    // and gives 67.
    f.fontSize = NumberUtils::TruncToInt(size / UIClass::CMScaleDef * UIClass::CMScale());
    const float alpha = static_cast<float>(t.GetLong("alpha", 255)) / 255.0f;
    f.color = RgbColor(t.GetLong("color", 255), alpha);
    // -1 marks a missing second colour; 0 is a real one, black. Both colours share the same alpha.
    const int64_t colorB = t.GetLong("colorB", -1);
    f.useColorB = colorB != -1;
    f.colorB = f.useColorB ? RgbColor(colorB, alpha) : platform::Color{};
    f.material = t.GetString("material", "");
    const int64_t style = t.GetLong("fontStyle", 0);
    // Numbers outside 0 to 3 become Normal instead of being cast to an enum value that does not
    // exist.
    f.fontStyle =
        style >= 0 && style <= 3 ? static_cast<platform::FontStyle>(style) : platform::FontStyle::Normal;
    f.lineSpacing = static_cast<int>(t.GetLong("lineSpacing", 0));
    f.supportRichText = t.GetLong("supportRichText", 0) == 1;
    f.alignByGeometry = t.GetLong("alignByGeometry", 1) == 1;
    // Any value but 0 means Overflow here, while verticalOverflow below needs exactly 1.
    f.horizontalOverflow = t.GetLong("horizontalOverflow", 1) != 0
                               ? platform::Text::HorizontalWrapMode::Overflow
                               : platform::Text::HorizontalWrapMode::Wrap;
    f.verticalOverflow = t.GetLong("verticalOverflow", 0) == 1 ? platform::Text::VerticalWrapMode::Overflow
                                                               : platform::Text::VerticalWrapMode::Truncate;
    f.resizeTextForBestFit = t.GetLong("resizeTextForBestFit", 0) == 1;
}

std::shared_ptr<const FontData> TextStyleFormat::GetFont(std::string_view name) {
    return Lookup(fontCache, LowerName(name));
}

std::shared_ptr<const FontData> TextStyleFormat::GetFontAsset(std::string_view name) {
    // "Kai" is looked up as "kai sdf", so callers pass the name without the suffix.
    return Lookup(fontAssetCache, LowerName(name) + " sdf");
}

std::shared_ptr<const FontData> TextStyleFormat::DefaultFontAsset() {
    const std::pair<const std::string, std::shared_ptr<const FontData>>* first = nullptr;
    // The map has no fixed order, so the smallest key is searched for to get the same font on
    // every run.
    for (const auto& entry : fontAssetCache)
        if (entry.second != nullptr && (first == nullptr || entry.first < first->first)) first = &entry;
    return first != nullptr ? first->second : nullptr;
}

void TextStyleFormat::InitFont(const std::vector<std::shared_ptr<const platform::AssetObject>>& assets) {
    for (const auto& asset : assets) {
        if (asset == nullptr) continue;
        const bool plain = asset->Type() == AssetType::Font;
        if (!plain && asset->Type() != AssetType::FontAsset) continue;
        auto& cache = plain ? fontCache : fontAssetCache;
        const std::string key = LowerName(asset->Name());
        if (cache.contains(key)) {
            Logger::Warning("加载字体重复返回，请检查资源：" + key);
            continue;
        }
        // The cast is unchecked and relies on the type test above having let only the two font
        // types through.
        cache.emplace(key, std::static_pointer_cast<const FontData>(asset));
        Logger::Info((plain ? "加载字体完成：" : "加载SDF字体完成：") + key);
    }
}

void TextStyleFormat::InitFontAsset(const std::vector<std::shared_ptr<const FontData>>& assets) {
    for (const auto& asset : assets) {
        // The suffix is not added here: an asset whose own name lacks " SDF" would not be found by
        // GetFontAsset.
        if (asset != nullptr) fontAssetCache[LowerName(asset->Name())] = asset;
    }
}

void TextStyleFormat::ResetForTests() {
    Instance = TextStyleFormat();
    fontCache.clear();
    fontAssetCache.clear();
}

}  // namespace tez
