#include "core/json/Lexer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Utf16.h"
#include "core/json/JsonException.h"

namespace TezJson {

namespace {

constexpr std::size_t kInitialBuffer = 25600;

constexpr const char* kUnclosedComment = "Unclosed comment in JSON text";
constexpr const char* kInvalidUtf8 = "Invalid UTF-8 in JSON string";
constexpr const char* kLoneSurrogate = "Unpaired surrogate in JSON string";

using tez::core::internal::EndsNumber;
inline bool IsWhite(unsigned char c) {
    return tez::core::internal::IsJsonWhite(c);
}
inline bool IsDigit(unsigned char c) {
    return tez::core::internal::IsDigitByte(c);
}

// Length of the valid UTF-8 sequence at p (2 to 4 bytes) with its code point, or 0 when the
// bytes are not one: strings are stored as UTF-8, so a broken sequence cannot be kept.
// The character of each one-character escape ("\\n" gives a line feed), 0 for the others.
constexpr std::array<char, 256> kSimpleEscape = [] {
    std::array<char, 256> t{};
    for (unsigned char c : std::string_view("\"'/\\")) t[c] = static_cast<char>(c);
    t['b'] = 8;
    t['f'] = 12;
    t['n'] = 10;
    t['r'] = 13;
    t['t'] = 9;
    return t;
}();

// The value of each hexadecimal digit, -1 for the other bytes.
constexpr std::array<int8_t, 256> kHexDigit = [] {
    std::array<int8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = -1;
    for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) t[c] = t[c - 'a' + 'A'] = static_cast<int8_t>(c - 'a' + 10);
    return t;
}();

// The value of four hexadecimal digits, or -1 when one of them is not one (without a branch per
// digit: escapes of CJK text are many).
inline int32_t FourHexDigits(const unsigned char* p) {
    const int32_t a = kHexDigit[p[0]];
    const int32_t b = kHexDigit[p[1]];
    const int32_t c = kHexDigit[p[2]];
    const int32_t d = kHexDigit[p[3]];
    if ((a | b | c | d) < 0) return -1;
    return (a << 12) | (b << 8) | (c << 4) | d;
}

inline int DecodeMultiByte(const unsigned char* p, const unsigned char* end, uint32_t& cp) {
    const unsigned b0 = p[0];
    int need;
    uint32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (end - p <= need) return 0;
    for (int i = 1; i <= need; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return need + 1;
}

// Bytes of the character other than ASCII at p, counting its UTF-16 units. Runs of CJK text:
// three-byte characters whose lead rules out overlong forms and surrogates need only their
// continuation bytes checked.
[[gnu::always_inline]] inline std::size_t CharacterBytes(const unsigned char* p, const unsigned char* end,
                                                         int& units) {
    const unsigned char b0 = *p;
    if (end - p >= 3 && b0 >= 0xE1 && b0 <= 0xEF && b0 != 0xED && ((p[1] ^ 0x80) | (p[2] ^ 0x80)) < 0x40) {
        ++units;
        return 3;
    }
    uint32_t cp;
    const int n = DecodeMultiByte(p, end, cp);
    if (n == 0) ThrowReadError(kInvalidUtf8);
    units += cp >= 0x10000 ? 2 : 1;
    return static_cast<std::size_t>(n);
}

// Bytes at p (16 of them readable) that are string content of checked UTF-8, adding their UTF-16
// units: up to the closing quote or a backslash, and short of a lead byte whose sequence needs
// the full check (C0 C1 E0 ED F0 F4 and above), of a character the 16 bytes cut, and of any
// broken sequence. CJK text is runs of three-byte characters with plain words and escapes
// between them: checked sixteen bytes at a time instead of a character at a time.
#if defined(__SSE2__)
inline unsigned Bits(__m128i m) {
    return static_cast<unsigned>(_mm_movemask_epi8(m));
}

// Set bits of each byte value (no popcnt instruction in the baseline).
constexpr std::array<uint8_t, 256> kBitCount = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(i)));
    return t;
}();
inline int Count16(unsigned x) {
    return kBitCount[x & 0xFF] + kBitCount[(x >> 8) & 0xFF];
}

