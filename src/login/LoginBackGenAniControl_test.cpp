// The login screens' general: the random pick two frames after the start, through the general
// animation on the same object.
#include "login/LoginBackGenAniControl.h"

#include <gtest/gtest.h>

#include <string>

#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "story/display/GenSkeletonUIControl.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

using platform::Engine;
using platform::SceneObject;

// Holds three ids to draw from and a fourth general, g_d, that the draw can never give.
class LoginBackGenAni : public ::testing::Test {
  protected:
    LoginBackGenAni() {
        GameCFG::ResetForTests();
        GameCFG::SetConfigForTests("basic",
                                   TezJson::JsonMapper::ToObject(
                                       R"({"ver": 1, "public": {"loginAniGenIDs": ["g_a", "g_b", "g_c"]}})"));
        // Each general's skeletal folder is named after its icon.
        GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(
                                                 R"({"g_a": {"iconId": "a"}, "g_b": {"iconId": "b"},
                                                     "g_c": {"iconId": "c"}, "g_d": {"iconId": "d"}})"));
        // Reset once the tables are in place, so that state kept from an earlier test cannot stand
        // in for them.
        GenCFG::ResetForTests();
    }
    ~LoginBackGenAni() override {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
    }
    // As a member it is built before the constructor's body runs and outlives the destructor's
    // body.
    test::FreshEngine engine;
};

// A uniform draw times the count, truncated; a draw of 1 keeps to the last entry.
TEST_F(LoginBackGenAni, TwoFramesAfterItsStartARandomGeneralShowsInStyleMinusOne) {
    struct Case {
        double draw;
        const char* folder;
    };
    // With three ids, 0.5 gives 1.5 and so index 1, 0.999 gives 2.997 and so index 2, and 1.0
    // gives 3, which is held to 2.
    for (const Case& c : {Case{0.0, "Spine/GenBody/a"}, Case{0.5, "Spine/GenBody/b"},
                          Case{0.999, "Spine/GenBody/c"}, Case{1.0, "Spine/GenBody/c"}}) {
        SCOPED_TRACE(c.draw);
        // Scripted before the component exists, because the routine draws by itself a few frames
        // later.
        MathUtils::random.ScriptForTests({c.draw});
        SceneObject* object = SceneObject::Create("LoginGen");
        auto* gen = object->AddComponent<GenSkeletonUIControl>();
        object->AddComponent<LoginBackGenAniControl>();
        // The first step runs Start and the routine then waits two more frames, so the pick shows
        // in the third step.
        Engine::Step();
        Engine::Step();
        EXPECT_EQ(gen->skeletonUrl, "") << "not before the second frame";
        Engine::Step();
        EXPECT_EQ(gen->skeletonUrl, c.folder);
        EXPECT_EQ(gen->resStyle, -1) << "no atlas in the catalogue";
        SceneObject::Destroy(object);
        Engine::Step();
    }
}

TEST_F(LoginBackGenAni, TheDefaultShowsOnlyWhenSetAndNothingWithoutTheAnimation) {
    SceneObject* object = SceneObject::Create("LoginGen");
    auto* gen = object->AddComponent<GenSkeletonUIControl>();
    auto* control = object->AddComponent<LoginBackGenAniControl>();
    // With an empty defaultID, SetDefault returns before it looks for the animation.
    control->SetDefault();
    EXPECT_EQ(gen->skeletonUrl, "");
    // No frame has run yet and g_d is not in the random list, so folder "d" can come only from the
    // default.
    control->defaultID = "g_d";
    control->SetDefault();
    EXPECT_EQ(gen->skeletonUrl, "Spine/GenBody/d");
    SceneObject* bare = SceneObject::Create("Bare");
    bare->AddComponent<LoginBackGenAniControl>()->SetGenID("g_e");
    // Four steps also take the routine on "Bare" past its own pick, which must neither fail nor
    // add the missing component.
    for (int i = 0; i < 4; ++i) Engine::Step();
    EXPECT_EQ(bare->GetComponent<GenSkeletonUIControl>(), nullptr);
}

}  // namespace
}  // namespace tez
