#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/graphics/Material.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/internal/CairoPicture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTesting.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform::render {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

struct SceneRendererTest : testing::UiGraphicsTest {
    test::FreshEngine engine;
    SceneRendererTest() { Screen::SetSize(100, 80); }

    static SceneObject* Overlay(int order) {
        SceneObject* o = SceneObject::Create("canvas");
        o->AddComponent<Canvas>()->SetSortingOrder(order);
        Canvas::ForceUpdateCanvases();
        return o;
    }
    // An element at (x, y) from the parent's top-left corner, w x h.
    template <class G = Image>
    static G* Add(SceneObject* parent, float x, float y, float w, float h, Color color = Color::White()) {
        SceneObject* o = SceneObject::Create("element", parent);
        RectTransform& r = RectTransform::Of(*o);
        r.SetAnchors({0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({w, h});
        r.SetAnchoredPosition({x, -y});
        G* g = o->AddComponent<G>();
        g->SetColor(color);
        return g;
    }
    // The picture's pixel at (x, y) counted from its top-left corner, as a person reads it.
    static Color At(const PixelBuffer& p, int x, int y) { return p.Get(x, p.height() - 1 - y); }
    static void ExpectColor(Color actual, Color expected, float tolerance = 0.02f,
                            int line = __builtin_LINE()) {
        SCOPED_TRACE(::testing::Message() << "line " << line);
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
        EXPECT_NEAR(actual.a, expected.a, tolerance);
    }
    static std::shared_ptr<Texture2D> Pixels(int w, int h, Color (*at)(int x, int y)) {
        auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
        t->SetFilterMode(FilterMode::Point);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, at(x, y));
        t->Apply();
        return t;
    }
    PixelBuffer Draw() { return SceneRenderer().Draw(Screen::width(), Screen::height()); }
};

TEST_F(SceneRendererTest, CanvasesDrawInSortOrderAndElementsInHierarchyOrder) {
    SceneObject* high = Overlay(5);
    SceneObject* low = Overlay(1);
    Add(high, 0, 0, 50, 80, kRed);
    Add(low, 0, 0, 100, 80, kBlue);
    // Later siblings draw over earlier ones; a nested canvas with its own order draws in its turn.
    Add(low, 60, 0, 40, 40, kGreen);
    SceneObject* nested = SceneObject::Create("nested", low);
    RectTransform::Of(*nested);
    Canvas* own = nested->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(9);
    Add(nested, 40, 0, 20, 80, kGreen);
    Add(high, 45, 0, 20, 80, kRed);

    const PixelBuffer p = Draw();
    ExpectColor(At(p, 10, 10), kRed);
    ExpectColor(At(p, 80, 20), kGreen);
    ExpectColor(At(p, 80, 60), kBlue);
    // The nested canvas (order 9) covers the high canvas (order 5).
    ExpectColor(At(p, 55, 40), kGreen);
}

TEST_F(SceneRendererTest, ColourAlphaMasksAndMaterials) {
    struct Case {
        const char* name;
        void (*build)(SceneObject* canvas);
        Color inside, outside;
    } cases[] = {
        {"plain colour", [](SceneObject* c) { Add(c, 0, 0, 100, 80, kRed); }, kRed, kRed},
        {"canvas group alpha times colour alpha",
         [](SceneObject* c) {
             c->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
             Add(c, 0, 0, 100, 80, {1, 1, 1, 0.5f});
         },
         {0.25f, 0.25f, 0.25f, 1},
         {0.25f, 0.25f, 0.25f, 1}},
        {"inactive element", [](SceneObject* c) { Add(c, 0, 0, 100, 80, kRed)->Object()->SetActive(false); },
         Color::Black(), Color::Black()},
        {"rectangle mask clips its children",
         [](SceneObject* c) {
             Image* holder = Add(c, 0, 0, 50, 80, {0, 0, 0, 0});
             holder->Object()->AddComponent<RectMask2D>();
             Add(holder->Object(), 0, 0, 100, 80, kGreen);
         },
         kGreen, Color::Black()},
        {"hidden stencil mask clips and is not seen",
         [](SceneObject* c) {
             Image* shape = Add(c, 0, 0, 50, 80, kRed);
             shape->Object()->AddComponent<Mask>()->SetShowMaskGraphic(false);
             Add(shape->Object(), 0, 0, 100, 80, kGreen);
         },
         kGreen, Color::Black()},
        {"gray material without saturation",
         [](SceneObject* c) {
             Image* image = Add(c, 0, 0, 100, 80, kRed);
             auto gray = Material::Create("UI/Gray");
             gray->SetFloat("_Saturation", 0);
             image->SetMaterial(gray);
         },
         {0.299f, 0.299f, 0.299f, 1},
         {0.299f, 0.299f, 0.299f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject::ResetForTests();
        c.build(Overlay(0));
        const PixelBuffer p = Draw();
        ExpectColor(At(p, 20, 40), c.inside);
        ExpectColor(At(p, 80, 40), c.outside);
    }
}

TEST_F(SceneRendererTest, FilledImagesShowWhatTheImageCountsAsFilled) {
    Screen::SetSize(64, 64);
    Image* image = Add(Overlay(0), 0, 0, 64, 64, kRed);
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.3f);
    struct Case {
        Image::FillMethod method;
        int origins;
    } cases[] = {{Image::FillMethod::Horizontal, 2},
                 {Image::FillMethod::Vertical, 2},
                 {Image::FillMethod::Radial90, 4},
                 {Image::FillMethod::Radial180, 4},
                 {Image::FillMethod::Radial360, 4}};
    for (const Case& c : cases) {
        for (int origin = 0; origin < c.origins; ++origin) {
            for (bool clockwise : {true, false}) {
                SCOPED_TRACE(::testing::Message()
                             << "method " << static_cast<int>(c.method) << " origin " << origin
                             << (clockwise ? " clockwise" : " counter-clockwise"));
                image->SetFillMethod(c.method);
                image->SetFillOrigin(origin);
                image->SetFillClockwise(clockwise);
                const PixelBuffer p = Draw();
                int wrong = 0;
                // Away from the fill's edge, where anti-aliasing mixes both.
                for (int y = 2; y < 64; y += 4) {
                    for (int x = 2; x < 64; x += 4) {
                        auto filled = [&](float dx, float dy) {
                            // The pivot is the top-left corner: y runs negative downwards.
                            return image->IsFilledAt({x + 0.5f + dx, -(y + 0.5f + dy)});
                        };
                        const bool want = filled(0, 0);
                        if (filled(-2, -2) != want || filled(2, 2) != want || filled(-2, 2) != want ||
                            filled(2, -2) != want)
                            continue;
                        if ((At(p, x, y).r > 0.5f) != want) ++wrong;
                    }
                }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

TEST_F(SceneRendererTest, SlicedKeepsItsBorderAndTiledRepeats) {
    // 9 x 9: a red border three pixels wide around a green middle.
    auto framed =
        Pixels(9, 9, [](int x, int y) { return x >= 3 && x < 6 && y >= 3 && y < 6 ? kGreen : kRed; });
    SceneObject* canvas = Overlay(0);
    Image* sliced = Add(canvas, 0, 0, 60, 60);
    sliced->SetSprite(Sprite::Create(framed, {0, 0, 9, 9}, {0.5f, 0.5f}, 100, {3, 3, 3, 3}));
    sliced->SetType(Image::Type::Sliced);
    // 2 x 2 checks at 50 pixels per unit: each tile shows 4 x 4 pixels.
    auto checks = Pixels(2, 2, [](int x, int y) { return (x + y) % 2 == 0 ? kBlue : kGreen; });
    Image* tiled = Add(canvas, 64, 0, 32, 32);
    tiled->SetSprite(Sprite::Create(checks, {0, 0, 2, 2}, {0.5f, 0.5f}, 50));
    tiled->SetType(Image::Type::Tiled);

    PixelBuffer p = Draw();
    ExpectColor(At(p, 1, 30), kRed);
    ExpectColor(At(p, 58, 30), kRed);
    ExpectColor(At(p, 30, 30), kGreen);
    ExpectColor(At(p, 5, 30), kGreen);  // the border stays 3 pixels wide
    // Tiles from the bottom-left corner (row 31 is the image's bottom row), each texel 2 pixels.
    ExpectColor(At(p, 65, 30), kBlue);
    ExpectColor(At(p, 67, 30), kGreen);
    ExpectColor(At(p, 65, 28), kGreen);
    ExpectColor(At(p, 69, 30), kBlue);

    sliced->SetFillCenter(false);
    p = Draw();
    ExpectColor(At(p, 30, 30), Color::Black());
}

TEST_F(SceneRendererTest, TintedSpritesOfAnAtlasShowTheirOwnPart) {
    // 4 x 2: red on the left half, blue on the right, green on the top row's last pixel.
    auto atlas = Pixels(4, 2, [](int x, int y) { return x == 3 && y == 1 ? kGreen : x < 2 ? kRed : kBlue; });
    struct Case {
        const char* name;
        TextureRect rect;
        Color tint, top, bottom;
    } cases[] = {
        {"the left half, plain", {0, 0, 2, 2}, Color::White(), kRed, kRed},
        {"the right half, tinted", {2, 0, 2, 2}, {0.5f, 0.5f, 0.5f, 1}, {0, 0.5f, 0, 1}, {0, 0, 0.5f, 1}},
        {"the top-right pixel", {3, 1, 1, 1}, Color::White(), kGreen, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject::ResetForTests();
        Image* image = Add(Overlay(0), 0, 0, 100, 80, c.tint);
        image->SetSprite(Sprite::Create(atlas, c.rect));
        const PixelBuffer p = Draw();
        // Sampled in a quarter of the width: the sprite's right column shows on the right.
        ExpectColor(At(p, 75, 10), c.top, 0.13f);
        ExpectColor(At(p, 75, 70), c.bottom, 0.13f);
    }
}

TEST_F(SceneRendererTest, RawImagesShowTheirUvRectangleOfTexturesAndRenderTargets) {
    auto halves = Pixels(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    SceneObject* canvas = Overlay(0);
    RawImage* right = Add<RawImage>(canvas, 0, 0, 50, 80);
    right->SetTexture(halves);
    right->SetUvRect({0.5f, 0, 0.5f, 1});
    auto target = RenderTarget::Create(4, 4, 0);
    RenderTarget::Blit(*Pixels(1, 1, [](int, int) { return kGreen; }), *target);
    Add<RawImage>(canvas, 50, 0, 50, 80)->SetTexture(target);
    const PixelBuffer p = Draw();
    ExpectColor(At(p, 10, 40), kBlue);
    ExpectColor(At(p, 80, 40), kGreen);
}

TEST_F(SceneRendererTest, TextsDrawACellPerCharacterInTheirColours) {
    Screen::SetSize(120, 40);
    SceneObject* canvas = Overlay(0);
    Text* plain = Add<Text>(canvas, 0, 0, 120, 20, kRed);
    plain->SetFontSize(10);
    plain->SetText("A B");
    RichText* rich = Add<RichText>(canvas, 0, 20, 120, 20);
    rich->SetFontSize(10);
    rich->SetText("<color=#00FF00>G</color>");

    // Half of a third line beyond the picture's right edge.
    Text* cut = Add<Text>(canvas, 100, 0, 40, 20);
    cut->SetFontSize(10);
    cut->SetText("XYZW");
    SceneRenderer renderer;
    const PixelBuffer p = renderer.Draw(Screen::width(), Screen::height());
    EXPECT_EQ(renderer.DrawnTexts(), (std::vector<std::string>{"AB", "G", "XY"})) << "the shown characters";
    // Characters advance 10 pixels; the space between shows nothing.
    ExpectColor(At(p, 5, 6), kRed);
    ExpectColor(At(p, 15, 6), Color::Black());
    ExpectColor(At(p, 25, 6), kRed);
    ExpectColor(At(p, 5, 26), kGreen);
    ExpectColor(At(p, 0, 6), Color::Black());  // cells are inset from their advance

    // An underline runs under the whole advance, the inset included, and only where it is asked.
    const auto lineAtLeftEdge = [](const PixelBuffer& b) {
        for (int y = 20; y < 40; ++y)
            if (At(b, 0, y).g > 0.5f) return true;
        return false;
    };
    EXPECT_FALSE(lineAtLeftEdge(p));
    rich->SetText("<color=#00FF00><u>G</u></color>");
    EXPECT_TRUE(lineAtLeftEdge(Draw()));

    rich->SetText("W");
    rich->SetColor(Color::White());
    rich->SetEnableVertexGradient(true);
    rich->SetColorGradient({kRed, kRed, kBlue, kBlue});
    const PixelBuffer g = Draw();
    EXPECT_GT(At(g, 5, 23).r, At(g, 5, 28).r);
    EXPECT_LT(At(g, 5, 23).b, At(g, 5, 28).b);
}

// With glyphs a laid-out line is respaced by the font's advances, held where its alignment holds
// it: digits draw as "3600", not a CJK cell apart ("3 6 0 0"), and the line stays left, centred or
// right in its rectangle.
TEST_F(SceneRendererTest, GlyphsRespaceALaidOutLineByTheFontsAdvances) {
    Screen::SetSize(200, 120);
    SceneObject* canvas = Overlay(0);
    const struct {
        const char* text;
        TextAnchor alignment;
    } rows[] = {{"3600", TextAnchor::MiddleLeft},
                {"三六零零", TextAnchor::MiddleLeft},
                {"3600", TextAnchor::MiddleCenter},
                {"3600", TextAnchor::MiddleRight}};
    for (int i = 0; i < 4; ++i) {
        Text* t = Add<Text>(canvas, 0, 30.0f * i, 200, 30);
        t->SetFontSize(20);
        t->SetAlignment(rows[i].alignment);
        t->SetText(rows[i].text);
    }
    const PixelBuffer p = SceneRenderer(TextMode::Glyphs).Draw(200, 120);
    // The first and last column with ink in row i, -1 when none.
    const auto inked = [&](int row) {
        std::pair<int, int> span{-1, -1};
        for (int x = 0; x < 200; ++x)
            for (int y = 30 * row; y < 30 * row + 30; ++y)
                if (At(p, x, y).r > 0.3f) {
                    if (span.first < 0) span.first = x;
                    span.second = x;
                    break;
                }
        return span;
    };
    const TextPainter painter(TextMode::Glyphs);
    CairoPicture scratch(1, 1);
    double advances = 0;
    for (char32_t c : U"3600") advances += painter.Advance(scratch.cr(), c, 20);
    ASSERT_GT(advances, 0);
    const auto [digitsLeft, digitsRight] = inked(0);
    const auto [cjkLeft, cjkRight] = inked(1);
    ASSERT_GE(digitsLeft, 0);
    ASSERT_GE(cjkLeft, 0);
    // Four digits take their advances (a side bearing short), well under four CJK cells.
    EXPECT_NEAR(digitsRight + 1 - digitsLeft, advances, 4);
    EXPECT_LT(digitsRight - digitsLeft, (cjkRight - cjkLeft) * 3 / 4);
    EXPECT_LE(digitsLeft, 3);
    const auto [centreLeft, centreRight] = inked(2);
    EXPECT_NEAR((centreLeft + centreRight) * 0.5, 100, 3);
    const auto [rightLeft, rightRight] = inked(3);
    EXPECT_GE(rightRight, 196);
    EXPECT_NEAR(rightRight - rightLeft, digitsRight - digitsLeft, 1);
}

// A graphic whose mesh the test sets; triangles are quads with a repeated point.
class Fan : public MeshGraphic {
  public:
    std::vector<Quad> quads;
    std::vector<Quad> PopulateMesh() override { return quads; }
};

TEST_F(SceneRendererTest, MeshGraphicsFillTheirQuadsAboutThePivotInTheirColour) {
    // A 40 x 40 element at (20, 20), pivot in the centre: the mesh's origin is pixel (40, 40).
    SceneObject* c = Overlay(0);
    auto* fan = Add<Fan>(c, 20, 20, 40, 40, kGreen);
    RectTransform::Of(*fan->Object()).SetPivot({0.5f, 0.5f});
    RectTransform::Of(*fan->Object()).SetAnchoredPosition({40, -40});
    // A square from the origin to (15, 15) up and right, as two triangles.
    fan->quads = {{{{0, 0}, {15, 0}, {15, 15}, {15, 15}}}, {{{0, 0}, {15, 15}, {0, 15}, {0, 15}}}};
    PixelBuffer p = Draw();
    ExpectColor(At(p, 47, 32), kGreen);
    ExpectColor(At(p, 41, 39), kGreen);
    ExpectColor(At(p, 47, 26), kGreen);
    ExpectColor(At(p, 33, 32), Color::Black());  // left of the pivot
    ExpectColor(At(p, 47, 45), Color::Black());  // below the pivot
    ExpectColor(At(p, 57, 32), Color::Black());  // past the square

    fan->Object()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    p = Draw();
    ExpectColor(At(p, 47, 32), {0, 0.5f, 0, 1});
    fan->quads.clear();
    p = Draw();
    ExpectColor(At(p, 47, 32), Color::Black());  // an empty mesh draws nothing
}

TEST_F(SceneRendererTest, TheSameSceneGivesTheSamePicture) {
    SceneObject* canvas = Overlay(0);
    Add(canvas, 3.3f, 7.7f, 41.2f, 19.9f, {0.3f, 0.6f, 0.9f, 0.7f});
    Add<Text>(canvas, 10, 30, 80, 30, kGreen)->SetText("三国 ok");
    const PixelBuffer a = Draw(), b = Draw();
    EXPECT_TRUE(std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin(), b.bytes().end()));
}

TEST_F(SceneRendererTest, CameraCanvasesAndTheScreenCapture) {
    Camera& camera = testing::MakeUiCamera();
    SceneObject* canvasObject = SceneObject::Create("camera canvas");
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    Canvas::ForceUpdateCanvases();
    Add(canvasObject, 0, 0, 50, 40, kRed);

    SceneRenderer::ServeScreenCapture(TextMode::Cells);
    const auto capture = ScreenCapture::Capture();
    // The top-left quarter of the screen, through the camera.
    ExpectColor(capture->GetPixel(10, 70), kRed);
    ExpectColor(capture->GetPixel(70, 10), ScreenCapture::kFillColor);
}

}  // namespace
}  // namespace tez::platform::render

namespace tez::platform::render {
namespace {

// The 3D scene under the canvases: a camera at z = -10 looking along +z over 100 x 80 pixels.
struct WorldPainterTest : SceneRendererTest {
    WorldPainterTest() {
        SceneObject* eye = SceneObject::Create("eye");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1});
    }
    // A box of that size at the position, in the colour, on the layer.
    static SceneObject* Box(Vector3 at, Vector3 size, Color color, int layer = 0) {
        SceneObject* o = SceneObject::Create("box");
        o->SetLayer(layer);
        o->GetTransform().SetPosition(at);
        auto mesh = Mesh::Create("box");
        mesh->SetVertices({size * -0.5f, size * 0.5f});
        mesh->RecalculateBounds();
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        std::shared_ptr<const Shader> shader = Shader::Find("Test/Color");
        if (shader == nullptr)
            shader = Shader::Register("Test/Color",
                                      {ShaderProperty("_Color", ShaderPropertyType::Color, Color::White())});
        auto material = std::make_shared<Material>(shader);
        material->SetColor("_Color", color);
        o->AddComponent<MeshRenderer>()->SetSharedMaterials({material});
        return o;
    }
    PixelBuffer DrawWorld() {
        SceneRenderer renderer;
        renderer.SetDrawWorld(true);
        return renderer.Draw(Screen::width(), Screen::height());
    }
    Camera* camera = nullptr;
};

TEST_F(WorldPainterTest, BoxesFillTheirScreenRectangleNearerOverFarther) {
    Box({0, 0, 0}, {2, 2, 2}, kRed);
    // Larger and farther: drawn first, the red box over it.
    Box({0, 0, 10}, {12, 12, 1}, kBlue);
    // On a layer the camera does not draw, and one without a colour.
    Box({-6, 0, 0}, {2, 2, 2}, kGreen, 9);
    camera->SetCullingMask(~(1 << 9));
    Box({6, 0, 0}, {2, 2, 2}, {1, 1, 1, 0});
    const PixelBuffer p = DrawWorld();
    ExpectColor(At(p, 50, 40), kRed);
    {
        SCOPED_TRACE("the farther box around the nearer");
        ExpectColor(At(p, 50, 30), kBlue);
    }
    {
        SCOPED_TRACE("the camera's solid clear");
        ExpectColor(At(p, 2, 2), {0.1f, 0.1f, 0.1f, 1});
    }
    {
        SCOPED_TRACE("the hidden layer");
        ExpectColor(At(p, 8, 40), {0.1f, 0.1f, 0.1f, 1});
    }
    {
        SCOPED_TRACE("the transparent box");
        ExpectColor(At(p, 92, 40), {0.1f, 0.1f, 0.1f, 1});
    }
    // A sky-box clear paints the sky; drawing without the world leaves the background.
    camera->SetClearFlags(CameraClearFlags::Skybox);
    ExpectColor(At(DrawWorld(), 2, 2), WorldPainter::kSky);
    ExpectColor(At(Draw(), 50, 40), Color::Black());
    const PixelBuffer a = DrawWorld(), b = DrawWorld();
    EXPECT_TRUE(std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin(), b.bytes().end()));
}

// A ground wider than the view, from under the camera far out, goes under a box standing on it far
// away: a box is drawn by its farthest point.
TEST_F(WorldPainterTest, AWideGroundGoesUnderABoxStandingFarOnIt) {
    // looking down on it from above
    camera->Object()->GetTransform().SetPosition({0, 20, -10});
    camera->Object()->GetTransform().SetRotation(Quaternion::Euler(30, 0, 0));
    Box({0, -0.05f, 90}, {400, 0.1f, 200}, kGreen);
    Box({0, 6, 130}, {12, 12, 12}, kRed);
    const Vector3 s = camera->WorldToScreenPoint({0, 6, 130});
    const PixelBuffer p = DrawWorld();
    ExpectColor(p.Get(static_cast<int>(s.x), static_cast<int>(s.y)), kRed);
}

TEST_F(WorldPainterTest, ABoxThroughTheNearPlaneShowsItsPartInFrontAndLinesKeepTheirColours) {
    // From behind the camera to in front of it, below the middle: cut at the near plane.
    Box({0, -3, -5}, {1, 1, 20}, kRed);
    SceneObject* o = SceneObject::Create("route");
    LineRenderer* line = o->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetPositions({{-3, 2, 0}, {3, 2, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor(kGreen);
    line->SetEndColor(kGreen);
    const PixelBuffer p = DrawWorld();
    {
        SCOPED_TRACE("the line across the upper half");
        ExpectColor(At(p, 50, 26), kGreen);
    }
    {
        SCOPED_TRACE("the cut box reaches the bottom edge");
        ExpectColor(At(p, 50, 79), kRed);
    }
    ExpectColor(At(p, 50, 5), {0.1f, 0.1f, 0.1f, 1});
}

}  // namespace
}  // namespace tez::platform::render