[[gnu::always_inline]] inline std::size_t CheckedRun16(const unsigned char* p, unsigned char q, int& units) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned special = Bits(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(q))),
                                               _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    const unsigned high = Bits(v);
    unsigned stop = static_cast<unsigned>(std::countr_zero(special | 0x10000u));
    unsigned range = (1u << stop) - 1;
    // Plain words and CJK take the same steps: they come in no order a branch could learn.
    // With the top bit flipped, bytes above 0x7F read 0..0x7F and ASCII reads negative, so signed
    // compares sort the lead bytes.
    const __m128i x = _mm_xor_si128(v, _mm_set1_epi8(static_cast<char>(0x80)));
    const auto within = [&x](char lo, char hi) {
        return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(lo - 1))),
                             _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(hi + 1))));
    };
    const unsigned cont = Bits(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)));  // 80..BF
    const unsigned lead3 =
        Bits(_mm_andnot_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(0x6D)), within(0x61, 0x6F)));  // E1..EF but ED
    unsigned l2 = 0;
    unsigned l4 = 0;
    if ((high & ~(cont | lead3) & range) != 0) {
        // Other than CJK: two- and four-byte characters as well. Any other lead needs its second
        // byte checked too: the run stops before it.
        const unsigned lead2 = Bits(within(0x42, 0x5F));  // C2..DF
        const unsigned lead4 = Bits(within(0x71, 0x73));  // F1..F3
        stop = std::min(stop, static_cast<unsigned>(
                                  std::countr_zero((high & ~(cont | lead2 | lead3 | lead4)) | 0x10000u)));
        range = (1u << stop) - 1;
        l2 = lead2 & range;
        l4 = lead4 & range;
    }
    unsigned l3 = lead3 & range;
    unsigned leads = l2 | l3 | l4;
    unsigned want = (leads << 1) | ((l3 | l4) << 2) | (l4 << 3);
    if ((want & ~range) != 0) {
        // The last character is cut by the stop: the next step takes it whole.
        stop = static_cast<unsigned>(31 - std::countl_zero(leads));
        range = (1u << stop) - 1;
        l3 &= range;
        l4 &= range;
        leads &= range;
        want = (leads << 1) | ((l3 | l4) << 2) | (l4 << 3);
    }
    if (want != (cont & range)) [[unlikely]] {
        // A broken sequence: the character-wise check finds it and tells.
        stop = static_cast<unsigned>(std::countr_zero(high));
        units += static_cast<int>(stop);
        return stop;
    }
    // A unit per byte that continues no character, and a second one per four-byte character.
    units += Count16(range & ~cont) + (l4 != 0 ? Count16(l4) : 0);
    return stop;
}
#else
inline std::size_t CheckedRun16(const unsigned char* p, unsigned char q, int& units) {
    std::size_t k = 0;
    while (k < 16) {
        const unsigned char b0 = p[k];
        if (b0 < 0x80) {
            if (b0 == q || b0 == '\\') break;
            ++k;
            ++units;
        } else if (k + 3 <= 16 && b0 >= 0xE1 && b0 <= 0xEF && b0 != 0xED &&
                   ((p[k + 1] ^ 0x80) | (p[k + 2] ^ 0x80)) < 0x40) {
            k += 3;
            ++units;
        } else {
            break;
        }
    }
    return k;
}
#endif

}  // namespace

void ThrowReadError(const std::string& message) {
    throw JsonException(message);
}

Lexer::Lexer() {
    sbBuff0.reserve(kInitialBuffer);
    sbBuff1.reserve(kInitialBuffer);
}

void Lexer::SetReader(std::string_view jsonBytes) {
    readerChar = jsonBytes.data();
    readerCharIndex = 0;
    readerCharLen = jsonBytes.size();
    end_of_input = false;
    state = 1;
    NextState = 1;
    token = 0;
    sbBuffIndex = 0;  // the buffers keep their sizes: each token writes over one from its start
    sbBuffBack = nullptr;
    sbBuffBackIndex = 0;
    sbBuffBackUnits = 0;
}

bool Lexer::NextTokenSlow() {
    if (end_of_input) return false;
    switch (state) {
        case 19:
            return LexString('"');
        case 23:
            return LexString('\'');
        case 20:
            return LexCloseQuote('"');
        case 24:
            return LexCloseQuote('\'');
        default:
            return LexTopLevel();
    }
}

bool Lexer::LexStringBodySlow(char quote) {
    if (!LexString(quote)) return false;
    ++readerCharIndex;  // the closing quote that LexString pushed back
    token = '"';
    state = NextState = 1;
    return true;
}

