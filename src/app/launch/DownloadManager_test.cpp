/*
 * Runs real downloads against a local test server and checks the files left on disk, the ranges
 * requested and the last report. Two tables drive most of it: one for the ways a partial file is
 * continued or begun again, one for the failures and what each does to the partial file.
 * DownloadRun joins worker, manager and collected reports, so a download is a plain call. The
 * remaining tests cover the header readers and the digests.
 */
#include "app/launch/DownloadManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/launch/UpdateTestFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using test::PackageServing;
using test::ReadFileText;
using test::UpdateTestServer;
using test::WriteFileText;

// 150000 bytes of repeating alphabet. Position 40000 holds 'm' (40000 % 26 is 12), so a body
// spliced at a wrong offset shows up unless the offset is out by a multiple of 26.
std::string PackageBytes() {
    std::string body;
    for (int i = 0; i < 150000; ++i) body.push_back(static_cast<char>('a' + i % 26));
    return body;
}

// Runs one download on the calling thread and collects what it reported.
struct DownloadRun {
    // Declared before manager, which is built from it and keeps a reference to it.
    platform::BackgroundWorker worker;
    std::vector<DownloadInfo> reports;
    DownloadManager manager{worker};

    DownloadRun() {
        worker.WorkerReportsProgress = true;
        // The lambda captures this, so a DownloadRun must stay where it was built and not be
        // copied.
        worker.ProgressChanged = [this](const std::any& r) {
            reports.push_back(std::any_cast<DownloadInfo>(r));
        };
    }
    bool Download(const std::string& url, const std::string& file) {
        bool result = manager.DownloadFile(url, file);
        // The tests read the reports as soon as this returns, so the wait comes first.
        worker.Wait();
        return result;
    }
    // An empty text also stands for no report at all, which the 404 case relies on.
    std::string LastMessage() const { return reports.empty() ? "" : reports.back().Message; }
};

