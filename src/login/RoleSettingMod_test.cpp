/*
 * Opens the settings window in a test engine, works its controls and compares what they show with
 * what the cookies, the audio settings and the notices hold afterwards. SetUp clears those stores
 * and takes over the clock, and OpenSetting steps frames until the pictures and the quality text
 * are in place, so a test may read any control once it returns. Stored values are written before
 * an opening, because the window reads them while it opens. Tests that open the window again first
 * close it or call Refresh.
 */
#include "login/RoleSettingMod.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/AppDevice.h"
#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/audio/AudioManager.h"
#include "app/audio/ZRGameSetting.h"
#include "core/Notice.h"
#include "login/LoginWindowTestFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez::test {
namespace {

// Counts "SETTING_CHANGE".
struct SettingChanges {
    // The callback keeps this object's address, so the counter must stay where it was built while
    // it listens. Tests create it as a local right before the click whose notices they count.
    SettingChanges() {
        sub = Notice::AddListener(RoleSettingMod::SETTING_CHANGE,
                                  NoticeCallback::Of<&SettingChanges::On>(this), 0);
    }
    void On(const std::string&, const std::any&) { ++count; }
    int count = 0;
    NoticeSubscription sub;
};

class RoleSettingModTest : public LoginWindowTest {
  protected:
    // The base fixture goes first, then the stores this window reads. After the cookie reset a
    // value that was never set answers the caller's default, which the tests use to tell "not
    // stored" (-1) from a stored 0.
    void SetUp() override {
        LoginWindowTest::SetUp();
        // Frames pass only through Step and the pump helpers, so waits counted in frames come out
        // the same on each run.
        platform::Engine::UseManualClock();
        CookieUtils::ResetForTests();
        CookieUtils::ForceInitDataList(nullptr);
        AudioManager::ResetForTests();
    }
    // The feature hook goes first: one test installs a lambda that refers to a local vector, which
    // is already gone when this runs, so nothing may call the hook again.
    void TearDown() override {
        ZRGameSetting::canModOpen.ResetForTests();
        AudioManager::ResetForTests();
        CookieUtils::ResetForTests();
        LoginWindowTest::TearDown();
    }
    // Gives null when the window did not open, so callers assert on the result before they use it.
    RoleSettingMod* OpenSetting() {
        RoleSettingMod* mod = OpenWindow<RoleSettingMod>(RoleSettingMod::kModName);
        // The slider pictures and the quality description arrive over the next frames.
        if (mod != nullptr)
            PumpFramesUntil([] { return RoleSettingMod::loadState == 2; }, std::chrono::seconds(5));
        // One frame more than the description waits: 3 + 1 = 4 steps.
        platform::Engine::Step(RoleSettingMod::kQualityDesFrames + 1);
        return mod;
    }
    // Null when the window has no object of that name or the object carries no check box.
    static CheckboxBase* Box(const RoleSettingMod& mod, const std::string& name) {
        platform::SceneObject* o = mod.GetObjByName(name);
        return o != nullptr ? o->GetComponent<CheckboxBase>() : nullptr;
    }
    // Reads through the pointer unchecked, so the name must be that of an existing box.
    static bool On(const RoleSettingMod& mod, const std::string& name) { return Box(mod, name)->Value; }
    // Reads the boxes "prefix|0" to "prefix|count-1"; with "PlaySpeed" and 3 these are
    // PlaySpeed|0, PlaySpeed|1 and PlaySpeed|2. The result keeps their order, so a whole group is
    // compared at once and a second box left on shows up.
    static std::vector<bool> Group(const RoleSettingMod& mod, const std::string& prefix, int count) {
        std::vector<bool> values;
        for (int i = 0; i < count; ++i) values.push_back(On(mod, prefix + "|" + std::to_string(i)));
        return values;
    }
    // A tap on the element through the event system, as the player's.
    static void Tap(const RoleSettingMod& mod, const std::string& name) {
        // Walks up the parents and puts each name in front, which gives the full path from the
        // root down. The click then lands on the element of this window and not on one of the same
        // name elsewhere. A failed assertion here leaves only Tap; the calling test goes on.
        const platform::SceneObject* o = mod.GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        std::string path = o->Name();
        for (const platform::SceneObject* p = o->Parent(); p != nullptr; p = p->Parent())
            path = p->Name() + "/" + path;
        test::Click(path);
    }
    // For ImGLowSEC index 0 is the picture for on and 1 the one for off; SoundSwitch also shows 1
    // when off.
    static int ImageIndex(const RoleSettingMod& mod, const char* name) {
        return mod.GetObjByName(name)->GetComponent<ImageGroupControl>()->imageIndex;
    }
    static platform::Slider* SliderOf(const RoleSettingMod& mod, const char* name) {
        return mod.GetObjByName(name)->GetComponent<platform::Slider>();
    }
    // Turns the sprite into the name of the shared picture it equals, so that a failure prints a
    // readable word. It means something only once all four pictures are loaded, which OpenSetting
    // waits for. The part is a path below the slider, such as "Fill Area/Fill".
    static std::string FillSprite(const RoleSettingMod& mod, const char* slider, const char* part) {
        const platform::SceneObject* o = mod.GetObjByName(slider)->FindChild(part);
        const auto& sprite = o->GetComponent<platform::Image>()->GetSprite();
        return sprite == RoleSettingMod::fill1->sprite     ? "fill1"
               : sprite == RoleSettingMod::fill0->sprite   ? "fill0"
               : sprite == RoleSettingMod::handle1->sprite ? "handle1"
               : sprite == RoleSettingMod::handle0->sprite ? "handle0"
                                                           : "other";
    }
};

TEST_F(RoleSettingModTest, NeverSetRoleValuesMeanGeneralVideosOnAndNoSkips) {
    // Asked before any window is open: the answer comes from the stored role value, not from the
    // check box.
    EXPECT_TRUE(RoleSettingMod::HasGenVideo());
    RoleSettingMod* mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(On(*mod, "CheckGenVideo"));
    EXPECT_FALSE(On(*mod, "CheckSkipEnemyAnimator"));
    EXPECT_FALSE(On(*mod, "CheckSkipMasterAdvice"));
    EXPECT_FALSE(On(*mod, "CheckTop"));
    EXPECT_EQ(Group(*mod, "PlaySpeed", 3), (std::vector<bool>{true, false, false}));
    // With no quality stored the last of the four boxes is on, index 3, and the description below
    // uses the text of the same index.
    EXPECT_EQ(Group(*mod, "RenderQuality", 4), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Shown(*mod, "PreText_showQualityDes"), LanguageCFG::GetText("showQualityDes3"));
    EXPECT_EQ(ImageIndex(*mod, "ImGLowSEC"), 1) << "low effects off";
    EXPECT_TRUE(Active(*mod, "CanvasLiuhaiping"));

    // The 2 shows that on is not simply "not zero", and the stored -1 reads the same as a value
    // that was never set.
    const struct Case {
        int stored;
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        CookieUtils::SetRoleVal("renwudonghua", TezJson::JsonData(c.stored));
        EXPECT_EQ(RoleSettingMod::HasGenVideo(), c.on) << c.stored;
    }
}

// A stored battle speed whose feature is locked again shows and stores 0; stored indexes outside
// their groups leave every box off and save 0.
TEST_F(RoleSettingModTest, StoredValuesOutsideWhatMayBeShownCountAsNone) {
    // Only "speed_3x" is locked, the feature that belongs to box 2 of the speed group.
    ZRGameSetting::canModOpen.Install(
        [](const std::string&, const std::string& id, bool, bool) { return id != "speed_3x"; });
    CookieUtils::SetAccountVal("playSpeedScaleIndex", TezJson::JsonData(2));
    RoleSettingMod* mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Group(*mod, "PlaySpeed", 3), (std::vector<bool>{true, false, false}));
    // Nothing was saved here: opening the window alone has already replaced the stored 2 by 0.
    EXPECT_EQ(CookieUtils::GetAccountInt("playSpeedScaleIndex", -1), 0);