void Lexer::Complete(ParserToken kind, const char* text, std::size_t length) {
    sbBuffBack = text;
    sbBuffBackIndex = length;
    // The buffer just filled (when the text lives there) becomes the back buffer; the other
    // one takes the next token, written over from its start.
    if (text == FillBuffer().data()) sbBuffIndex ^= 1;
    token = ToInt(kind);
}

bool Lexer::GetChar(unsigned char& c) {
    if (readerCharIndex >= readerCharLen) {
        end_of_input = true;
        return false;
    }
    c = static_cast<unsigned char>(readerChar[readerCharIndex++]);
    return true;
}

bool Lexer::SkipPast(char c) {
    const void* hit = std::memchr(readerChar + readerCharIndex, c, readerCharLen - readerCharIndex);
    if (hit == nullptr) {
        readerCharIndex = readerCharLen;
        end_of_input = true;
        return false;
    }
    readerCharIndex = static_cast<std::size_t>(static_cast<const char*>(hit) - readerChar) + 1;
    return true;
}

bool Lexer::LexTopLevel() {
    unsigned char c;
    for (;;) {
        if (!GetChar(c)) return false;
        switch (c) {
            case '"':
                token = '"';
                state = NextState = 19;
                return true;
            case '\'':
                token = '"';  // single quotes are reported as double quotes
                state = NextState = 23;
                return true;
            case ',':
            case ':':
            case '[':
            case ']':
            case '{':
            case '}':
                token = c;
                return true;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return LexNumber(readerCharIndex - 1, c);
            case 't':
                return LexWord("rue", ParserToken::True);
            case 'f':
                return LexWord("alse", ParserToken::False);
            case 'n':
                return LexWord("ull", ParserToken::Null);
            case '/':
                if (!SkipComment()) return false;
                break;
            default:
                break;  // white space and characters that cannot stand here are skipped
        }
    }
}

bool Lexer::LexWord(const char* rest, ParserToken word) {
    // Characters other than the next letter of the word are skipped.
    for (const char* w = rest; *w != '\0'; ++w) {
        if (!SkipPast(*w)) return false;
    }
    token = ToInt(word);
    return true;
}

bool Lexer::SkipComment() {
    // After the '/': only '*' or '/' starts a comment; anything else is skipped. The end of the
    // text here is a plain end of input, not yet a comment.
    unsigned char c;
    do {
        if (!GetChar(c)) return false;
    } while (c != '/' && c != '*');
    if (c == '/') {
        if (!SkipPast('\n')) ThrowReadError(kUnclosedComment);
        return true;
    }
    for (;;) {
        if (!SkipPast('*')) ThrowReadError(kUnclosedComment);
        do {
            if (!GetChar(c)) ThrowReadError(kUnclosedComment);
        } while (c == '*');
        if (c == '/') return true;
    }
}

bool Lexer::LexNumberText(std::size_t start, unsigned char first) {
    numberReady = false;
    const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
    // The kept characters are a view of the input until a skipped character breaks the run;
    // from then on they are copied into the fill buffer.
    std::string& buf = FillBuffer();
    bool contiguous = true;
    std::size_t& i = readerCharIndex;
    auto skip = [&] {
        if (contiguous) {
            buf.assign(readerChar + start, i - 1 - start);
            contiguous = false;
        }
    };
    auto keep = [&](unsigned char c) {
        if (!contiguous) buf.push_back(static_cast<char>(c));
    };
    auto keepDigits = [&] {
        const std::size_t from = i;
        while (i < readerCharLen && IsDigit(data[i])) ++i;
        if (!contiguous) buf.append(readerChar + from, i - from);
    };
    int st = first == '-' ? 2 : (first == '0' ? 4 : 3);
    if (st == 3) keepDigits();
    for (;;) {
        if (i >= readerCharLen) {
            end_of_input = true;  // a number the end cuts off never completes
            return false;
        }
        const unsigned char c = data[i++];
        const bool canEnd = st == 3 || st == 4 || st == 6 || st == 8;
        // A quote after a complete number opens the next string: a missing comma, which the
        // grammar then reports, where skipping it would join the next member's digits on.
        const bool quote = c == '"' || c == '\'';
        if (canEnd && (IsWhite(c) || EndsNumber(c) || quote)) {
            const std::size_t endPos = IsWhite(c) ? i - 1 : --i;  // a terminator is pushed back
            if (contiguous) {
                Complete(ParserToken::Number, readerChar + start, endPos - start);
            } else {
                Complete(ParserToken::Number, buf.data(), buf.size());
            }
            state = NextState = 1;
            return true;
        }
        switch (st) {
            case 2:
                if (c == '0') {
                    keep(c), st = 4;
                } else if (c >= '1' && c <= '9') {
                    keep(c), st = 3;
                    keepDigits();
                } else {
                    skip();
                }
                break;
            case 3:
            case 4:
                if (c == '.') {
                    keep(c), st = 5;
                } else if (c == 'e' || c == 'E') {
                    keep(c), st = 7;
                } else if (st == 3 && IsDigit(c)) {
                    keep(c);
                    keepDigits();
                } else {
                    skip();  // also digits after a leading zero
                }
                break;
            case 5:
                if (IsDigit(c)) {
                    keep(c), st = 6;
                    keepDigits();
                } else {
                    skip();
                }
                break;
            case 6:
                if (IsDigit(c)) {
                    keep(c);
                    keepDigits();
                } else if (c == 'e' || c == 'E') {
                    keep(c), st = 7;
                } else {
                    skip();
                }
                break;
            case 7:
                if (IsDigit(c) || c == '+' || c == '-') {
                    keep(c), st = 8;
                    keepDigits();
                } else {
                    skip();
                }
                break;
            default:  // 8
                if (IsDigit(c)) {
                    keep(c);
                    keepDigits();
                } else {
                    skip();
                }
                break;
        }
    }
}

