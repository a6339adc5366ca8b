// The table-driven JSON parser: each Read() reports the next token of the text, with names and
// string values interned. The lexer, the parse stack and the interning tables are process-wide,
// so a reader exists only under JsonMapper's parse lock, one at a time, and lives for one parse.
// Errors are JsonException; the shared state stays usable after one.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonKeyHash.h"
#include "core/json/JsonString.h"
#include "core/json/JsonStringIntern.h"
#include "core/json/Lexer.h"

namespace TezJson {

// What one Read step reports.
enum class JsonToken : int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Double = 8,
    String = 9,
    Boolean = 10,
    Null = 11,
};

class JsonReader {
  public:
    // The text must outlive the reader.
    explicit JsonReader(std::string_view jsonBytes);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Advances to the next token; false once the text is used up (the last token stays).
    bool Read();
    // Interns the last string's text into token_value.
    void SetProperty() { JsonStringIntern::Intern(lexer->TokenText(), lexer->sbBuffBackUnits, token_value); }
    // Converts the number text numberSB[startIndex, numberSBIndex) into token and its value.
    void ProcessNumberSB(const char* numberSB, std::size_t numberSBIndex, std::size_t startIndex);

    JsonToken token = JsonToken::None;
    JsonString token_value;
    int32_t token_int = 0;
    int64_t token_long = 0;
    double token_db = 0.0;
    bool token_bool = false;

    int current_input = 0;  // the lookahead: a character code or a ParserToken
    bool end_of_json = false;
    bool end_of_input = false;
    bool read_started = false;
    Lexer* lexer = nullptr;

    // The message of a text that ends before its top-level value is complete.
    static constexpr const char* kEndsInside = "JSON text ends inside an open object or array";
    static constexpr const char* kNumberOutOfRange = "Number out of range in JSON text";
    // Symbols of the grammar's stack: 23 nested arrays or 21 nested objects.
    static constexpr int automatonStackSize = 48;

    static Lexer& lexerBuf();

  private:
    // The tree builder's own loop reads the text with the lexer's scanners and this reader's
    // interning and number conversion.
    friend class JsonTreeBuilder;

    // Where the parser stands in the innermost open container (or at the top level).
    enum class Context : uint8_t {
        Top,
        ArrayOpen,
        ArrayAfterValue,
        ObjectOpen,
        ObjectAfterName,
        ObjectAfterValue
    };
    // The stack limit allows 23 open containers.
    static constexpr int maxDepth = 24;

    bool ReadToken();
    void Advance();
    bool Open();
    bool Close(JsonToken end);
    bool ReadName(Context& at, int base);
    // SetProperty for a member name, through the guess of its position.
    void InternName();
    // The same for a name of `units` UTF-16 units at the next position of the container open at
    // `level`, into `out`.
    static void InternNameAt(int level, std::string_view text, int units, JsonString& out);
    // The same with the name's first word (TextHead) known.
    static void InternNameAt(int level, std::string_view text, int units, uint64_t head, JsonString& out);
    // One remembered name of a place: its first bytes and size beside the instance, so that a
    // place is checked without reading the instances' texts.
    struct NameWay {
        uint64_t head = 0;
        uint32_t size = UINT32_MAX;  // no name
        // The size again for a name of 1 to 8 bytes that a text writes as it is (no quote,
        // backslash or control byte in it), else 0: see NameInText.
        uint32_t plainSize = 0;
        JsonString name;
    };
    // InternNameAt for a name that none of the place's ways (`ways`, with the name's `head`) holds.
    static void InternUnguessedName(NameWay* ways, uint64_t head, std::string_view text, int units,
                                    JsonString& out);
    // A member name at the next position of the container open at `level`, taken straight from
    // the text at `at` (its first eight bytes `word`; at least nine bytes readable there) when
    // one of the place's ways holds a plain name that the text repeats up to its closing quote:
    // the name's size, or 0 (nothing taken, the position not moved). Little-endian only.
    static uint32_t NameInText(int level, uint64_t word, const char* at, JsonString& out);
    // The same past the guess of a far position (`guess`, null where none is kept).
    static void InternFarName(JsonString* guess, std::string_view text, int units, JsonString& out);
    bool ReadValue(Context& at, Context after, int base);
    // The number token from the lexer's value when it has one, else from its text.
    void TakeNumber();
    void SetIntegerToken(uint64_t magnitude, bool negative);
    double ToDouble(const char* intBegin, const char* intEnd, const char* fracBegin, const char* fracEnd,
                    int64_t exponent, bool negative);