    Refresh();
    // The groups end at index 2 and index 3, so 7 and 9 match no box. ReadGroup answers 0 for a
    // group without a box on, which is why the description is text 0 and "Save" writes 0 over both
    // numbers.
    CookieUtils::SetAccountVal("playSpeedScaleIndex", TezJson::JsonData(7));
    CookieUtils::SetAccountVal("RenderQuality", TezJson::JsonData(9));
    mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Group(*mod, "PlaySpeed", 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Group(*mod, "RenderQuality", 4), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Shown(*mod, "PreText_showQualityDes"), LanguageCFG::GetText("showQualityDes0"));
    Click(*mod, "SaveBtn");
    EXPECT_EQ(CookieUtils::GetAccountInt("playSpeedScaleIndex", -1), 0);
    EXPECT_EQ(CookieUtils::GetAccountInt("RenderQuality", -1), 0);
}

// A locked speed is refused with the feature's message (asked for) and the previous box stays on;
// an unlocked one moves the group's box.
TEST_F(RoleSettingModTest, ABattleSpeedIsTakenOnlyWhenUnlocked) {
    // Records each question with its message flag, so the test can tell a silent check from one
    // that shows the player why a speed is refused.
    std::vector<std::pair<std::string, bool>> asked;
    ZRGameSetting::canModOpen.Install([&](const std::string&, const std::string& id, bool msg, bool) {
        asked.emplace_back(id, msg);
        return id == "speed_2x";
    });
    RoleSettingMod* mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    // Opening the window may ask about speeds as well; from here on only the taps are recorded.
    asked.clear();
    Tap(*mod, "PlaySpeed|2");
    EXPECT_EQ(Group(*mod, "PlaySpeed", 3), (std::vector<bool>{true, false, false}));
    // One tap asks exactly one question, with the message flag set.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"speed_3x", true}}));
    Tap(*mod, "PlaySpeed|1");
    EXPECT_EQ(Group(*mod, "PlaySpeed", 3), (std::vector<bool>{false, true, false}));
    Tap(*mod, "RenderQuality|1");
    // The text follows the tap only after its waiting frames, so reading it at once would still
    // find the old one.
    platform::Engine::Step(RoleSettingMod::kQualityDesFrames + 1);
    EXPECT_EQ(Shown(*mod, "PreText_showQualityDes"), LanguageCFG::GetText("showQualityDes1"));
}

