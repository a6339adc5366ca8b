// A style of the table "textStyle" resolved for a text: font, pixel size, colours, spacing,
// wrapping and overflow. One shared instance is refilled by every resolution: use it at once,
// never keep it. The font caches are filled once at start-up (InitFont). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/Color.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextLayout.h"

namespace tez {

class TextStyleCFGTuple;

class TextStyleFormat {
  public:
    std::string fontName;
    std::shared_ptr<const platform::FontData> font;  // plain texts only
    int fontSize = 0;                                // pixels
    std::string material;                            // empty: none
    platform::FontStyle fontStyle = platform::FontStyle::Normal;
    int lineSpacing = 0;  // 10000: keep the template's
    bool supportRichText = false;
    platform::Color color;
    platform::Color colorB;
    bool useColorB = false;
    bool alignByGeometry = true;
    platform::Text::HorizontalWrapMode horizontalOverflow = platform::Text::HorizontalWrapMode::Overflow;
    platform::Text::VerticalWrapMode verticalOverflow = platform::Text::VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;

    static constexpr int kKeepLineSpacing = 10000;

    static ProgramState<TextStyleFormat> Instance;
    // Lower-case name -> plain font / rich-text font asset.
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<const platform::FontData>>>
        fontCache{"TextStyleFormat.fontCache"};
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<const platform::FontData>>>
        fontAssetCache{"TextStyleFormat.fontAssetCache"};

    // ResortFormat into Instance.
    static TextStyleFormat& GetStyleFormat(const TextStyleCFGTuple& tuple, bool fontAsset);
    // What TextStyleCFGTuple::ResortFormat runs: every key of the table, read from the tuple.
    static void Resort(const TextStyleCFGTuple& tuple, TextStyleFormat& format, bool fontAsset);

    // The caches under the lower-case name (rich-text assets + " sdf"); a missing one logs
    // "Font not exist:" with the key and gives null.
    static std::shared_ptr<const platform::FontData> GetFont(std::string_view name);
    static std::shared_ptr<const platform::FontData> GetFontAsset(std::string_view name);
    // The rich-text font a text without one of its own takes, as the engine's default font asset:
    // the loaded font asset first by name; none before one is loaded.
    static std::shared_ptr<const platform::FontData> DefaultFontAsset();

    // Plain fonts to fontCache and rich-text font assets to fontAssetCache, first name kept.
    static void InitFont(const std::vector<std::shared_ptr<const platform::AssetObject>>& assets);
    // Every entry to fontAssetCache, without checks.
    static void InitFontAsset(const std::vector<std::shared_ptr<const platform::FontData>>& assets);

    static std::string LowerName(std::string_view name);
    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests();
};

}  // namespace tez
