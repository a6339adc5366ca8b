/*
 * Tests render targets through small pictures whose every pixel can be worked out by hand. Most
 * tests draw Quad, a 2 x 2 texture with four different reds, into a target and check its texels,
 * its recorded draws or what ReadPixels takes back from it. The others cover depth checks, draws
 * to the screen, the temporary pool and format support. The counts they check start from zero and
 * depend on the order of calls, because the pool and the screen draws are shared by the whole
 * program.
 */
#include "platform/graphics/RenderTarget.h"

#include <gtest/gtest.h>

#include <string>

#include <stdexcept>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// The fixture is built anew for each test, so the error counts cover that test alone.
struct RenderTargetTest : testing::Test {
    test::LogCapture log;
};

// 2 x 2: red 0 and 1 on the bottom row, 0.2 and 0.6 on the top row.
Texture2D Quad() {
    Texture2D texture(2, 2, TextureFormat::RGBA32, false);
    texture.SetName("quad");
    // The four reds differ, so a swapped row or column shows. 0.2 and 0.6 are exactly 51 and 153
    // steps of 255, so RGBA32 stores them without visible rounding.
    texture.SetPixel(0, 0, {0, 0, 0, 1});
    texture.SetPixel(1, 0, {1, 0, 0, 1});
    texture.SetPixel(0, 1, {0.2f, 0, 0, 1});
    texture.SetPixel(1, 1, {0.6f, 0, 0, 1});
    return texture;
}

TEST_F(RenderTargetTest, DepthIsZero16_24Or32Bits) {
    struct Case {
        int depth;
        bool made;
    } cases[] = {{0, true}, {16, true}, {24, true}, {32, true}, {8, false}, {-1, false}, {48, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        if (c.made) {
            EXPECT_EQ(RenderTarget(4, 4, c.depth).depth(), c.depth);
        } else {
            EXPECT_THROW(RenderTarget(4, 4, c.depth), std::invalid_argument);
        }
    }
    EXPECT_THROW(RenderTarget(0, 4, 24), std::invalid_argument);
}

TEST_F(RenderTargetTest, ReadBackOfTheActiveTarget) {
    auto target = RenderTarget::Create(4, 3, 24);
    RenderTarget::SetActive(target);
    // 0.5 is no step of an 8-bit channel and is stored as 128 / 255, which is why the check below
    // compares with the quantised colour.
    RenderTarget::ClearActive(true, true, {0, 0.5f, 1, 1});

    Texture2D all(4, 3, TextureFormat::RGBA32, false);
    all.ReadPixels({0, 0, 4, 3}, 0, 0);
    for (const Color& c : all.GetPixels())
        EXPECT_EQ(c, PixelBuffer::Quantise(TextureFormat::RGBA32, {0, 0.5f, 1, 1}));
    EXPECT_TRUE(all.hasUnappliedChanges());

    // A same-sized copy is exact; the read takes a part of it to another place.
    auto quadTarget = RenderTarget::Create(2, 2, 0);
    RenderTarget::Blit(Quad(), *quadTarget);
    RenderTarget::SetActive(quadTarget);
    Texture2D part(3, 3, TextureFormat::RGB24, false);
    // Takes the column x = 1, rows 0 and 1, and puts it at (2, 1). The reds 1 and 0.6 therefore
    // land on (2, 1) and (2, 2), and (1, 1) beside them stays black.
    part.ReadPixels({1, 0, 1, 2}, 2, 1);
    EXPECT_EQ(part.GetPixel(2, 1), PixelBuffer::Quantise(TextureFormat::RGB24, {1, 0, 0, 1}));
    EXPECT_EQ(part.GetPixel(2, 2), PixelBuffer::Quantise(TextureFormat::RGB24, {0.6f, 0, 0, 1}));
    EXPECT_EQ(part.GetPixel(1, 1), (Color{0, 0, 0, 1}));
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // Reaching outside reads what is inside and says so.
    part.ReadPixels({1, 1, 5, 5}, 0, 0);
    EXPECT_EQ(part.GetPixel(0, 0), PixelBuffer::Quantise(TextureFormat::RGB24, {0.6f, 0, 0, 1}));
    EXPECT_EQ(log.Count(LogType::Error, "Texture2D.ReadPixels"), 1);
    // The few pixels that exist would land about two billion columns left of the texture, so there
    // is nothing to write. The read must limit its area before looping, since visiting every pixel
    // asked for would take 4 x 10^18 steps.
    part.ReadPixels({0, 0, 2000000000, 2000000000}, -2000000000, 0);
    EXPECT_EQ(log.Count(LogType::Error, "Texture2D.ReadPixels"), 2);
}

// A 2 x 2 source drawn into 4 x 4: each target pixel samples the source at its own centre,
// edges clamped, so the outer pixels keep the source's corners and the inner ones mix.
TEST_F(RenderTargetTest, CopiesScaleBilinearly) {
    // Column 1 has its centre at 1.5 / 4 = 0.375, a quarter of the way between the source's pixel
    // centres, hence 0.25 on the bottom row. At (1, 1) the bottom row gives 0.25 and the top row
    // 0.2 + 0.25 x 0.4 = 0.3, mixed as 0.75 x 0.25 + 0.25 x 0.3 = 0.2625.
    struct Case {
        int x, y;
        float red;
    } cases[] = {{0, 0, 0},    {1, 0, 0.25f}, {2, 0, 0.75f},  {3, 0, 1},
                 {0, 3, 0.2f}, {3, 3, 0.6f},  {1, 1, 0.2625f}};
    // 16-bit channels keep the rounding far below the tolerance of 1e-4. An 8-bit step is about
    // 0.004 and would hide or break the comparison.
    auto target = RenderTarget::Create(4, 4, 0, TextureFormat::RGBA64);
    RenderTarget::Blit(Quad(), *target);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_NEAR(target->TexelForDraw(c.x, c.y).r, c.red, 1e-4f);
    }
}

