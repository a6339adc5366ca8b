/*
 * Tests FileReader on small handmade files and packs, covering the shared buffer, length checks,
 * text reading and damaged input. Files gives a test its own folder and resets the shared buffer,
 * since returnBt and maxLen outlive a single test. Prefixed builds the length fields for valid and
 * damaged data alike.
 */
#include "app/FileReader.h"

#include <gtest/gtest.h>

#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

// A temporary folder, with the shared buffer fresh before and after.
struct Files {
    Files() { FileReader::ResetForTests(); }
    ~Files() { FileReader::ResetForTests(); }
    void Put(const std::string& name, const std::string& bytes) {
        test::WriteFileText(dir.Path() + "/" + name, bytes);
    }
    // Ends in "/" because FileReader joins folder and name by plain concatenation.
    std::string Dir() const { return dir.Path() + "/"; }
    test::TempDir dir;
};

// Writes n with its lowest byte first, as LoadInt32 expects: 3 becomes 03 00 00 00.
std::string Prefixed(uint32_t n, const std::string& data) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return s + data;
}

TEST(FileReader, MissingFileGivesMinusOne) {
    Files files;
    // Starts at a value other than -1, so the check proves that ReadBytes wrote it.
    int32_t len = 5;
    EXPECT_EQ(FileReader::ReadBytes(files.Dir(), "none", len, true, false), nullptr);
    EXPECT_EQ(len, -1);
    EXPECT_FALSE(FileReader::ReadString(files.Dir(), "none"));
}

TEST(FileReader, SharedBufferOnlyGrows) {
    Files files;
    // Larger than the starting 200000 bytes, which forces the buffer to grow.
    files.Put("big", std::string(300000, 'b'));
    files.Put("small", "0123456789");
    int32_t len = 0;
    auto first = FileReader::ReadBytes(files.Dir(), "small", len, false, false);
    EXPECT_EQ(first, FileReader::returnBt);
    ASSERT_TRUE(first);
    // The vector's size is the room available; only len tells that 10 bytes are data.
    EXPECT_EQ(first->size(), 200000u);
    EXPECT_EQ(len, 10);

    auto big = FileReader::ReadBytes(files.Dir(), "big", len, false, false);
    EXPECT_EQ(len, 300000);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->size(), 300000u);
    EXPECT_EQ(FileReader::maxLen, 300000);

    auto again = FileReader::ReadBytes(files.Dir(), "small", len, false, false);
    EXPECT_EQ(again, big);  // the same buffer object
    ASSERT_TRUE(again);
    ASSERT_EQ(again->size(), 300000u);
    EXPECT_EQ((*again)[9], '9');
    EXPECT_EQ((*again)[10], 'b');  // left from the earlier read

    // needKeep gives a separate buffer of exactly the file's length, which later shared reads
    // leave alone.
    auto kept = FileReader::ReadBytes(files.Dir(), "small", len, false, true);
    EXPECT_NE(kept, FileReader::returnBt);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 10u);
}

TEST(FileReader, LengthPrefixIsCheckedAgainstTheFile) {
    Files files;
    files.Put("ok", Prefixed(3, "abcde"));  // trailing bytes beyond the length are ignored
    int32_t len = 0;
    auto buf = FileReader::ReadBytes(files.Dir(), "ok", len, true, true);
    EXPECT_EQ(len, 3);
    ASSERT_TRUE(buf);
    EXPECT_EQ(std::string(buf->begin(), buf->end()), "abc");

    // 0xFFFFFFFF reads as -1, 0x7FFFFFF0 far exceeds the three bytes present, and 4 exceeds them
    // by one. The two-byte file ends inside the prefix itself.
    struct Case {
        const char* name;
        std::string bytes;
    } bad[] = {{"negative", Prefixed(0xFFFFFFFFu, "abc")},
               {"huge", Prefixed(0x7FFFFFF0u, "abc")},
               {"past end", Prefixed(4, "abc")},
               {"short prefix", std::string("\x01\x00", 2)}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        files.Put("bad", c.bytes);
        len = 0;
        // needKeep is false here, so a buffer grown for a bad length would show in maxLen.
        EXPECT_THROW(FileReader::ReadBytes(files.Dir(), "bad", len, true, false), InvalidDataException);
        EXPECT_EQ(FileReader::maxLen, 200000);  // nothing was allocated for it
    }
}

TEST(FileReader, ReadStringDropsByteOrderMark) {
    Files files;
    files.Put("t", "\xEF\xBB\xBF{\"a\":\"文\"}");
    EXPECT_EQ(FileReader::ReadString(files.Dir(), "t"), "{\"a\":\"文\"}");
}

TEST(FileReader, DamagedPacksAreRejected) {
    Files files;
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    // One well-formed entry of 4 + 1 + 4 + 2 = 11 bytes. Dropping its last byte leaves a value
    // length of 2 with one byte behind it.
    std::string entry = Prefixed(1, "a") + Prefixed(2, "xy");
    struct Case {
        const char* name;
        std::string pack;
    } bad[] = {
        {"empty", ""},
        {"negative count", Prefixed(0x80000000u, "")},
        {"count beyond data", Prefixed(1000000, entry)},
        {"truncated value", Prefixed(1, entry.substr(0, entry.size() - 1))},
        {"huge name length", Prefixed(1, Prefixed(0x7FFFFFFF, "a"))},
        {"missing value length", Prefixed(1, Prefixed(1, "a"))},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(FileReader::ReadFile_BytesDic(bytes(c.pack)), InvalidDataException);
    }
    // Both entries are complete, so the repeated name "a" is what causes the throw.
    EXPECT_THROW(FileReader::ReadFile_BytesDic(bytes(Prefixed(2, entry + entry))), ArgumentException);
    // A zero count alone is a valid, empty pack.
    EXPECT_TRUE(FileReader::ReadFile_BytesDic(bytes(Prefixed(0, ""))).empty());
}

}  // namespace
}  // namespace tez
