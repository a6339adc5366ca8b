// The character state machine of the JSON reader. There is one process-wide instance
// (JsonReader::lexerBuf), used only under the parse lock. The text of a completed string or
// number token stays valid until the token after the next one completes.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/json/JsonDigits.h"

namespace TezJson {

// Grammar symbols. They lie above every UTF-16 code unit, so a one-character token can stand
// as its own character code in the same int.
enum class ParserToken : int32_t {
    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,
    Char,
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,
    End,
    Epsilon,
};

constexpr int ToInt(ParserToken t) {
    return static_cast<int>(t);
}

// Raises the reader's error with the message (every failed parse ends here).
[[noreturn]] void ThrowReadError(const std::string& message);

class Lexer {
  public:
    Lexer();
    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    // Starts a new input in state 1 with empty buffers. The text must outlive the parse.
    void SetReader(std::string_view jsonBytes);
    // True with the next token in `token`; false at the end of the input. Throws JsonException
    // on an unclosed comment and on a string that would not be valid UTF-8.
    bool NextToken() {
        // A token that starts right after the last one is the common case: punctuation and
        // quotes need no call, numbers go straight to their scanner. (end_of_input is only
        // ever set with the whole text read, so the index test stands for it.)
        if (state == 1 && readerCharIndex < readerCharLen) {
            const auto c = static_cast<unsigned char>(readerChar[readerCharIndex]);
            switch (kTokenStart[c]) {
                case kPunctuation:
                    ++readerCharIndex;
                    token = c;
                    return true;
                case kQuote:
                    ++readerCharIndex;
                    token = '"';  // single quotes are reported as double quotes
                    state = NextState = c == '"' ? 19 : 23;
                    return true;
                case kNumberStart:
                    ++readerCharIndex;
                    return LexNumber(readerCharIndex - 1, c);
                default:
                    break;
            }
        }
        return NextTokenSlow();
    }
    // After a double-quote token: the string's text (the CharSeq) and its closing quote in one
    // step, as two NextToken calls would give them. False at the end of the input.
    bool LexStringBody() {
        if (end_of_input) return false;
        const char quote = state == 23 ? '\'' : '"';
        // Plain ASCII up to the closing quote, most keys and many values: a view into the input.
        const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
        const std::size_t start = readerCharIndex;
        const std::size_t close =
            start + PlainRun(data + start, data + readerCharLen, static_cast<unsigned char>(quote));
        if (close >= readerCharLen || readerChar[close] != quote) return LexStringBodySlow(quote);
        sbBuffBack = readerChar + start;
        sbBuffBackIndex = close - start;
        sbBuffBackUnits = static_cast<int>(close - start);
        readerCharIndex = close + 1;
        token = '"';
        state = NextState = 1;
        return true;
    }

    // A character code (',' ':' '[' ']' '{' '}' or the double quote, which single quotes are
    // reported as) or a ParserToken value (Number, True, False, Null, CharSeq).
    int token = 0;
    bool end_of_input = false;
    // 1 between tokens, 19/23 inside a double- or single-quoted string, 20/24 before its
    // closing quote; the number, word and comment states never outlast one NextToken call.
    int state = 1;
    int NextState = 1;

    // The last CharSeq or Number text: UTF-8 bytes (a view into the input, or into the back
    // buffer when escapes or skipped characters made a copy necessary).
    const char* sbBuffBack = nullptr;
    std::size_t sbBuffBackIndex = 0;
    // Length of the last CharSeq in UTF-16 code units.
    int sbBuffBackUnits = 0;

    // The value of the last Number when it had a plain form (-?digits, up to 19 of them, or 18
    // with a fraction) that the lexer converted while scanning: an integer magnitude and
    // its sign, or a double. numberReady is false for other numbers, whose text the reader
    // converts.
    bool numberReady = false;
    bool numberNegative = false;
    bool numberIsDouble = false;
    uint64_t numberMagnitude = 0;
    double numberDouble = 0.0;

    std::string_view TokenText() const { return {sbBuffBack, sbBuffBackIndex}; }
    // Where the lexer stands in the input (a byte offset).
    std::size_t Position() const { return readerCharIndex; }

  private:
    // The tree builder's own loop scans strings and numbers with the steps below.
    friend class JsonTreeBuilder;

    // What a character starts between tokens, for the fast path of NextToken.
    enum TokenStart : uint8_t { kOther, kPunctuation, kQuote, kNumberStart };
    static constexpr std::array<uint8_t, 256> kTokenStart = [] {
        std::array<uint8_t, 256> t{};
        for (unsigned char c : std::string_view(",:[]{}")) t[c] = kPunctuation;
        t['"'] = t['\''] = kQuote;
        t['-'] = kNumberStart;
        for (int c = '0'; c <= '9'; ++c) t[c] = kNumberStart;
        return t;
    }();

