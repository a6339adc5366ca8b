#include "core/json/Lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace TezJson {
namespace {

// Renders the token stream: characters as themselves, words in angle brackets, string and
// number tokens with their text.
std::string Tokens(std::string_view json) {
    Lexer lexer;
    lexer.SetReader(json);
    std::string out;
    while (lexer.NextToken()) {
        if (!out.empty()) out += ' ';
        switch (static_cast<ParserToken>(lexer.token)) {
            case ParserToken::Number:
                out += "N(" + std::string(lexer.TokenText()) + ")";
                break;
            case ParserToken::CharSeq:
                out += "S(" + std::string(lexer.TokenText()) + ")" + std::to_string(lexer.sbBuffBackUnits);
                break;
            case ParserToken::True:
                out += "<true>";
                break;
            case ParserToken::False:
                out += "<false>";
                break;
            case ParserToken::Null:
                out += "<null>";
                break;
            default:
                out += static_cast<char>(lexer.token);
                break;
        }
    }
    return out;
}

TEST(Lexer, TokensAndLeniency) {
    struct Case {
        const char* json;
        const char* tokens;
    } cases[] = {
        {"{\"a\":1}", "{ \" S(a)1 \" : N(1) }"},
        {" [ true , false,null ] ", "[ <true> , <false> , <null> ]"},
        // Single quotes are reported as double quotes; the other quote is plain text inside.
        {"['a\"b']", "[ \" S(a\"b)3 \" ]"},
        {"[\"it's\"]", "[ \" S(it's)4 \" ]"},
        // Numbers: a terminator is pushed back, white space is eaten.
        {"[1,-2 ,3.5]", "[ N(1) , N(-2) , N(3.5) ]"},
        {"[1e5,1E+2,2.5e-3]", "[ N(1e5) , N(1E+2) , N(2.5e-3) ]"},
        // Digits after a leading zero are skipped, as is anything a state does not list.
        {"[01]", "[ N(0) ]"},
        {"[12a3]", "[ N(123) ]"},
        {"[1.,2]", "[ N(1.2) ]"},
        {"[1e,2]", "[ N(1e2) ]"},
        {"[-,1]", "[ N(-1) ]"},
        {"[1e+]", "[ N(1e+) ]"},
        {"[0x5]", "[ N(0) ]"},
        // Words skip what is not their next letter.
        {"[tXrue]", "[ <true> ]"},
        {"[@#1]", "[ N(1) ]"},
        // Comments.
        {"/* c */ [1] // x\n", "[ N(1) ]"},
        {"/***/[/**x**/1]", "[ N(1) ]"},
        {"/x/ y\n[]", "[ ]"},
        // The end of the text cuts off a number, a word and a string.
        {"[5", "["},
        {"[tru", "["},
        {"[\"abc", "[ \""},
        {"/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Tokens(c.json), c.tokens);
    }
}

TEST(Lexer, Escapes) {
    struct Case {
        const char* json;
        std::string text;
        int units;
    } cases[] = {
        {R"(["\u0041\n"])", "A\n", 2},
        {R"(["\"\'\/\\\b\f\r\t"])", "\"'/\\\b\f\r\t", 8},
        {R"(["\u4e2D"])", "中", 1},
        {R"(["\u00C9\u00e9x\uFFFF\u07FF"])", "\xC3\x89\xC3\xA9x\xEF\xBF\xBF\xDF\xBF", 5},
        {R"(["a\tb\u00e9\ud83d\ude00\n\u4e2d"])", "a\tb\xC3\xA9\xF0\x9F\x98\x80\n中", 8},
        // A surrogate pair escape becomes one character of two units.
        {R"(["\ud83d\ude00"])", "\xF0\x9F\x98\x80", 2},
        // Non-hex positions add nothing; an unknown escape character is skipped.
        {R"(["\u00zA"])", "\n", 1},
        {R"(["\qn"])", "\n", 1},
        {R"(["a\u0000b"])", std::string("a\0b", 3), 3},
        // Raw non-ASCII text counts in UTF-16 code units.
        {"[\"曹操\xF0\x9F\x98\x80\"]", "曹操\xF0\x9F\x98\x80", 4},
        {"[\"\xC3\xA9t\xC3\xA9\"]", "\xC3\xA9t\xC3\xA9", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Lexer lexer;
        lexer.SetReader(c.json);
        ASSERT_TRUE(lexer.NextToken());  // [
        ASSERT_TRUE(lexer.NextToken());  // "
        ASSERT_TRUE(lexer.NextToken());
        ASSERT_EQ(lexer.token, ToInt(ParserToken::CharSeq));
        EXPECT_EQ(lexer.TokenText(), c.text);
        EXPECT_EQ(lexer.sbBuffBackUnits, c.units);
    }
}

TEST(Lexer, LongStringsCrossTheWordScan) {
    // Runs of every length up to past two words, ending in a quote, an escape or a CJK character.
    for (int n = 0; n < 20; ++n) {
        const std::string body(static_cast<size_t>(n), 'x');
        for (const std::string tail : {"", "\\n", "中"}) {
            SCOPED_TRACE(n);
            const std::string json = "[\"" + body + tail + body + "\"]";
            const std::string decoded = body + (tail == "\\n" ? "\n" : tail) + body;
            EXPECT_EQ(Tokens(json),
                      "[ \" S(" + decoded + ")" + std::to_string(2 * n + (tail.empty() ? 0 : 1)) + " \" ]");
        }
    }
}

// A character (or a broken one) and the UTF-16 units it counts; 0: refused.
struct Piece {
    std::string bytes;
    int units;
};

TEST(Lexer, CjkRunsTakeEveryOtherCharacterAtEveryPlace) {
    // Another character (or a broken one) at each place of a run of three-byte characters is
    // counted (or refused) as it is alone, before a quote, more such characters or an escape.
    const Piece pieces[] = {
        {"x", 1},
        {"\xC3\xA9", 1},
        {"\xE0\xA0\x80", 1},  // the first three-byte character: lead E0
        {"\xED\x9F\xBF", 1},  // the last below the surrogates: lead ED
        {"\xEF\xBF\xBF", 1},
        {"\xF0\x9F\x98\x80", 2},
        {"\xED\xA0\x80", 0},  // an encoded surrogate
        {"\xE0\x80\x80", 0},  // overlong
        {"\xE4\xB8x", 0},     // cut short
        {"\xE4\x38\xAD", 0},
        {"\x80", 0},
    };
    const std::string run = "曹操孙权刘备关羽张飞赵云";  // 12 characters, 36 bytes
    for (const auto& piece : pieces) {
        for (std::size_t at = 0; at <= run.size(); at += 3) {
            for (const std::string tail : {"", "曹操", "\\n"}) {
                SCOPED_TRACE(piece.bytes + " at " + std::to_string(at) + " before " + tail);
                const std::string text = run.substr(0, at) + piece.bytes + run.substr(at) + tail;
                try {
                    const std::string tokens = Tokens("[\"" + text + "\"]");
                    EXPECT_NE(piece.units, 0) << "no error";
                    const std::string decoded = tail == "\\n" ? text.substr(0, text.size() - 2) + "\n" : text;
                    const int units = 12 + piece.units + (tail.empty() ? 0 : tail == "\\n" ? 1 : 2);
                    EXPECT_EQ(tokens, "[ \" S(" + decoded + ")" + std::to_string(units) + " \" ]");
                } catch (const std::exception& e) {
                    EXPECT_EQ(piece.units, 0);
                    EXPECT_STREQ(e.what(), "Invalid UTF-8 in JSON string");
                }
            }
        }
    }
}

TEST(Lexer, CharactersMeetTheSixteenByteStepAtEveryOffset) {
    // Strings are checked sixteen bytes at a time: each character (or broken one) at each offset
    // of that step, before and after an escape, and near the end of the input (whose last bytes
    // are checked one at a time), is counted (or refused) as it is alone. The input is a buffer of
    // its exact size, so a read past its end shows in the sanitizer build.
    const Piece pieces[] = {
        {"\xC3\xA9", 1},
        {"曹操", 2},
        {"\xE0\xA0\x80", 1},
        {"\xED\x9F\xBF", 1},
        {"\xF0\x90\x80\x80", 2},
        {"\xF1\x80\x80\x80", 2},
        {"\xF4\x8F\xBF\xBF", 2},
        {"\xC1\xBF", 0},          // overlong
        {"\xE0\x9F\xBF", 0},      // overlong
        {"\xF0\x8F\xBF\xBF", 0},  // overlong
        {"\xED\xA0\x80", 0},      // an encoded surrogate
        {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xE4\xB8", 0},  // cut short by what follows
        {"\xF1\x80\x80", 0},
        {"\xE4\x38\xAD", 0},
        {"\xBF", 0},
    };
    for (const auto& piece : pieces) {
        for (const std::string head : {"", "\\t"}) {
            for (std::size_t pad = 0; pad < 20; ++pad) {
                for (const std::string tail : {"", "\\n", "第关奖励攻击防御"}) {
                    SCOPED_TRACE(head + std::string(pad, 'x') + piece.bytes + tail);
                    const std::string text = head + std::string(pad, 'x') + piece.bytes + tail;
                    const std::string json = "[\"" + text + "\"]";
                    const std::vector<char> exact(json.begin(), json.end());
                    try {
                        const std::string tokens = Tokens(std::string_view(exact.data(), exact.size()));
                        EXPECT_NE(piece.units, 0) << "no error";
                        std::string decoded =
                            (head.empty() ? "" : "\t") + std::string(pad, 'x') + piece.bytes;
                        decoded += tail == "\\n" ? "\n" : tail;
                        const int units = (head.empty() ? 0 : 1) + static_cast<int>(pad) + piece.units +
                                          (tail.empty()    ? 0
                                           : tail == "\\n" ? 1
                                                           : 8);
                        EXPECT_EQ(tokens, "[ \" S(" + decoded + ")" + std::to_string(units) + " \" ]");
                    } catch (const std::exception& e) {
                        EXPECT_EQ(piece.units, 0);
                        EXPECT_STREQ(e.what(), "Invalid UTF-8 in JSON string");
                    }
                }
            }
        }
    }
}

TEST(Lexer, LongEscapedTextsKeepEveryPiece) {
    // Escaped texts of up to a few thousand bytes, mixing every kind of piece, so each kind meets
    // the point where the copy checks its room; each is followed by a short escaped text in the
    // same buffers, which must not show what the long one left there.
    struct Piece {
        const char* json;
        const char* text;
        int units;
    } pieces[] = {
        {"\\n", "\n", 1},
        {"\u4e2d", "中", 1},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80", 2},
        {"abcdefghijk", "abcdefghijk", 11},
        {"\\u00e9", "\xC3\xA9", 1},
        {"\xC3\xA9", "\xC3\xA9", 1},
        {"\\\"", "\"", 1},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 2},
        {"\\qt", "\t", 1},
        {"x", "x", 1},
    };
    constexpr int kPieces = sizeof pieces / sizeof pieces[0];
    for (int total : {1, 7, 40, 90, 300, 700}) {
        SCOPED_TRACE(total);
        std::string json = "[\"";
        std::string text;
        int units = 0;
        for (int k = 0; k < total; ++k) {
            const Piece& piece = pieces[(k * 7 + total) % kPieces];
            json += piece.json;
            text += piece.text;
            units += piece.units;
        }
        json += "\",\"s\\n\"]";
        Lexer lexer;
        lexer.SetReader(json);
        std::vector<std::string> texts;
        std::vector<int> counts;
        while (lexer.NextToken()) {
            if (lexer.token != ToInt(ParserToken::CharSeq)) continue;
            texts.emplace_back(lexer.TokenText());
            counts.push_back(lexer.sbBuffBackUnits);
        }
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], text);
        EXPECT_EQ(counts[0], units);
        EXPECT_EQ(texts[1], "s\n");
        EXPECT_EQ(counts[1], 2);
    }
}

