/*
 * Checks the markup parser by comparing its blocks with short strings. Describe flattens each
 * block to one string and ParseFolded runs folding and parsing together, so the first test can be
 * a table of inputs and expected lists. The strings leave out colour and size, which the second
 * test checks on the blocks and settings directly. The last test covers the log entry for a broken
 * picture tag.
 */
#include "ui/controls/InfoScrollViewMarkup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using platform::LogType;
using Lines = std::vector<std::string>;

// One line per block: "T|text" (newlines as "/"), "I|url|w|openUrl", "R|id|base64|w|k".
Lines Describe(const std::vector<InfoBlock>& blocks) {
    Lines out;
    for (const InfoBlock& b : blocks) {
        switch (b.kind) {
            case InfoBlock::Kind::Text: {
                std::string t = b.text;
                for (char& c : t) {
                    if (c == '\n') c = '/';
                }
                out.push_back("T|" + t);
                break;
            }
            case InfoBlock::Kind::Image:
                out.push_back("I|" + b.url + "|" + std::to_string(b.w) + "|" + b.openUrl);
                break;
            case InfoBlock::Kind::Rwd: {
                char k[16];
                // Two fixed decimals give a stable text for a float: the default 0.15f prints as
                // "0.15" and 0.2 as "0.20".
                std::snprintf(k, sizeof k, "%.2f", b.k);
                out.push_back("R|" + b.rwdId + "|" + b.base64 + "|" + std::to_string(b.w) + "|" + k);
                break;
            }
        }
    }
    return out;
}

// Settings are new on each call, so a tag in one case cannot affect the next.
Lines ParseFolded(const std::string& text) {
    InfoMarkupSettings settings;
    return Describe(InfoScrollViewMarkup::Parse(InfoScrollViewMarkup::FoldEmptyLines(text), settings));
}

TEST(InfoScrollViewMarkup, LinesBecomeTextPictureAndRewardBlocksInOrder) {
    struct Case {
        const char* name;
        std::string text;
        Lines blocks;
    };
    // Three newlines after "a" fold to two, leaving the lines "a", "" and "b", hence "a//b/". In
    // the short-tag case "<b>" has only 3 characters, "<>ab" has its '>' at 1 and "<i" has none,
    // so the three stay text in one block.
    const Case cases[] = {
        {"no tags: one text block", "a\nb", {"T|a/b/"}},
        {"one empty line disappears", "a\n\nb", {"T|a/b/"}},
        {"two empty lines leave one", "a\n\n\nb", {"T|a//b/"}},
        {"img then text behind its >",
         "<img url=https://p.example/a.png w=50>after\nmore",
         {"I|https://p.example/a.png|50|", "T|after/more/"}},
        {"text, rwd, text", "top\n<rwd id=r1 w=80 k=0.2>\nbottom", {"T|top/", "R|r1||80|0.20", "T|bottom/"}},
        {"rwd defaults, base64 only without id", "<rwd base64=eJw=>", {"R||eJw=|100|0.15"}},
        {"rwd with neither", "<rwd>", {"R|||100|0.15"}},
        {"the first of a key wins; a link may hold = and &",
         "<img url=a.png url=b.png OpenUrl=https://x.example/?p=1&q=2>",
         {"I|a.png|100|https://x.example/?p=1&q=2"}},
        {"a number that does not parse counts as 0", "<img url=a.png w=5.5>", {"I|a.png|0|"}},
        {"rich-text tags of the text control stay text",
         "<color=#ff0000>red</color>\n<link=\"OpenUrl&https://a\">x</link>",
         {"T|<color=#ff0000>red</color>/<link=\"OpenUrl&https://a\">x</link>/"}},
        {"an unknown tag is text", "<script>x</script>", {"T|<script>x</script>/"}},
        {"too short or > too early is text", "<b>\n<>ab\n<i", {"T|<b>/<>ab/<i/"}},
        {"several tags share a line", "<txtsize=8><img url=a.png>x", {"I|a.png|100|", "T|x/"}},
        {"img without url drops the rest of its line", "<img w=5>lost\nkept", {"T|kept/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(ParseFolded(c.text), c.blocks);
    }
}

TEST(InfoScrollViewMarkup, SettingsChangeOnlyWithAValidValueAndCarryOver) {
    InfoMarkupSettings settings;
    LogCapture log;
    // The three setting tags add no block and do not close the text, so "red" is the only block
    // and is closed by the end of the input. That is why the size set after it still applies.
    auto blocks =
        InfoScrollViewMarkup::Parse("<txcolor=#ff8000>\nred\n<txtsize=8.5>\n<bgcolor=#102030>", settings);
    ASSERT_EQ(blocks.size(), 1u);
    // The text block takes what is in force when it ends.
    EXPECT_EQ(blocks[0].txtColor, (platform::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_FLOAT_EQ(blocks[0].txtSize, 8.5f);
    // Hexadecimal 10, 20 and 30 are 16, 32 and 48. The alpha stays at the default 0, because the
    // tag sets only red, green and blue.
    EXPECT_EQ(settings.bgColor, (platform::Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 0}));
    EXPECT_EQ(log.Count(LogType::Warning, "文本颜色：#ff8000"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "文本大小：8.5"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "背景颜色：#102030"), 1);
    // The next text on the same settings keeps the colour.
    blocks = InfoScrollViewMarkup::Parse("next", settings);
    // This text has no tag, so its colour can only come from the settings the first call changed.
    EXPECT_EQ(blocks[0].txtColor, (platform::Color{1, 128 / 255.0f, 0, 1}));

    struct Case {
        const char* line;
    };
    // "#ff80" and "red" are shorter than 7 characters, and "gg" is not hexadecimal. "#12345z"
    // fails at its last digit, which shows that red and green are not written early. The tags
    // without '=' carry no attribute at all.
    const Case unchanged[] = {{"<txcolor=#ff80>"}, {"<txcolor=#gg0000>"}, {"<txcolor=#12345z>"},
                              {"<txcolor>"},       {"<bgcolor=red>"},     {"<txtsize>"}};
    for (const Case& c : unchanged) {
        SCOPED_TRACE(c.line);
        // Each case changes a copy, so the original stays valid for the comparison and for the
        // next case.
        InfoMarkupSettings s = settings;
        InfoScrollViewMarkup::Parse(c.line, s);
        EXPECT_EQ(s.defTxtColor, settings.defTxtColor);
        EXPECT_EQ(s.bgColor, settings.bgColor);
        EXPECT_FLOAT_EQ(s.defTxtSize, settings.defTxtSize);
    }
    InfoMarkupSettings s;
    InfoScrollViewMarkup::Parse("<txtsize=big>", s);
    // Unlike a bad colour, a size that does not parse is still applied, as 0 instead of the
    // default 6.
    EXPECT_FLOAT_EQ(s.defTxtSize, 0);
}

TEST(InfoScrollViewMarkup, AnImgWithoutUrlIsLogged) {
    LogCapture log;
    InfoMarkupSettings settings;
    // The tag has an attribute but no url, so the error comes from the missing key and not from an
    // empty tag.
    InfoScrollViewMarkup::Parse("<img w=1>", settings);
    EXPECT_EQ(log.Count(LogType::Error, "img标签没有找到url字段"), 1);
}

}  // namespace
}  // namespace tez::test
