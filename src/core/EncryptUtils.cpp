/*
 * Runs Triple DES through one shared routine for both directions and wraps it for text. Encrypting
 * text goes from UTF-8 bytes to cipher bytes to Base64, and decrypting goes back the same way
 * before the bytes are decoded. Failures in the cipher routine are raised as
 * CryptographicException.
 */
#include "core/EncryptUtils.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "core/Base64.h"
#include "core/Utf16.h"

namespace tez {

namespace {

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

const EVP_CIPHER* CipherFor(std::size_t keyLen) {
    if (keyLen == 16) return EVP_des_ede_ecb();
    if (keyLen == 24) return EVP_des_ede3_ecb();
    throw CryptographicException("Specified key is not a valid size for this algorithm.");
}

std::vector<uint8_t> Run(std::span<const uint8_t> input, std::span<const uint8_t> key, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL takes lengths as int; the 8 spared leave room for the padding block in the output
    // count.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 8)) {
        throw CryptographicException("The data is too large for the cipher.");
    }
    // Empty input passes this check but fails in the final step, which has no block to take
    // padding from.
    if (!encrypt && input.size() % 8 != 0)
        throw CryptographicException("Length of the data to decrypt is invalid.");
    // Frees the context on every path, including the throws below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        throw CryptographicException("The cipher could not be set up.");
    }
    // Padding adds 1 to 8 bytes, so 24 bytes of input become 32.
    std::vector<uint8_t> out(input.size() + 8);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
        1) {
        throw CryptographicException("The cipher failed.");
    }
    // Writes the padded last block when encrypting, or checks and strips the padding when
    // decrypting, so it must follow the update and continue at its offset.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        throw CryptographicException(encrypt ? "The cipher failed."
                                             : "Padding is invalid and cannot be removed.");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::vector<uint8_t> EncryptUtils::Encrypt(std::span<const uint8_t> original, std::span<const uint8_t> key) {
    return Run(original, key, true);
}

std::vector<uint8_t> EncryptUtils::Decrypt(std::span<const uint8_t> encrypted, std::span<const uint8_t> key) {
    return Run(encrypted, key, false);
}

std::string EncryptUtils::EncryptStr(std::string_view original, std::string_view key) {
    // Counts characters, while the cipher counts bytes. Sixteen Chinese characters pass here but
    // are 48 bytes in UTF-8, so CipherFor throws instead of empty text coming back.
    const int chars = Utf16::Length(key);
    if (chars != 16 && chars != 24) return std::string();
    return Base64::Encode(Encrypt(BytesOf(original), BytesOf(key)));
}

std::string EncryptUtils::DecryptStr(std::string_view encrypted, std::string_view key,
                                     TextEncoding encoding) {
    // There is no key length check here, so a wrong size throws.
    return TextDecoding::Decode(Decrypt(Base64::Decode(encrypted), BytesOf(key)), encoding);
}

}  // namespace tez
