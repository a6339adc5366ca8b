// Named colours of the texts (hex without "#") and the colours of a general's stages.
#pragma once

#include <array>
#include <string_view>

namespace tez {

// Colour texts of six hex digits in static storage, so the views stay valid for the whole program.
// The stage array has 12 entries, which limits the awakening count to 10: count 3 reads index 4,
// "F1DD6C", and count 10 reads the last index, 11.
class ColorConfig {
  public:
    // Upper and lower case are mixed across these values, and a plain text comparison tells them
    // apart.
    static constexpr std::string_view red = "FF0000";
    static constexpr std::string_view red1 = "c12727";
    static constexpr std::string_view green = "00FF00";
    static constexpr std::string_view upGreen0 = "0b7700";
    static constexpr std::string_view downRed0 = "950303";
    static constexpr std::string_view upGreen1 = "35d50a";
    static constexpr std::string_view addGreen = "4fb135";
    static constexpr std::string_view addGreen1 = "7CB143";
    static constexpr std::string_view attrColor = "ff8a00";
    static constexpr std::string_view skillGreen = "33E033";
    static constexpr std::string_view nameColor = "4FF1FF";
    static constexpr std::string_view skillMainColor = "f2d08f";
    static constexpr std::string_view skillSubColor = "9d9689";
    static constexpr std::string_view textColor = "E3BB19";
    static constexpr std::string_view color_ebc171 = "ebc171";
    // Same value as attrColor but a separate constant, so changing one leaves the other as it is.
    static constexpr std::string_view color_ff8a00 = "ff8a00";
    // Repeats the value of addGreen, again without a link between the two.
    static constexpr std::string_view color_4fb135 = "4fb135";
    static constexpr std::string_view color_world = "FFDF00";
    static constexpr std::string_view color_private = "9370DB";
    static constexpr std::string_view color_clan = "32CD32";
    static constexpr std::string_view color_tool_red = "FF2200";

    // Index 0 for a general without a breakthrough, else its awakening count + 1.
    static constexpr std::array<std::string_view, 12> genStageColors = {
        "CDBBA1", "63D469", "5BB1EE", "B884D9", "F1DD6C", "DB8A7F",
        "DB8A7F", "DB8A7F", "DB8A7F", "DB8A7F", "DB8A7F", "DB8A7F"};
};

}  // namespace tez