// Each row pairs a server behaviour with a state of the partial file. All rows must end with the
// same complete file; they differ in the ranges requested and in the tag file left behind.
TEST(DownloadManager, ResumesOnlyWhatTheServerContinues) {
    const std::string body = PackageBytes();
    const std::string head = body.substr(0, 40000);
    enum class Partial { None, SameTag, OtherTag, TempOnly };
    struct Case {
        const char* name;
        PackageServing serving;
        Partial partial;
        std::vector<std::string> ranges;  // the package GETs after the probe
        const char* tagAfter;             // nullptr: no tag file
    };
    // After the body, a serving lists the ETag, the Accept-Ranges value, the range behaviour and
    // the status; values left out keep their defaults, among them the tag "v1".
    const Case cases[] = {
        {"fresh: the tag is kept", {body}, Partial::None, {""}, "\"v1\""},
        {"equal tag: appended", {body}, Partial::SameTag, {"bytes=40000-"}, "\"v1\""},
        {"another tag: from the start, tag file kept", {body}, Partial::OtherTag, {""}, "\"old\""},
        {"partial without tag file: from the start", {body}, Partial::TempOnly, {""}, "\"v1\""},
        {"Accept-Ranges none: never resumed", {body, "\"v1\"", "none"}, Partial::SameTag, {""}, "\"v1\""},
        {"no ETag: no tag file", {body, std::nullopt}, Partial::None, {""}, nullptr},
        {"200 to a ranged GET: rewritten, not appended",
         {body, "\"v1\"", "bytes", PackageServing::Range::Ignore},
         Partial::SameTag,
         {"bytes=40000-"},
         "\"v1\""},
        {"206 from elsewhere: asked again whole",
         {body, "\"v1\"", "bytes", PackageServing::Range::WrongStart},
         Partial::SameTag,
         {"bytes=40000-", ""},
         "\"v1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and server for each row keep files and recorded requests from leaking into
        // the next.
        test::TempDir dir;
        const std::string file = dir / "game_1.2.3_7.apk";
        // The partial file is the true start of the body, so appending from byte 40000 must
        // rebuild it exactly.
        if (c.partial != Partial::None) WriteFileText(file + ".temp", head);
        if (c.partial == Partial::SameTag) WriteFileText(file + ".temp.info", "\"v1\"");
        if (c.partial == Partial::OtherTag) WriteFileText(file + ".temp.info", "\"old\"");
        UpdateTestServer server;
        server.Serve(c.serving);
        DownloadRun run;
        run.manager.SetExpected(static_cast<int64_t>(body.size()), UpdateTestServer::Sha256Hex(body));
        EXPECT_TRUE(run.Download(server.PackageUrl(), file));
        EXPECT_EQ(ReadFileText(file), body);
        EXPECT_FALSE(fs::exists(file + ".temp"));
        std::vector<std::string> ranges = server.PackageRanges();
        ASSERT_FALSE(ranges.empty());
        EXPECT_EQ(ranges.front(), "");  // the probe
        // Compared as a whole list, so an extra request fails the row as surely as a wrong range.
        // Only the row with a 206 from elsewhere expects two.
        EXPECT_EQ(std::vector<std::string>(ranges.begin() + 1, ranges.end()), c.ranges);
        if (c.tagAfter)
            EXPECT_EQ(ReadFileText(file + ".temp.info"), c.tagAfter);
        else
            EXPECT_FALSE(fs::exists(file + ".temp.info"));
        EXPECT_EQ(run.LastMessage(), DownloadInfo::kFinished);
        EXPECT_EQ(run.reports.back().Persent, 100);
    }
}

// Each row starts from 40000 valid bytes with a matching tag, then breaks one thing. The rows
// separate failures that keep the data for another try from those that prove the data wrong and
// delete it.
TEST(DownloadManager, FailuresKeepOrDropThePartialFileAsTheyShould) {
    const std::string body = PackageBytes();
    const std::string head = body.substr(0, 40000);
    enum class Twist { None, Cancel, SmallerSize, OtherDigest, TargetIsFolder };
    struct Case {
        const char* name;
        PackageServing serving;
        Twist twist;
        // False only where an exception escapes; the other failures show in the last message or,
        // for the 404, not at all.
        bool downloadFileResult;
        const char* lastMessage;
        bool tempKept;  // the partial file still holds the first 40000 bytes
        bool tempGone;
    };
    const Case cases[] = {
        {"404: nothing saved, nothing reported",
         {body, "\"v1\"", "bytes", PackageServing::Range::Honour, 404},
         Twist::None,
         true,
         "",
         true,
         false},
        {"cancelled: partial file kept", {body}, Twist::Cancel, true, DownloadInfo::kCancelled, true, false},
        {"past the published size: deleted",
         {body},
         Twist::SmallerSize,
         true,
         DownloadInfo::kMismatch,
         false,
         true},
        {"another digest: deleted", {body}, Twist::OtherDigest, true, DownloadInfo::kMismatch, false, true},
        {"the move fails: downloadErr, data kept",
         {body},
         Twist::TargetIsFolder,
         false,
         DownloadInfo::kFailed,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string file = dir / "game_1.2.3_7.apk";
        WriteFileText(file + ".temp", head);
        WriteFileText(file + ".temp.info", "\"v1\"");
        // A folder with content cannot be replaced by a rename, so the download passes its checks
        // and fails only at the last step.
        if (c.twist == Twist::TargetIsFolder) fs::create_directories(file + "/inside");
        UpdateTestServer server;
        server.Serve(c.serving);
        DownloadRun run;
        int64_t size = static_cast<int64_t>(body.size());
        std::string sha = UpdateTestServer::Sha256Hex(body);
        // Publishes 149000 for a body of 150000: the 40000 bytes held are within the bound, and
        // the continued body crosses it near the end.
        if (c.twist == Twist::SmallerSize) size -= 1000;
        if (c.twist == Twist::OtherDigest) sha = UpdateTestServer::Sha256Hex("other");
        run.manager.SetExpected(size, sha);
        // Set before the run, so the first block of data meets the flag. Nothing has been written
        // by then, and the partial file keeps exactly its 40000 bytes.
        if (c.twist == Twist::Cancel) run.manager.Cancel();
        EXPECT_EQ(run.Download(server.PackageUrl(), file), c.downloadFileResult);
        EXPECT_EQ(run.LastMessage(), c.lastMessage);
        if (c.tempKept) EXPECT_EQ(ReadFileText(file + ".temp"), head);
        if (c.tempGone) EXPECT_FALSE(fs::exists(file + ".temp"));
        // The move failed after a full download, so the temporary file holds all 150000 bytes.
        if (c.twist == Twist::TargetIsFolder) EXPECT_EQ(ReadFileText(file + ".temp"), body);
        // Nothing incomplete or unverified may appear under the final name.
        if (c.twist != Twist::TargetIsFolder) EXPECT_FALSE(fs::is_regular_file(file));
    }
}

TEST(DownloadManager, HeaderReaders) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        bool acceptRanges;
        std::optional<std::string> etag;
        double length;
    };
    const Case cases[] = {
        {{}, true, std::nullopt, 0},
        {{{"accept-ranges", "none"}, {"etag", "W/\"x\""}, {"content-length", "123"}}, false, "W/\"x\"", 123},
        {{{"accept-ranges", "bytes"}, {"content-length", "12a"}}, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        platform::HttpResponseHead head;
        // The names are stored in lower case, the form in which the readers ask for them.
        for (const auto& [name, value] : c.headers) head.headers[name] = value;
        EXPECT_EQ(DownloadManager::GetAcceptRanges(head), c.acceptRanges);
        EXPECT_EQ(DownloadManager::GetEtag(head), c.etag);
        EXPECT_EQ(DownloadManager::GetContentLength(head), c.length);
    }
}

TEST(DownloadManager, Sha256OfFileAndBytes) {
    test::TempDir dir;
    WriteFileText(dir / "abc", "abc");
    // A fixed digest is needed here: both functions share the same hex conversion, so comparing
    // them with each other would miss a fault in it.
    EXPECT_EQ(DownloadManager::Sha256OfFile(dir / "abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DownloadManager::Sha256OfFile(dir / "missing"), "");
    EXPECT_EQ(DownloadManager::Sha256Of("abc"), DownloadManager::Sha256OfFile(dir / "abc"));
    EXPECT_EQ(DownloadManager::Sha256Of(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace tez
