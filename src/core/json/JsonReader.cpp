#include "core/json/JsonReader.h"

#include <charconv>
#include <cmath>

#include "core/json/JsonStringIntern.h"

namespace TezJson {

namespace {

constexpr const char* kTooDeep = "JSON text nested too deeply";

constexpr int kQuote = '"';
constexpr int Sym(ParserToken t) {
    return static_cast<int>(t);
}

// Columns of the parse table: the tokens the lexer can report.
constexpr int InputColumn(int input) {
    switch (input) {
        case '"':
            return 0;
        case '[':
            return 1;
        case ']':
            return 2;
        case '{':
            return 3;
        case '}':
            return 4;
        case ',':
            return 5;
        case ':':
            return 6;
        default:
            break;
    }
    if (input >= Sym(ParserToken::Number) && input <= Sym(ParserToken::CharSeq)) {
        return 7 + (input - Sym(ParserToken::Number));
    }
    return -1;
}
constexpr int kColumns = 12;
constexpr int kFirstRow = Sym(ParserToken::Text);
constexpr int kRows = Sym(ParserToken::String) - kFirstRow + 1;

struct Production {
    bool present;  // false: no entry, the parse fails
    int length;    // 0 for epsilon
    int symbols[3];
};

struct ParseTable {
    Production cells[kRows][kColumns] = {};

