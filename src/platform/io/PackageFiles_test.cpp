/*
 * Runs PackageRead against a temporary package folder with one file inside it and one beside it,
 * and compares code, text and error for each path. The asset path is program-wide state, so the
 * test points it at the package before any read and puts the saved value back at the end.
 */
#include "platform/io/PackageFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/AppPaths.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace tez::platform {
namespace {

TEST(PackageFiles, ReadsInsideThePackageOnlyAndReportsMissingFiles) {
    test::TempDir dir;
    const std::string saved = AppPaths::StreamingAssetsPath();
    const std::string package = dir / "package";
    std::filesystem::create_directories(package + "/aa/Android");
    test::WriteFileText(package + "/aa/Android/configok.json", "{\"source\":\"x\"}");
    test::WriteFileText(dir / "secret.txt", "outside");
    AppPaths::SetStreamingAssetsPath(package);

    struct Case {
        std::string path;
        long code;
        const char* text;
    };
    // The first two cases reach one file by absolute and by relative path; the last two name the
    // outside file, which exists, so their 404 comes from the package check.
    const Case cases[] = {
        {package + "/aa/Android/configok.json", 200, "{\"source\":\"x\"}"},
        {"aa/Android/configok.json", 200, "{\"source\":\"x\"}"},
        {package + "/aa/Android/missing.json", 404, ""},
        {package + "/aa/Android", 404, ""},
        {package + "/../secret.txt", 404, ""},
        {dir / "secret.txt", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto read = PackageRead::Start(c.path);
        read->Wait();
        EXPECT_TRUE(read->IsDone());
        EXPECT_EQ(read->ResponseCode(), c.code);
        EXPECT_EQ(read->IsError(), c.code != 200);
        EXPECT_EQ(read->Text(), c.text);
        // An error text is present exactly when the code is not 200.
        EXPECT_EQ(read->Error().empty(), c.code == 200);
    }
    EXPECT_EQ(PackageFiles::RuntimeFolder(), package + "/aa");
    AppPaths::SetStreamingAssetsPath(saved);
}

}  // namespace
}  // namespace tez::platform
