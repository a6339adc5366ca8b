/*
 * Exercises the static helpers of GameUtils: object searches, path smoothing, particle lengths,
 * camera geometry, parsing and rounding, UI roots and placement, cloning and directory copying.
 * The scene tests build a small object tree of their own and compare results against values worked
 * out by hand. Table-driven tests loop over local Case records and name the running one with
 * SCOPED_TRACE, so a failure tells which row broke. Screen size, UI camera and gameCanvasX are
 * shared settings, so a test that depends on one sets it before calling the helper.
 */
#include "ui/framework/GameUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using platform::Vector3;

class GameUtilsTest : public UiTestFixture {};

// Compares per axis with a tolerance of 1e-4, because camera projection, Euler angles and arc
// points go through float arithmetic and need not land on the exact value. The checks are
// non-fatal, so one failure still reports the other axes.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(GameUtilsTest, SearchesGoDepthFirstBelowTheStartAndUpFromTheParent) {
    SceneObject* root = SceneObject::Create("Target");
    SceneObject* first = SceneObject::Create("First", root);
    // The tree has the name "Target" three times: on the root, on this object two levels below
    // "First", and on the root's second child. Which one a search returns therefore shows its
    // order.
    SceneObject* grandchild = SceneObject::Create("Target", SceneObject::Create("Inner", first));
    SceneObject* second = SceneObject::Create("Target", root);
    second->AddComponent<platform::ParticleSystem>();
    // "First" is inactive, yet the lookup below must return the grandchild under it, so the search
    // also walks through inactive branches.
    first->SetActive(false);

    EXPECT_EQ(GameUtils::GetGameObjectByName("Target", root), grandchild)
        << "a first child's subtree comes first";
    EXPECT_EQ(GameUtils::GetGameObjectByName("Target", second), nullptr) << "the start object is not tested";
    EXPECT_EQ(GameUtils::GetGameObjectByName("Missing", root), nullptr);
    // Only `second` carries a particle system. The search stops at the grandchild, the first match
    // by depth, and finds no component there; it does not go on to a later object of the same
    // name.
    EXPECT_EQ(GameUtils::GetComponentByName<platform::ParticleSystem>("Target", root), nullptr)
        << "the first object of the name decides";
    // The grandchild is itself called "Target", but the answer is the root: the upward search
    // skips its start and passes "Inner" and "First" on the way.
    EXPECT_EQ(GameUtils::GetGameObjectByNameInParent("Target", grandchild), root);
    EXPECT_EQ(GameUtils::GetGameObjectByNameInParent("Inner", grandchild), grandchild->Parent());
    EXPECT_EQ(GameUtils::GetGameObjectByNameInParent("Target", root), nullptr);

    // The root has no particle system yet, so the first call adds one and the second must hand
    // back that same component instead of adding another.
    auto* added = GameUtils::GetComponentOnce<platform::ParticleSystem>(*root);
    EXPECT_EQ(GameUtils::GetComponentOnce<platform::ParticleSystem>(*root), added);
}

TEST_F(GameUtilsTest, PathSmoothingDropsStraightPointsAndRoundsEachTurn) {
    // `b` is the corner of the right-angle case, with `a` and `c` lying 3 units from it on either
    // leg. The point between them is a + (b - a) / 8 = (7.375, 0, 0).
    const Vector3 a{7, 0, 0}, b{10, 0, 0}, c{10, 0, 3};
    struct Case {
        const char* name;
        std::vector<Vector3> path;
        std::vector<Vector3> expected;
    };
    // In the collinear case the middle point is at height 3 and is still dropped, so straightness
    // is judged on x and z alone. A path without a turn keeps just its two ends, and an empty path
    // stays empty.
    const Case cases[] = {
        {"empty", {}, {}},
        {"collinear on the ground", {{0, 0, 0}, {5, 3, 5}, {10, 0, 10}}, {{0, 0, 0}, {10, 0, 10}}},
        // Legs of 10: 3 before the corner, an eighth of the way to the corner, 3 after it.
        {"right angle", {{0, 0, 0}, b, {10, 0, 10}}, {{0, 0, 0}, a, a + (b - a) / 8, c, {10, 0, 10}}},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<Vector3> smoothed = GameUtils::GetArcList(test.path, true);
        // Fatal on purpose: the loop below indexes `expected` by the size of `smoothed`, so a
        // longer result would read past the end.
        ASSERT_EQ(smoothed.size(), test.expected.size());
        for (size_t i = 0; i < smoothed.size(); ++i) ExpectNear(smoothed[i], test.expected[i]);
        EXPECT_EQ(GameUtils::GetArcArray(test.path).size(), test.expected.size());
    }
    // Called directly on the three points around the corner, GetArc gives the same middle point,
    // (7.375, 0, 0), as the whole smoothed path.
    const std::vector<Vector3> arc = GameUtils::GetArc({a, b, c}, 3);
    ASSERT_EQ(arc.size(), 3u);
    ExpectNear(arc[1], a + (b - a) / 8);
    // Two points contain no corner to round, so they come back unchanged.
    EXPECT_EQ(GameUtils::GetArc({a, b}, 3), (std::vector<Vector3>{a, b}));
}

