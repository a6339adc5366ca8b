/*
 * Tests the story widgets on real prefabs inside a test window: video, button list, choice list,
 * mask background and the layout of the speaker's side. Each test gives a widget its JSON, lets
 * engine time pass with Step or Run, sends taps where needed, and then reads the widget's fields
 * and child elements. Many checks depend on the sum of the time run so far, so changing one Run
 * shifts the meaning of those after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonMapper.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/text/Text.h"
#include "story/ModPar_StoryPlayerStyle1Mod.h"
#include "story/StoryBtnListUIControl.h"
#include "story/StoryMaskBackUIControl.h"
#include "story/StoryPrefabExtendControl.h"
#include "story/StoryTabListUIControl.h"
#include "story/StoryVideoUIControl.h"
#include "story/StoryWindowTestFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/GaussianBlurLayer.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/InfoScrollViewImageControl.h"
#include "ui/controls/TextButton.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

constexpr const char* kVideoUI = "Prefab/Main/Story/Comp/StoryVideoUI.prefab";
constexpr const char* kBtnListUI = "Prefab/Main/Story/Comp/StoryBtnListUI.prefab";
constexpr const char* kTabListUI = "Prefab/Main/Story/Comp/StoryTabListUI.prefab";
constexpr const char* kMaskUI = "Prefab/Main/Story/Comp/StoryMaskBackUI.prefab";

using StoryWidgets = StoryWindowTest;

// One play per address: the same address again keeps the playback and only renews loop flag,
// end action and time-out; the end action runs once.
TEST_F(StoryWidgets, TheSameAddressIsNotRestartedButTakesTheNewEndAction) {
    Video("a.mp4", 2);
    auto* video = Widget<StoryVideoUIControl>(kVideoUI);
    ASSERT_NE(video, nullptr);
    platform::Engine::Step();  // real time 0 reads as "not playing"
    int first = 0, second = 0;
    // "loop" 0 makes this a video with a real end, which the end actions below wait for.
    video->SetVideoJson(JsonMapper::ToObject(R"({"url": "a.mp4", "loop": 0})"), [&] { ++first; });
    ASSERT_NE(video->VideoPlayer, nullptr);
    const platform::VideoPlayer* player = video->VideoPlayer->videoPlayer;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->url(), VideoControl::GetVideoPath_P("a.mp4"));
    EXPECT_FALSE(player->isLooping());
    EXPECT_EQ(video->playUrl, "a.mp4");
    // Time has to pass here: a restart would then show as a different startPlayTime.
    Run(0.5);
    const float started = video->VideoPlayer->startPlayTime;
    // Replaces the end action halfway through, so the first one must not run any more.
    video->SetVideoJson(JsonMapper::ToObject(R"({"url": "a.mp4", "loop": 0})"), [&] { ++second; });
    EXPECT_EQ(video->VideoPlayer->startPlayTime, started);
    // Together with the 0.5 s before, this goes past the end of the two-second video.
    Run(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // More time without a new setting shows that the end action was used up.
    Run(3);
    EXPECT_EQ(second, 1);

    // Without "loop" the video loops.
    Video("b.mp4", 2);
    video->SetVideoJson(JsonMapper::ToObject(R"({"url": "b.mp4"})"), nullptr);
    EXPECT_TRUE(video->loop);
    EXPECT_TRUE(video->VideoPlayer->videoPlayer->isLooping());
}

TEST_F(StoryWidgets, ATimeOutEndsATenSecondVideoOnceAfterItsSeconds) {
    Video("ten.mp4", 10);
    auto* video = Widget<StoryVideoUIControl>(kVideoUI);
    platform::Engine::Step();
    int ends = 0;
    // "loop" is left out, so the video loops, and the end can come only from the time-out at 3 s.
    video->SetVideoJson(JsonMapper::ToObject(R"({"url": "ten.mp4", "timeout": 3})"), [&] { ++ends; });
    // 2.9 s lies just before the time-out, and the next 0.2 s cross it at 3.1 s.
    Run(2.9);
    EXPECT_EQ(ends, 0);
    Run(0.2);
    EXPECT_EQ(ends, 1);
    // Brings the total to 11.1 s, past the natural end at 10 s, which must not count as a second
    // end.
    Run(8);
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryWidgets, KeyColoursAndAddressesOutsideTheVideoFolder) {
    LogCapture log;
    EXPECT_EQ(StoryVideoUIControl::GetColorByHex("#00ff00"), (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(StoryVideoUIControl::GetColorByHex("green-ish"), platform::Color::White());
    EXPECT_TRUE(log.Contains("Invalid color string: green-ish"));

    // "alphaColor" keys the colour out with the fixed values.
    if (platform::Shader::Find("Video/ImageToKey") == nullptr) platform::GameShaders::Register();
    std::filesystem::create_directories(builtin / "Material");
    // Puts the keying material into the test's own resource folder, before the first video with a
    // key colour asks for it.
    std::ofstream(builtin / "Material/ImageToKey.mat", std::ios::binary)
        << R"({"shader": "Video/ImageToKey"})";
    Video("a.mp4", 2);
    auto* video = Widget<StoryVideoUIControl>(kVideoUI);
    video->SetVideoJson(JsonMapper::ToObject(R"({"url": "a.mp4", "alphaColor": "#00ff00"})"), nullptr);
    const std::shared_ptr<platform::Material> mat = video->VideoPlayer->rawImage()->GetMaterial();
    // The picture must have a material of its own, or the key colour would be set on a shared one.
    ASSERT_TRUE(video->VideoPlayer->rawImage()->HasOwnMaterial());
    EXPECT_EQ(mat->GetColor("_KeyColor"), (platform::Color{0, 1, 0, 1}));
    // These are kCutoff, kDespillStrength and kDespillLuminanceAdd as they arrive in the shader's
    // properties.
    EXPECT_FLOAT_EQ(mat->GetFloat("_ColorCutoff"), 0.2f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Despill"), 0.9f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_DespillLuminanceAdd"), 1.0f);
    // SetDefault plays the address again from the start, without key colour or end action.
    int ends = 0;
    // The address is unchanged, so this only adds an end action to the running video, for
    // SetDefault to drop.
    video->SetVideoJson(JsonMapper::ToObject(R"({"url": "a.mp4", "alphaColor": "#00ff00"})"),
                        [&] { ++ends; });
    // Lets the clock move on, so that a start after SetDefault has a later time than the one noted
    // here.
    Run(0.5);
    const float started = video->VideoPlayer->startPlayTime;
    video->SetDefault();
    EXPECT_GT(video->VideoPlayer->startPlayTime, started);
    EXPECT_EQ(video->playUrl, "a.mp4");
    EXPECT_FALSE(video->VideoPlayer->rawImage()->HasOwnMaterial());
    // Longer than the two-second video, so a surviving end action would have run.
    Run(3);
    EXPECT_EQ(ends, 0);
    // A step up out of the folder, a web address and an absolute path. Each differs from the one
    // before, which matters because an address equal to playUrl is not looked at again.
    for (const char* url : {"../a.mp4", "https://cdn.example.com/a.mp4", "/tmp/a.mp4"}) {
        SCOPED_TRACE(url);
        video->SetVideo(url, true, nullptr);
        EXPECT_EQ(video->VideoPlayer->nearUrl, "");
        EXPECT_TRUE(log.Contains(
            std::string("StoryVideoUIControl plays only videos of the video folder, refused: ") + url));
    }
}

// Two entries: slots 2 and 3 hidden; slot 0 named after its key with the look of its style; an
// entry without a text shows its key; a tap reports the key.
TEST_F(StoryWidgets, AButtonListShowsItsEntriesAndReportsTheTappedKey) {
    auto* list = Widget<StoryBtnListUIControl>(kBtnListUI);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> keys;
    // The first entry has every field; the second has a key alone and so shows the defaults for
    // text and style.
    list->SetBtnListJson(
        JsonMapper::ToObject(R"([{"key": "go", "text": "出发", "style": 2}, {"key": "stay"}])"),
        [&](const std::string& key) { keys.push_back(key); });
    const auto slot = [&](int i) { return list->GetObjByName("Btn_Style" + std::to_string(i)); };
    EXPECT_TRUE(slot(0)->ActiveSelf());
    EXPECT_TRUE(slot(1)->ActiveSelf());
    EXPECT_FALSE(slot(2)->ActiveSelf());
    EXPECT_FALSE(slot(3)->ActiveSelf());
    auto* first = slot(0)->GetComponent<RichTextButton>();
    EXPECT_EQ(first->objName, "BtnListUI|go");
    EXPECT_EQ(first->DefImageName, "Image/UI/Public/Common[btn_blue0]");
    EXPECT_EQ(first->textKey, "出发");
    auto* second = slot(1)->GetComponent<RichTextButton>();
    EXPECT_EQ(second->textKey, "stay");
    // The look of an entry without "style"; the first entry with style 2 got the blue picture
    // above.
    EXPECT_EQ(second->DefImageName, "Image/UI/Public/Common[btn_yellow0]");
    EXPECT_EQ(second->textTypeID, 3);
    // Tapped in reverse order, so the keys must come from the tapped slots and not from the order
    // of the entries.
    Tap(*Host(), slot(1));
    Tap(*Host(), slot(0));
    EXPECT_EQ(keys, (std::vector<std::string>{"stay", "go"}));

    LogCapture log;
    // Five entries for four slots: "d" takes the last one and "e" is left out with an error. The
    // callback is null, as nothing is tapped any more.
    list->SetBtnListJson(
        JsonMapper::ToObject(R"([{"key": "a"}, {"key": "b"}, {"key": "c"}, {"key": "d"}, {"key": "e"}])"),
        nullptr);
    // Hidden by the two-entry list before, slot 3 has to come back.
    EXPECT_TRUE(slot(3)->ActiveSelf());
    EXPECT_EQ(slot(3)->GetComponent<RichTextButton>()->objName, "BtnListUI|d");
    EXPECT_TRUE(log.Contains("StoryBtnListUIControl has 4 slots: 1 button entries left out"));
}

// One row of the selection test: the settings, the tabs tapped in order, and what must be selected
// and reported at the end.
struct TabCase {
    const char* name;
    int maxSelect;
    int sizeStyle;
    std::vector<int> taps;
    std::vector<int> selected;
    std::vector<std::string> reports;
    // The notice "最多选2项~" shows.
    bool notice;
};

// The selection rules, each tap's report 0.3 s after it.
TEST_F(StoryWidgets, TabSelectionRules) {
    // Traced for a maximum of 2 and the taps 0, 1, 2: style 1 goes {0}, {0, 1}, {1, 2}; style 0
    // refuses the third tap, which then isn't reported either; style 5 ends with {0, 1, 2}. The
    // fourth row taps tab 1 twice, so the selection ends empty although both taps are reported.
    const TabCase cases[] = {
        {"single choice keeps the newest", 1, 0, {0, 2}, {2}, {"tab_0", "tab_2"}, false},
        {"two of three, the oldest dropped", 2, 1, {0, 1, 2}, {1, 2}, {"tab_0", "tab_1", "tab_2"}, false},
        {"two of three, the third refused", 2, 0, {0, 1, 2}, {0, 1}, {"tab_0", "tab_1"}, true},
        {"a second tap removes and still reports", 2, 0, {1, 1}, {}, {"tab_1", "tab_1"}, false},
        {"no limit", 2, 5, {0, 1, 2}, {0, 1, 2}, {"tab_0", "tab_1", "tab_2"}, false},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Notices are collected across cases, so each case starts with none.
        FlyUpText::ResetForTests();
        auto* tabs = Widget<StoryTabListUIControl>(kTabListUI);
        std::vector<std::string> reports;
        // No right choices are given, so the extra wait for the marks doesn't occur.
        tabs->SetTabListJson(c.maxSelect, c.sizeStyle,
                             JsonMapper::ToObject(R"([{"text": "甲"}, {"text": "乙"}, {"text": "丙"}])"),
                             nullptr, nullptr, [&](const std::string& key) { reports.push_back(key); });
        for (int tap : c.taps) {
            Tap(*Host(), tabs->tabCtrlList[static_cast<size_t>(tap)]->Object());
            // Longer than the 0.3 s of the report, so the window is unlocked again before the next
            // tap.
            Run(0.4);
        }
        EXPECT_EQ(tabs->selectList, c.selected);
        EXPECT_EQ(reports, c.reports);
        const std::vector<std::string> flyUps = FlyUps();
        EXPECT_EQ(std::count(flyUps.begin(), flyUps.end(), "最多选2项~"), c.notice ? 1 : 0);
        EXPECT_FALSE(Host()->IsLockLoading());
        // Each case gets a widget of its own; the step lets the destruction take effect before the
        // next one is made.
        platform::SceneObject::Destroy(tabs->Object());
        platform::Engine::Step();
    }
}

// Right choices [1], a tap on 0: the window locks at once, the marks come 0.1 s later (1 right, 0
// wrong), and "tab_0" is reported 0.3 s after that with the window unlocked. Two choices hide
// the items 2 and 3, still named.
TEST_F(StoryWidgets, AQuestionMarksTheAnswersThenReportsTheTap) {
    auto* tabs = Widget<StoryTabListUIControl>(kTabListUI);
    std::vector<std::string> reports;
    tabs->SetTabListJson(1, 0, JsonMapper::ToObject(R"([{"text": "对"}, {"text": "错"}])"),
                         JsonMapper::ToObject("[1]"), nullptr,
                         [&](const std::string& key) { reports.push_back(key); });
    EXPECT_FALSE(tabs->tabCtrlList[2]->Object()->ActiveSelf());
    EXPECT_EQ(tabs->tabCtrlList[3]->Object()->GetComponent<TezUIBase>()->objName, "Tab|tab_3");
    // Reads the state kept in the tab, while sign below finds the element that shows it. Both are
    // checked, since the state could change without the picture.
    const auto mark = [&](int i) { return tabs->tabCtrlList[static_cast<size_t>(i)]->caseRightState; };
    const auto sign = [&](int i) {
        return tabs->tabCtrlList[static_cast<size_t>(i)]->GetObjByName("ImG_SelectSign");
    };
    // The routine runs up to its first wait as soon as it starts, so the lock is there without any
    // time passing.
    Tap(*Host(), tabs->tabCtrlList[0]->Object());
    EXPECT_TRUE(Host()->IsLockLoading());
    // The tap has already redrawn the tabs, but without marks.
    EXPECT_EQ(mark(0), 0);
    EXPECT_FALSE(sign(0)->ActiveSelf());
    // A second tap while locked is refused by the window.
    Tap(*Host(), tabs->tabCtrlList[1]->Object());
    // Just past the 0.1 s at which the marks appear.
    Run(0.12);
    EXPECT_EQ(mark(1), 1);
    // Tab 0 was tapped and is wrong, so it gets -1 and picture 1; tab 1 is right and gets 1 and
    // picture 0 without having been tapped.
    EXPECT_EQ(mark(0), -1);
    EXPECT_TRUE(sign(0)->ActiveSelf());
    EXPECT_EQ(sign(0)->GetComponent<ImageGroupControl>()->nowImageIndex, 1);
    EXPECT_EQ(sign(1)->GetComponent<ImageGroupControl>()->nowImageIndex, 0);
    EXPECT_TRUE(reports.empty());
    // 0.12 + 0.26 = 0.38 s, shortly before the report is due at 0.1 + 0.3 = 0.4 s.
    Run(0.26);
    EXPECT_TRUE(reports.empty());
    // 0.44 s in total, now past it.
    Run(0.06);
    EXPECT_EQ(reports, std::vector<std::string>{"tab_0"});
    EXPECT_FALSE(Host()->IsLockLoading());
    // Had the second tap got through, this single choice would have moved to 1.
    EXPECT_EQ(tabs->selectList, std::vector<int>{0});

    // A refusing accept callback: nothing changes, nothing is locked or reported.
    tabs->tabListClickFunc = [](StoryTabListUIControl&, const std::vector<int>&) { return false; };
    // The proposal would be {1}. Since the callback refuses it, it is not copied to selectList and
    // no routine starts.
    Tap(*Host(), tabs->tabCtrlList[1]->Object());
    EXPECT_FALSE(Host()->IsLockLoading());
    // Longer than marks and report together, so a report started by mistake would show.
    Run(0.5);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(tabs->selectList, std::vector<int>{0});
}

// The report of a window that closed while it waited does nothing.
TEST_F(StoryWidgets, AReportAfterItsWindowClosedDoesNothing) {
    auto* tabs = Widget<StoryTabListUIControl>(kTabListUI);
    int reports = 0;
    tabs->SetTabListJson(1, 0, JsonMapper::ToObject(R"([{"text": "甲"}])"), nullptr, nullptr,
                         [&](const std::string&) { ++reports; });
    Tap(*Host(), tabs->tabCtrlList[0]->Object());
    // Closed while the report waits: the routine wakes up, finds its window gone and ends before
    // the callback.
    Host()->ReleaseMe(true, true);
    Run(1);
    EXPECT_EQ(reports, 0);
}

// Style 2 twice on one widget: one blur, one pair of events; style 7 shows like style 0; style 3
// shows the picture, keeping only a secure link.
TEST_F(StoryWidgets, MaskStylesAndTheSameMaskKeptRunning) {
    auto* mask = Widget<StoryMaskBackUIControl>(kMaskUI);
    ASSERT_NE(mask, nullptr);
    // Both counters are in place before the first mask, whose "before" event comes during the call
    // itself.
    EventCount before(StoryMaskBackUIControl::EVT_BAUSSIANBLUR_BEFORE);
    EventCount after(StoryMaskBackUIControl::EVT_BAUSSIANBLUR_AFTER);
    platform::SceneObject* blur = mask->GetObjByName("GaussianBlurLayer");
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 2})"), nullptr);
    EXPECT_EQ(before.count, 1);
    EXPECT_EQ(after.count, 0);
    EXPECT_TRUE(blur->ActiveSelf());
    EXPECT_TRUE(blur->GetComponent<GaussianBlurLayer>()->Enabled());
    // The "after" event needs one engine step, so it is still missing right after the call.
    platform::Engine::Step();
    EXPECT_EQ(after.count, 1);
    // Switched off by hand as a tell-tale: a mask that was set up again would switch it back on.
    blur->GetComponent<GaussianBlurLayer>()->SetEnabled(false);
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 2})"), nullptr);
    Run(0.1);
    EXPECT_EQ(before.count, 1);
    EXPECT_EQ(after.count, 1);
    EXPECT_FALSE(blur->GetComponent<GaussianBlurLayer>()->Enabled());

    // An unknown style falls back to the plain image, and the blur of the previous style must go.
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 7})"), nullptr);
    EXPECT_TRUE(mask->GetObjByName("Image")->ActiveSelf());
    EXPECT_FALSE(blur->ActiveSelf());
    // Style 1 shows no image, which separates it from the fallback above.
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 1})"), nullptr);
    EXPECT_FALSE(mask->GetObjByName("Image")->ActiveSelf());

    LogCapture log;
    // The picture is a local resource and shows; its link isn't https and is dropped with an
    // error, without holding back the picture.
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 3, "imageUrl": "Image/UI/Public/Common[panel]",
                                                  "openUrl": "http://example.com/x"})"),
                          nullptr);
    auto* picture = mask->GetObjByName("InfoScrollImage")->GetComponent<InfoScrollViewImageControl>();
    EXPECT_TRUE(picture->Object()->ActiveSelf());
    EXPECT_EQ(picture->nearUrl, "Image/UI/Public/Common[panel]");
    EXPECT_EQ(picture->openUrl, "");
    EXPECT_TRUE(log.Contains("StoryMaskBackUIControl opens only https links, dropped: http://example.com/x"));
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 3, "imageUrl": "Image/UI/Public/Common[title]",
                                                  "openUrl": "https://example.com/x"})"),
                          nullptr);
    EXPECT_EQ(picture->openUrl, "https://example.com/x");
    // The scheme is written in capitals, so the check must not depend on letter case. The refused
    // picture leaves the previous one in place.
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 3, "imageUrl": "HTTP://example.com/a.png"})"),
                          nullptr);
    EXPECT_EQ(picture->nearUrl, "Image/UI/Public/Common[title]");
    EXPECT_TRUE(
        log.Contains("StoryMaskBackUIControl shows only https pictures, refused: HTTP://example.com/a.png"));
    // A resource path without a scheme passes as well as an https address.
    EXPECT_TRUE(StoryMaskBackUIControl::IsLocalOrHttps("https://example.com/a.png"));
    EXPECT_TRUE(StoryMaskBackUIControl::IsLocalOrHttps("Image/UI/Public/Common[title]"));
}

// Style 4 plays its video at full opacity and reports its end as "playEndJump"; a new object with
// the same style and picture but another video keeps the first video.
TEST_F(StoryWidgets, ABackgroundVideoReportsItsEndAndStaysForTheSameMask) {
    Video("a.mp4", 1);
    Video("b.mp4", 1);
    auto* mask = Widget<StoryMaskBackUIControl>(kMaskUI);
    platform::Engine::Step();
    std::vector<std::string> names;
    // "playEndJump" sits in the video object, and its name, not its value 3, is what the callback
    // gets.
    mask->SetMaskBackJson(
        JsonMapper::ToObject(R"({"style": 4, "videoObj": {"url": "a.mp4", "playEndJump": 3}})"),
        [&](const std::string& name) { names.push_back(name); });
    platform::SceneObject* back = mask->GetObjByName("BackVideoUI");
    EXPECT_TRUE(back->ActiveSelf());
    // The background video must be fully opaque, so its opacity is checked along with its active
    // state.
    EXPECT_EQ(back->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
    auto* video = back->GetComponent<StoryVideoUIControl>();
    EXPECT_EQ(video->playUrl, "a.mp4");
    // Style and picture match the mask being shown, so the call changes nothing on the playing
    // video, although the video object differs.
    mask->SetMaskBackJson(JsonMapper::ToObject(R"({"style": 4, "videoObj": {"url": "b.mp4"}})"),
                          [&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(video->playUrl, "a.mp4");
    // Twice the length of the one-second video; the end is still reported once.
    Run(2);
    EXPECT_EQ(names, std::vector<std::string>{"playEndJump"});
}

// The speaker's side: on the left "Msg" goes to "MsgL", with moveOffsetStyle 1 to "MsgR"; a
// style-1 record's right side does the same; a missing anchor leaves the element. "BtnNext" shows only
// while no choice button does.
TEST_F(StoryWidgets, TheLayoutFollowsTheSpeakerAndTheChoiceButtons) {
    TezModBase* host = Host();
    // Builds an element whose place and size are given in pixels, both in its rectangle and in its
    // TezUIBase, as the layout moves elements by copying X.
    auto element = [&](const char* name, float x) {
        platform::SceneObject* o = Box(name, host->Object(), 100, 40);
        platform::RectTransform::Of(*o).SetAnchoredPosition({x, 0});
        auto* ui = o->AddComponent<TezUIBase>();
        ui->X = ValType(x, SetType::Pixel);
        ui->Width = ValType(100, SetType::Pixel);
        ui->Height = ValType(40, SetType::Pixel);
        ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Pixel;
        ui->AdjustInfo(false);
        return o;
    };
    // All anchors have different positions, so the X found later tells which one was used. The
    // button list has a right anchor but no left one.
    element("Msg", 10);
    element("MsgL", 40);
    element("MsgR", 700);
    element("BtnListContain", 15);
    element("BtnListContainR", 650);
    platform::SceneObject* btn0 = element("Btn|0", 0);
    platform::SceneObject* btn1 = element("Btn|1", 0);
    platform::SceneObject* next = element("BtnNext", 0);
    platform::Engine::Step();
    auto* layout = host->Object()->AddComponent<StoryPrefabExtendControl>();
    // Looks the element up by name on each call and reads the X that the layout wrote.
    const auto x = [&](const char* name) {
        return host->GetObjByName(name)->GetComponent<TezUIBase>()->X.val;
    };
    layout->RefreshUi();
    EXPECT_EQ(x("Msg"), 40);
    // On the left there is no anchor for the button list, so it keeps its own 15.
    EXPECT_EQ(x("BtnListContain"), 15);
    EXPECT_FALSE(next->ActiveSelf());
    // Moves the speaker to the right and hides both choice buttons, so one refresh shows both
    // effects.
    layout->moveOffsetStyle = 1;
    btn0->SetActive(false);
    btn1->SetActive(false);
    layout->ResetExtendControl();
    EXPECT_EQ(x("Msg"), 700);
    EXPECT_EQ(x("BtnListContain"), 650);
    EXPECT_TRUE(next->ActiveSelf());
    // One visible choice button is enough to hide "BtnNext".
    btn1->SetActive(true);
    layout->RefreshUi();
    EXPECT_FALSE(next->ActiveSelf());
    auto right = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
    // With moveOffsetStyle back at 0, the record's hR is the only reason left for the right side;
    // without it "Msg" would return to 40.
    right->hR = 1;
    host->modPar = right;
    layout->moveOffsetStyle = 0;
    layout->RefreshUi();
    EXPECT_EQ(x("Msg"), 700);
}

}  // namespace
}  // namespace tez::test
