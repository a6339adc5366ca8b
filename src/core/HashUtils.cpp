/*
 * Turns text into short decimal CRC keys and into hexadecimal digests. The CRC functions build on
 * one another: the URL key calls the integer form twice, and that form combines the two bytes of
 * the raw checksum. Both digests go through one helper that runs OpenSSL and spells out the bytes,
 * and no state is kept between calls.
 */
#include "core/HashUtils.h"

#include <openssl/evp.h>

#include "core/CoreExceptions.h"

namespace tez {

std::array<uint8_t, 2> HashUtils::CRC16(std::span<const uint8_t> data) {
    if (data.empty()) return {0, 0};
    uint16_t crc = 0xFFFF;
    for (uint8_t byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The low bit leaves first, so 0xA001 is the polynomial 0x8005 with its bits reversed.
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
        }
    }
    return {static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc & 0xFF)};
}

int HashUtils::ToCRC16(std::string_view content) {
    const auto bytes = CRC16({reinterpret_cast<const uint8_t*>(content.data()), content.size()});
    return bytes[0] + 256 * bytes[1];
}

std::string HashUtils::ToUrlCRC(std::string_view _url) {
    std::string stripped;
    stripped.reserve(_url.size());
    for (char c : _url) {
        if (c != '.' && c != '/') stripped += c;
    }
    // Neither number is padded, so the length of the key varies with the values.
    return std::to_string(ToCRC16(stripped)) + std::to_string(ToCRC16(_url));
}

namespace {

std::string DigestHex(std::string_view content, const EVP_MD* md, const char* what) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // On success size receives the digest's real length, which bounds the loop below; the buffer
    // itself is sized for the longest digest.
    if (EVP_Digest(content.data(), content.size(), digest, &size, md, nullptr) != 1) {
        throw InvalidOperationException(std::string(what) + " is not available");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace

std::string HashUtils::Sha256Hex(std::string_view content) {
    return DigestHex(content, EVP_sha256(), "SHA-256");
}

std::string HashUtils::Md5Hex(std::string_view content) {
    return DigestHex(content, EVP_md5(), "MD5");
}

}  // namespace tez