TEST_F(GameUtilsTest, ParticleSystemLengthIsTheLongestEmitterOrMinusOneForALoop) {
    // Describes one emitter. The defaults form a plain non-looping system that emits, so each case
    // names just the values it is about. Designated initializers must follow the order of these
    // fields, which matters when adding one.
    struct System {
        bool loop = false;
        bool emission = true;
        float rate = 10;
        float delay = 0, duration = 5, lifetime = 1;
        bool active = true;
    };
    struct Case {
        const char* name;
        std::vector<System> systems;
        float expected;
    };
    // For an emitter with a rate the length is delay plus the greater of duration and lifetime: 1
    // + max(5, 2) = 6. With a rate of 0 the duration does not count, so delay 1 and lifetime 2
    // give 3 in spite of a duration of 9. Across several emitters the greatest length wins, unless
    // one of them loops.
    const Case cases[] = {
        {"none", {}, 0},
        {"duration longer than lifetime", {{.delay = 1, .duration = 5, .lifetime = 2}}, 6},
        {"lifetime longer than duration", {{.duration = 1, .lifetime = 3}}, 3},
        {"no emission rate: delay and lifetime", {{.rate = 0, .delay = 1, .duration = 9, .lifetime = 2}}, 3},
        {"the longest counts", {{.duration = 2}, {.duration = 4}}, 4},
        {"one loop whatever the others", {{.duration = 2}, {.loop = true}, {.duration = 50}}, -1},
        {"a looping system without emission is skipped",
         {{.loop = true, .emission = false}, {.duration = 2}},
         2},
        {"an inactive descendant is skipped", {{.duration = 2}, {.loop = true, .active = false}}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject* effect = SceneObject::Create("Effect");
        for (const System& s : test.systems) {
            // The effect object has no particle system of its own, so each length asked for has to
            // come from its descendants.
            SceneObject* holder = SceneObject::Create("System", effect);
            auto* p = holder->AddComponent<platform::ParticleSystem>();
            p->SetLoop(s.loop);
            p->SetEmissionEnabled(s.emission);
            p->SetRateOverTime(s.rate);
            p->SetStartDelay(s.delay);
            p->SetDuration(s.duration);
            p->SetStartLifetime(s.lifetime);
            // Deactivates the holder and not the component, which is how the last case hides its
            // looping system from the result.
            holder->SetActive(s.active);
        }
        EXPECT_FLOAT_EQ(GameUtils::ParticleSystemLength(&effect->GetTransform()), test.expected);
        SceneObject::Destroy(effect);
    }
}

TEST_F(GameUtilsTest, ObjectsAreOnScreenInFrontOfTheCameraWithinAScreensMargin) {
    // The aspect ratio is 2, so with a 90 degree view the visible half-width at depth 10 is 20 and
    // the half-height 10. The object at x = 30 then has viewport x 0.5 + 30 / 40 = 1.25, inside
    // the margin, while x = 80 gives 2.5 and is outside.
    platform::Screen::SetSize(1000, 500);
    SceneObject* holder = SceneObject::Create("Camera");
    auto* camera = holder->AddComponent<platform::Camera>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    SceneObject* object = SceneObject::Create("Target");
    struct Case {
        const char* name;
        Vector3 position;
        bool onScreen;
    };
    // The object at z = -10 lies on the camera's axis, so its sideways position alone would pass.
    // Depth has to be tested as well, and a depth of exactly 0 already counts as not visible.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true},
        {"in the margin to the right", {30, 0, 10}, true},
        {"past the margin", {80, 0, 10}, false},
        {"behind the camera, its viewport point in the margin", {0, 0, -10}, false},
        {"at the camera", {0, 0, 0}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        object->GetTransform().SetPosition(test.position);
        EXPECT_EQ(GameUtils::ObjIsInScreen(camera, object), test.onScreen);
    }
    EXPECT_FALSE(GameUtils::ObjIsInScreen(nullptr, object));
    EXPECT_FALSE(GameUtils::ObjIsInScreen(camera, nullptr));

    // A 90° view is as high as it is far; 1000 × 500 makes it twice as wide.
    const auto corners = GameUtils::GetCorners(camera, 10);
    // The corners come in the order upper left, upper right, lower left, lower right. Callers that
    // index the result depend on it.
    ExpectNear(corners[0], {-20, 10, 10});
    ExpectNear(corners[1], {20, 10, 10});
    ExpectNear(corners[2], {-20, -10, 10});
    ExpectNear(corners[3], {20, -10, 10});
    // Without a camera the corners are still returned, all of them zero vectors.
    for (const Vector3& corner : GameUtils::GetCorners(nullptr, 10)) EXPECT_EQ(corner, Vector3{});
}

TEST_F(GameUtilsTest, HexToColorReadsFourBytesAndRefusesShortOrForeignText) {
    const platform::Color red = GameUtils::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    EXPECT_FLOAT_EQ(red.b, 0);
    // The last pair is alpha: hex 80 is 128, and dividing by 255 rather than 256 lets FF reach
    // exactly 1.
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255);
    EXPECT_FLOAT_EQ(GameUtils::HexToColor("00ff7f00").b, 127.0f / 255);
    // The last two texts have the right length of eight. Number parsers such as strtol accept a
    // sign or a leading blank, so "-1" or " F" would pass as a pair unless both characters are
    // required to be hex digits.
    for (const char* bad : {"", "FF0000", "FF00008", "FF0000GG", "FF-10080", " F000080"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GameUtils::HexToColor(bad), ArgumentException);
    }
}