TEST_F(RenderTargetTest, MaterialPassesAreRecordedAndDrawnAsCopies) {
    Shader::Register("Test/Blur", {{"_DownSampleValue", ShaderPropertyType::Float}}, 3);
    Material blur(Shader::Require("Test/Blur"));
    blur.SetName("blur");
    auto target = RenderTarget::Create(2, 2, 0);
    const Texture2D quad = Quad();

    // The same material is changed between the two draws, so each record shows its own value only
    // if it holds a snapshot and not the material itself.
    blur.SetFloat("_DownSampleValue", 0.75f);
    RenderTarget::Blit(quad, *target, blur, 0);
    blur.SetFloat("_DownSampleValue", 1.75f);
    RenderTarget::Blit(quad, *target, blur, 1);
    RenderTarget::Blit(quad, *target);

    const auto& draws = target->draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].source, "quad");
    EXPECT_EQ(draws[0].pass, 0);
    EXPECT_EQ(draws[0].material->name(), "blur");
    EXPECT_EQ(draws[0].material->GetFloat("_DownSampleValue"), 0.75f);  // as it was at the draw
    EXPECT_EQ(draws[1].material->GetFloat("_DownSampleValue"), 1.75f);
    EXPECT_EQ(draws[2].material, nullptr);
    // Source and target share size and format, so the copy is exact and needs no tolerance.
    EXPECT_EQ(target->TexelForDraw(1, 1), quad.GetPixel(1, 1));
}

// A camera rendering into a target draws into it every frame: the record stays bounded.
TEST_F(RenderTargetTest, OnlyTheLastDrawsAreKept) {
    auto target = RenderTarget::Create(2, 2, 0);
    Texture2D quad = Quad();
    // With 64 draws kept, this makes 74, quad0 to quad73. The first ten fall out, leaving quad10
    // at the front and quad73 at the back.
    for (size_t i = 0; i < RenderTarget::kKeptDraws + 10; ++i) {
        quad.SetName("quad" + std::to_string(i));
        RenderTarget::Blit(quad, *target);
    }
    // Fatal on a mismatch, because front() and back() must not be called on an empty list.
    ASSERT_EQ(target->draws().size(), RenderTarget::kKeptDraws);
    EXPECT_EQ(target->draws().front().source, "quad10");
    EXPECT_EQ(target->draws().back().source, "quad" + std::to_string(RenderTarget::kKeptDraws + 9));
}