    constexpr void Rule(ParserToken row, int input, std::initializer_list<int> symbols) {
        Production& p = cells[Sym(row) - kFirstRow][InputColumn(input)];
        p.present = true;
        p.length = 0;
        for (int s : symbols) {
            if (s != Sym(ParserToken::Epsilon)) p.symbols[p.length++] = s;
        }
    }
};

constexpr ParseTable BuildParseTable() {
    using P = ParserToken;
    constexpr int number = Sym(P::Number), yes = Sym(P::True), no = Sym(P::False), null = Sym(P::Null);
    ParseTable t;
    t.Rule(P::Text, '[', {Sym(P::Array)});
    t.Rule(P::Text, '{', {Sym(P::Object)});
    t.Rule(P::Object, '{', {'{', Sym(P::ObjectPrime)});
    t.Rule(P::ObjectPrime, kQuote, {Sym(P::Pair), Sym(P::PairRest), '}'});
    t.Rule(P::ObjectPrime, '}', {'}'});
    t.Rule(P::Pair, kQuote, {Sym(P::String), ':', Sym(P::Value)});
    t.Rule(P::PairRest, ',', {',', Sym(P::Pair), Sym(P::PairRest)});
    t.Rule(P::PairRest, '}', {Sym(P::Epsilon)});
    t.Rule(P::Array, '[', {'[', Sym(P::ArrayPrime)});
    for (int input : {kQuote, int('['), int('{'), number, yes, no, null}) {
        t.Rule(P::ArrayPrime, input, {Sym(P::Value), Sym(P::ValueRest), ']'});
    }
    t.Rule(P::ArrayPrime, ']', {']'});
    t.Rule(P::Value, kQuote, {Sym(P::String)});
    t.Rule(P::Value, '[', {Sym(P::Array)});
    t.Rule(P::Value, '{', {Sym(P::Object)});
    for (int input : {number, yes, no, null}) t.Rule(P::Value, input, {input});
    t.Rule(P::ValueRest, ',', {',', Sym(P::Value), Sym(P::ValueRest)});
    t.Rule(P::ValueRest, ']', {Sym(P::Epsilon)});
    t.Rule(P::String, kQuote, {kQuote, Sym(P::CharSeq), kQuote});
    return t;
}

constexpr ParseTable parse_table = BuildParseTable();

const Production* Lookup(int symbol, int input) {
    const int row = symbol - kFirstRow;
    const int column = InputColumn(input);
    if (row < 0 || row >= kRows || column < 0) return nullptr;
    const Production& p = parse_table.cells[row][column];
    return p.present ? &p : nullptr;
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

constexpr const char* kNumberOutOfRange = "Number out of range in JSON text";

inline bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

int JsonReader::automaton_stack[JsonReader::automatonStackSize];
int JsonReader::asLen = 0;
std::string JsonReader::numberScratch;

Lexer& JsonReader::lexerBuf() {
    static Lexer lexer;
    return lexer;
}

JsonReader::JsonReader(std::string_view jsonBytes) {
    token_value = JsonStringIntern::t_Empty();
    automaton_stack[0] = Sym(ParserToken::End);
    automaton_stack[1] = Sym(ParserToken::Text);
    asLen = 2;
    lexer = &lexerBuf();
    lexer->SetReader(jsonBytes);
}

bool JsonReader::ReadToken() {
    if (end_of_input) return false;
    if (!lexer->NextToken()) {
        end_of_json = true;
        end_of_input = true;
        return false;
    }
    current_input = lexer->token;
    return true;
}

bool JsonReader::Read() {
    if (end_of_input) return false;
    if (end_of_json) {
        end_of_json = false;
        automaton_stack[0] = Sym(ParserToken::End);
        automaton_stack[1] = Sym(ParserToken::Text);
        asLen = 2;
    }
    token_value = JsonStringIntern::t_Empty();
    parser_in_string = false;
    parser_return = false;
    token = JsonToken::None;
    if (!read_started) {
        read_started = true;
        if (!ReadToken()) return false;  // nothing but white space, skipped characters or a cut-off number
    }
    for (;;) {
        if (parser_return) {
            if (automaton_stack[asLen - 1] == Sym(ParserToken::End)) end_of_json = true;
            return true;
        }
        if (asLen == 0) ThrowInvalidToken(current_input);
        current_symbol = automaton_stack[--asLen];
        ProcessSymbol();
        if (current_symbol == current_input) {
            if (!ReadToken()) {
                // Only a complete top-level value may end the text.
                if (asLen != 1) ThrowReadError(JsonReader::kEndsInside);
                return parser_return;
            }
            continue;
        }
        const Production* rule = Lookup(current_symbol, current_input);
        if (rule == nullptr) ThrowInvalidToken(current_input);
        if (asLen + rule->length > automatonStackSize) ThrowReadError(kTooDeep);
        for (int k = rule->length - 1; k >= 0; --k) automaton_stack[asLen++] = rule->symbols[k];
    }
}

void JsonReader::ProcessSymbol() {
    switch (current_symbol) {
        case kQuote:
            if (parser_in_string) {
                parser_return = true;
            } else {
                if (token == JsonToken::None) token = JsonToken::String;
                parser_in_string = true;
            }
            return;
        case '[':
            token = JsonToken::ArrayStart;
            parser_return = true;
            return;
        case ']':
            token = JsonToken::ArrayEnd;
            parser_return = true;
            return;
        case '{':
            token = JsonToken::ObjectStart;
            parser_return = true;
            return;
        case '}':
            token = JsonToken::ObjectEnd;
            parser_return = true;
            return;
        default:
            break;
    }
    switch (static_cast<ParserToken>(current_symbol)) {
        case ParserToken::Number:
            ProcessNumberSB(lexer->sbBuffBack, lexer->sbBuffBackIndex, 0);
            parser_return = true;
            return;
        case ParserToken::True:
        case ParserToken::False:
            token = JsonToken::Boolean;
            token_bool = current_symbol == Sym(ParserToken::True);
            parser_return = true;
            return;
        case ParserToken::Null:
            token = JsonToken::Null;
            parser_return = true;
            return;
        case ParserToken::CharSeq:
            SetProperty();
            return;
        case ParserToken::Pair:
            token = JsonToken::PropertyName;
            return;
        default:
            return;
    }
}

void JsonReader::SetProperty() {
    JsonStringIntern::Intern(lexer->TokenText(), lexer->sbBuffBackUnits, token_value);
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

void JsonReader::SetIntegerToken(uint64_t magnitude, bool negative) {
    if (magnitude <= 2147483647u) {
        token = JsonToken::Int;
        token_int = negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
        return;
    }
    if (magnitude > (negative ? (uint64_t{1} << 63) : uint64_t{INT64_MAX})) ThrowReadError(kNumberOutOfRange);
    token = JsonToken::Long;
    token_long = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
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