TEST(Lexer, TextOfAStringSurvivesTheNextToken) {
    // Two escaped strings in a row use the two buffers in turn.
    Lexer lexer;
    lexer.SetReader(R"(["a\n","b\t"])");
    std::vector<std::string_view> texts;
    while (lexer.NextToken()) {
        if (lexer.token == ToInt(ParserToken::CharSeq)) texts.push_back(lexer.TokenText());
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "b\t");
}

TEST(Lexer, HostileTextFailsClearly) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {"[1] // x", "Unclosed comment in JSON text"},
        {"/* x", "Unclosed comment in JSON text"},
        {"/* x *", "Unclosed comment in JSON text"},
        {"[\"\xFF\"]", "Invalid UTF-8 in JSON string"},
        {"[\"\xE4\xB8\"]", "Invalid UTF-8 in JSON string"},
        {"[\"\xC0\x80\"]", "Invalid UTF-8 in JSON string"},
        {"[\"\xED\xA0\x80\"]", "Invalid UTF-8 in JSON string"},  // an encoded surrogate
        {R"(["\ud800"])", "Unpaired surrogate in JSON string"},
        {R"(["\ud800x"])", "Unpaired surrogate in JSON string"},
        {R"(["\udc00"])", "Unpaired surrogate in JSON string"},
        {R"(["\ud800\ud800"])", "Unpaired surrogate in JSON string"},
        {R"(["\ud800\n"])", "Unpaired surrogate in JSON string"},
        {"[\"\\u000\xF0\x9F\x98\x80\"]", "Unpaired surrogate in JSON string"},
        // The same after an escape, where the text is copied, and far into a long copied text.
        {"[\"\\n\xFF\"]", "Invalid UTF-8 in JSON string"},
        {"[\"\\n\xE4\xB8\"]", "Invalid UTF-8 in JSON string"},
        {R"(["\n\ud800x"])", "Unpaired surrogate in JSON string"},
        {R"(["\n\ud83d\n"])", "Unpaired surrogate in JSON string"},
        {R"(["\n\ud83d\ud83d"])", "Unpaired surrogate in JSON string"},
        {R"(["\n\ude00"])", "Unpaired surrogate in JSON string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Tokens(c.json);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    const std::string far = "[\"\\n" + std::string(600, 'x');
    for (const auto& [tail, message] :
         {std::pair{std::string("\xFF\"]"), "Invalid UTF-8 in JSON string"},
          std::pair{std::string("\\ud800x\"]"), "Unpaired surrogate in JSON string"}}) {
        try {
            Tokens(far + tail);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // A text cut off after an escape, or between the halves of a pair, ends the tokens.
    EXPECT_EQ(Tokens("[\"a\\n" + std::string(600, 'x')), "[ \"");
    EXPECT_EQ(Tokens(R"(["a\ud83d)"), "[ \"");
    // Outside strings a broken byte is just a character that cannot stand there.
    EXPECT_EQ(Tokens("[\xFF 1]"), "[ N(1) ]");
}

}  // namespace
}  // namespace TezJson
