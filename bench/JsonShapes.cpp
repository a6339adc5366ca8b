/*
 * Generates JSON texts that each stress one kind of content, such as escapes, fractions, long
 * integers or deep nesting, so that a reader or writer can be measured on each kind apart. The
 * generators take a size in bytes and add complete records until the text has reached it, so the
 * result is valid JSON slightly longer than asked. They seed a Gen of their own and share the
 * small Append helpers, which write a single value at the end of the text. JsonShapes lists the
 * generators with their names, and the texts are made when a caller runs one.
 */
#include "JsonShapes.h"

#include "BenchRandom.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Utf16.h"

namespace tez::bench {

namespace {

// A quoted text of 2 to 40 characters, mostly CJK ideographs, now and then full-width
// punctuation, an ASCII run ("Lv3", "+15%") or a character beyond the BMP.
void AppendCjkText(std::string& s, Gen& g) {
    // The Pick and Below calls below repeat the sizes of these arrays, 6 and 5, and have to follow
    // them. None of the entries holds a quote or backslash, so the text needs no escaping.
    static const uint32_t kPunct[] = {0xFF0C, 0x3002, 0x3001, 0xFF1A, 0x300C, 0x300D};
    static const char* const kAscii[] = {"Lv3", "+15%", "x2", "HP", "100"};
    s += '"';
    for (int n = g.Between(2, 40); n > 0; --n) {
        // One draw out of 100 picks the kind: 86 % ideographs, 8 % punctuation, 5 % ASCII runs and
        // 1 % characters beyond the BMP. An ASCII run uses up one step of n, though it adds up to
        // four characters.
        const int r = g.Below(100);
        if (r < 86) {
            // The offset ends at 0x51A5, so the code points run from 0x4E00 to 0x9FA5.
            tez::Utf16::AppendUtf8(s, 0x4E00 + static_cast<uint32_t>(g.Below(0x51A6)));
        } else if (r < 94) {
            tez::Utf16::AppendUtf8(s, kPunct[g.Below(6)]);
        } else if (r < 99) {
            s += g.Pick(kAscii, 5);
        } else {
            tez::Utf16::AppendUtf8(s, 0x20000 + static_cast<uint32_t>(g.Below(0xA6D6)));
        }
    }
    s += '"';
}

// A decimal fraction of 2 to 4 places, below 10000, one in eight negative.
void AppendFraction(std::string& s, Gen& g) {
    static const int kScale[] = {100, 1000, 10000};
    const int places = g.Between(2, 4);
    const int whole = g.Below(4) == 0 ? 0 : g.Below(10000);
    char frac[16];
    // The scale belongs to the number of places, and the padding keeps leading zeros: with 3
    // places the draw is below 1000, and a 7 is written as 007.
    std::snprintf(frac, sizeof frac, "%0*d", places, g.Below(kScale[places - 2]));
    if (g.Below(8) == 0) s += '-';
    s += std::to_string(whole);
    s += '.';
    s += frac;
}

// Uses three draws whichever case is chosen. Next returns 31 bits, so an id stays below 2^32 +
// 2^39 and a time below 1700000000000 + 2^41; all the values fit a signed 64-bit integer.
void AppendInt64(std::string& s, Gen& g) {
    const uint64_t high = g.Next();
    const uint64_t low = g.Next();
    switch (g.Below(3)) {
        case 0:  // an id above 2^32
            s += std::to_string(4294967296ULL + (high << 8 | (low & 0xFF)));
            break;
        case 1:  // a time in milliseconds
            s += std::to_string(1700000000000ULL + (high << 10 | (low & 0x3FF)));
            break;
        default:  // an amount of either sign, up to 2^62
            // The lowest bit decides the sign and also stays in the number, so negative amounts
            // are odd and minus zero can't occur.
            if (low & 1) s += '-';
            s += std::to_string((high << 30 | low) & ((uint64_t{1} << 62) - 1));
            break;
    }
}

// Keys "f0", "f1", ... of a record.
std::string Key(const char* stem, int i) {
    // Returns the key with its quotes and the colon: Key("coef", 3) gives "coef3": ready for a
    // value. The stem is not escaped, so it must be plain text.
    return "\"" + std::string(stem) + std::to_string(i) + "\":";
}

}  // namespace

// The keys are stored with quotes and colon and appended as they are. Each record has one small id
// and five texts, so nearly all the bytes are multi-byte UTF-8.
std::string CjkTextTable(std::size_t bytes) {
    static const char* const kKeys[] = {"\"name\":", "\"title\":", "\"desc\":", "\"story\":", "\"tip\":"};
    Gen g(11);
    std::string s = "[";
    for (int id = 1; s.size() < bytes; ++id) {
        if (id > 1) s += ',';
        s += "{\"id\":" + std::to_string(id);
        for (const char* k : kKeys) {
            s += ',';
            s += k;
            AppendCjkText(s, g);
        }
        s += '}';
    }
    return s + "]";
}

std::string EscapedTextTable(std::size_t bytes) {
    static const char* const kWords[] = {"攻击", "防御", "press", "OK", "第", "关", "level", "奖励"};
    static const char* const kEscapes[] = {"\\n",     "\\\"",    "\\\\",   "\\t",           "\\/",
                                           "\\u4e09", "\\u00e9", "\\r\\n", "\\ud83d\\ude00"};
    Gen g(12);
    std::string s = "[";
    for (int id = 1; s.size() < bytes; ++id) {
        if (id > 1) s += ',';
        s += "{\"id\":" + std::to_string(id);
        for (int f = 0; f < 3; ++f) {
            s += "," + Key("text", f) + "\"";
            for (int n = g.Between(2, 8); n > 0; --n) {
                s += g.Pick(kWords, 8);
                if (g.Below(3) == 0) s += g.Pick(kEscapes, 9);
            }
            // Ends the text with an escape, so each text has at least one even if the one-in-three
            // draw above never hit.
            s += g.Pick(kEscapes, 9);
            s += '"';
        }
        s += '}';
    }
    return s + "]";
}

// Fourteen fractions a record, eight under keys of their own and six in an array.
std::string FractionTable(std::size_t bytes) {
    Gen g(13);
    std::string s = "[";
    for (int id = 1; s.size() < bytes; ++id) {
        if (id > 1) s += ',';
        s += "{\"id\":" + std::to_string(id);
        for (int f = 0; f < 8; ++f) {
            s += ',' + Key("coef", f);
            AppendFraction(s, g);
        }
        s += ",\"curve\":[";
        for (int k = 0; k < 6; ++k) {
            if (k) s += ',';
            AppendFraction(s, g);
        }
        s += "]}";
    }
    return s + "]";
}

// Seven large integers a record, three under keys and four in an array.
std::string Int64Table(std::size_t bytes) {
    Gen g(14);
    std::string s = "[";
    for (int id = 1; s.size() < bytes; ++id) {
        if (id > 1) s += ',';
        s += "{\"uid\":";
        AppendInt64(s, g);
        s += ",\"createTime\":";
        AppendInt64(s, g);
        s += ",\"gold\":";
        AppendInt64(s, g);
        s += ",\"history\":[";
        for (int k = 0; k < 4; ++k) {
            if (k) s += ',';
            AppendInt64(s, g);
        }
        s += "]}";
    }
    return s + "]";
}

std::string BooleanTable(std::size_t bytes) {
    Gen g(15);
    std::string s = "[";
    for (int id = 1; s.size() < bytes; ++id) {
        if (id > 1) s += ',';
        s += "{\"id\":" + std::to_string(id);
        for (int f = 0; f < 10; ++f) s += ',' + Key("is", f) + (g.Below(2) ? "true" : "false");
        s += ",\"mask\":[";
        // The first piece is made a std::string because two character pointers can't be added.
        for (int k = 0; k < 8; ++k) s += std::string(k ? "," : "") + (g.Below(2) ? "true" : "false");
        s += "]}";
    }
    return s + "]";
}

// A stage is an object of columns -8 to 8, each an object of rows -6 to 6. That makes 17 * 13 =
// 221 numbers, each under a key that is itself a number in quotes.
std::string HeightMapTable(std::size_t bytes) {
    Gen g(16);
    std::string s = "{";
    for (int stage = 1; s.size() < bytes; ++stage) {
        if (stage > 1) s += ',';
        s += "\"" + std::to_string(5000 + stage) + "\":{";
        for (int x = -8; x <= 8; ++x) {
            if (x > -8) s += ',';
            s += "\"" + std::to_string(x) + "\":{";
            for (int y = -6; y <= 6; ++y) {
                if (y > -6) s += ',';
                char v[16];
                // Two padded digits: draws of 3 and 5 give 3.05. The longest result has four
                // characters, well within the buffer.
                std::snprintf(v, sizeof v, "%d.%02d", g.Below(4), g.Below(100));
                s += "\"" + std::to_string(y) + "\":" + v;
            }
            s += '}';
        }
        s += '}';
    }
    return s + "}";
}

// Heights as plain rows of numbers, the counterpart of HeightMapTable without a key for each
// value. A stage is 64 to 96 wide and 24 to 40 high, so it holds 1536 to 3840 numbers; w and h
// state the real size of rows.
std::string HeightGridTable(std::size_t bytes) {
    Gen g(17);
    std::string s = "{";
    for (int stage = 1; s.size() < bytes; ++stage) {
        if (stage > 1) s += ',';
        const int w = 64 + static_cast<int>(g.Below(33));
        const int h = 24 + static_cast<int>(g.Below(17));
        s += "\"" + std::to_string(5000 + stage) + "\":{\"w\":" + std::to_string(w) +
             ",\"h\":" + std::to_string(h) + ",\"rows\":[";
        for (int y = 0; y < h; ++y) {
            s += y ? ",[" : "[";
            for (int x = 0; x < w; ++x) {
                char v[16];
                std::snprintf(v, sizeof v, "%s%d.%02d", x ? "," : "", g.Below(4), g.Below(100));
                s += v;
            }
            s += ']';
        }
        s += "]}";
    }
    return s + "}";
}

// Each entry is a chain of 12 to 18 objects, one inside the other, around a last object with v.
// With the outer array that makes up to 20 open levels, which a recursive reader has to have room
// for.
std::string DeepNestingTable(std::size_t bytes) {
    static const char* const kKeys[] = {"\"child\":", "\"next\":", "\"sub\":", "\"inner\":"};
    Gen g(17);
    std::string s = "[";
    for (int n = 0; s.size() < bytes; ++n) {
        if (n) s += ',';
        const int depth = g.Between(12, 18);
        for (int d = 0; d < depth; ++d) {
            s += "{\"lv\":" + std::to_string(d) + ",";
            s += g.Pick(kKeys, 4);
        }
        s += "{\"v\":" + std::to_string(g.Below(1000)) + "}";
        // One brace for each level opened in the loop; the innermost object has already closed
        // itself.
        s += std::string(static_cast<std::size_t>(depth), '}');
    }
    return s + "]";
}

// Many tiny arrays of 2 to 4 integers from -40 to 159, so the work per array outweighs the work
// per number.
std::string ArrayOfArraysTable(std::size_t bytes) {
    Gen g(18);
    std::string s = "{\"cells\":[";
    for (int n = 0; s.size() < bytes; ++n) {
        if (n) s += ',';
        s += '[';
        for (int k = g.Between(2, 4); k > 0; --k) {
            s += std::to_string(g.Below(200) - 40);
            if (k > 1) s += ',';
        }
        s += ']';
    }
    return s + "]}";
}

// A single flat object, where the other tables repeat the same few keys. The number in the key
// rises with i, so the keys stay distinct although the five stems recur.
std::string ManyKeysRecord(std::size_t bytes) {
    static const char* const kStems[] = {"skill_", "attr_", "unlock_", "rwd_", "cfg_"};
    Gen g(19);
    std::string s = "{";
    for (int i = 0; s.size() < bytes; ++i) {
        if (i) s += ',';
        s += Key(g.Pick(kStems, 5), 10000 + i);
        // The four kinds of value are drawn with about equal chance: an integer, a fraction, a
        // short ASCII text or a CJK text.
        switch (g.Below(4)) {
            case 0:
                s += std::to_string(g.Below(100000));
                break;
            case 1:
                AppendFraction(s, g);
                break;
            case 2:
                s += "\"icon_" + std::to_string(g.Below(500)) + "\"";
                break;
            default:
                AppendCjkText(s, g);
                break;
        }
    }
    return s + "}";
}

// The list is built on the first call and then shared. It stores the functions without calling
// them, so no text is generated here; a new generator has to be entered in it to be reached this
// way.
const std::vector<JsonShape>& JsonShapes() {
    static const std::vector<JsonShape> shapes = {
        {"CjkTexts", CjkTextTable},
        {"EscapedTexts", EscapedTextTable},
        {"Fractions", FractionTable},
        {"Int64s", Int64Table},
        {"Booleans", BooleanTable},
        {"HeightMaps", HeightMapTable},
        {"HeightGrids", HeightGridTable},
        {"DeepNesting", DeepNestingTable},
        {"ArraysOfArrays", ArrayOfArraysTable},
        {"ManyKeys", ManyKeysRecord},
    };
    return shapes;
}

}  // namespace tez::bench