// On first switch-on the question is asked; a cancelled one asks again; once confirmed, later
// switch-ons of this opening do not ask; switching off never asks. A new opening asks again.
TEST_F(RoleSettingModTest, LowEffectsAskOncePerOpening) {
    RoleSettingMod* mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    Click(*mod, "ImGLowSEC");
    // An ASSERT, because the next lines index the recorded question.
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].msg, LanguageCFG::GetText("game_setting_lowSEC_askMsg"));
    // The cancel callback may be empty. Low effects must be off in both cases, as they change only
    // on confirming.
    if (MessageManager::shownConfirm[0].cancelFun) MessageManager::shownConfirm[0].cancelFun();
    EXPECT_FALSE(mod->secLow);
    Click(*mod, "ImGLowSEC");
    ASSERT_EQ(MessageManager::shownConfirm.size(), 2u) << "a cancelled question asks again";
    // Stands for the player's "yes". It switches low effects on and is remembered for this
    // opening, so the switch-on further down adds no third question.
    MessageManager::shownConfirm[1].confirmFun();
    EXPECT_TRUE(mod->secLow);
    EXPECT_EQ(ImageIndex(*mod, "ImGLowSEC"), 0);
    Click(*mod, "ImGLowSEC");
    EXPECT_FALSE(mod->secLow);
    EXPECT_EQ(ImageIndex(*mod, "ImGLowSEC"), 1);
    Click(*mod, "ImGLowSEC");
    EXPECT_TRUE(mod->secLow);
    EXPECT_EQ(MessageManager::shownConfirm.size(), 2u) << "confirmed once: no more questions";
    EXPECT_EQ(CookieUtils::GetAccountInt("SEClevelv0", 0), 0) << "stored only on saving";
    Click(*mod, "SaveBtn");
    EXPECT_EQ(CookieUtils::GetAccountInt("SEClevelv0", 0), 1);

    Refresh();
    // This opening starts with low effects on, so its first click switches them off and its second
    // is the switch-on that has to ask.
    CookieUtils::SetAccountVal("SEClevelv0", TezJson::JsonData(1));
    mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    Click(*mod, "ImGLowSEC");
    EXPECT_FALSE(mod->secLow);
    Click(*mod, "ImGLowSEC");
    // The recorded questions start from none after Refresh: the click to off adds nothing, the
    // click to on adds one.
    EXPECT_EQ(MessageManager::shownConfirm.size(), 1u)
        << "switching off never asks; on again asks in a new opening";
}

