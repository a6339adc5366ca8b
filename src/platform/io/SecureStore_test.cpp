/*
 * Checks the memory store, the file store and the replaceable current store. The file tests work
 * in a temporary folder and open new FileSecureStore objects on it to stand for later runs,
 * because one object loads its file just once. Contents and modes are also read directly from
 * disk, past the store.
 */
#include "platform/io/SecureStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez::platform {
namespace {

// Gives the permission bits, or 0 when the file cannot be examined, which matches none of the
// expected modes.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(SecureStore, MemoryStorePutGetRemove) {
    MemorySecureStore store;
    EXPECT_FALSE(store.Get("u"));
    EXPECT_TRUE(store.Put("u", "p1"));
    EXPECT_EQ(store.Get("u"), "p1");
    EXPECT_TRUE(store.Remove("u"));
    EXPECT_FALSE(store.Get("u"));
}

TEST(SecureStore, FileStoreKeepsSecretsEncryptedAndPrivate) {
    test::TempDir dir;
    std::string folder = dir / "ss";
    {
        FileSecureStore store(folder);
        EXPECT_TRUE(store.Put("13800000000", "hunter2-secret"));
        EXPECT_TRUE(store.Put("用户", "密码"));
        // An absent name counts as removed.
        EXPECT_TRUE(store.Remove("nobody"));
    }
    std::string data = folder + "/" + FileSecureStore::kDataFile;
    std::string key = folder + "/" + FileSecureStore::kKeyFile;
    EXPECT_EQ(ModeOf(data), 0600u);
    EXPECT_EQ(ModeOf(key), 0600u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(test::ReadFileText(key).size(), 32u);
    EXPECT_EQ(test::ReadFileText(data).find("hunter2"), std::string::npos);

    FileSecureStore again(folder);  // a later run reads what the first wrote
    EXPECT_EQ(again.Get("13800000000"), "hunter2-secret");
    EXPECT_EQ(again.Get("用户"), "密码");
    EXPECT_TRUE(again.Remove("用户"));
    // A fresh store shows that the removal reached the disk and not just the map of "again".
    EXPECT_FALSE(FileSecureStore(folder).Get("用户"));
}

TEST(SecureStore, TamperedFileIsSetAsideNotOverwritten) {
    test::TempDir dir;
    std::string folder = dir / "ss";
    FileSecureStore(folder).Put("u", "p");
    std::string dataPath = folder + "/" + FileSecureStore::kDataFile;
    std::string data = test::ReadFileText(dataPath);
    // The file has 47 bytes here: 17 of magic and IV, 14 of ciphertext, 16 of tag. Byte 23 is
    // therefore ciphertext, so the header still passes and the tag check fails.
    data[data.size() / 2] ^= 0x01;
    test::WriteFileText(dataPath, data);

    test::LogCapture log;
    FileSecureStore store(folder);
    // This first use triggers the load that moves the damaged file away.
    EXPECT_FALSE(store.Get("u"));
    EXPECT_EQ(log.Count(LogType::Error, "cannot be decrypted"), 1);
    EXPECT_TRUE(store.Put("v", "q"));
    EXPECT_EQ(FileSecureStore(folder).Get("v"), "q");
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with("secrets.bin.unreadable-")) {
            ++kept;
            // The file set aside must still hold the changed bytes exactly.
            EXPECT_EQ(test::ReadFileText(e.path().string()), data);
        }
    EXPECT_EQ(kept, 1);
}

TEST(SecureStore, CurrentCanBeReplaced) {
    auto mem = std::make_shared<MemorySecureStore>();
    SecureStore::SetCurrent(mem);
    SecureStore::Current().Put("a", "b");
    // Reading through the test's own pointer proves that Current wrote to the store that was set.
    EXPECT_EQ(mem->Get("a"), "b");
}

}  // namespace
}  // namespace tez::platform
