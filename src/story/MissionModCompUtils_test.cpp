/*
 * Checks one whole fill of a small window and then the single readings. The fixture registers the
 * configuration and makes a new game info before a test, and resets them together with the scene
 * objects afterwards. Labels are KeyLabel elements, which tell "given nothing" from "given an
 * empty text". The readings at the end rely on the two objects the fill has left in
 * MissionModCompUtils.
 */
#include "story/MissionModCompUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Text.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;

// A label that records the text keys it is given.
struct KeyLabel : TextControl {
    using TextControl::SetTextKey;
    std::vector<std::string> keys;
    // Does not call the base, so keys holds just the calls made, in their order.
    void SetTextKey(const std::string& key) override { keys.push_back(key); }
};

struct MissionModCompUtilsTest : test::UiTestFixture {
    void SetUp() override {
        test::UiTestFixture::SetUp();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        RegisterConfig();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    void TearDown() override {
        // The base fixture goes last, after the scene objects of the test have been reset.
        SceneObject::ResetForTests();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameInfoBase::gameInfo = nullptr;
        test::UiTestFixture::TearDown();
    }
    KeyLabel* Label(const char* name, SceneObject* parent, bool active = true) {
        SceneObject* o = Box(name, parent, 10, 10);
        o->AddComponent<platform::Text>();
        auto* label = o->AddComponent<KeyLabel>();
        // Comes last, so the components are added while the object is still active, even for a
        // label that starts hidden.
        o->SetActive(active);
        return label;
    }
};

TEST_F(MissionModCompUtilsTest, ElementsAreFilledByTheirNames) {
    // "unit" is the text that the name "Count|1&unit" refers to.
    GameCFG::SetConfigForTests("language", TezJson::JsonMapper::ToObject(R"({"ver": 1, "unit": "个"})"));
    SceneObject* root = Box("Win", nullptr, 100, 100);
    KeyLabel* title = Label("Title", root);
    KeyLabel* count = Label("Count|1&unit", root);
    KeyLabel* hidden = Label("Hidden", root);
    KeyLabel* shown = Label("Shown", root, false);
    KeyLabel* none = Label("None", root);
    SceneObject* pic = Box("Pic", root, 10, 10);
    pic->AddComponent<platform::Image>();
    auto* group = pic->AddComponent<ImageGroupControl>();
    group->imageNameList = {"a", "b", "c"};

    // "Hidden" has a text as well, so its empty key list proves that hiding skips the fill. "None"
    // has no entry, and "who" is in both objects to show which one wins.
    const JsonData info = TezJson::JsonMapper::ToObject(R"({"Title": "t_[who]", "Count": 3, "Hidden": "h",
        "Shown": "s", "Pic": 2, "hideObjList": ["Hidden"], "showObjList": ["Shown"], "who": "info"})");
    const JsonData extra = TezJson::JsonMapper::ToObject(R"({"who": "extra"})");
    MissionModCompUtils::SetNormalInfo(root, info, extra);

    EXPECT_EQ(title->keys, std::vector<std::string>{"t_extra"});  // the extra object wins
    EXPECT_EQ(count->keys, std::vector<std::string>{"3个"});
    EXPECT_TRUE(hidden->keys.empty());
    EXPECT_FALSE(hidden->Object()->ActiveSelf());
    EXPECT_EQ(shown->keys, std::vector<std::string>{"s"});
    EXPECT_TRUE(shown->Object()->ActiveSelf());
    EXPECT_TRUE(none->keys.empty());
    EXPECT_EQ(group->imageIndex, 2);

    EXPECT_EQ(MissionModCompUtils::GetRealK("Count|1&unit"), "Count");
    // The lookup drops the part after the bar, so "Pic|x" reads "Pic".
    EXPECT_EQ(MissionModCompUtils::GetInt("Pic|x", -1), 2);
    EXPECT_EQ(MissionModCompUtils::GetInt("Title", -1), -1);  // no integer
    EXPECT_EQ(MissionModCompUtils::GetInt("Nothing", -1000), -1000);
    EXPECT_EQ(MissionModCompUtils::GetString("Nothing"), std::nullopt);
}

}  // namespace
}  // namespace tez
