#include "core/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/json/JsonDigits.h"
#include "core/json/JsonKeyHash.h"
#include "core/json/JsonStringIntern.h"

namespace TezJson {

namespace {

constexpr const char* kTooDeep = "JSON text nested too deeply";

constexpr int Sym(ParserToken t) {
    return static_cast<int>(t);
}

std::string TokenName(int input) {
    switch (static_cast<ParserToken>(input)) {
        case ParserToken::Number:
            return "Number";
        case ParserToken::True:
            return "True";
        case ParserToken::False:
            return "False";
        case ParserToken::Null:
            return "Null";
        case ParserToken::CharSeq:
            return "CharSeq";
        default:
            return std::string(1, static_cast<char>(input));
    }
}

[[noreturn]] void ThrowInvalidToken(int input) {
    ThrowReadError("Invalid token '" + TokenName(input) + "' in input string");
}

inline bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

using tez::core::internal::kExactPow10;

struct NumberParts {
    bool negative = false;
    const char* intBegin = nullptr;  // integer digits, leading zeros removed
    const char* intEnd = nullptr;
    const char* fracBegin = nullptr;  // fraction digits (only with a '.')
    const char* fracEnd = nullptr;
    bool hasDot = false;
    int64_t exponent = 0;  // saturated far beyond any finite result
};

// The kept number text is -?digits(.digits)?([eE][+-]?digits*)? (the lexer drops anything else).
NumberParts Split(const char* p, const char* end) {
    NumberParts n;
    if (p < end && (*p == '-' || *p == '+')) n.negative = *p++ == '-';
    while (p < end && *p == '0') ++p;
    n.intBegin = p;
    while (p < end && IsDigitChar(*p)) ++p;
    n.intEnd = p;
    if (p < end && *p == '.') {
        n.hasDot = true;
        n.fracBegin = ++p;
        while (p < end && IsDigitChar(*p)) ++p;
        n.fracEnd = p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negExp = false;
        if (p < end && (*p == '-' || *p == '+')) negExp = *p++ == '-';
        int64_t e = 0;
        for (; p < end && IsDigitChar(*p); ++p) {
            if (e < 1'000'000'000) e = e * 10 + (*p - '0');
        }
        n.exponent = negExp ? -e : e;
    }
    return n;
}

}  // namespace

// Scratch and name guesses of the parse, one at a time under the parse lock on any thread: a
// guess only saves a lookup, and follows the interning tables, which tests do not reset.
JsonReader::Context JsonReader::context_stack[maxDepth + 1];                          // kept: parse scratch
int JsonReader::depth = 0;                                                            // kept: parse scratch
JsonReader::NameWay JsonReader::nameGuess[maxDepth + 1][kGuessedMembers][kNameWays];  // kept: parse guesses
JsonReader::QuotedNames JsonReader::quotedGuess[maxDepth + 1][kGuessedMembers];       // kept: parse guesses
uint32_t JsonReader::turnedOnce[maxDepth + 1];                                        // kept: parse scratch
uint32_t JsonReader::severalNames[maxDepth + 1];                                      // kept: parse scratch
std::vector<JsonString> JsonReader::farGuess[maxDepth + 1];                           // kept: parse guesses
uint32_t JsonReader::memberPosition[maxDepth + 1];                                    // kept: parse scratch
uint32_t JsonReader::guessGeneration = 0;  // kept: follows the interning's generation
std::string JsonReader::numberScratch;     // kept: parse scratch
JsonString JsonReader::emptyText;          // kept: the shared empty text, set once

Lexer& JsonReader::lexerBuf() {
    static Lexer lexer;  // kept: scratch of the parse, one at a time under the parse lock
    return lexer;
}

JsonReader::JsonReader(std::string_view jsonBytes) {
    emptyText = JsonStringIntern::t_Empty();
    token_value = emptyText;
    depth = 0;
    context_stack[0] = Context::Top;
    if (guessGeneration != JsonStringIntern::Generation()) ForgetGuesses();
    std::fill(std::begin(turnedOnce), std::end(turnedOnce), 0u);
    std::fill(std::begin(severalNames), std::end(severalNames), 0u);
    lexer = &lexerBuf();
    lexer->SetReader(jsonBytes);
}

void JsonReader::InternUnguessedName(NameWay* ways, uint64_t head, std::string_view text, int units,
                                     JsonString& out) {
    JsonStringIntern::Intern(text, units, out);
    if (!out.IsImmortal()) return;
    // The newest first; the oldest goes.
    for (int w = kNameWays - 1; w > 0; --w) ways[w] = std::move(ways[w - 1]);
    bool plain = std::endian::native == std::endian::little && !text.empty() && text.size() <= 8;
    for (const char c : text) plain = plain && c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    ways[0] = NameWay{head, static_cast<uint32_t>(text.size()),
                      plain ? static_cast<uint32_t>(text.size()) : 0u, out};
    // The place's quoted words follow its ways.
    const auto at = static_cast<std::size_t>(ways - &nameGuess[0][0][0]) / kNameWays;
    QuotedNames& q = quotedGuess[at / kGuessedMembers][at % kGuessedMembers];
    for (int w = 0; w < kNameWays; ++w) SetQuoted(q, w, ways[w]);
}

void JsonReader::NameTurned(int level, uint32_t position, int way) noexcept {
    const uint32_t bit = uint32_t{1} << position;
    if ((turnedOnce[level] & bit) != 0) {
        severalNames[level] |= bit;
        return;
    }
    // A table whose place keeps a name met in an earlier table finds it first from now on.
    turnedOnce[level] |= bit;
    NameWay* ways = nameGuess[level][position];
    std::swap(ways[0], ways[way]);
    QuotedNames& q = quotedGuess[level][position];
    SetQuoted(q, 0, ways[0]);
    SetQuoted(q, way, ways[way]);
}

void JsonReader::SetQuoted(QuotedNames& q, int way, const NameWay& name) noexcept {
    const uint32_t n = name.plainSize;
    if (n == 0 || n > 7) {
        q.mask[way] = 0;
        q.notQuoted[way] = 0;
        return;
    }
    q.mask[way] = ~uint64_t{0} >> (64 - 8 * (n + 1));
    q.notQuoted[way] = ~(name.head | (uint64_t{'"'} << (8 * n)));
}

void JsonReader::InternFarName(JsonString* guess, std::string_view text, int units, JsonString& out) {
    JsonStringIntern::Intern(text, units, out);
    if (guess != nullptr && out.IsImmortal()) *guess = out;
}

void JsonReader::ForgetGuesses() {
    for (auto& row : nameGuess) {
        for (auto& ways : row) {
            for (NameWay& guess : ways) guess = NameWay();
        }
    }
    for (auto& row : quotedGuess) {
        for (QuotedNames& q : row) {
            for (int w = 0; w < kNameWays; ++w) SetQuoted(q, w, NameWay());
        }
    }
    for (std::vector<JsonString>& row : farGuess) row = std::vector<JsonString>();
    guessGeneration = JsonStringIntern::Generation();
}

[[gnu::always_inline]] inline bool JsonReader::ReadToken() {
    if (end_of_input) return false;
    if (!lexer->NextToken()) {
        end_of_json = true;
        end_of_input = true;
        return false;
    }
    current_input = lexer->token;
    return true;
}

[[gnu::always_inline]] inline void JsonReader::Advance() {
    // Inside a value only a complete top-level value may end the text.
    if (!ReadToken()) ThrowReadError(kEndsInside);
}

[[gnu::always_inline]] inline bool JsonReader::Open() {
    token = current_input == '[' ? JsonToken::ArrayStart : JsonToken::ObjectStart;
    context_stack[++depth] = current_input == '[' ? Context::ArrayOpen : Context::ObjectOpen;
    memberPosition[depth] = 0;
    Advance();
    return true;
}

[[gnu::always_inline]] inline bool JsonReader::Close(JsonToken end) {
    token = end;
    --depth;
    if (depth == 0) {
        // One token after the top-level value is read; the rest of the text is never looked at.
        ReadToken();
        end_of_json = true;
    } else {
        Advance();
    }
    return true;
}

[[gnu::always_inline]] inline void JsonReader::InternName() {
    InternNameAt(depth, lexer->TokenText(), lexer->sbBuffBackUnits, token_value);
}

[[gnu::always_inline]] inline bool JsonReader::ReadName(Context& at, int base) {
    if (current_input != '"') ThrowInvalidToken(current_input);
    if (base + 7 > automatonStackSize) ThrowReadError(kTooDeep);
    if (!lexer->LexStringBody()) ThrowReadError(kEndsInside);
    InternName();
    token = JsonToken::PropertyName;
    at = Context::ObjectAfterName;
    Advance();
    return true;
}

[[gnu::always_inline]] inline bool JsonReader::ReadValue(Context& at, Context after, int base) {
    switch (current_input) {
        case '"':
            if (base + 5 > automatonStackSize) ThrowReadError(kTooDeep);
            if (!lexer->LexStringBody()) ThrowReadError(kEndsInside);
            SetProperty();
            token = JsonToken::String;
            break;
        case '[':
        case '{':
            if (base + 4 > automatonStackSize) ThrowReadError(kTooDeep);
            at = after;
            return Open();
        default: {
            const bool number = current_input == Sym(ParserToken::Number);
            const bool word = current_input == Sym(ParserToken::True) ||
                              current_input == Sym(ParserToken::False) ||
                              current_input == Sym(ParserToken::Null);
            if (!number && !word) ThrowInvalidToken(current_input);
            if (base + 3 > automatonStackSize) ThrowReadError(kTooDeep);
            if (number) {
                TakeNumber();
            } else if (current_input == Sym(ParserToken::Null)) {
                token = JsonToken::Null;
            } else {
                token = JsonToken::Boolean;
                token_bool = current_input == Sym(ParserToken::True);
            }
            break;
        }
    }
    at = after;
    Advance();
    return true;
}

// The grammar of an LL(1) table over a stack of 48 symbols, walked by hand. Each open container
// keeps two symbols on that stack (its closing bracket and the rest of its list) below the one
// it is in, over the end marker; a step may push a few more for a moment. A step that would take
// the stack past 48 fails, so the checks below name the symbols each step would hold:
//   scalar value base+3, nested container base+4, string value base+5, key base+7, and the
//   comma of an array base+4, where base = 2 * depth - 1.
bool JsonReader::Read() {
    if (end_of_input) return false;
    if (end_of_json) {
        end_of_json = false;
        depth = 0;
        context_stack[0] = Context::Top;
    }
    if (!token_value.SameInstance(emptyText)) token_value = emptyText;
    token = JsonToken::None;
    if (!read_started) {
        read_started = true;
        if (!ReadToken()) return false;  // nothing but white space, skipped characters or a cut-off number
    }
    Context& at = context_stack[depth];
    const int base = 2 * depth - 1;
    switch (at) {
        case Context::Top:
            if (current_input == '[' || current_input == '{') return Open();
            break;
        case Context::ArrayOpen:
            if (current_input == ']') return Close(JsonToken::ArrayEnd);
            return ReadValue(at, Context::ArrayAfterValue, base);
        case Context::ArrayAfterValue:
            if (current_input == ']') return Close(JsonToken::ArrayEnd);
            if (current_input != ',') break;
            if (base + 4 > automatonStackSize) ThrowReadError(kTooDeep);
            Advance();
            return ReadValue(at, Context::ArrayAfterValue, base);
        case Context::ObjectOpen:
            if (current_input == '}') return Close(JsonToken::ObjectEnd);
            return ReadName(at, base);
        case Context::ObjectAfterName:
            if (current_input != ':') break;
            Advance();
            return ReadValue(at, Context::ObjectAfterValue, base);
        case Context::ObjectAfterValue:
            if (current_input == '}') return Close(JsonToken::ObjectEnd);
            if (current_input != ',') break;
            Advance();
            return ReadName(at, base);
    }
    ThrowInvalidToken(current_input);
}

void JsonReader::ProcessNumberSB(const char* numberSB, std::size_t numberSBIndex, std::size_t startIndex) {
    const char* p = numberSB + startIndex;
    const char* end = numberSB + numberSBIndex;
    // Plain short integers are most numbers of the data.
    {
        const char* q = p;
        const bool neg = q < end && *q == '-';
        if (neg) ++q;
        const std::size_t len = static_cast<std::size_t>(end - q);
        if (len > 0 && len <= 18) {
            uint64_t v = 0;
            const char* d = q;
            while (d < end && IsDigitChar(*d)) v = v * 10 + static_cast<uint64_t>(*d++ - '0');
            if (d == end) {
                SetIntegerToken(v, neg);
                return;
            }
        }
    }
    const NumberParts n = Split(p, end);
    if (!n.hasDot) {
        // The scaled integer, truncated toward zero, as long as it fits a long.
        const int64_t digits = n.intEnd - n.intBegin;
        uint64_t magnitude = 0;
        if (digits > 0) {
            const int64_t length = digits + n.exponent;  // digits of the scaled integer part
            if (length > 19) ThrowReadError(kNumberOutOfRange);
            for (int64_t k = 0; k < length; ++k) {
                const uint64_t digit = k < digits ? static_cast<uint64_t>(n.intBegin[k] - '0') : 0;
                if (magnitude > (UINT64_MAX - digit) / 10) ThrowReadError(kNumberOutOfRange);
                magnitude = magnitude * 10 + digit;
            }
        }
        SetIntegerToken(magnitude, n.negative);
        return;
    }
    token = JsonToken::Double;
    token_db = ToDouble(n.intBegin, n.intEnd, n.fracBegin, n.fracEnd, n.exponent, n.negative);
}

double JsonReader::ToDouble(const char* intBegin, const char* intEnd, const char* fracBegin,
                            const char* fracEnd, int64_t exponent, bool negative) {
    // value = (integer digits, then fraction digits) x 10^(exponent - fraction length)
    int64_t e10 = exponent - (fracEnd - fracBegin);
    if (intBegin == intEnd) {
        while (fracBegin < fracEnd && *fracBegin == '0') ++fracBegin;
    }
    while (fracEnd > fracBegin && fracEnd[-1] == '0') --fracEnd, ++e10;
    if (fracBegin == fracEnd) {
        while (intEnd > intBegin && intEnd[-1] == '0') --intEnd, ++e10;
    }
    const int64_t k = (intEnd - intBegin) + (fracEnd - fracBegin);
    double value = 0.0;
    if (k == 0) return negative ? -0.0 : 0.0;
    if (k <= 19) {
        uint64_t m = 0;
        for (const char* d = intBegin; d < intEnd; ++d) m = m * 10 + static_cast<uint64_t>(*d - '0');
        for (const char* d = fracBegin; d < fracEnd; ++d) m = m * 10 + static_cast<uint64_t>(*d - '0');
        // Exact operands and one correctly rounded operation give the correctly rounded value.
        if (m <= (uint64_t{1} << 53)) {
            if (e10 >= 0 && e10 <= 22) {
                value = static_cast<double>(m) * kExactPow10[e10];
                return negative ? -value : value;
            }
            if (e10 < 0 && e10 >= -22) {
                value = static_cast<double>(m) / kExactPow10[-e10];
                return negative ? -value : value;
            }
            if (e10 > 22 && e10 <= 22 + 15) {
                const double shifted = static_cast<double>(m) * kExactPow10[e10 - 22];
                if (shifted <= 9007199254740992.0) {
                    value = shifted * 1e22;
                    return negative ? -value : value;
                }
            }
        }
    }
    if (k + e10 > 310) ThrowReadError(kNumberOutOfRange);
    if (k + e10 < -324) return negative ? -0.0 : 0.0;
    // Long or far-scaled mantissas: the standard library's conversion, which is exact and
    // locale-free, on the digits in a plain form.
    std::string& text = numberScratch;
    text.clear();
    text.append(intBegin, intEnd);
    text.append(fracBegin, fracEnd);
    text.push_back('e');
    text.append(std::to_string(e10));
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (k + e10 > 0) ThrowReadError(kNumberOutOfRange);
        value = 0.0;
    }
    if (std::isinf(value)) ThrowReadError(kNumberOutOfRange);
    return negative ? -value : value;
}

}  // namespace TezJson
