#include "core/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "core/CoreExceptions.h"
#include "core/Utf16.h"
#include "core/json/JsonException.h"

namespace TezJson {

namespace {

// Which bytes need an escape, and the letter after the backslash.
constexpr std::array<char, 256> MakeEscapes() {
    std::array<char, 256> t{};
    t[8] = 'b';
    t[9] = 't';
    t[10] = 'n';
    t[12] = 'f';
    t[13] = 'r';
    t['"'] = '"';
    t['\\'] = '\\';
    return t;
}
constexpr std::array<char, 256> kEscapes = MakeEscapes();

// One byte, escaped where it needs it, without a branch on the byte (texts of escapes and CJK
// mix them at random): both places written, the second kept only after a backslash. Two bytes
// of room.
inline char* PutEscaped(char* out, char c) {
    const char esc = kEscapes[static_cast<unsigned char>(c)];
    out[0] = esc != 0 ? '\\' : c;
    out[1] = esc;
    return out + (esc != 0 ? 2 : 1);
}

void AppendInt(std::string& out, uint64_t number) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, number);
    out.append(buf, r.ptr);
}

void AppendInt(std::string& out, int64_t number) {
    char buf[JsonWriter::kMaxNumberText];
    out.append(buf, JsonWriter::FormatInteger(buf, number));
}

char* Copy(char* out, const char* text, std::size_t n) {
    std::memcpy(out, text, n);
    return out + n;
}

constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr uint64_t kScaleInt[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// A double of up to six decimals from 1e-4 to under 1e6, as most numbers of the data are, from
// integer arithmetic. No two decimals of six places or fewer lie within a rounding step of such
// a double, so the first count of places whose decimal reads back the same is the shortest text;
// a decimal that ends in 0 there means a shorter one was passed over, and the long way decides.
bool FormatPlain(char*& out, double number) {
    const double magnitude = number < 0 ? -number : number;
    if (!(magnitude >= 1e-4 && magnitude < 1e6)) return false;
    for (int places = 0; places <= 6; ++places) {
        const double scaled = magnitude * kScale[places];
        const auto n = static_cast<uint64_t>(scaled);
        if (static_cast<double>(n) != scaled) continue;
        if (static_cast<double>(n) / kScale[places] != magnitude || (places > 0 && n % 10 == 0)) return false;
        if (number < 0) *out++ = '-';
        const uint64_t whole = n / kScaleInt[places];
        out = JsonWriter::FormatInteger(out, static_cast<int64_t>(whole));
        if (places > 0) {
            *out++ = '.';
            uint64_t fraction = n % kScaleInt[places];
            for (int i = places - 1; i >= 0; --i, fraction /= 10)
                out[i] = static_cast<char>('0' + fraction % 10);
            out += places;
        }
        return true;
    }
    return false;
}

// The platform's default number text: the shortest digits that read back the same, plain while
// the decimal exponent lies in -5 < e < max(digits, precision), else "d.dddE+XX". At most 26
// characters.
template <class F>
char* FormatShortest(char* out, F number, int precision) {
    if constexpr (std::is_same_v<F, double>) {
        if (FormatPlain(out, number)) return out;
    }
    if (std::isnan(number)) return Copy(out, "NaN", 3);
    if (std::isinf(number)) return number > 0 ? Copy(out, "Infinity", 8) : Copy(out, "-Infinity", 9);
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::scientific);
    const char* p = buf;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    char digits[24];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, r.ptr, exponent);
    if (exponent > -5 && exponent < std::max(count, precision)) {
        if (exponent < 0) {
            out = Copy(out, "0.0000", static_cast<std::size_t>(1 - exponent));
            return Copy(out, digits, static_cast<std::size_t>(count));
        }
        int whole = exponent + 1;
        if (count <= whole) {
            out = Copy(out, digits, static_cast<std::size_t>(count));
            std::memset(out, '0', static_cast<std::size_t>(whole - count));
            return out + (whole - count);
        }
        out = Copy(out, digits, static_cast<std::size_t>(whole));
        *out++ = '.';
        return Copy(out, digits + whole, static_cast<std::size_t>(count - whole));
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        out = Copy(out, digits + 1, static_cast<std::size_t>(count - 1));
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 8, magnitude).ptr;
}

}  // namespace