    // Process-wide, like the lexer: one parse at a time.
    // context_stack[depth]: the top level at 0, then one per open container.
    static Context context_stack[maxDepth + 1];  // kept: parse scratch
    static int depth;                            // kept: parse scratch
    // Records of a table name their members in the same order: per depth and member position,
    // the interned name met there last, which a name of the same bytes takes without a lookup.
    // Only shared instances are kept, and interning gives a text the same one for as long as
    // its tables live, so the result is what interning gives; a reset of the tables voids them.
    // The first positions have fixed places; the rest (the ids of a large table, met once per
    // parse) a row per depth that grows with use, read in order where the interning memo would
    // be read at random. A fixed place keeps the last few names met there: nested records often
    // take one of a few names at one place (a "child" or a "next"). The far rows reach 32768
    // places: a large record of ids, whose names no memo holds, would intern the rest one by one.
    static constexpr int kGuessedMembers = 32;
    static constexpr int kNameWays = 4;
    static constexpr std::size_t kFarGuesses = std::size_t{1} << 15;
    static NameWay nameGuess[maxDepth + 1][kGuessedMembers][kNameWays];  // kept: parse guesses
    // Beside each place's ways, for its plain names of 1 to 7 bytes: the complement of the
    // name's bytes with its closing quote after them, and the mask of those bytes, so that one
    // word of the text is checked against every way at once. A way without such a name has a
    // mask of 0, and its complement of 0 (as every place starts) stands for a word that no
    // masked text equals.
    struct QuotedNames {
        uint64_t notQuoted[kNameWays];
        uint64_t mask[kNameWays];
    };
    static QuotedNames quotedGuess[maxDepth + 1][kGuessedMembers];  // kept: parse guesses
    // Per depth, a bit for each fixed place that has taken a name other than its first way's
    // once in this parse (`turnedOnce`, which brings that name to the first way) and again
    // (`severalNames`: from then on its quoted words are checked). Both start again each parse.
    static_assert(kGuessedMembers <= 32);
    static uint32_t turnedOnce[maxDepth + 1];    // kept: parse scratch
    static uint32_t severalNames[maxDepth + 1];  // kept: parse scratch
    // The place took the name of its way `way` (not the first).
    static void NameTurned(int level, uint32_t position, int way) noexcept;
    static void SetQuoted(QuotedNames& q, int way, const NameWay& name) noexcept;
    static std::vector<JsonString> farGuess[maxDepth + 1];  // kept: parse guesses
    static uint32_t memberPosition[maxDepth + 1];           // kept: parse scratch
    static uint32_t guessGeneration;                        // kept: follows the interning's generation
    // The place of a far position's guess, made on first use; null beyond kFarGuesses.
    static JsonString* FarGuess(int level, uint32_t position);
    static void ForgetGuesses();
    static std::string numberScratch;  // kept: parse scratch
    static JsonString emptyText;       // kept: the shared empty text, set by the first reader
};

// ---- inline steps, shared with the tree builder's loop

// The first eight bytes of a text as one word, zero-filled past a shorter one, read without
// passing its end: for texts of up to eight bytes, equal sizes and words are equal texts.
[[gnu::always_inline]] inline uint64_t TextHead(const char* d, std::size_t n) noexcept {
    if (n >= 8) return tez::core::internal::Word8(d);
    if (n >= 4) {
        uint32_t lo;
        uint32_t hi;
        std::memcpy(&lo, d, 4);
        std::memcpy(&hi, d + n - 4, 4);
        return lo | (uint64_t{hi} << (8 * (n - 4)));  // the overlap holds the same bytes twice
    }
    if (n == 0) return 0;
    const auto b = [d](std::size_t i) { return uint64_t{static_cast<unsigned char>(d[i])} << (8 * i); };
    return b(0) | b(n >> 1) | b(n - 1);
}