bool Lexer::LexCloseQuote(char quote) {
    if (!SkipPast(quote)) return false;
    token = '"';
    state = NextState = 1;
    return true;
}

bool Lexer::LexString(char quote) {
    return LexStringFrom(static_cast<unsigned char>(quote), readerCharIndex, 0);
}

bool Lexer::LexStringFrom(unsigned char q, std::size_t start, std::size_t plain) {
    const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
    const auto* end = data + readerCharLen;
    const unsigned char* p = data + start + plain;
    int units = static_cast<int>(plain);
    // Until the first escape the text is a view of the input.
    for (;;) {
        if (end - p >= 16) {
            const std::size_t k = CheckedRun16(p, q, units);
            p += k;
            if (k == 16) continue;
        } else {
            // The last bytes of the input.
            const std::size_t run = PlainRun(p, end, q);
            p += run;
            units += static_cast<int>(run);
            if (p == end) {
                readerCharIndex = readerCharLen;
                end_of_input = true;
                return false;
            }
        }
        if (*p == q) {
            // The closing quote is pushed back: it is the next token.
            readerCharIndex = static_cast<std::size_t>(p - data);
            Complete(ParserToken::CharSeq, readerChar + start, readerCharIndex - start);
            sbBuffBackUnits = units;
            state = NextState = (q == '"') ? 20 : 24;
            return true;
        }
        if (*p == '\\') break;
        p += CharacterBytes(p, end, units);
    }
    return LexEscapedString(q, start, static_cast<std::size_t>(p - data), units);
}