TEST_F(GameUtilsTest, RoundingKeepsTwoDecimalsAsTheFormattedTextReadsBack) {
    struct Case {
        float in, out;
    };
    // 1.005f is 1.00499999...: seven significant digits make it 1.005000, rounded up.
    const Case cases[] = {{1.005f, 1.01f}, {2.344f, 2.34f}, {-1.235f, -1.24f},
                          {0.004f, 0},     {0.005f, 0.01f}, {123.456f, 123.46f},
                          {0, 0},          {-0.001f, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.in);
        EXPECT_FLOAT_EQ(GameUtils::GetVector3({test.in, 0, 0}).x, test.out);
    }
    // Infinities and NaN have no two-decimal form and must pass through unchanged. NaN is unequal
    // even to itself, hence the isnan check.
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 odd = GameUtils::GetVector3({inf, -inf, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(odd.x, inf);
    EXPECT_EQ(odd.y, -inf);
    EXPECT_TRUE(std::isnan(odd.z));
    // 10.004 has to read back as 10 within 1e-4, so the angles really are rounded. The -30 comes
    // back as 330 because Euler angles are reported from 0 upwards.
    const platform::Quaternion q = GameUtils::GetQuaternion(platform::Quaternion::Euler(10.004f, -30, 0));
    ExpectNear(q.EulerAngles(), {10, 330, 0});

    // Similarity is judged per axis: the two offsets of 0.09 make a distance of about 0.127, above
    // the limit, and still pass. The limit itself is excluded, so a difference of exactly 0.1
    // fails.
    EXPECT_TRUE(GameUtils::IsSimilar({0, 0, 0}, {0.09f, -0.09f, 0}, 0.1f));
    EXPECT_FALSE(GameUtils::IsSimilar({0, 0, 0}, {0, 0, 0.1f}, 0.1f));
    // The result keeps the first vector except on whichever of x and z differs more. Here z
    // differs by 8 and x by 2, so z is taken from the second vector; the next line swaps the
    // roles. The y of 1 stays in both.
    EXPECT_EQ(GameUtils::GetSimilarV3({0, 1, 0}, {2, 5, 8}), (Vector3{0, 1, 8}));
    EXPECT_EQ(GameUtils::GetSimilarV3({0, 1, 0}, {8, 5, 2}), (Vector3{8, 1, 0}));
}

TEST_F(GameUtilsTest, PivotsAndUIRoots) {
    SceneObject* box = Box("Box", nullptr, 10, 10);
    auto& rect = platform::RectTransform::Of(*box);
    struct Case {
        TransformPivot pivot;
        platform::Vector2 expected;
    };
    // Pivot y is 1 at the top and 0 at the bottom. The value expected after None is the one
    // LowerRight has just set, so keep these two entries next to each other and in this order.
    const Case cases[] = {
        {TransformPivot::UpperLeft, {0, 1}},          {TransformPivot::UpperCenter, {0.5f, 1}},
        {TransformPivot::UpperRight, {1, 1}},         {TransformPivot::MiddleLeft, {0, 0.5f}},
        {TransformPivot::MiddleCenter, {0.5f, 0.5f}}, {TransformPivot::MiddleRight, {1, 0.5f}},
        {TransformPivot::LowerLeft, {0, 0}},          {TransformPivot::LowerCenter, {0.5f, 0}},
        {TransformPivot::LowerRight, {1, 0}},         {TransformPivot::None, {1, 0}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.pivot));
        GameUtils::SetTransformPivot(rect, test.pivot);
        EXPECT_EQ(rect.Pivot(), test.expected);
    }

    TezSceneBase::gameCanvasX = 40;
    SceneObject* canvas = Box("Canvas", nullptr, 800, 600);
    // The last argument chooses the kind of root. With true it gets ByScreen and a CanvasControl
    // that sizes it in percent; with false, as for "Plain" below, it has no ByScreen and takes the
    // parent's 800 by 600 directly.
    platform::Transform* root = GameUtils::CreateEmptyUIRoot("Root", &canvas->GetTransform(), true);
    ASSERT_NE(root, nullptr);
    SceneObject* made = root->Object();
    EXPECT_EQ(made->Parent(), canvas);
    EXPECT_FALSE(made->GetComponent<ByScreen>()->decGameCanvasX);
    const auto* ui = made->GetComponent<CanvasControl>();
    ASSERT_NE(ui, nullptr) << "the root is a container";
    EXPECT_EQ(ui->componentWidth.unit, SetType::SameScale);
    EXPECT_FLOAT_EQ(ui->componentHeight.val, 1);
    EXPECT_EQ(made->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(ui->Width.unit, SetType::Percent);
    EXPECT_FLOAT_EQ(ui->Width.val, 100);
    EXPECT_FLOAT_EQ(ui->X.val, -50);
    // The lookup by name comes first: the existing root is returned even though the flag now asks
    // for the other kind.
    EXPECT_EQ(GameUtils::CreateEmptyUIRoot("Root", &canvas->GetTransform(), false), root)
        << "found, not made again";
    EXPECT_EQ(GameUtils::CreateEmptyUIRoot("Other", nullptr, false), nullptr);
    SceneObject* plain = GameUtils::CreateEmptyUIRoot("Plain", &canvas->GetTransform(), false)->Object();
    EXPECT_EQ(plain->GetComponent<ByScreen>(), nullptr);
    EXPECT_EQ(platform::RectTransform::Of(*plain).SizeDelta(), (platform::Vector2{800, 600}))
        << "the whole parent";

    // This root has a control, so the position goes into the control's X and Y together with the
    // unit.
    GameUtils::SetCavansPos(made, 3, 4, SetType::CM);
    EXPECT_FLOAT_EQ(ui->X.val, 3);
    EXPECT_EQ(ui->Y.unit, SetType::CM);

    // This child has no control, unlike `made`. Both are expected to end up inactive, so the call
    // does not depend on a UI component.
    SceneObject* child = SceneObject::Create("Child", canvas);
    GameUtils::SetActiveChildTrans(&canvas->GetTransform());
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(made->ActiveSelf());
}

TEST_F(GameUtilsTest, AScreenPointIsPlacedInTheParentsRectangleThroughTheUICamera) {
    platform::Screen::SetSize(1000, 500);
    SceneObject* holder = SceneObject::Create("UICamera");
    auto* camera = holder->AddComponent<platform::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so 250 shows 500 world units on 500
    // pixels. One unit is one pixel, which lets the checks use pixel distances directly.
    camera->SetOrthographicSize(250);
    holder->GetTransform().SetPosition({0, 0, -100});
    UIClass::SetCamera(camera);
    SceneObject* parent = SceneObject::Create("Parent");
    auto& parentRect = platform::RectTransform::Of(*parent);
    parentRect.SetSizeDelta({1000, 500});
    SceneObject* plain = SceneObject::Create("Plain", parent);
    SceneObject* element = SceneObject::Create("Element", parent);
    // The two children differ in just this component. The plain one receives its place as an
    // anchored position, while this one must receive it in X and Y with the unit Pixel.
    auto* ui = element->AddComponent<TezUIBase>();

    // The screen point (600, 300) is 100 right of and 50 above the centre.
    GameUtils::SetTransformWorldPointInRectangle(&platform::RectTransform::Of(*plain), {600, 300, 0}, camera,
                                                 false);
    const platform::Vector2 placed = platform::RectTransform::Of(*plain).AnchoredPosition();
    EXPECT_NEAR(placed.x, 100, 1e-3f);
    EXPECT_NEAR(placed.y, 50, 1e-3f);
    // The centre variant also moves the pivot to the middle, so that the element's centre lies on
    // the point.
    GameUtils::SetTransformWorldPointInRectangleCenter(&platform::RectTransform::Of(*element), {600, 300, 0},
                                                       camera);
    EXPECT_EQ(platform::RectTransform::Of(*element).Pivot(), (platform::Vector2{0.5f, 0.5f}));
    EXPECT_NEAR(ui->X.val, 100, 1e-3f);
    EXPECT_NEAR(ui->Y.val, 50, 1e-3f);
    EXPECT_EQ(ui->X.unit, SetType::Pixel);
    EXPECT_EQ(ui->_yUnit, SetType::Pixel);

    // Without a camera there is nothing to convert with, and the point is taken as a world
    // position.
    GameUtils::SetTransformWorldPointInRectangle(&platform::RectTransform::Of(*plain), {7, 8, 9}, nullptr,
                                                 false);
    ExpectNear(plain->GetTransform().Position(), {7, 8, 9});
    GameUtils::SetTransformWorldPointInRectangle(&parentRect, {1, 2, 3}, camera, false);
    EXPECT_EQ(parent->GetTransform().Position(), (Vector3{})) << "nothing without a parent";
}

// A component of a template type, for the copy.
class Marker : public platform::Component {
  public:
    int value = 0;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("value", &Marker::value);
    }
};

TEST_F(GameUtilsTest, ACloneCopiesTheTreeWithItsTemplateComponentsUnderTheSameParent) {
    platform::ComponentTypes::Register<Marker>("Marker");
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* source = Box("Source", parent, 30, 20);
    // A value other than the default 0, so that a freshly made Marker on the copy could not pass
    // for a copied one.
    source->AddComponent<Marker>()->value = 7;
    // An inactive, tagged child shows that the clone neither leaves out inactive objects nor
    // switches them on, and that the tag travels along.
    SceneObject* hidden = SceneObject::Create("Hidden", source);
    hidden->SetActive(false);
    hidden->SetTag("tip");
    SceneObject* copy = GameUtils::CloneGameObject(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    // The name is kept without a suffix, so source and copy are siblings that a search by name
    // cannot tell apart.
    EXPECT_EQ(copy->Name(), "Source");
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(platform::RectTransform::Of(*copy).SizeDelta(), (platform::Vector2{30, 20}));
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_FALSE(copy->GetChild(0)->ActiveSelf());
    EXPECT_EQ(copy->GetChild(0)->Tag(), "tip");
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(GameUtilsTest, CopyDirectoryCopiesNestedFilesAndPassesFailuresOn) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir / "from/sub/deep");
    WriteFileText(dir / "from/a.txt", "a");
    WriteFileText(dir / "from/sub/deep/b.txt", "b");
    fs::create_directories(dir / "to");
    // The target folder already exists and holds an older file of the same name, which the copy
    // has to replace.
    WriteFileText(dir / "to/a.txt", "old");
    int finished = 0;
    GameUtils::CopyDirectory(dir / "from", dir / "to", [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ReadFileText(dir / "to/a.txt"), "a") << "overwritten";
    EXPECT_EQ(ReadFileText(dir / "to/sub/deep/b.txt"), "b");
    // On POSIX systems a backslash is an ordinary character in file names, so joining paths with
    // one would create a file called "to\a.txt" beside the folder.
    EXPECT_FALSE(fs::exists(dir / "to\\a.txt")) << "no file named with a backslash";

    LogCapture log;
    // A missing source is logged once as an exception and then thrown on to the caller. The
    // completion callback must not run, so the counter stays at 1.
    EXPECT_THROW(GameUtils::CopyDirectory(dir / "missing", dir / "to2", [&] { ++finished; }),
                 fs::filesystem_error);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count(platform::LogType::Exception), 1);
    // The callback is optional; a null one must not stop the copy.
    GameUtils::CopyDirectory(dir / "from", dir / "to3", nullptr);
    EXPECT_TRUE(fs::exists(dir / "to3/sub/deep/b.txt"));
}

}  // namespace
}  // namespace tez::test