[[gnu::always_inline]] inline void JsonReader::InternNameAt(int level, std::string_view text, int units,
                                                            JsonString& out) {
    InternNameAt(level, text, units, TextHead(text.data(), text.size()), out);
}

[[gnu::always_inline]] inline void JsonReader::InternNameAt(int level, std::string_view text, int units,
                                                            uint64_t head, JsonString& out) {
    const uint32_t position = memberPosition[level]++;
    if (position < kGuessedMembers) [[likely]] {
        NameWay* ways = nameGuess[level][position];
        // The word settles short names; longer ones (and every name where the word's bytes are
        // not in text order) are compared whole.
        const bool settled = std::endian::native == std::endian::little && text.size() <= 8;
        for (int w = 0; w < kNameWays; ++w) {
            if (ways[w].size == text.size() && ways[w].head == head &&
                (settled || tez::core::internal::SameBytes(ways[w].name.data(), text.data(), text.size()))) {
                out = ways[w].name;
                return;
            }
        }
        InternUnguessedName(ways, head, text, units, out);
        return;
    }
    JsonString* guess = FarGuess(level, position);
    if (guess != nullptr && !guess->IsNull() && guess->size() == text.size() &&
        tez::core::internal::SameBytes(guess->data(), text.data(), text.size())) {
        out = *guess;
        JsonStringIntern::Passed(out);
        return;
    }
    InternFarName(guess, text, units, out);
}

[[gnu::always_inline]] inline uint32_t JsonReader::NameInText(int level, uint64_t word, const char* at,
                                                              JsonString& out) {
    const uint32_t position = memberPosition[level];
    if (position >= kGuessedMembers) return 0;
    const NameWay* ways = nameGuess[level][position];
    if (((severalNames[level] >> position) & 1) != 0) {
        // Every way at once, without a branch on which one holds the name: this place has taken
        // one of a few names in turns in this parse, as nested records often do, at random.
        const QuotedNames& q = quotedGuess[level][position];
        unsigned hits = 0;
        for (int w = 0; w < kNameWays; ++w)
            hits |= static_cast<unsigned>((word & q.mask[w]) == ~q.notQuoted[w]) << w;
        if (hits != 0) [[likely]] {
            const NameWay& way = ways[__builtin_ctz(hits)];
            memberPosition[level] = position + 1;
            out = way.name;
            return way.plainSize;
        }
    }
    // Most places keep one name through a table: a branch on it, which the next steps need not
    // wait for.
    for (int w = 0; w < kNameWays; ++w) {
        const uint32_t n = ways[w].plainSize;
        // The name's bytes, then its closing quote: a plain name ends there, as the text does.
        if (n != 0 && (word & (~uint64_t{0} >> (64 - 8 * n))) == ways[w].head && at[n] == '"') {
            memberPosition[level] = position + 1;
            out = ways[w].name;
            if (w != 0) [[unlikely]]
                NameTurned(level, position, w);
            return n;
        }
    }
    return 0;
}

inline JsonString* JsonReader::FarGuess(int level, uint32_t position) {
    std::vector<JsonString>& row = farGuess[level];
    const std::size_t i = position - kGuessedMembers;
    if (i < row.size()) return &row[i];
    if (i >= kFarGuesses) return nullptr;
    row.resize(i + 1);
    return &row[i];
}

[[gnu::always_inline]] inline void JsonReader::TakeNumber() {
    if (!lexer->numberReady) {
        ProcessNumberSB(lexer->sbBuffBack, lexer->sbBuffBackIndex, 0);
    } else if (lexer->numberIsDouble) {
        token = JsonToken::Double;
        token_db = lexer->numberDouble;
    } else {
        SetIntegerToken(lexer->numberMagnitude, lexer->numberNegative);
    }
}

inline void JsonReader::SetIntegerToken(uint64_t magnitude, bool negative) {
    if (magnitude <= 2147483647u) {
        token = JsonToken::Int;
        token_int = negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
        return;
    }
    if (magnitude > (negative ? (uint64_t{1} << 63) : uint64_t{INT64_MAX})) ThrowReadError(kNumberOutOfRange);
    token = JsonToken::Long;
    token_long = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace TezJson
