#include "core/json/JsonKeyHash.h"

#include <gtest/gtest.h>

#include <string>

namespace tez::core::internal {
namespace {

// Every length around the word-sized paths (0 to 40 bytes), each byte changed in turn: a byte
// that the equality or the hash never reads shows up as a false match or a shared hash.
TEST(JsonKeyHash, EveryByteCountsAtEveryLength) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i) a += static_cast<char>('a' + (i * 7) % 26);
        // In a larger buffer at an odd offset, so the copy is not the same memory.
        const std::string room = "#" + a + "#";
        const std::string_view b(room.data() + 1, n);
        ASSERT_TRUE(SameBytes(a.data(), b.data(), n)) << n;
        ASSERT_EQ(HashKey(a), HashKey(b)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string c = a;
            c[i] = static_cast<char>(c[i] ^ 0x20);
            EXPECT_FALSE(SameBytes(a.data(), c.data(), n)) << n << " at " << i;
            EXPECT_NE(HashKey(a), HashKey(c)) << n << " at " << i;
        }
    }
    // The length is part of the hash: a text and its prefix padded by zero bytes differ.
    EXPECT_NE(HashKey(std::string_view("abcdefgh\0", 9)), HashKey("abcdefgh"));
}

}  // namespace
}  // namespace tez::core::internal
