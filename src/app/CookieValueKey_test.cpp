#include "app/CookieValueKey.h"

#include <gtest/gtest.h>

#include <set>

#include "app/FileDir.h"
#include "platform/io/AppPaths.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

TEST(CookieValueKey, PathsUnderTheStoreFolder) {
    test::TempDir dir;
    platform::AppPaths::SetPersistentDataPath(dir.Path());
    FileDir::ResetForTests();
    CookieValueKey::ResetForTests();
    std::string folder = dir.Path() + "/ShareObject00/";
    EXPECT_EQ(CookieValueKey::GetCookieFileDir(), folder);
    EXPECT_EQ(CookieValueKey::basicFileFullPath(), folder + "ShareObject_basic");
    EXPECT_EQ(CookieValueKey::cookieFileFullPathOld(), folder + "ShareObject");
    EXPECT_EQ(CookieValueKey::GetAccFileFullPath("abc_9-Z"), folder + "ShareObject_acc_abc_9-Z");
    CookieValueKey::ResetForTests();
    FileDir::ResetForTests();
}

TEST(CookieValueKey, IdsAreEscapedReversiblyIntoOneFileName) {
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {
        {"unset", "ShareObject_acc_unset"},
        {"../x", "ShareObject_acc_%2E%2E%2Fx"},
        {"a/b", "ShareObject_acc_a%2Fb"},
        {"a\\b", "ShareObject_acc_a%5Cb"},
        {"a%2Fb", "ShareObject_acc_a%252Fb"},  // the escape character is escaped too
        {"用户", "ShareObject_acc_%E7%94%A8%E6%88%B7"},
        {"", "ShareObject_acc_"},
        {"..", "ShareObject_acc_%2E%2E"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string name = CookieValueKey::GetAccFileName(c.id);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_TRUE(names.insert(name).second);
    }
}

}  // namespace
}  // namespace tez
