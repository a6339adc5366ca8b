// The login screens' general: the random pick two frames after the start, through the general
// animation on the same object.
#include "login/LoginBackGenAniControl.h"

#include <gtest/gtest.h>

#include <string>

#include "config/GameCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "story/base/GenSkeletonUIControl.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

using platform::Engine;
using platform::SceneObject;

class LoginBackGenAni : public ::testing::Test {
  protected:
    LoginBackGenAni() {
        GameCFG::ResetForTests();
        GameCFG::SetConfigForTests("basic", TezJson::JsonMapper::ToObject(
                                                R"({"ver": 1, "public": {"loginAniGenIDs": ["g_a", "g_b", "g_c"]}})"));
    }
    ~LoginBackGenAni() override {
        GameCFG::ResetForTests();
        MathUtils::ResetForTests();
    }
    test::FreshEngine engine;
};

// A uniform draw times the count, truncated; a draw of 1 keeps to the last entry.
TEST_F(LoginBackGenAni, TwoFramesAfterItsStartARandomGeneralShowsInStyleMinusOne) {
    struct Case {
        double draw;
        const char* gen;
    };
    for (const Case& c : {Case{0.0, "g_a"}, Case{0.5, "g_b"}, Case{0.999, "g_c"}, Case{1.0, "g_c"}}) {
        SCOPED_TRACE(c.draw);
        MathUtils::random.ScriptForTests({c.draw});
        SceneObject* object = SceneObject::Create("LoginGen");
        auto* gen = object->AddComponent<GenSkeletonUIControl>();
        object->AddComponent<LoginBackGenAniControl>();
        Engine::Step();
        Engine::Step();
        EXPECT_EQ(gen->genId, "") << "not before the second frame";
        Engine::Step();
        EXPECT_EQ(gen->genId, c.gen);
        EXPECT_EQ(gen->resStyle, -1);
        SceneObject::Destroy(object);
        Engine::Step();
    }
}

TEST_F(LoginBackGenAni, TheDefaultShowsOnlyWhenSetAndNothingWithoutTheAnimation) {
    SceneObject* object = SceneObject::Create("LoginGen");
    auto* gen = object->AddComponent<GenSkeletonUIControl>();
    auto* control = object->AddComponent<LoginBackGenAniControl>();
    control->SetDefault();
    EXPECT_EQ(gen->genId, "");
    control->defaultID = "g_d";
    control->SetDefault();
    EXPECT_EQ(gen->genId, "g_d");
    SceneObject* bare = SceneObject::Create("Bare");
    bare->AddComponent<LoginBackGenAniControl>()->SetGenID("g_e");
    for (int i = 0; i < 4; ++i) Engine::Step();
    EXPECT_EQ(bare->GetComponent<GenSkeletonUIControl>(), nullptr);
}

}  // namespace
}  // namespace tez