JsonWriter::JsonWriter() : levels(1), writer(&inst_string_builder) {}

JsonWriter::JsonWriter(std::string& sb) : levels(1), own_builder(false), writer(&sb) {}

JsonWriter::JsonWriter(std::string* writer) : levels(1), own_builder(false), writer(writer) {
    if (!writer) throw tez::ArgumentException("Value cannot be null. (Parameter 'writer')");
}

void JsonWriter::IndentValue(int value) {
    // A step of 0 leaves nothing to rescale (and must not divide).
    indentation = indent_value == 0 ? 0 : (indentation / indent_value) * value;
    indent_value = value;
}

void JsonWriter::Reset() {
    has_reached_end = false;
    depth = 1;
    context = 0;
    levels[0] = WriterContext{};
    // Forgetting the levels forgets their indentation too.
    indentation = 0;
    if (own_builder) inst_string_builder.clear();
}

std::string JsonWriter::ToString() const {
    return own_builder ? inst_string_builder : std::string();
}

void JsonWriter::DoValidation(Condition cond) {
    WriterContext& c = Context();
    if (!c.ExpectingValue) c.Count++;
    if (!validate) return;
    if (has_reached_end) throw JsonException("A complete JSON symbol has already been written");
    switch (cond) {
        case Condition::InArray:
            if (!c.InArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!c.InObject || c.ExpectingValue) throw JsonException("Can't close an object here");
            break;
        case Condition::NotAProperty:
            if (c.InObject && !c.ExpectingValue) throw JsonException("Expected a property");
            break;
        case Condition::Property:
            if (!c.InObject || c.ExpectingValue) throw JsonException("Can't add a property here");
            break;
        case Condition::Value:
            if (!c.InArray && (!c.InObject || !c.ExpectingValue))
                throw JsonException("Can't add a value here");
            break;
    }
}

void JsonWriter::PutNewline(bool add_comma) {
    const WriterContext& c = Context();
    if (add_comma && !c.ExpectingValue && c.Count > 1) writer->push_back(',');
    if (pretty_print && !c.ExpectingValue) writer->push_back('\n');
}

void JsonWriter::PutIndent() {
    if (pretty_print && !Context().ExpectingValue && indentation > 0) writer->append(indentation, ' ');
}

void JsonWriter::Put(std::string_view str) {
    PutIndent();
    writer->append(str);
}

void JsonWriter::Push(bool inArray) {
    if (depth == levels.size()) levels.emplace_back();
    WriterContext& c = levels[depth];
    c = WriterContext{};
    c.InArray = inArray;
    c.InObject = !inArray;
    context = depth++;
    if (pretty_print) indentation += indent_value;
}

void JsonWriter::Pop(const char* message) {
    // Only reachable with validation off: the root has no level to close.
    if (depth == 1) throw JsonException(message);
    --depth;
    if (depth == 1) {
        has_reached_end = true;
    } else {
        context = depth - 1;
        Context().ExpectingValue = false;
    }
    if (pretty_print) indentation -= indent_value;
}

template <class Emit>
void JsonWriter::WriteScalar(Emit&& put) {
    DoValidation(Condition::Value);
    PutNewline();
    PutIndent();
    put(*writer);
    Context().ExpectingValue = false;
}

void JsonWriter::Write(bool boolean) {
    WriteScalar([boolean](std::string& out) { out.append(boolean ? "true" : "false"); });
}

void JsonWriter::Write(int32_t number) {
    WriteScalar([number](std::string& out) { AppendInt(out, int64_t{number}); });
}

void JsonWriter::Write(int64_t number) {
    WriteScalar([number](std::string& out) { AppendInt(out, number); });
}

void JsonWriter::Write(uint64_t number) {
    WriteScalar([number](std::string& out) { AppendInt(out, number); });
}