namespace {

// Input bytes taken between two checks of the fill buffer's room, and the most the steps may
// write beyond them: a sixteen-byte store from the chunk's last byte, and one step after it.
constexpr std::size_t kChunk = 256;
constexpr std::size_t kSlack = 32;

// The fill buffer with at least `need` bytes. Its size is a high-water mark: the text's length
// is counted apart, so growing never clears what was written and rarely fills anything.
inline char* Room(std::string& buf, std::size_t need) {
    if (buf.size() < need) buf.resize(std::max(need, std::max(buf.capacity(), 2 * buf.size())));
    return buf.data();
}

// UTF-8 of a code point of the basic plane that is no surrogate; its length.
inline std::size_t PutUtf8(char* out, uint32_t u) {
    if (u < 0x80) {
        out[0] = static_cast<char>(u);
        return 1;
    }
    if (u < 0x800) {
        out[0] = static_cast<char>(0xC0 | (u >> 6));
        out[1] = static_cast<char>(0x80 | (u & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (u >> 12));
    out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
}

// The same without a branch on the length (the escapes of a text come in any order); it stores
// four bytes.
inline std::size_t PutUtf8Four(char* out, uint32_t u) {
    if constexpr (std::endian::native != std::endian::little) return PutUtf8(out, u);
    const uint32_t two = (0xC0 | (u >> 6)) | ((0x80 | (u & 0x3F)) << 8);
    const uint32_t three =
        (0xE0 | (u >> 12)) | ((0x80 | ((u >> 6) & 0x3F)) << 8) | ((0x80 | (u & 0x3F)) << 16);
    const uint32_t bytes = u < 0x80 ? u : u < 0x800 ? two : three;
    std::memcpy(out, &bytes, 4);
    return 1 + static_cast<std::size_t>(u >= 0x80) + static_cast<std::size_t>(u >= 0x800);
}

}  // namespace

bool Lexer::LexEscapedString(unsigned char q, std::size_t start, std::size_t i, int units) {
    const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
    const auto* end = data + readerCharLen;
    const std::size_t len = readerCharLen;
    std::string& buf = FillBuffer();
    // Each step writes at most the bytes it reads, so the text never runs ahead of the input:
    // room for what was read and a chunk more is room for the chunk.
    std::size_t n = i - start;
    char* out = Room(buf, n + kChunk + kSlack);
    if (len - start >= ((n + 15) & ~std::size_t{15})) {
        // The text before the escape, mostly short: sixteen bytes at a time, within the room.
        for (std::size_t k = 0; k < n; k += 16) std::memcpy(out + k, data + start + k, 16);
    } else {
        std::memcpy(out, readerChar + start, n);
    }
    uint32_t pendingHigh = 0;  // a high surrogate escape waiting for its low half
    for (;;) {
        out = Room(buf, (i - start) + kChunk + kSlack);
        const std::size_t stop = std::min(len, i + kChunk);
        while (i < stop) {
            if (len - i >= 16) {
                // Sixteen bytes stored at once; as many as are checked content are kept.
                std::memcpy(out + n, data + i, 16);
                const std::size_t k = CheckedRun16(data + i, q, units);
                i += k;
                n += k;
                if (k == 16) continue;
            }
            const unsigned char c = data[i];
            if (c == '\\') {
                // The common escapes in place: one character, \u of a character of the basic
                // plane that is no surrogate, or a pair of surrogates. The rest, and escapes cut
                // by the end, the long way.
                if (pendingHigh == 0 && len - i >= 6) {
                    // A one-character escape and a \u of the basic plane take the same steps.
                    const unsigned char e = data[i + 1];
                    const char simple = kSimpleEscape[e];
                    const int32_t u = e == 'u' ? FourHexDigits(data + i + 2) : -1;
                    const bool plane = u >= 0 && (u < 0xD800 || u > 0xDFFF);
                    if (simple != 0 || plane) {
                        unichar = plane ? static_cast<uint32_t>(u) : unichar;
                        n += PutUtf8Four(
                            out + n, plane ? static_cast<uint32_t>(u) : static_cast<unsigned char>(simple));
                        ++units;
                        i += plane ? 6 : 2;
                        continue;
                    }
                    if (u >= 0xD800 && u <= 0xDBFF && len - i >= 12 && data[i + 6] == '\\' &&
                        data[i + 7] == 'u') {
                        const int32_t low = FourHexDigits(data + i + 8);
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            unichar = static_cast<uint32_t>(low);
                            const uint32_t cp = 0x10000 + ((static_cast<uint32_t>(u) - 0xD800) << 10) +
                                                (static_cast<uint32_t>(low) - 0xDC00);
                            out[n] = static_cast<char>(0xF0 | (cp >> 18));
                            out[n + 1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                            out[n + 2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                            out[n + 3] = static_cast<char>(0x80 | (cp & 0x3F));
                            n += 4;
                            units += 2;
                            i += 12;
                            continue;
                        }
                    }
                } else if (pendingHigh == 0 && len - i >= 2) {
                    if (const char simple = kSimpleEscape[data[i + 1]]; simple != 0) {
                        out[n++] = simple;
                        ++units;
                        i += 2;
                        continue;
                    }
                }
                buf.resize(n);
                readerCharIndex = i + 1;
                // Copies, so that the counts stay in registers on the common paths.
                int counted = units;
                uint32_t high = pendingHigh;
                if (!LexEscape(buf, counted, high)) return false;
                units = counted;
                pendingHigh = high;
                n = buf.size();
                i = readerCharIndex;
                // A high surrogate's low half must follow at once.
                if (pendingHigh != 0 && i < len && data[i] != '\\') ThrowReadError(kLoneSurrogate);
                break;  // the room again
            }
            if (c == q) {
                // The closing quote is pushed back: it is the next token.
                readerCharIndex = i;
                Complete(ParserToken::CharSeq, buf.data(), n);
                sbBuffBackUnits = units;
                state = NextState = (q == '"') ? 20 : 24;
                return true;
            }
            if (c < 0x80) {
                // The last bytes of the input (a backslash and the quote are taken above).
                if constexpr (std::endian::native == std::endian::little) {
                    if (len - i >= 8) {
                        // Eight bytes stored at once; as many as are plain are kept.
                        uint64_t v;
                        std::memcpy(&v, data + i, 8);
                        std::memcpy(out + n, &v, 8);
                        const uint64_t m = NotPlainBytes(v, q);
                        const std::size_t k = m == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(m) >> 3);
                        i += k;
                        n += k;
                        units += static_cast<int>(k);
                        continue;
                    }
                }
                out[n++] = static_cast<char>(c);
                ++i;
                ++units;
                continue;
            }
            const std::size_t k = CharacterBytes(data + i, end, units);
            if (len - i >= 4) {
                std::memcpy(out + n, data + i, 4);  // within the room; only k bytes are kept
            } else {
                std::memcpy(out + n, data + i, k);
            }
            n += k;
            i += k;
        }
        if (i >= len) {
            readerCharIndex = len;
            end_of_input = true;
            return false;
        }
    }
}

bool Lexer::LexEscape(std::string& out, int& units, uint32_t& pendingHigh) {
    const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
    const auto* end = data + readerCharLen;
    unsigned char c;
    for (;;) {
        if (!GetChar(c)) return false;
        char unit;
        switch (c) {
            case '"':
            case '\'':
            case '/':
            case '\\':
                unit = static_cast<char>(c);
                break;
            case 'b':
                unit = 8;
                break;
            case 'f':
                unit = 12;
                break;
            case 'n':
                unit = 10;
                break;
            case 'r':
                unit = 13;
                break;
            case 't':
                unit = 9;
                break;
            case 'u':
                return LexUnicodeEscape(out, units, pendingHigh);
            default:
                // Any other character is skipped and the next one is taken as the escape.
                if (c >= 0x80) {
                    uint32_t cp;
                    const int n = DecodeMultiByte(data + readerCharIndex - 1, end, cp);
                    if (n == 0) ThrowReadError(kInvalidUtf8);
                    readerCharIndex += static_cast<std::size_t>(n - 1);
                }
                continue;
        }
        if (pendingHigh != 0) ThrowReadError(kLoneSurrogate);
        out.push_back(unit);
        ++units;
        return true;
    }
}

bool Lexer::LexUnicodeEscape(std::string& out, int& units, uint32_t& pendingHigh) {
    const auto* data = reinterpret_cast<const unsigned char*>(readerChar);
    const auto* end = data + readerCharLen;
    // Four UTF-16 positions; a position that is not a hexadecimal digit adds nothing.
    unichar = 0;
    int position = 0;
    while (position < 4) {
        if (readerCharIndex >= readerCharLen) {
            end_of_input = true;
            return false;
        }
        const unsigned char c = data[readerCharIndex];
        if (c < 0x80) {
            int v = -1;
            if (c >= '0' && c <= '9') {
                v = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                v = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                v = c - 'A' + 10;
            }
            if (v >= 0) unichar += static_cast<uint32_t>(v) << (12 - 4 * position);
            ++readerCharIndex;
            ++position;
            continue;
        }
        uint32_t cp;
        const int n = DecodeMultiByte(data + readerCharIndex, end, cp);
        if (n == 0) ThrowReadError(kInvalidUtf8);
        position += cp >= 0x10000 ? 2 : 1;
        // A character outside the basic plane whose second half falls after the escape would
        // leave that half alone in the text.
        if (position > 4) ThrowReadError(kLoneSurrogate);
        readerCharIndex += static_cast<std::size_t>(n);
    }
    const uint32_t u = unichar;
    if (u >= 0xD800 && u <= 0xDBFF) {
        if (pendingHigh != 0) ThrowReadError(kLoneSurrogate);
        pendingHigh = u;
        return true;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) {
        if (pendingHigh == 0) ThrowReadError(kLoneSurrogate);
        tez::Utf16::AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
        pendingHigh = 0;
        units += 2;
        return true;
    }
    if (pendingHigh != 0) ThrowReadError(kLoneSurrogate);
    tez::Utf16::AppendUtf8(out, u);
    ++units;
    return true;
}

}  // namespace TezJson
