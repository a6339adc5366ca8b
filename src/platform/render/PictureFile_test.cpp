/*
 * Checks the round trip through a PNG file, the refusal of unusable paths, the counting of
 * differing pixels and the messages of golden comparisons. The tests share one small picture maker
 * and write to relative paths, so they need a working directory they may write in.
 */
#include "platform/render/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tez::platform::render {
namespace {

namespace fs = std::filesystem;

// One corner pixel has the same value whatever the colour, so two such pictures of clearly
// different colours differ in 23 of their 24 pixels.
PixelBuffer Picture(Color c) {
    PixelBuffer p(6, 4, TextureFormat::RGBA32);
    p.Fill(c);
    p.Set(5, 3, {1, 1, 1, 1});
    return p;
}

TEST(PictureFile, WritesAndReadsBackTheSamePixels) {
    const PixelBuffer p = Picture({0.2f, 0.4f, 0.6f, 1});
    PictureFile::WritePng("shot.png", p);
    const auto back = PictureFile::ReadPng("shot.png");
    ASSERT_TRUE(back);
    const auto d = PictureFile::Compare(p, *back, 0);
    EXPECT_TRUE(d.sameSize);
    EXPECT_EQ(d.pixels, 0);
}

TEST(PictureFile, RefusesPlacesThatCannotTakeTheFile) {
    fs::create_directory("folder");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadPng opens it.
    std::ofstream("old.png") << "old";
    struct Case {
        const char* path;
        const char* why;
    } cases[] = {
        {"missing/shot.png", "its folder missing does not exist"},
        {"folder", "it is a folder"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            PictureFile::WritePng(c.path, Picture({1, 0, 0, 1}));
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    // A refused write must not have made the folder on the way.
    EXPECT_FALSE(fs::exists("missing"));
    std::string error;
    EXPECT_FALSE(PictureFile::ReadPng("old.png", &error));
    EXPECT_NE(error.find("old.png"), std::string::npos);
}

TEST(PictureFile, CompareCountsPixelsPastTheTolerance) {
    const PixelBuffer a = Picture({0.5f, 0.5f, 0.5f, 1});
    struct Case {
        const char* name;
        PixelBuffer b;
        bool sameSize;
        int64_t pixels;
    } cases[] = {
        {"within the tolerance", Picture({0.52f, 0.5f, 0.5f, 1}), true, 0},
        {"past it everywhere but one pixel", Picture({0.6f, 0.5f, 0.5f, 1}), true, 23},
        {"another size", PixelBuffer(4, 4, TextureFormat::RGBA32), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At tolerance 8, red 0.52 against 0.5 is about 5 steps of 255 and passes; 0.6 is about 25
        // and counts.
        const auto d = PictureFile::Compare(a, c.b, 8);
        EXPECT_EQ(d.sameSize, c.sameSize);
        EXPECT_EQ(d.pixels, c.pixels);
    }
}

TEST(PictureFile, MatchGoldenSaysWhatDiffers) {
    const PixelBuffer p = Picture({0, 0, 1, 1});
    EXPECT_NE(PictureFile::MatchGolden(p, "none.png").find("TEZ_UPDATE_GOLDEN=1"), std::string::npos);
    PictureFile::WritePng("golden.png", p);
    EXPECT_EQ(PictureFile::MatchGolden(p, "golden.png"), "");
    // A picture of 24 pixels allows no differing pixel, so the 23 are reported.
    EXPECT_NE(PictureFile::MatchGolden(Picture({1, 0, 0, 1}), "golden.png").find("23 pixels differ"),
              std::string::npos);
}

}  // namespace
}  // namespace tez::platform::render
