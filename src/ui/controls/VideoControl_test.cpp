/*
 * Drives the video element through its public calls and compares the player, the picture and the
 * folders on disk with what is expected. The video files hold short text, not film; what the
 * player reports about them comes from VideoPlayer::SetVideoFacts, keyed by full path. Local plays
 * and copies are checked straight after the call, while downloads and the making of the render
 * target are waited for by stepping frames through StepUntil. Shared program state such as the
 * spare target, the server prefix and the size limit is set inside the tests, so the order of
 * statements there matters.
 */
#include "ui/controls/VideoControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/StringUtils.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/device/Device.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Shader.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "platform/ui/RawImage.h"
#include "tests/support/FramePump.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::Engine;
using platform::VideoFacts;
using platform::VideoPlayer;

// Binary mode keeps "\r\n" and "\n" exactly as given on each platform, which the shipped list
// depends on. The stream is a temporary, so it is flushed and closed before the function returns
// and the next call can read the file.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so a comparison proves that a file exists only if the
// expected text is not empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct VideoControlTest : test::UiTestFixture {
    fs::path builtin = fs::path(test::IsolatedFolders::Root()) / "video_builtin";

    // Test names such as "a.mp4" and "loading.mp4" recur, so the persistent, shipped and built-in
    // folders are emptied first. A file left by an earlier test could otherwise pass for a
    // finished copy or download.
    void SetUp() override {
        UiTestFixture::SetUp();
        platform::RenderTarget::ResetForTests();
        fs::remove_all(VideoControl::GetVideoDir_P());
        fs::remove_all(fs::path(platform::AppPaths::StreamingAssetsPath()) / "Video");
        fs::remove_all(builtin);
        // The list mixes line endings and has a name with a space: "banana.mp4" must match
        // although a carriage return follows it. As the list is loaded once, it has to be written
        // before the first lookup.
        WriteFile(builtin / "video.txt", "banana.mp4\r\nloading.mp4\nstory 1.mp4\n");
        platform::BuiltinResources::SetRoot(builtin.string());
    }
    // Undoes the set-up in reverse: the resets of this fixture come before those of the base.
    void TearDown() override {
        platform::RenderTarget::ResetForTests();
        platform::BuiltinResources::ResetForTests();
        UiTestFixture::TearDown();
    }

    // A video element that does not play by itself.
    static VideoControl* Make(const char* name = "Video") {
        platform::SceneObject* o = Box(name, Box("Window", nullptr, 2000, 1500), 100, 100);
        // The picture and the player go on the object before the element, so both are there when
        // it is added.
        o->AddComponent<platform::RawImage>();
        o->AddComponent<VideoPlayer>();
        auto* v = o->AddComponent<VideoControl>();
        // The default is true; it is switched off before the test steps a frame, so that the test
        // itself decides what plays and when.
        v->playOnStart = false;
        return v;
    }
    // Puts the file on the shipped side only. The list "video" is not touched, so a name missing
    // from SetUp's list stays unlisted even after this call.
    static void Ship(const std::string& name, const std::string& bytes) {
        WriteFile(VideoControl::GetVideoPath_S(name), bytes);
    }
    // Steps frames until the condition holds, bounded in real time: downloads finish on the
    // network thread.
    static bool StepUntil(const std::function<bool()>& done) { return test::PumpFramesUntil(done); }
};

TEST_F(VideoControlTest, RenderScaleByMemoryAndFixedSize) {
    struct Case {
        int memoryMB;
        bool fixed;
        float scale;
    };
    // A fixed size adds 0.3 in the three lower bands: 0.32 becomes 0.62, 0.48 becomes 0.78 and 0.6
    // becomes 0.9. The pair 7999 and 8000 pins the edge where scaling stops, and a memory reading
    // of 0 gives full scale rather than the smallest.
    const Case cases[] = {
        {0, false, 1},        {0, true, 1},        {5000, false, 0.32f}, {5000, true, 0.62f},
        {6500, false, 0.48f}, {6500, true, 0.78f}, {7999, false, 0.6f},  {7999, true, 0.9f},
        {8000, false, 1},     {8192, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memoryMB << (c.fixed ? " fixed" : ""));
        platform::Device::SetSystemMemoryMB(c.memoryMB);
        VideoControl* v = Make();
        if (c.fixed) v->SetFixedSize({300.7f, 200.2f});
        v->CaseVideoSizeByMem();
        EXPECT_FLOAT_EQ(v->videoSizeScale, c.scale);
        // Computed once per element.
        platform::Device::SetSystemMemoryMB(8192);
        // With 8192 MB a fresh computation would give 1, so in the rows with a smaller scale a
        // second computation would show up here.
        v->CaseVideoSizeByMem();
        EXPECT_FLOAT_EQ(v->videoSizeScale, c.scale);
        if (c.fixed) {
            // Both parts are cut to whole numbers, 300.7 to 300 and 200.2 to 200, and packed into
            // one value: 300 * 1000 + 200 = 300200.
            EXPECT_EQ(v->fixedX * 1000 + v->fixedY, 300200);
        }
        platform::SceneObject::Destroy(v->Object());
    }
}

