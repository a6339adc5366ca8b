/*
 * Runs the reader over a table of small texts, each written to the same temporary file, then over
 * a missing path and an oversized file. Both the verdict and the reason are checked.
 */
#include "main/ReplayFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace tez::test {
namespace {

// A file is taken only whole and in the shape --replay-out writes; each refusal says why.
TEST(ReplayFile, TakesTheRecordAndRefusesTheRest) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string text;
        std::string why;  // empty: taken
    };
    // Repeats the reader's message word for word, so a change to either text must be made in both.
    const std::string shape =
        "it is not a replay written by --replay-out (an object with \"replay\": teamList, actionList, "
        "isRePlay)";
    // The null team list has its key present, so it exercises the null check rather than the key
    // check.
    const Case cases[] = {
        {"taken", R"({"stageID":"s","replay":{"teamList":[],"actionList":[],"isRePlay":1}})", ""},
        {"not JSON", R"({"replay":)", "it does not read as JSON: "},
        {"an array", "[1]", shape},
        {"no action list", R"({"replay":{"teamList":[],"isRePlay":1}})", shape},
        {"a null team list", R"({"replay":{"teamList":null,"actionList":[],"isRePlay":1}})", shape},
        {"not a replay", R"({"replay":{"teamList":[],"actionList":[],"isRePlay":0}})", shape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileText(dir / "r.json", c.text);
        std::string why;
        const std::optional<TezJson::JsonData> file = ReplayFile::Read(dir / "r.json", why);
        EXPECT_EQ(file.has_value(), c.why.empty()) << why;
        // Only a prefix, because the parser's own message follows the JSON refusal; an empty
        // prefix matches anything, hence the exact checks below.
        EXPECT_TRUE(why.starts_with(c.why)) << why;
        if (c.why.empty()) {
            EXPECT_EQ(why, "");
        } else if (c.why == shape) {
            EXPECT_EQ(why, shape);
        }
    }
    std::string why;
    EXPECT_FALSE(ReplayFile::Read(dir / "missing.json", why));
    EXPECT_FALSE(why.empty());
    // A file past the bound is refused unread (a sparse file: nothing is written).
    WriteFileText(dir / "big.json", "{}");
    // One byte over the bound, 16,777,217, is the smallest size refused.
    std::filesystem::resize_file(dir / "big.json", ReplayFile::kMaxBytes + 1);
    // Drops the missing file's reason, so the text compared below can only come from this call.
    why.clear();
    EXPECT_FALSE(ReplayFile::Read(dir / "big.json", why));
    EXPECT_EQ(why, "it is larger than 16 MiB");
}

}  // namespace
}  // namespace tez::test