void JsonWriter::Write(float number) {
    WriteScalar(
        [number](std::string& out) { out.append(std::isfinite(number) ? DefaultText(number) : "null"); });
}

void JsonWriter::Write(double number) {
    WriteScalar([number](std::string& out) { AppendDouble(out, number); });
}

void JsonWriter::Write(std::string_view str) {
    WriteScalar([str](std::string& out) { AppendQuoted(out, str); });
}

void JsonWriter::Write(const char* str) {
    if (str) {
        Write(std::string_view(str));
    } else {
        WriteNull();
    }
}

void JsonWriter::Write(const JsonString& str) {
    if (str.IsNull()) {
        WriteNull();
    } else {
        Write(str.View());
    }
}

void JsonWriter::WriteNull() {
    WriteScalar([](std::string& out) { out.append("null"); });
}

void JsonWriter::WriteArrayStart() {
    DoValidation(Condition::NotAProperty);
    PutNewline();
    Put("[");
    Push(true);
}

void JsonWriter::WriteArrayEnd() {
    DoValidation(Condition::InArray);
    PutNewline(false);
    Pop("Can't close an array here");
    Put("]");
}

void JsonWriter::WriteObjectStart() {
    DoValidation(Condition::NotAProperty);
    PutNewline();
    Put("{");
    Push(false);
}

void JsonWriter::WriteObjectEnd() {
    DoValidation(Condition::InObject);
    PutNewline(false);
    Pop("Can't close an object here");
    Put("}");
}

void JsonWriter::WritePropertyName(std::string_view property_name) {
    DoValidation(Condition::Property);
    PutNewline();
    PutIndent();
    std::string lowered;
    if (lower_case_properties) {
        // Keys are ASCII identifiers: an ASCII lowering is the invariant one for them.
        lowered.assign(property_name);
        for (char& ch : lowered)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        property_name = lowered;
    }
    AppendQuoted(*writer, property_name);
    WriterContext& c = Context();
    if (pretty_print) {
        int length = tez::Utf16::Length(property_name);
        if (length > c.Padding) c.Padding = length;
        writer->append(static_cast<std::size_t>(c.Padding - length + 1), ' ');
        writer->append(": ");
    } else {
        writer->push_back(':');
    }
    c.ExpectingValue = true;
}

char* JsonWriter::FormatDouble(char* out, double number) {
    if (!std::isfinite(number)) return Copy(out, "null", 4);
    char* start = out;
    out = FormatShortest(out, number, 15);
    char* exponent = nullptr;
    for (char* p = start; p != out; ++p) {
        if (*p == '.') return out;
        if (*p == 'E') exponent = p;
    }
    if (exponent == nullptr) return Copy(out, ".0", 2);
    // "1E-05" would read back as an integer: keep a fraction in front of the exponent.
    std::memmove(exponent + 2, exponent, static_cast<std::size_t>(out - exponent));
    exponent[0] = '.';
    exponent[1] = '0';
    return out + 2;
}

void JsonWriter::AppendDouble(std::string& out, double number) {
    char buf[kMaxNumberText];
    out.append(buf, static_cast<std::size_t>(FormatDouble(buf, number) - buf));
}

std::string JsonWriter::DefaultText(double number) {
    char buf[kMaxNumberText];
    return std::string(buf, FormatShortest(buf, number, 15));
}

std::string JsonWriter::DefaultText(float number) {
    char buf[kMaxNumberText];
    return std::string(buf, FormatShortest(buf, number, 7));
}

namespace {

// The eight digits of v (below 10^8, leading zeros kept) as one word, the first digit in its
// lowest byte, computed in the word's lanes: the halves of four digits, their pairs, then the
// single digits.
uint64_t EightDigits(uint32_t v) {
    const uint64_t halves = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    uint64_t pairs = ((halves * 10486) >> 20) & ((0x7FULL << 32) | 0x7FULL);
    pairs |= (halves - pairs * 100) << 16;
    uint64_t digits = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    digits |= (pairs - digits * 10) << 8;
    return digits | 0x3030303030303030ULL;
}

void PutWord(char* out, uint64_t w) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &w, 8);
    } else {
        for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(w >> (8 * i));
    }
}