TEST_F(VideoControlTest, FitSizesTargetByScaleAndElementByVideo) {
    struct Case {
        const char* name;
        int memoryMB;
        int w, h;
        bool fixed;
        int targetW, targetH;
        float elementW, elementH;
    };
    // The large video gives 1280 * 0.32 = 409.6 and 720 * 0.32 = 230.4, cut to 409 by 230, while
    // the element keeps the full video size. With a fixed size the target derives from that size
    // and not from the video: 800 * 0.62 = 496 and 450 * 0.62 = 279.
    const Case cases[] = {
        {"small video renders at 1", 5000, 640, 360, false, 640, 360, 640, 360},
        {"large video on little memory", 5000, 1280, 720, false, 409, 230, 1280, 720},
        {"fixed size", 5000, 1280, 720, true, 496, 279, 800, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Device::SetSystemMemoryMB(c.memoryMB);
        // Gives "fit640.mp4", "fit1280.mp4" and "fit1280f.mp4", so the two cases with the same
        // video size still have their own file and facts.
        const std::string file = std::string("fit") + std::to_string(c.w) + (c.fixed ? "f" : "") + ".mp4";
        WriteFile(VideoControl::GetVideoPath_P(file), "mp4");
        // The facts begin with width and height, the third value is the length in seconds and the
        // last one governs when the video gets ready.
        VideoPlayer::SetVideoFacts(VideoControl::GetVideoPath_P(file), {c.w, c.h, 10, 30, 1});
        VideoControl* v = Make();
        v->fitVideoSize = true;
        if (c.fixed) v->SetFixedSize({800, 450});
        v->PlayVideo(file);
        // ASSERT and not EXPECT, because the lines below dereference the target and would crash if
        // it were null.
        ASSERT_TRUE(StepUntil([&] { return v->renderTexture != nullptr; }));
        EXPECT_EQ(v->renderTexture->width(), c.targetW);
        EXPECT_EQ(v->renderTexture->height(), c.targetH);
        EXPECT_EQ(v->videoPlayer->targetTexture(), v->renderTexture);
        EXPECT_EQ(v->rawImage()->GetTexture(), v->renderTexture);
        EXPECT_EQ(v->Width.unit, SetType::Pixel);
        EXPECT_FLOAT_EQ(v->Width.val, c.elementW);
        EXPECT_FLOAT_EQ(v->Height.val, c.elementH);
        platform::SceneObject::Destroy(v->Object());
        // A destroyed element can leave its target in the shared slot, so the slot is emptied
        // between cases.
        VideoControl::renderTextureBuff.reset();
    }
}

TEST_F(VideoControlTest, WithoutFitTheTargetHasVideoSizeAndTheSpareIsReused) {
    WriteFile(VideoControl::GetVideoPath_P("a.mp4"), "mp4");
    VideoPlayer::SetVideoFacts(VideoControl::GetVideoPath_P("a.mp4"), {1920, 1080, 10, 30, 1});
    VideoControl* first = Make("First");
    // Differs on purpose from the 1920 by 1080 of the facts: while fitVideoSize is off, the target
    // and the element must follow this value.
    first->videoSize = {320, 180};
    first->PlayVideo("a.mp4");
    ASSERT_TRUE(StepUntil([&] { return first->renderTexture != nullptr; }));
    // This extra reference keeps the target alive, so the pointer comparisons below cannot match a
    // new target that happens to get the same address.
    auto target = first->renderTexture;
    EXPECT_EQ(target->width(), 320);
    EXPECT_FLOAT_EQ(first->Width.val, 320);
    platform::SceneObject::Destroy(first->Object());
    // Destroy is followed by a frame before the slot is read, so that the clean-up of the element
    // has had its turn.
    Engine::Step();
    EXPECT_EQ(VideoControl::renderTextureBuff, target);

    VideoControl* second = Make("Second");
    second->videoSize = {320, 180};
    second->PlayVideo("a.mp4");
    ASSERT_TRUE(StepUntil([&] { return second->renderTexture != nullptr; }));
    EXPECT_EQ(second->renderTexture, target);
    // Taking the spare empties the slot, so two living elements do not end up drawing into one
    // target.
    EXPECT_EQ(VideoControl::renderTextureBuff, nullptr);

    // With clearCacheBuffIfDispose the spare goes too.
    second->clearCacheBuffIfDispose = true;
    platform::SceneObject::Destroy(second->Object());
    Engine::Step();
    EXPECT_EQ(VideoControl::renderTextureBuff, nullptr);
}

TEST_F(VideoControlTest, IsARawImageElementThatLoadsNoPictureByName) {
    WriteFile(VideoControl::GetVideoPath_P("a.mp4"), "mp4");
    VideoPlayer::SetVideoFacts(VideoControl::GetVideoPath_P("a.mp4"), {640, 360, 10, 30, 1});
    VideoControl* v = Make();
    RawImageControlBase* raw = v;
    EXPECT_EQ(raw->GetImageName(), RawImageControlBase::kNoRef);
    v->PlayVideo("a.mp4");
    ASSERT_TRUE(StepUntil([&] { return v->renderTexture != nullptr; }));
    // Layout passes leave the player's picture (an element without a name shows its template).
    v->AdjustInfo(true);
    // Two frames give a layout pass asked for by AdjustInfo time to act; a picture replaced late
    // would be caught as well.
    Engine::Step(2);
    EXPECT_EQ(v->rawImage()->GetTexture(), v->renderTexture);
    EXPECT_EQ(raw->rawImage(), v->rawImage());
}

TEST_F(VideoControlTest, PlaysLocalAndShippedVideosOnce) {
    test::LogCapture log;
    WriteFile(VideoControl::GetVideoPath_P("mine.mp4"), "local");
    Ship("loading.mp4", "shipped bytes");
    VideoControl* v = Make();

    v->PlayVideo("mine.mp4");
    EXPECT_EQ(v->videoPlayer->url(), VideoControl::GetVideoPath_P("mine.mp4"));
    EXPECT_TRUE(v->videoPlayer->isPlaying() || !v->videoPlayer->isPrepared());
    const float started = v->startPlayTime;
    // Time has to move on here: a restart would record a later startPlayTime, whereas without
    // these frames both values could be equal anyway.
    Engine::Step(3);
    v->PlayVideo("mine.mp4");  // the same name again: no restart
    EXPECT_EQ(v->startPlayTime, started);

    // A shipped video is copied into the video folder first, then played from there.
    v->PlayVideo("loading.mp4");
    // No frame is stepped after PlayVideo, so the copy and the switch to the new path must both be
    // done within the call.
    EXPECT_EQ(v->videoPlayer->url(), VideoControl::GetVideoPath_P("loading.mp4"));
    EXPECT_EQ(ReadFile(VideoControl::GetVideoPath_P("loading.mp4")), "shipped bytes");
    EXPECT_TRUE(log.Contains("开始写入文件：" + VideoControl::GetVideoPath_P("loading.mp4")));

    // An empty name plays videoUrl; with none nothing happens.
    v->Stop();
    EXPECT_EQ(v->videoPlayer->url(), "");
    // videoUrl is still empty at this point, so there is nothing to fall back on.
    v->PlayVideo("");
    EXPECT_EQ(v->nearUrl, "");
    v->videoUrl = "mine.mp4";
    v->PlayVideo("");
    EXPECT_EQ(v->nearUrl, "mine.mp4");
}

TEST_F(VideoControlTest, RefusesNamesThatLeaveTheVideoFolder) {
    Ship("loading.mp4", "x");
    // The rows cover a parent step, a rooted path, both separators, the two dot names and a drive
    // prefix without a separator. The last two only resemble web addresses, so they are judged as
    // file names and refused for their slashes.
    const char* names[] = {
        "../loading.mp4", "/etc/loading.mp4",   "a/loading.mp4",   "a\\loading.mp4", "..", ".",
        "C:loading.mp4",  "httpx://host/a.mp4", "http:/host/a.mp4"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        test::LogCapture log;
        VideoControl* v = Make();
        v->PlayVideo(name);
        EXPECT_EQ(v->nearUrl, "");
        EXPECT_EQ(v->videoPlayer->url(), "");
        EXPECT_TRUE(log.Contains(std::string("VideoControl refused the video name: ") + name));
        // Both start at the opposite of the expected result, so a callback that does not run
        // cannot pass the checks below.
        bool called = false, there = true;
        VideoControl::VideoExists(
            name,
            [&](bool ok, std::string par) {
                called = true;
                there = ok;
                EXPECT_EQ(par, "p");
            },
            "p");
        EXPECT_TRUE(called);
        EXPECT_FALSE(there);
        platform::SceneObject::Destroy(v->Object());
    }
    // Seen from the video folder, "../loading.mp4" would land directly in the persistent data
    // folder; this is where an escaped copy would appear.
    EXPECT_FALSE(fs::exists(fs::path(platform::AppPaths::PersistentDataPath()) / "loading.mp4"));
}

TEST_F(VideoControlTest, VideoExistsMatchesWholeEntries) {
    struct Case {
        const char* url;
        bool shipped;
    };
    // "a.mp4" and "nana.mp4" are tails of "banana.mp4" and "loading" is the start of an entry, so
    // a plain substring search would wrongly accept them. For paths and URLs the part after the
    // last separator of either kind counts; "dir/" leaves an empty name, which must not match. No
    // file is shipped in this test, so the answers come from the list alone.
    const Case cases[] = {
        {"banana.mp4", true},  {"a.mp4", false}, {"nana.mp4", false},        {"loading.mp4", true},
        {"loading", false},    {"", false},      {"x/y\\loading.mp4", true}, {"http://h/v/banana.mp4", true},
        {"story 1.mp4", true}, {"dir/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(VideoControl::VideoExists(c.url), c.shipped);
    }
}

TEST_F(VideoControlTest, VideoExistsWithCallbackCopiesShippedVideo) {
    Ship("banana.mp4", "b");
    std::vector<std::pair<bool, std::string>> got;
    VideoControl::VideoExists(
        "banana.mp4", [&](bool ok, std::string par) { got.emplace_back(ok, par); }, "one");
    // This name is neither listed nor shipped. The callback must still run, with false and its own
    // parameter, so that a caller waiting for the answer is not left hanging.
    VideoControl::VideoExists(
        "other.mp4", [&](bool ok, std::string par) { got.emplace_back(ok, par); }, "two");
    // A local copy needs no frame: both answers are in.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::pair<bool, std::string>{true, "one"}));
    EXPECT_EQ(got[1], (std::pair<bool, std::string>{false, "two"}));
    EXPECT_EQ(ReadFile(VideoControl::GetVideoPath_P("banana.mp4")), "b");
}

TEST_F(VideoControlTest, DownloadsUnderMd5AndPlaysTheFileNextTime) {
    test::LoopbackHttpServer server([](const test::HttpExchange&) {
        return test::HttpAnswer{200, "movie bytes", "video/mp4"};
    });
    Ship("loading.mp4", "shipped");
    // The address of the server is known only once it runs, so the prefix is set here, ahead of
    // the first PlayVideo.
    VideoControl::caseLocalUrl = server.Url("/video/");

    // The prefix with a shipped name: the local copy, no request.
    VideoControl* v = Make();
    v->PlayVideo(server.Url("/video/loading.mp4"));
    EXPECT_EQ(v->nearUrl, "loading.mp4");
    EXPECT_EQ(v->videoPlayer->url(), VideoControl::GetVideoPath_P("loading.mp4"));
    EXPECT_TRUE(server.Received().empty());

    // Has the same prefix as the URL above, but "hero.mp4" is not in the shipped list, so this one
    // goes to the server.
    const std::string url = server.Url("/video/hero.mp4");
    const std::string file = VideoControl::GetVideoPath_P(StringUtils::Md5Str(url) + ".mp4");
    v->PlayVideo(url);
    ASSERT_TRUE(StepUntil([&] { return v->videoPlayer->url() == file; }));
    // The player is given a local path, yet the source still says Url: it records where the video
    // came from.
    EXPECT_EQ(v->videoPlayer->source(), platform::VideoSource::Url);
    EXPECT_EQ(ReadFile(file), "movie bytes");
    EXPECT_EQ(server.Received().size(), 1u);

    VideoControl* again = Make("Again");
    again->PlayVideo(url);
    // Checked without stepping a frame: the file from the first download is found at once, and the
    // request count stays at 1.
    EXPECT_EQ(again->videoPlayer->url(), file);
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(VideoControlTest, FailedDownloadsLeaveNoFileAndPlayFromTheSource) {
    test::LoopbackHttpServer server([](const test::HttpExchange& ex) {
        if (ex.target == "/missing.mp4") return test::HttpAnswer{404, "no"};
        return test::HttpAnswer{200, std::string(4096, 'm'), "video/mp4"};
    });
    struct Case {
        const char* name;
        const char* path;
        int64_t limit;
        bool failRename;
    };
    // The second case sends 4096 bytes against a limit of 1000; the third throws just before the
    // temporary file would get its final name. Different paths give different MD5 names, so no
    // case can find the file of another.
    const Case cases[] = {
        {"http error", "/missing.mp4", 0, false},
        {"over the size limit", "/big.mp4", 1000, false},
        {"crash before the rename", "/big2.mp4", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        VideoControl::maxDownloadBytes = c.limit;
        platform::AtomicFile::SetBeforeRenameHookForTests(nullptr);
        if (c.failRename)
            platform::AtomicFile::SetBeforeRenameHookForTests(
                [](const std::string&, const std::string&) { throw std::runtime_error("killed"); });
        const std::string url = server.Url(c.path);
        VideoControl* v = Make();
        v->PlayVideo(url);
        // Waits for the URL itself and not a file path, which shows that the element fell back to
        // playing from the network.
        ASSERT_TRUE(StepUntil([&] { return v->videoPlayer->url() == url; }));
        std::string path;
        EXPECT_FALSE(VideoControl::FileExists(url, true, path));
        EXPECT_TRUE(log.Contains("CopyStreamingAssetsVideoFile（" + url + "）"));
        platform::SceneObject::Destroy(v->Object());
    }
}

TEST_F(VideoControlTest, CopyEndingAfterDestructionPlaysNothing) {
    test::LoopbackHttpServer server([](const test::HttpExchange&) {
        return test::HttpAnswer{200, "late", "video/mp4", std::chrono::milliseconds(100)};
    });
    VideoControl* v = Make();
    // The server holds its answer back for 100 ms, so the element is destroyed while the download
    // is still under way.
    v->PlayVideo(server.Url("/late.mp4"));
    platform::SceneObject::Destroy(v->Object());
    std::string path;
    // The download is not tied to the element: its file must still arrive and stay for later use.
    ASSERT_TRUE(StepUntil([&] { return VideoControl::FileExists(server.Url("/late.mp4"), true, path); }));
    Engine::Step();  // the play step runs for nobody
}

TEST_F(VideoControlTest, FadeStartsNineFramesAfterLengthWithReadyAction) {
    for (bool withReady : {false, true}) {
        SCOPED_TRACE(withReady ? "ready action" : "none");
        const std::string file = withReady ? "r.mp4" : "n.mp4";
        WriteFile(VideoControl::GetVideoPath_P(file), "x");
        VideoPlayer::SetVideoFacts(VideoControl::GetVideoPath_P(file), {1280, 720, 100, 30, 2});
        VideoControl* v = Make();
        v->aniTime = 0;  // a fade of no length: white at once once it starts
        int readyRuns = 0;
        if (withReady) v->SetPreparedCallBackFun([&] { ++readyRuns; });
        v->PlayVideo(file);
        // A length above 0 marks the moment the video is ready; the frames below are counted from
        // there.
        ASSERT_TRUE(StepUntil([&] { return v->videoPlayer->length() > 0; }));
        int frames = 0;
        // The cap of 20 turns a fade that does not start into a failed count instead of an endless
        // loop.
        while (v->rawImage()->GetColor() != platform::Color::White() && frames < 20) {
            Engine::Step();
            ++frames;
        }
        // Without a ready action the picture is already white when the length is first seen; with
        // one it turns white on the ninth frame after that.
        EXPECT_EQ(frames, withReady ? 9 : 0);
        EXPECT_EQ(readyRuns, withReady ? 1 : 0);
        platform::SceneObject::Destroy(v->Object());
        VideoControl::renderTextureBuff.reset();
    }
}

TEST_F(VideoControlTest, EndActionRunsOnceByFramesByLengthOrTimeOut) {
    test::LogCapture log;
    // A video that never gets ready ends through the time-out, once.
    WriteFile(VideoControl::GetVideoPath_P("stuck.mp4"), "x");
    VideoPlayer::SetVideoFacts(VideoControl::GetVideoPath_P("stuck.mp4"),
                               {1280, 720, 10, 30, VideoFacts::kNever});
    Engine::Step();  // real time 0 reads as "not playing"
    VideoControl* v = Make();
    int ends = 0;
    v->SetCallBackFun([&] { ++ends; }, 15);
    v->PlayVideo("stuck.mp4");
    // Stays just below the 15 seconds; the next step reaches 15.5 and passes them, and the last
    // one, at 20.5, shows that the action does not repeat.
    Engine::StepSeconds(14.5);
    EXPECT_EQ(ends, 0);
    Engine::StepSeconds(1);
    EXPECT_EQ(ends, 1);
    Engine::StepSeconds(5);
    EXPECT_EQ(ends, 1);
    // The expected text means "video timed out: 15"; counting it proves that the error is logged
    // once too.
    EXPECT_EQ(log.Count(platform::LogType::Error, "视频超时：15"), 1);

    // A two-second video ends by its frames, once, though it loops.
    WriteFile(VideoControl::GetVideoPath_P("short.mp4"), "x");
    VideoPlayer::SetVideoFacts(VideoControl::GetVideoPath_P("short.mp4"), {1280, 720, 2, 30, 1});
    VideoControl* s = Make("Short");
    int shortEnds = 0;
    // A time-out of 0 must not end the video at once: after one second the count is still 0.
    s->SetCallBackFun([&] { ++shortEnds; }, 0);
    s->PlayVideo("short.mp4");
    // Steps of 0.05 s let the player move through its frames instead of jumping over the end in
    // one go. The checks fall at about 1, 2.5 and 5.5 seconds, well clear of the end at 2, so a
    // step more or less from rounding does no harm; the last stretch also covers a further loop.
    auto run = [](double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Engine::StepSeconds(0.05);
    };
    run(1);
    EXPECT_EQ(shortEnds, 0);
    run(1.5);
    EXPECT_EQ(shortEnds, 1);
    EXPECT_TRUE(log.Contains("视频帧数结束："));
    run(3);
    EXPECT_EQ(shortEnds, 1);
}

TEST_F(VideoControlTest, ChromaKeyOnItsOwnMaterialAndTintRisesAfterHalfASecond) {
    // Registers the shaders only if the lookup fails, so an earlier registration in the same
    // process is not repeated.
    if (platform::Shader::Find("Video/ImageToKey") == nullptr) platform::GameShaders::Register();
    WriteFile(builtin / "Material/ImageToKey.mat", R"({"shader": "Video/ImageToKey"})");
    VideoControl* v = Make();
    // The six numbers all differ, so arguments passed on in the wrong order would show in the
    // values read back.
    v->SetVideoAlphaColor({0, 1, 0, 1}, 0.3f, 0.1f, 0.2f, 0.4f, 0.9f, 0.05f);
    std::shared_ptr<platform::Material> mat = v->rawImage()->GetMaterial();
    ASSERT_TRUE(v->rawImage()->HasOwnMaterial());
    EXPECT_EQ(mat->GetColor("_KeyColor"), (platform::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(mat->GetFloat("_ColorCutoff"), 0.3f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Despill"), 0.9f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_DespillLuminanceAdd"), 0.05f);
    // The picture starts fully transparent but already carries the colour of tintColor; only the
    // alpha rises later.
    EXPECT_EQ(mat->GetColor("_TintColor").a, 0);
    EXPECT_FLOAT_EQ(mat->GetColor("_TintColor").g, v->tintColor.g);
    Engine::StepSeconds(0.4);
    EXPECT_EQ(mat->GetColor("_TintColor").a, 0);
    Engine::StepSeconds(0.2);
    // Starts at 1 because the 0.2 s step above, which passes the half second at 0.6, counts as the
    // first rising frame. Nine more steps then make the expected 10.
    int frames = 1;
    while (mat->GetColor("_TintColor").a < 1 && frames < 30) {
        Engine::Step();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    // The shared built-in material keeps its tint.
    auto shared = platform::BuiltinResources::Load<platform::MaterialAsset>("Material/ImageToKey",
                                                                            platform::AssetType::Material);
    // The loader must hand out a different object from the one the key values were written to;
    // otherwise other users of the built-in material would be keyed and tinted too.
    EXPECT_NE(shared->material, mat);
    v->DisVideoAlphaColor();
    EXPECT_FALSE(v->rawImage()->HasOwnMaterial());
}

}  // namespace
}  // namespace tez
