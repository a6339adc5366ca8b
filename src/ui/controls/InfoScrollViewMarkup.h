// The line markup of the info view, on its own: a text is cut into lines; lines that begin with
// a known tag (bgcolor, txcolor, txtsize, img, rwd) change the settings or end the current text
// block and add a picture or reward block; every other line is text, passed through unchanged
// with the text control's own rich-text tags. The settings carry over from one text to the next.
// No tag reaches anything but these blocks: links run only when a player clicks a text block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Color.h"

namespace tez {

struct InfoMarkupSettings {
    platform::Color defTxtColor{0, 0, 0, 1};
    platform::Color bgColor{1, 1, 1, 0};
    float defTxtSize = 6;
};

struct InfoBlock {
    enum class Kind { Text, Image, Rwd };
    Kind kind = Kind::Text;
    // Text: the lines, each followed by "\n", in the colour and size in force when it ended.
    std::string text;
    platform::Color txtColor;
    float txtSize = 0;
    // Picture: its address, link and width value.
    std::string url;
    std::string openUrl;
    int w = 100;
    // Reward: a reward id or base64 compressed JSON (one at most; neither: the view's list).
    std::string rwdId;
    std::string base64;
    float k = 0.15f;
};

class InfoScrollViewMarkup {
  public:
    // The blocks of the text in order, its lines cut at "\n" as they are (fold the empty lines
    // first); the settings are read and changed as the tags say.
    static std::vector<InfoBlock> Parse(std::string_view text, InfoMarkupSettings& settings);
    // Every "\n\n" replaced by "\n", left to right, once.
    static std::string FoldEmptyLines(std::string_view text);
    // "#rrggbb" into red, green and blue of the colour (alpha kept); false, unchanged, for a
    // value shorter than 7 characters or with a digit that is not hexadecimal.
    static bool ReadColor(std::string_view value, platform::Color& color);
};

}  // namespace tez