TEST_F(RenderTargetTest, CopiesToTheScreenKeepTheLastDrawAndTheCount) {
    Shader::Register("Test/Unlit", {{"_MainTex", ShaderPropertyType::Texture}});
    Material unlit(Shader::Require("Test/Unlit"));
    unlit.SetName("unlit");
    EXPECT_FALSE(RenderTarget::lastScreenDraw().has_value());
    EXPECT_EQ(RenderTarget::screenDrawCount(), 0);
    const Texture2D quad = Quad();
    auto view = RenderTarget::Create(4, 4, 24);
    view->SetName("view");
    // Leaves the pass at its default of -1; the second draw gives pass 0, so the check below tells
    // the two apart.
    RenderTarget::BlitToScreen(quad, unlit);
    unlit.SetName("renamed");
    RenderTarget::BlitToScreen(*view, unlit, 0);
    ASSERT_TRUE(RenderTarget::lastScreenDraw().has_value());
    EXPECT_EQ(RenderTarget::lastScreenDraw()->source, "view");
    EXPECT_EQ(RenderTarget::lastScreenDraw()->pass, 0);
    EXPECT_EQ(RenderTarget::lastScreenDraw()->material->name(), "renamed");
    EXPECT_EQ(RenderTarget::screenDrawCount(), 2);
    // Renamed once more after the last draw: the record must keep the name the material had when
    // it was drawn.
    unlit.SetName("later");
    EXPECT_EQ(RenderTarget::lastScreenDraw()->material->name(), "renamed");  // as it was at the draw
    RenderTarget::ResetForTests();
    EXPECT_FALSE(RenderTarget::lastScreenDraw().has_value());
    EXPECT_EQ(RenderTarget::screenDrawCount(), 0);
}

TEST_F(RenderTargetTest, TemporaryTargetsComeBackForReuse) {
    auto a = RenderTarget::GetTemporary(64, 32, 0);
    EXPECT_EQ(RenderTarget::TemporaryInUse(), 1);
    // The first target is still in use, so an equal request has to make a second one.
    auto b = RenderTarget::GetTemporary(64, 32, 0);
    EXPECT_NE(a, b);

    RenderTarget::ReleaseTemporary(a);
    EXPECT_EQ(RenderTarget::TemporaryFree(), 1);
    EXPECT_EQ(RenderTarget::GetTemporary(64, 32, 0), a);  // the same description takes the free one
    // Depth and format are part of the match. The two targets made here are not kept by the test,
    // yet they stay in use because nobody released them: with a and b that makes 4.
    EXPECT_NE(RenderTarget::GetTemporary(64, 32, 24), a);
    EXPECT_NE(RenderTarget::GetTemporary(64, 32, 0, TextureFormat::RGB565), a);
    EXPECT_EQ(RenderTarget::TemporaryInUse(), 4);

    RenderTarget::ReleaseTemporary(b);
    // The second release of b and the release of a target made by Create each log an error, while
    // null logs none, so two errors are expected. Only b is free at the end.
    RenderTarget::ReleaseTemporary(b);
    RenderTarget::ReleaseTemporary(RenderTarget::Create(4, 4, 0));
    RenderTarget::ReleaseTemporary(nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "RenderTarget.ReleaseTemporary"), 2);
    EXPECT_EQ(RenderTarget::TemporaryFree(), 1);
}

TEST_F(RenderTargetTest, ReleaseDropsTheContentsUntilTheNextDraw) {
    auto target = RenderTarget::Create(2, 2, 0);
    RenderTarget::Blit(Quad(), *target);
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    // (1, 0) was full red before the release, so a zero here shows that the contents are gone and
    // not merely marked as released.
    EXPECT_EQ(target->TexelForDraw(1, 0), (Color{0, 0, 0, 0}));
    RenderTarget::Blit(Quad(), *target);
    EXPECT_TRUE(target->IsCreated());
    EXPECT_EQ(target->TexelForDraw(1, 0), (Color{1, 0, 0, 1}));
}

TEST_F(RenderTargetTest, FormatSupportIsAskedPerFormat) {
    EXPECT_TRUE(RenderTarget::SupportsFormat(TextureFormat::RGB111110Float));
    RenderTarget::SetFormatSupportedForTests(TextureFormat::RGB111110Float, false);
    EXPECT_FALSE(RenderTarget::SupportsFormat(TextureFormat::RGB111110Float));
    EXPECT_TRUE(RenderTarget::SupportsFormat(TextureFormat::RGB565));
    // The reset empties the set of unsupported formats, so the float format counts as supported
    // again without being switched back on by name.
    RenderTarget::ResetForTests();
    EXPECT_TRUE(RenderTarget::SupportsFormat(TextureFormat::RGB111110Float));
}

}  // namespace
}  // namespace tez::platform
