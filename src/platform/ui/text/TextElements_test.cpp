/*
 * Checks TextElements::Split with a table of texts and the UTF-16 length expected for each
 * element, then looks at the code points inside one joined element.
 */
#include "platform/ui/text/TextElements.h"

#include <gtest/gtest.h>

namespace tez::platform {
namespace {

TEST(TextElements, SplitsIntoWhatAReaderSeesAsOneCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> utf16Lengths;
    };
    // The family shows how lengths add up: three emoji of 2 units and two joiners of 1 make a
    // single element of 8.
    const Case cases[] = {
        {"ASCII", "ab", {1, 1}},
        {"CJK", "刘备", {1, 1}},
        {"combining mark", "e\u0301x", {2, 1}},
        {"emoji outside the basic plane", "a\U0001F600b", {1, 2, 1}},
        {"emoji with a variation selector", "\u2764\uFE0F", {2}},
        {"joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467", {8}},
        {"flag", "\U0001F1E8\U0001F1F3", {4}},
        {"broken UTF-8 reads as U+FFFD", "a\xff", {1, 1}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextElement> elements = TextElements::Split(c.text);
        std::vector<int> lengths;
        std::string joined;
        for (const TextElement& e : elements) {
            lengths.push_back(e.utf16Length);
            joined += e.text;
        }
        EXPECT_EQ(lengths, c.utf16Lengths);
        // Joining the elements gives back valid input byte for byte. A broken byte comes back as
        // the encoded U+FFFD, so that case is left out.
        if (c.text.find('\xff') == std::string::npos) {
            EXPECT_EQ(joined, c.text);
        }
    }
    const std::vector<TextElement> family = TextElements::Split("\U0001F468\u200D\U0001F469");
    ASSERT_EQ(family.size(), 1u);
    EXPECT_EQ(family[0].codePoints, (std::u32string{0x1F468, 0x200D, 0x1F469}));
}

}  // namespace
}  // namespace tez::platform