// v (1 to 10^8 - 1) without its leading zeros, from the same word shifted past them: no count
// of digits first. Eight bytes are written; returns the end of the digits.
char* PutTrimmed(char* out, uint32_t v) {
    const uint64_t w = EightDigits(v);
    const int zeros = std::countr_zero(w & 0x0F0F0F0F0F0F0F0FULL) >> 3;
    PutWord(out, w >> (8 * zeros));
    return out + 8 - zeros;
}

}  // namespace

char* JsonWriter::FormatLargeInteger(char* out, uint64_t v) {
    constexpr uint64_t kBlock = 100000000;
    // The blocks from v itself, not one from another, so that their words are made side by side.
    const auto low = static_cast<uint32_t>(v % kBlock);
    if (v < kBlock * kBlock) {
        out = PutTrimmed(out, static_cast<uint32_t>(v / kBlock));
    } else {
        const auto middle = static_cast<uint32_t>(v / kBlock % kBlock);
        out = PutTrimmed(out, static_cast<uint32_t>(v / (kBlock * kBlock)));
        PutWord(out, EightDigits(middle));
        out += 8;
    }
    PutWord(out, EightDigits(low));
    return out + 8;
}

char* JsonWriter::FormatQuoted(char* out, std::string_view str) {
    *out++ = '"';
    const char* p = str.data();
    const char* const end = p + str.size();
    const char* run = p;
    // The plain run so far in one copy, then the bytes up to `stop` one by one: a text with
    // many escapes would otherwise take a copy call per escape.
    auto escapeTo = [&](const char* stop) {
        out = Copy(out, run, static_cast<std::size_t>(p - run));
        for (; p != stop; ++p) {
            out = PutEscaped(out, *p);
        }
        run = p;
    };
    // Eight bytes at a time are skipped when none of them can need an escape (below 14, '"', '\\').
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    auto mayEscape = [](uint64_t w) {
        uint64_t quote = w ^ (kOnes * '"');
        uint64_t slash = w ^ (kOnes * '\\');
        return (((w - kOnes * 14) & ~w) | ((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash)) & kHighs;
    };
    if constexpr (std::endian::native == std::endian::little) {
        // A word at a time, stored as it is: up to its first byte that may need an escape it is
        // the text, and that byte is written next. The room is twice the text, so a word's
        // store never passes it.
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            std::memcpy(out, &w, 8);
            const uint64_t m = mayEscape(w);
            if (m == 0) {
                p += 8;
                out += 8;
                continue;
            }
            const auto k = static_cast<std::size_t>(std::countr_zero(m) >> 3);  // exact for the first
            p += k;
            out += k;
            out = PutEscaped(out, *p++);
        }
        run = p;
    } else {
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            if (mayEscape(w)) {
                escapeTo(p + 8);
            } else {
                p += 8;
            }
        }
    }
    // The last 4..7 bytes in one word too (a short key or value is only these): the 8 bytes
    // that end a longer text, or two 4-byte halves, overlapping what was read before.
    if (end - p >= 4 || (p != end && str.size() >= 8)) {
        uint64_t w;
        if (str.size() >= 8) {
            std::memcpy(&w, end - 8, 8);
        } else {
            uint32_t head;
            uint32_t tail;
            std::memcpy(&head, p, 4);
            std::memcpy(&tail, end - 4, 4);
            w = head | (uint64_t{tail} << 32);
        }
        if (!mayEscape(w)) p = end;
    }
    escapeTo(end);
    out = Copy(out, run, static_cast<std::size_t>(end - run));
    *out++ = '"';
    return out;
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view str) {
    std::size_t from = out.size();
    out.resize(from + 2 * str.size() + 2);
    out.resize(static_cast<std::size_t>(FormatQuoted(out.data() + from, str) - out.data()));
}

}  // namespace TezJson