// Music and sound are stored at once and stay after "Close"; the check boxes are dropped.
TEST_F(RoleSettingModTest, ClosingKeepsTheImmediateSettingsAndDropsTheRest) {
    RoleSettingMod* mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    EXPECT_FLOAT_EQ(SliderOf(*mod, "SliderBG")->Value(), 40) << "the stored 0.4";
    EXPECT_FLOAT_EQ(SliderOf(*mod, "SliderSound")->Value(), 50);
    EXPECT_EQ(FillSprite(*mod, "SliderBG", "Fill Area/Fill"), "fill1");
    EXPECT_EQ(FillSprite(*mod, "SliderBG", "Handle Slide Area/Handle"), "handle1");
    // The slider runs in hundredths of the stored volume: 70 here is 0.7 in the settings, just as
    // the stored 0.4 was shown as 40. No "Save" is needed for it.
    SliderOf(*mod, "SliderBG")->SetValue(70);
    EXPECT_FLOAT_EQ(ZRGameSetting::GetBGVolume(), 0.7f);
    // One click stores the switch and redraws the whole sound row: switch image, fill, handle and
    // whether the slider takes the pointer. The music row must stay as it was.
    Click(*mod, "SoundSwitch");
    EXPECT_FALSE(ZRGameSetting::CaseSound());
    EXPECT_EQ(ImageIndex(*mod, "SoundSwitch"), 1);
    EXPECT_EQ(FillSprite(*mod, "SliderSound", "Fill Area/Fill"), "fill0");
    EXPECT_EQ(FillSprite(*mod, "SliderSound", "Handle Slide Area/Handle"), "handle0");
    EXPECT_FALSE(SliderOf(*mod, "SliderSound")->Interactable()) << "a slider takes the pointer only when on";
    EXPECT_TRUE(SliderOf(*mod, "SliderBG")->Interactable());
    // Changes the box only. Were it stored, the role value would read 0 below instead of the
    // default -1.
    Tap(*mod, "CheckGenVideo");
    EXPECT_FALSE(On(*mod, "CheckGenVideo"));
    SettingChanges changes;
    Click(*mod, "Btn_Close");
    ASSERT_TRUE(Closed(RoleSettingMod::kModName));
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(CookieUtils::GetRoleInt("renwudonghua", -1), -1);
    EXPECT_EQ(RoleSettingMod::loadState, 0) << "the pictures went back with the window";

    // No Refresh in between, so this opening reads what the first one left: the volume and the
    // sound switch kept, the video box back on.
    mod = OpenSetting();
    ASSERT_NE(mod, nullptr);
    EXPECT_FLOAT_EQ(SliderOf(*mod, "SliderBG")->Value(), 70);
    EXPECT_EQ(ImageIndex(*mod, "SoundSwitch"), 1);
    EXPECT_TRUE(On(*mod, "CheckGenVideo"));
}

// "Save" stores every choice, closes and raises "SETTING_CHANGE"; the insets are recomputed only
// when the notch mode changed.
TEST_F(RoleSettingModTest, SavingStoresTheChoicesAndRecomputesTheInsetsOnlyForANewNotchMode) {
    // Both rounds make the same choices and differ only in the notch box, so a difference in the
    // insets can come only from that box.
    for (const bool flipTop : {false, true}) {
        SCOPED_TRACE(flipTop);
        Refresh();
        RoleSettingMod* mod = OpenSetting();
        ASSERT_NE(mod, nullptr);
        Tap(*mod, "RenderQuality|1");
        Tap(*mod, "CheckSkipEnemyAnimator");
        // The video box starts on, so this tap turns it off and 0 is what gets stored.
        Tap(*mod, "CheckGenVideo");
        if (flipTop) Tap(*mod, "CheckTop");
        // A mark that only a recomputation of the insets overwrites.
        AppDevice::TOP_ = 4321;
        SettingChanges changes;
        Click(*mod, "SaveBtn");
        EXPECT_EQ(changes.count, 1);
        EXPECT_TRUE(Closed(RoleSettingMod::kModName));
        EXPECT_EQ(CookieUtils::GetAccountInt("RenderQuality", -1), 1);
        // The speed was not touched and still reads 0 rather than the default -1: "Save" writes
        // untouched choices too. The same holds for the master advice below.
        EXPECT_EQ(CookieUtils::GetAccountInt("playSpeedScaleIndex", -1), 0);
        EXPECT_EQ(CookieUtils::GetRoleInt("renwudonghua", -1), 0);
        EXPECT_TRUE(ZRGameSetting::GetSkipEnemyAnimator());
        EXPECT_FALSE(ZRGameSetting::GetSkipMasterAdvice());
        EXPECT_EQ(CookieUtils::GetRoleInt("skipMasterAdvice", -1), 0);
        EXPECT_EQ(GameInfoBase::GetCookieTopMode(), flipTop ? 1 : 0);
        // The mark must be gone in the round that tapped CheckTop and still be there in the other.
        EXPECT_EQ(AppDevice::TOP_ != 4321, flipTop);
        // The inset is static, so the mark would otherwise reach the next round and later tests.
        AppDevice::TOP_ = 0;
    }
}

}  // namespace
}  // namespace tez::test
