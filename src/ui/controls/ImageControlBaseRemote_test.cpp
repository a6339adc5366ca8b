/*
 * Tests remote and decoded pictures against a loopback server that serves a 6 x 4 PNG, a success
 * answer with junk in it, and a 404 for any other target. Fetch starts a download and steps frames
 * until the element's callback has run; the tests then look at the shown size, the request count,
 * the log and the cache file. The request count tells a download from a cache read. The download
 * limit is process-wide state, so a test that lowers it relies on TearDown to restore it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "core/Base64.h"
#include "core/CoreExceptions.h"
#include "core/HashUtils.h"
#include "platform/io/AppPaths.h"
#include "tests/support/FramePump.h"
#include "tests/support/LoopbackHttpServer.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageTestFixture.h"

namespace tez::test {
namespace {

using platform::Image;
using platform::LogType;

struct RemotePictureTest : ImageTestFixture {
    LoopbackHttpServer server{[this](const HttpExchange& x) {
        ++requests;
        if (x.target == "/pic.png") {
            const auto png = Png(6, 4, {1, 1, 0, 1});
            return HttpAnswer{200, std::string(png.begin(), png.end()), "image/png"};
        }
        if (x.target == "/junk") return HttpAnswer{200, "not a picture", "image/png"};
        return HttpAnswer{404, "missing", "text/plain"};
    }};
    // Atomic, so the server's handler may count on a different thread from the one that reads the
    // number.
    std::atomic<int> requests{0};

    void TearDown() override {
        // The limit outlives the fixture; left at 16 it would make later downloads of the picture
        // fail.
        ImageControlBase::maxDownloadBytes = int64_t{8} * 1024 * 1024;
        ImageTestFixture::TearDown();
    }
    ImageControl* Element() {
        return Make<ImageControl, Image>(100, 100, [](ImageControl&) {});
    }
    struct Outcome {
        int calls = 0;
        bool ok = false;
    };
    // Sets the URL and steps frames until the element answers.
    static Outcome Fetch(ImageControl* e, const std::string& url) {
        // Shared with the callback, which may still run after Fetch has given up waiting and
        // returned.
        auto out = std::make_shared<Outcome>();
        e->SetImageURL(
            url,
            [out](bool ok, ImageControlBase*) {
                ++out->calls;
                out->ok = ok;
            },
            true);
        // A timeout is recorded as a failure and the outcome keeps calls at 0, so the caller's own
        // checks still run.
        EXPECT_TRUE(PumpFramesUntil([out] { return out->calls > 0; }));
        return *out;
    }
    static platform::Vector2 ShownSize(ImageControl* e) {
        const auto& sprite = e->image()->GetSprite();
        // An element without a picture gives a default size instead of a null access.
        if (sprite == nullptr) return {};
        return {sprite->rect().width, sprite->rect().height};
    }
};

TEST_F(RemotePictureTest, APictureIsFetchedOnceAndThenReadFromTheFileCache) {
    const std::string url = server.Url("/pic.png");
    ImageControl* first = Element();
    const Outcome got = Fetch(first, url);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(ShownSize(first).x, 6);
    EXPECT_EQ(ShownSize(first).y, 4);
    const std::string path = ImageControlBase::UrlCachePath(url);
    EXPECT_EQ(path, platform::AppPaths::PersistentDataPath() + "/tmp/" + HashUtils::Sha256Hex(url) + ".png");
    EXPECT_TRUE(std::filesystem::exists(path));

    // A new element has no picture of its own, so what it shows must come from the file the first
    // one left.
    ImageControl* second = Element();
    EXPECT_TRUE(Fetch(second, url).ok);
    EXPECT_EQ(requests.load(), 1) << "no second request";
    EXPECT_EQ(ShownSize(second).x, 6);
    // Showing a remote picture queues a "noRef" request for the next frame; stepping past it
    // proves that applying it does not empty the graphic.
    Frames(2);
    EXPECT_EQ(second->nowImageName, ImageControlBase::kNoRef) << "a later frame keeps the picture";
    EXPECT_EQ(ShownSize(second).x, 6);
}

TEST_F(RemotePictureTest, ADamagedCacheFileIsFetchedAgain) {
    const std::string url = server.Url("/pic.png");
    const std::string path = ImageControlBase::UrlCachePath(url);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Seven bytes that do not decode, which is why a file size above 7 later proves the file was
    // rewritten.
    std::ofstream(path, std::ios::binary) << "cut off";
    ImageControl* e = Element();
    EXPECT_TRUE(Fetch(e, url).ok);
    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(ShownSize(e).x, 6);
    EXPECT_GT(std::filesystem::file_size(path), 7u) << "replaced by the picture";
}

TEST_F(RemotePictureTest, FailuresAnswerFalseKeepThePictureAndWriteNothing) {
    struct Case {
        const char* name;
        std::string url;
        // The limit of 16 is below any PNG: the 8-byte signature and the 25-byte header chunk
        // already take 33. The other cases use 8 << 20, or 8388608, the same as the default.
        int64_t limit;
    } cases[] = {
        {"a missing picture", server.Url("/none.png"), int64_t{8} << 20},
        {"bytes that are no picture", server.Url("/junk"), int64_t{8} << 20},
        {"a picture past the size limit", server.Url("/pic.png"), 16},
        {"no web address", "file:///etc/passwd", int64_t{8} << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageControlBase::maxDownloadBytes = c.limit;
        // Cleared for each case, so the expected single error line belongs to this URL.
        log.Clear();
        ImageControl* e = Element();
        const Outcome got = Fetch(e, c.url);
        // Exactly one answer: a failure must not call back twice.
        EXPECT_EQ(got.calls, 1);
        EXPECT_FALSE(got.ok);
        // The element is new, so an empty graphic shows that the failure placed nothing.
        EXPECT_EQ(e->image()->GetSprite(), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, "SetImageURLIE 加载网络图片出错：" + c.url), 1);
        EXPECT_FALSE(std::filesystem::exists(ImageControlBase::UrlCachePath(c.url)));
    }
}

TEST_F(RemotePictureTest, EncodedPicturesAndTextsThatMayBeEither) {
    ImageControl* e = Element();
    const auto png = Png(3, 5, {0, 0, 0, 1});
    e->SetURLORTextureBase64String(Base64::Encode(png));
    // No frame is stepped in between: a base64 picture is shown before the call returns.
    EXPECT_EQ(ShownSize(e).x, 3);
    EXPECT_EQ(ShownSize(e).y, 5);
    EXPECT_THROW(e->SetTextureBase64String("***"), FormatException);

    e->SetURLORTextureBase64String(server.Url("/pic.png"));
    // This entry point takes no callback, so the test waits for the width to turn from 3 to 6.
    EXPECT_TRUE(PumpFramesUntil([&] { return ShownSize(e).x == 6; }));
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(RemotePictureTest, NamingASpriteDropsTheRemotePicture) {
    ImageControl* e = Element();
    e->SetTextureBytes(Png(3, 3, {1, 0, 0, 1}));
    ASSERT_NE(e->image()->GetSprite(), nullptr);
    // Without this frame the request would still be pending, and SetImageName would store the new
    // name and return before dropping the picture.
    Frames(1);  // its own "noRef" request applies
    e->SetImageName(kSquare);
    EXPECT_EQ(e->image()->GetSprite(), nullptr) << "dropped at the request";
    // The name applies on the first of these frames; the second gives the load time to answer.
    Frames(2);
    EXPECT_EQ(ShownSize(e).x, 20);
    // One element shows the sprite, so the cache must count one use.
    EXPECT_EQ(Times(kSquare), 1);
}

TEST_F(RemotePictureTest, LoadTextureFromLoadImageReadsAPictureFile) {
    WritePicture("pic.png", 7, 2, {1, 1, 1, 1});
    const auto texture = ImageControlBase::LoadTextureFromLoadImage(catalogue / "pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 7);
    // A missing file gives null, not an exception.
    EXPECT_EQ(ImageControlBase::LoadTextureFromLoadImage(catalogue / "none.png"), nullptr);
}

}  // namespace
}  // namespace tez::test
