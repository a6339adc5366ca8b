/*
 * Feeds marked-up texts to TextMarkup and checks what is shown, how wide it is and which size,
 * colour, style and link the characters carry. Shown and Width reduce a result to a string and a
 * number, so the tables can compare accepted tags, which vanish, with refused ones, which remain
 * as text. The last test turns to malformed, oversized and random input and checks the limits on
 * nesting, tag length, size and character count.
 */
#include "platform/ui/text/TextMarkup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Utf16.h"

namespace tez::platform {
namespace {

// Two sprites but a single code point, so that sprite 1 takes the path where the sheet has no code
// point to offer.
std::shared_ptr<SpriteSheetAsset> Sheet() {
    auto sheet = std::make_shared<SpriteSheetAsset>("Font/emoji.asset", "emoji");
    sheet->sprites = {"1f600", "icon_gold"};
    sheet->unicodes = {0x1F600};
    return sheet;
}

// Stores the bare pointer, so the caller must keep the sheet alive while the settings are in use.
MarkupSettings Rich(const SpriteSheetAsset* sheet) {
    MarkupSettings m;
    m.size = 10;
    m.richTags = true;
    m.spriteAsset = sheet;
    return m;
}

// A sprite is written as its index in brackets, such as "[1]", which tells it apart from a
// character with the same code point.
std::string Shown(const MarkupResult& r) {
    std::string s;
    for (const LayoutCharacter& c : r.characters)
        if (c.spriteIndex < 0)
            Utf16::AppendUtf8(s, c.character);
        else
            s += "[" + std::to_string(c.spriteIndex) + "]";
    return s;
}

// At size 10 a character adds 10 and a sprite 12.
float Width(const MarkupResult& r) {
    float w = 0;
    for (const LayoutCharacter& c : r.characters) w += TextLayout::Advance(c);
    return w;
}

TEST(TextMarkup, TagsTakeNoWidthAndUnknownOnesShowAsText) {
    const auto sheet = Sheet();
    struct Case {
        const char* text;
        bool markup;
        bool richTags;
        std::string shown;
        float width;
    };
    // Widths show which size was in force: "+5" and then "-10" from 10 give 15 + 5 = 20, and
    // sprite 1 followed by "!" gives 12 + 10 = 22. A refused tag counts in full, so the unknown
    // tag with its "a" is 6 characters, 60 wide.
    const Case cases[] = {
        {"<b>ab</b>", true, true, "ab", 20},
        {"<B><i>ab</I></b>", true, true, "ab", 20},
        {"<color=#ff0000>a</color>b", true, true, "ab", 20},
        {"<size=20>a</size>b", true, true, "ab", 30},
        {"<size=50%>ab", true, true, "ab", 10},
        {"<size=+5>a<size=-10>b", true, true, "ab", 20},
        {"<foo>a", true, true, "<foo>a", 60},
        {"<b>a</b>", false, true, "<b>a</b>", 80},
        {"see <link=\"7\">here</link>", true, true, "see here", 80},
        {"<link=7>x</link>", true, false, "<link=7>x</link>", 160},
        {"<u>ab</u>", true, true, "ab", 20},
        {"<u>a</u>", true, false, "<u>a</u>", 80},
        {"<sprite name=\"icon_gold\">!", true, true, "[1]!", 22},
        {"<sprite name=icon_gold><sprite=0><sprite index=1>", true, true, "[1][0][1]", 36},
        {"<sprite name=\"nope\">", true, true, "<sprite name=\"nope\">", 200},
        {"你<color=red>好</color>", true, true, "你好", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MarkupSettings m = Rich(sheet.get());
        m.markup = c.markup;
        m.richTags = c.richTags;
        MarkupResult r;
        TextMarkup::Parse(c.text, m, r);
        EXPECT_EQ(Shown(r), c.shown);
        EXPECT_EQ(Width(r), c.width);
    }
}

TEST(TextMarkup, TagsSetColourStyleSizeAndLinks) {
    const auto sheet = Sheet();
    MarkupResult r;
    TextMarkup::Parse("<color=#FF000080>a<b>b</b></color><i>c</i> <link=go>d<sprite=0></link>e",
                      Rich(sheet.get()), r);
    ASSERT_EQ(Shown(r), "abc d[0]e");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(r.characters[0].color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(r.characters[1].style, FontStyle::Bold);
    EXPECT_EQ(r.characters[2].style, FontStyle::Italic);
    // With its tag closed, the colour falls back to the default of the settings, white.
    EXPECT_EQ(r.characters[2].color, Color::White());
    ASSERT_EQ(r.links.size(), 1u);
    EXPECT_EQ(r.links[0].linkId, "go");
    // "abc " comes first, so the link starts at character 4. It holds "d" and the sprite, which
    // makes 2.
    EXPECT_EQ(r.links[0].linkTextfirstCharacterIndex, 4);
    EXPECT_EQ(r.links[0].linkTextLength, 2);
    EXPECT_EQ(r.characters[5].linkIndex, 0);
    // Sprite 0 has a code point in the sheet, and the character takes it over.
    EXPECT_EQ(r.characters[5].character, U'\U0001F600');
    EXPECT_EQ(r.characters[6].linkIndex, -1);
    for (const LayoutCharacter& c : r.characters) EXPECT_FALSE(c.underline);
    // The source index of "e" counts the tags before it in UTF-16 units.
    EXPECT_EQ(r.characters[6].sourceIndex, 70);

    // An underline runs from its tag to its closing tag; a closing tag with none open does nothing.
    MarkupResult u;
    // The depth runs 1 at "b", 2 at "c", 1 at "d" and 0 at "e". The third closing tag must leave
    // it at 0, so "f" is not underlined either.
    TextMarkup::Parse("a<u>b<u>c</u>d</u>e</u>f", Rich(sheet.get()), u);
    ASSERT_EQ(Shown(u), "abcdef");
    std::string under;
    for (const LayoutCharacter& c : u.characters) under += c.underline ? '_' : ' ';
    EXPECT_EQ(under, " ___  ");

    struct ColorCase {
        const char* value;
        bool ok;
        Color color;
    };
    // The refused values cover a wrong digit count (2 and 7), a letter that is no hex digit, an
    // empty value and a missing "#".
    const ColorCase colors[] = {
        {"#fff", true, {1, 1, 1, 1}}, {"#00FF00", true, {0, 1, 0, 1}}, {"yellow", true, {1, 1, 0, 1}},
        {"#12", false, {}},           {"#gg0000", false, {}},          {"", false, {}},
        {"ff0000", false, {}},        {"#ff00000", false, {}},
    };
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.value);
        Color out;
        EXPECT_EQ(TextMarkup::ParseColor(c.value, out), c.ok);
        // A refused value has no colour to compare.
        if (c.ok) {
            EXPECT_EQ(out, c.color);
        }
    }
}

// Texts typed by players: whatever the markup, the result is bounded and shows what is not a tag.
TEST(TextMarkup, BrokenMarkupIsShownAsTextAndStaysBounded) {
    const auto sheet = Sheet();
    // Of the 100 opening tags the first kMaxNesting, 32, take effect and vanish; the other 68 are
    // expected back as text.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "<b>";
    std::string deepShown;
    for (int i = 0; i < 100 - TextMarkup::kMaxNesting; ++i) deepShown += "<b>";
    // 206 characters stand between the brackets, more than the 128 that kMaxTagLength allows.
    const std::string longTag = "<color=" + std::string(200, 'a') + ">x";
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
        // Size of the last character, which tells whether a size tag was applied, clamped or
        // refused.
        float lastSize;
    };
    // "-50" is relative to 10, so it gives -40 and is held at 0. In the case of a tag inside a
    // tag, the first "<" is refused together with what follows it and shown alone; reading resumes
    // right after it, finds the bold tag and applies it, and the spare ">" is plain text.
    const Case cases[] = {
        {"a lone <", "<", "<", 10},
        {"unclosed tag", "<b", "<b", 10},
        {"closing tags with nothing open", "</b></color></size></link></i>x", "x", 10},
        {"empty colour", "<color=>x", "<color=>x", 10},
        {"short colour", "<color=#12>x", "<color=#12>x", 10},
        {"size that is no number", "<size=abc>x", "<size=abc>x", 10},
        {"size with two signs", "<size=+-3>x", "<size=+-3>x", 10},
        {"huge size is held", "<size=1e30>x", "x", TextMetrics::kMaxFontSize},
        {"infinite size is held", "<size=inf>x", "x", TextMetrics::kMaxFontSize},
        {"negative size is 0", "<size=-50>x", "x", 0},
        {"not-a-number size", "<size=nan>x", "<size=nan>x", 10},
        {"sprite out of range", "<sprite=99>", "<sprite=99>", 10},
        {"sprite without a name", "<sprite name=>", "<sprite name=>", 10},
        {"sprite negative index", "<sprite=-1>", "<sprite=-1>", 10},
        {"deep nesting beyond the limit shows as text", deep + "x", deepShown + "x", 10},
        {"a tag longer than the limit", longTag, longTag, 10},
        {"tag inside tag", "<<b>>x", "<>x", 10},
        {"broken UTF-8", "a\xff", "a\xEF\xBF\xBD", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkupResult r;
        TextMarkup::Parse(c.text, Rich(sheet.get()), r);
        EXPECT_EQ(Shown(r), c.shown);
        // Guards the call to back() below, which needs at least one character.
        ASSERT_FALSE(r.characters.empty());
        EXPECT_EQ(r.characters.back().size, c.lastSize);
    }

    MarkupResult unclosed;
    TextMarkup::Parse("<link=a>open", Rich(sheet.get()), unclosed);
    ASSERT_EQ(unclosed.links.size(), 1u);
    // The end of the text closes the link, so its length covers all of "open".
    EXPECT_EQ(unclosed.links[0].linkTextLength, 4);

    MarkupResult run;
    // Three times the limit goes in, and the parser stops at exactly kMaxCharacters.
    TextMarkup::Parse(std::string(3 * TextMetrics::kMaxCharacters, 'a'), Rich(sheet.get()), run);
    EXPECT_EQ(static_cast<int>(run.characters.size()), TextMetrics::kMaxCharacters);

    // Random texts from the markup's own alphabet: never more characters than bytes, sizes held.
    const std::string alphabet = "<>/=#\"' bicolrsizenkpt0123456789%+-.ef你";
    // A fixed seed gives the same texts on every run, so a failing round can be repeated.
    std::mt19937 random(38);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 64);
        // Picks single bytes, so the bytes of the one multi-byte character in the alphabet also
        // turn up alone and make broken UTF-8.
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        MarkupResult r;
        TextMarkup::Parse(text, Rich(sheet.get()), r);
        // Holds because a character uses up at least one byte of the text, and a sprite a whole
        // tag.
        ASSERT_LE(r.characters.size(), text.size()) << text;
        for (const LayoutCharacter& ch : r.characters) {
            ASSERT_GE(ch.size, 0) << text;
            ASSERT_LE(ch.size, TextMetrics::kMaxFontSize) << text;
        }
        // A link must stay within the character list even when it is empty, never closed or ended
        // by the start of another.
        for (const TextLinkInfo& link : r.links) {
            ASSERT_GE(link.linkTextLength, 0) << text;
            ASSERT_LE(link.linkTextfirstCharacterIndex + link.linkTextLength,
                      static_cast<int>(r.characters.size()));
        }
    }
}

}  // namespace
}  // namespace tez::platform