    // The high bit of each byte of the eight in `v` (little-endian) that is not plain string
    // content: the closing quote, a backslash or other than ASCII.
    static uint64_t NotPlainBytes(uint64_t v, unsigned char quote) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHigh = 0x8080808080808080ULL;
        const uint64_t xq = v ^ (kOnes * quote);
        const uint64_t xb = v ^ (kOnes * static_cast<unsigned char>('\\'));
        return (((xq - kOnes) & ~xq) | ((xb - kOnes) & ~xb) | v) & kHigh;
    }
    // Bytes from p that are plain string content: not the closing quote, not a backslash and
    // ASCII. Eight bytes at a time, since string bodies are most of a configuration's text.
    static std::size_t PlainRun(const unsigned char* p, const unsigned char* end, unsigned char quote) {
        const unsigned char* s = p;
        if constexpr (std::endian::native == std::endian::little) {
            while (end - p >= 8) {
                uint64_t v;
                std::memcpy(&v, p, 8);
                if (const uint64_t m = NotPlainBytes(v, quote); m != 0)
                    return static_cast<std::size_t>(p - s) + (std::countr_zero(m) >> 3);
                p += 8;
            }
        }
        while (p < end && *p < 0x80 && *p != quote && *p != '\\') ++p;
        return static_cast<std::size_t>(p - s);
    }
    bool LexStringBodySlow(char quote);
    bool NextTokenSlow();
    // The next character, or false (with end_of_input set) at the end of the input.
    bool GetChar(unsigned char& c);
    // Moves past the next `c`; false (with end_of_input set) when there is none.
    bool SkipPast(char c);
    bool LexTopLevel();
    bool LexString(char quote);
    // The same for a string whose text starts at `start` with `plain` bytes known to be plain.
    bool LexStringFrom(unsigned char quote, std::size_t start, std::size_t plain);
    // The rest of a string from its first escape at `i` (`units` counted before it), copied into
    // the fill buffer.
    bool LexEscapedString(unsigned char quote, std::size_t start, std::size_t i, int units);
    bool LexCloseQuote(char quote);
    bool LexNumber(std::size_t start, unsigned char first);
    bool LexNumberText(std::size_t start, unsigned char first);
    bool LexWord(const char* rest, ParserToken word);
    bool SkipComment();
    // Reads the characters after a backslash; false at the end of the input.
    bool LexEscape(std::string& out, int& units, uint32_t& pendingHigh);
    bool LexUnicodeEscape(std::string& out, int& units, uint32_t& pendingHigh);
    void Complete(ParserToken kind, const char* text, std::size_t length);

    // Looked up, not tested: the buffers take turns token by token, which a branch mispredicts.
    std::string& FillBuffer() { return *fillBuffers[sbBuffIndex]; }

    const char* readerChar = nullptr;
    std::size_t readerCharIndex = 0;
    std::size_t readerCharLen = 0;
    // Two token buffers: the one just filled becomes the back buffer the parser reads while the
    // other receives the next token. A string's copy keeps a buffer's size as its high-water
    // mark (the token's length is sbBuffBackIndex).
    std::string sbBuff0;
    std::string sbBuff1;
    std::string* const fillBuffers[2] = {&sbBuff0, &sbBuff1};
    int sbBuffIndex = 0;
    uint32_t unichar = 0;
};

// Inline: the tree builder's loop takes most numbers through here.
[[gnu::always_inline]] inline bool Lexer::LexNumber(std::size_t start, unsigned char first) {
    using namespace tez::core::internal;
    // The plain forms, -?(0|[1-9][0-9]*)(.[0-9]+)? with a terminator right after, are most
    // numbers of the data: scanned and converted at once. Anything else goes the long way.
    const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
    const auto* end = data + readerCharLen;
    const std::size_t len = readerCharLen;
    std::size_t i = start + (first == '-' ? 1 : 0);
    numberNegative = first == '-';
    uint64_t m = 0;
    std::size_t intDigits = 0;
    // Most of all: an integer of up to seven digits right before a ',', ']' or '}'. Up to seven
    // digits before anything else are taken from the same word.
    if constexpr (std::endian::native == std::endian::little) {
        if (end - (data + i) >= 8 && data[i] != '0') {
            uint64_t w;
            std::memcpy(&w, data + i, 8);
            const int k = LeadingDigits(w);
            const std::size_t stop = i + static_cast<std::size_t>(k);
            if (k > 0 && k < 8) {
                m = EightDigits(w << (8 * (8 - k)));
                if (EndsNumber(data[stop])) {
                    readerCharIndex = stop;
                    sbBuffBack = readerChar + start;
                    sbBuffBackIndex = stop - start;
                    token = ToInt(ParserToken::Number);
                    numberMagnitude = m;
                    numberIsDouble = false;
                    numberReady = true;
                    return true;
                }
                intDigits = static_cast<std::size_t>(k);
                i = stop;
            }
        }
    }
    if (intDigits == 0 && i < len && data[i] == '0') {
        intDigits = 1;
        ++i;
    } else if (intDigits == 0) {
        intDigits = ScanDigits(data + i, end, m);
        i += intDigits;
    }
    std::size_t fracDigits = 0;
    // An integer of 19 digits still fits the magnitude (the ids and amounts of 64 bits).
    if (intDigits == 0 || intDigits > 19 || i >= len || IsDigitByte(data[i]))
        return LexNumberText(start, first);
    if (data[i] == '.') {
        if (intDigits > 18) return LexNumberText(start, first);
        ++i;
        fracDigits = ScanDigits(data + i, end, m);
        i += fracDigits;
        if (fracDigits == 0 || intDigits + fracDigits > 18 || i >= len) return LexNumberText(start, first);
    }
    const unsigned char c = data[i];
    if (IsJsonWhite(c)) {
        readerCharIndex = i + 1;
    } else if (EndsNumber(c)) {
        readerCharIndex = i;  // the terminator is the next token
    } else {
        return LexNumberText(start, first);
    }
    // The text stays a view into the input, as Complete would leave it.
    sbBuffBack = readerChar + start;
    sbBuffBackIndex = i - start;
    token = ToInt(ParserToken::Number);
    numberMagnitude = m;
    numberIsDouble = fracDigits != 0;
    // Exact operands and one correctly rounded division: the correctly rounded value.
    numberReady = !numberIsDouble || m <= (uint64_t{1} << 53);
    if (numberIsDouble) {
        const double v = static_cast<double>(m) / kExactPow10[fracDigits];
        numberDouble = numberNegative ? -v : v;
    }
    return true;
}

}  // namespace TezJson
