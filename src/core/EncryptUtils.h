// Triple DES in ECB mode with PKCS#7 padding, no initialisation vector, over OpenSSL. A 16-byte
// key is two-key Triple DES, a 24-byte key three-key. Keys are secrets: never log them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/TextDecoding.h"
#include "core/state/ProgramState.h"

namespace tez {

// A wrong key size, bad padding or data that is not whole blocks.
class CryptographicException : public TezException {
  public:
    using TezException::TezException;
};

class EncryptUtils {
  public:
    // The default key (24 ASCII letters and digits). It is not part of the program: the launch
    // configuration sets it at start-up; empty until then.
    static inline ProgramState<std::string> sKey{"EncryptUtils.sKey"};

    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> original, std::span<const uint8_t> key);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> encrypted, std::span<const uint8_t> key);
    // The empty text unless the key has 16 or 24 characters; else Base64 of Encrypt of the UTF-8
    // bytes of the text with the key's UTF-8 bytes.
    static std::string EncryptStr(std::string_view original, std::string_view key);
    // Decrypt of the Base64 text with the key's UTF-8 bytes, read in the given encoding.
    static std::string DecryptStr(std::string_view encrypted, std::string_view key, TextEncoding encoding);
};

}  // namespace tez
