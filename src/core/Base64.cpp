/*
 * Converts bytes to Base64 text and back, packing bits through a 32-bit integer so that three
 * bytes correspond to four characters of 6 bits. Encoding handles the whole triples first, then
 * the one or two bytes left over. Decoding strips white space, checks the length and counts the
 * trailing padding before it reads any character.
 */
#include "core/Base64.h"

#include "core/CoreExceptions.h"

namespace tez {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. "=" also gives -1, which is how padding in the middle of the text gets
// rejected.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void BadCharacter() {
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
        "padding "
        "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole triples: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // For "foo" the 24 bits split into 25, 38, 61 and 47, which are "Zm9v".
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left gives two characters and "==", two bytes give three and "=". The missing
        // low bits are zero.
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) compact += c;
    }
    if (compact.size() % 4 != 0) throw FormatException("Invalid length for a Base-64 char array or string.");
    std::size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) BadCharacter();

    std::vector<uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    uint32_t acc = 0;
    const std::size_t dataLen = compact.size() - padding;
    for (std::size_t i = 0; i < dataLen; ++i) {
        const int v = Value(compact[i]);
        if (v < 0) BadCharacter();
        acc = (acc << 6) | static_cast<uint32_t>(v);
        // Four characters complete 24 bits, or three bytes. Clearing the accumulator leaves only
        // the last, partial group in it after the loop.
        if (i % 4 == 3) {
            out.push_back(static_cast<uint8_t>(acc >> 16));
            out.push_back(static_cast<uint8_t>(acc >> 8));
            out.push_back(static_cast<uint8_t>(acc));
            acc = 0;
        }
    }
    // Two characters hold 12 bits, one byte and 4 spare bits that are dropped: "Zg" is 25 * 64 +
    // 32 = 1632, and 1632 >> 4 is 102, "f". Three characters hold 18 bits, two bytes and 2 spare.
    if (padding == 2) {
        out.push_back(static_cast<uint8_t>(acc >> 4));
    } else if (padding == 1) {
        out.push_back(static_cast<uint8_t>(acc >> 10));
        out.push_back(static_cast<uint8_t>(acc >> 2));
    }
    return out;
}

}  // namespace tez
