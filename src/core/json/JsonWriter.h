// Turns a stream of JSON events into text: compact by default, indented with PrettyPrint, and
// with structural checks while Validate is on (the default; failures raise JsonException).
// The text goes to the writer's own builder or to a caller's string. Numbers are written in
// the invariant form; a double always carries a '.' or an exponent ("2.0" for 2.0).
#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonString.h"

namespace TezJson {

// One level of nesting.
struct WriterContext {
    int Count = 0;
    bool InArray = false;
    bool InObject = false;
    bool ExpectingValue = false;
    int Padding = 0;
};

enum class Condition : int32_t {
    InArray = 0,
    InObject = 1,
    NotAProperty = 2,
    Property = 3,
    Value = 4,
};

class JsonWriter {
  public:
    // Writes into its own builder (ToString gives the text).
    JsonWriter();
    // Writes into the caller's string (ToString then gives the empty text).
    explicit JsonWriter(std::string& sb);
    // As above; a null sink raises ArgumentException naming "writer".
    explicit JsonWriter(std::string* writer);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    int IndentValue() const { return indent_value; }
    // Rescales the current indentation to the new step.
    void IndentValue(int value);
    bool PrettyPrint() const { return pretty_print; }
    void PrettyPrint(bool value) { pretty_print = value; }
    bool Validate() const { return validate; }
    void Validate(bool value) { validate = value; }
    bool LowerCaseProperties() const { return lower_case_properties; }
    void LowerCaseProperties(bool value) { lower_case_properties = value; }
    // The sink.
    std::string& TextWriter() const { return *writer; }

    // A fresh root level; the own builder is emptied (a caller's string is left alone).
    void Reset();
    std::string ToString() const;

    void Write(bool boolean);
    void Write(int32_t number);
    void Write(int64_t number);
    void Write(uint64_t number);
    void Write(float number);
    void Write(double number);
    void Write(std::string_view str);
    // A null text is written as null.
    void Write(const char* str);
    void Write(const JsonString& str);
    void WriteArrayStart();
    void WriteArrayEnd();
    void WriteObjectStart();
    void WriteObjectEnd();
    void WritePropertyName(std::string_view property_name);

    // The double text as written: the default text, with ".0" when it has neither a '.' nor an
    // exponent. NaN and the infinities, which JSON cannot hold, give "null".
    static void AppendDouble(std::string& out, double number);
    // The same into a buffer of at least kMaxNumberText characters; returns the end.
    static constexpr std::size_t kMaxNumberText = 32;
    static char* FormatDouble(char* out, double number);
    // An integer's decimal text into a buffer of at least kMaxNumberText characters; returns the end.
    static char* FormatInteger(char* out, int64_t number) {
        uint64_t v = static_cast<uint64_t>(number);
        if constexpr (std::endian::native == std::endian::little) {
            // Most integers of the data are of one to three digits, of either sign, in no order:
            // their texts come from a table, without a branch on their length or sign.
            const bool negative = number < 0;
            *out = '-';
            out += negative;
            v = negative ? 0 - v : v;
            if (v < kSmallTexts) {
                const uint32_t word = kSmallText[v];
                std::memcpy(out, &word, 4);  // the byte past the digits is room the caller gave
                return out + (word >> 24);
            }
        } else {
            if (number < 0) {
                *out++ = '-';
                v = 0 - v;
            }
        }
        if (v < 100000000) return std::to_chars(out, out + kMaxNumberText, static_cast<uint32_t>(v)).ptr;
        return FormatLargeInteger(out, v);
    }
    // The platform's default text of a number: the shortest digits that read back the same,
    // plain from 1E-04 up to 15 (float: 7) integer digits, else as "1E+15" ("NaN", "Infinity").
    static std::string DefaultText(double number);
    static std::string DefaultText(float number);
    // A double quote, the text with the seven escapes (\b \t \n \f \r \" \\), a double quote.
    static void AppendQuoted(std::string& out, std::string_view str);
    // The same into a buffer of at least 2 * size + 2 characters; returns the end.
    static char* FormatQuoted(char* out, std::string_view str);

  private:
    // The texts of 0 to 999: the digits from the low byte up, their count in the top byte.
    static constexpr uint32_t kSmallTexts = 1000;
    static constexpr std::array<uint32_t, kSmallTexts> kSmallText = [] {
        std::array<uint32_t, kSmallTexts> t{};
        for (uint32_t v = 0; v < kSmallTexts; ++v) {
            const uint32_t n = v >= 100 ? 3 : v >= 10 ? 2 : 1;
            uint32_t word = n << 24;
            for (uint32_t i = n, x = v; i-- > 0; x /= 10) word |= ('0' + x % 10) << (8 * i);
            t[v] = word;
        }
        return t;
    }();
    // From 10^8 on: the digits in blocks of eight, each block from one word, the first without its
    // leading zeros.
    static char* FormatLargeInteger(char* out, uint64_t v);
    void DoValidation(Condition cond);
    void PutNewline(bool add_comma = true);
    void Put(std::string_view str);
    void PutIndent();
    void Push(bool inArray);
    void Pop(const char* message);
    void WriteNull();
    // One value: validation, separator, indentation, then `put` appends its text.
    template <class Emit>
    void WriteScalar(Emit&& put);
    WriterContext& Context() { return levels[context]; }

    // Levels live in a pool that never shrinks; `context` indexes the current one and, as in
    // the original, still names the closed top level once a whole value has been written.
    std::vector<WriterContext> levels;
    std::size_t depth = 1;
    std::size_t context = 0;
    bool has_reached_end = false;
    int indentation = 0;
    int indent_value = 4;
    std::string inst_string_builder;
    bool own_builder = true;
    bool pretty_print = false;
    bool validate = true;
    bool lower_case_properties = false;
    std::string* writer;
};

}  // namespace TezJson
