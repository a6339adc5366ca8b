#include "core/EncryptUtils.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}
Bytes Of(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(EncryptUtils, KnownAnswer) {
    // The published three-key example; PKCS#7 adds one whole block to a 24-byte input.
    const Bytes key = Hex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
    const Bytes cipher = EncryptUtils::Encrypt(Of("The qufck brown fox jump"), key);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 24),
              Hex("A826FD8CE53B855FCCE21C8112256FE668D5C05DD9B6B900"));
    EXPECT_EQ(EncryptUtils::Decrypt(cipher, key), Of("The qufck brown fox jump"));

    // Two-key Triple DES is three-key with the first key again at the end.
    const Bytes k16 = Hex("0123456789ABCDEF23456789ABCDEF01");
    Bytes k24 = k16;
    k24.insert(k24.end(), k16.begin(), k16.begin() + 8);
    EXPECT_EQ(EncryptUtils::Encrypt(Of("short"), k16), EncryptUtils::Encrypt(Of("short"), k24));
    EXPECT_EQ(EncryptUtils::Encrypt({}, k16).size(), 8u);
}

TEST(EncryptUtils, TextsAndKeyLengths) {
    struct Case {
        const char* key;
        bool works;
    };
    const Case cases[] = {
        {"0123456789", false},               // 10 characters
        {"abcdefghijklmnop", true},          // 16: two-key
        {"abcdefghijklmnopqrstuvwx", true},  // 24: three-key
        {"abcdefghijklmnopq", false},        // 17
        {"", false},
    };
    const std::string text = "曹操 says hello";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string packed = EncryptUtils::EncryptStr(text, c.key);
        if (!c.works) {
            EXPECT_EQ(packed, "");
            continue;
        }
        EXPECT_FALSE(packed.empty());
        EXPECT_EQ(EncryptUtils::DecryptStr(packed, c.key, TextEncoding::UTF8), text);
        EXPECT_EQ(EncryptUtils::DecryptStr(packed, c.key, TextEncoding::ASCII), "?????? says hello");
    }
    // 16 characters but more bytes in UTF-8: the key does not fit the cipher.
    EXPECT_THROW(EncryptUtils::EncryptStr("x", "中中中中中中中中中中中中中中中中"), CryptographicException);
}

TEST(EncryptUtils, BadInputRaises) {
    const std::string key = "abcdefghijklmnopqrstuvwx";
    const std::string packed = EncryptUtils::EncryptStr("a secret text", key);
    EXPECT_THROW(EncryptUtils::DecryptStr("%%%", key, TextEncoding::UTF8), FormatException);
    EXPECT_THROW(EncryptUtils::DecryptStr("QUJD", key, TextEncoding::UTF8),
                 CryptographicException);  // 3 bytes
    EXPECT_THROW(EncryptUtils::DecryptStr(packed, "ABCDEFGHIJKLMNOPQRSTUVWX", TextEncoding::UTF8),
                 CryptographicException);  // wrong key: padding check fails
    EXPECT_THROW(EncryptUtils::Decrypt(Bytes(8, 0), Of("short")), CryptographicException);
    EXPECT_TRUE(EncryptUtils::sKey.empty());  // set by the launch configuration, not built in
}

}  // namespace
}  // namespace tez
