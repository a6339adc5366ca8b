// The story windows and widgets from their sample templates, through the story library's
// registration and the window manager's queue: widgets under a window on top, taps through the
// click router by element name as the element's own tap sends them, videos from a test's video
// folder with the shipped list the test writes. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/Notice.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/media/VideoPlayer.h"
#include "story/FlyUpsTestSupport.h"
#include "story/StoryPlayerStyle0Mod.h"
#include "story/StoryRegistration.h"
#include "tests/support/IsolatedFolders.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"

namespace tez::test {

class StoryWindowTest : public ManagerTestFixture {
  protected:
    std::filesystem::path builtin = std::filesystem::path(IsolatedFolders::Root()) / "story_builtin";

    void SetUp() override {
        ManagerTestFixture::SetUp();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::RegisterPlatformAssets();
        RegisterUiControls();
        RegisterStory();
        FlyUpText::ResetForTests();
        UIClass::SetTopCanvas(gameCanvas);
        VideoControl::ResetForTests();
        std::filesystem::remove_all(VideoControl::GetVideoDir_P());
        std::filesystem::remove_all(builtin);
        ShipList("a.mp4\na_h.mp4\nb.mp4\nten.mp4\n");
        // The loading cover of the tab list's lock and the fly-up notice.
        for (const std::string& path :
             {std::string(TezModBase::kLockLoadingPath), FlyUpText::flyUpTextPath.Get()})
            UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
    }
    void TearDown() override {
        FlyUpText::ResetForTests();
        VideoControl::ResetForTests();
        platform::BuiltinResources::ResetForTests();
        ManagerTestFixture::TearDown();
    }

    // The shipped list of videos ("video"), one name a line.
    void ShipList(const std::string& names) {
        std::filesystem::create_directories(builtin);
        std::ofstream(builtin / "video.txt", std::ios::binary) << names;
        platform::BuiltinResources::SetRoot(builtin.string());
        VideoControl::videoListLoaded = false;
    }
    // A video file in the video folder, `seconds` long.
    static void Video(const std::string& name, double seconds) {
        const std::string path = VideoControl::GetVideoPath_P(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << "x";
        platform::VideoPlayer::SetVideoFacts(path, {1280, 720, seconds, 30, 1});
    }

    static std::string ReadSample(const std::string& key) {
        std::ifstream in(std::string(TEZ_SAMPLE_UI) + "/" + key);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A window on top to hold widgets.
    TezModBase* Host() {
        if (TezModBase* host = ModManage::GetModBaseByName("StoryHost")) return host;
        OpenNow("StoryHost");
        return ModManage::GetModBaseByName("StoryHost");
    }
    // The widget template under the host window, started.
    template <class T>
    T* Widget(const std::string& key) {
        auto asset = platform::TemplateAsset::Parse(key, ReadSample(key));
        platform::SceneObject* object = asset->Instantiate(Host()->Object());
        platform::Engine::Step();
        return object->GetComponent<T>();
    }
    // The style-0 window from its sample template with the record, placed and started.
    StoryPlayerStyle0Mod* OpenStyle0(std::shared_ptr<ModPar> par) {
        Open(StoryPlayerStyle0Mod::kModName, std::move(par));
        const std::string path = bridge->GetModPrefabPath(StoryPlayerStyle0Mod::kModName);
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/Main/Story/StoryPlayerStyle0Mod.prefab"));
        UIClass::RunMod();
        platform::Engine::Step();
        platform::Engine::Step();
        return dynamic_cast<StoryPlayerStyle0Mod*>(
            ModManage::GetModBaseByName(StoryPlayerStyle0Mod::kModName));
    }
    // A tap on the element as its own click sends it to the router.
    static void Tap(const TezModBase& mod, platform::SceneObject* element) {
        ASSERT_NE(element, nullptr);
        auto* ui = element->GetComponent<TezUIBase>();
        ASSERT_NE(ui, nullptr) << element->Name();
        ModManage::ObjClick(mod.MODID, ui->objName, std::any(), ui->ControlGameObjectContainSelf());
    }
    // Frames of 20 ms for that long.
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) platform::Engine::StepSeconds(0.02);
    }
};

// The table fixture's resets, for a window fixture that installs tables too.
struct TableResets : MissionAndMapTablesTest {
    static void All() {
        TableAccessorTest::Reset();
        MissionAndMapTablesTest::Reset();
    }
};

// Counts the events of one name.
struct EventCount {
    explicit EventCount(std::string_view event) : event(event) {
        sub = Notice::AddListener(this->event, NoticeCallback::Of<&EventCount::On>(this), 0);
    }
    // The bus holds this object's address.
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;
    void On(const std::string&, const std::any&) { ++count; }
    std::string event;
    int count = 0;
    NoticeSubscription sub;
};

}  // namespace tez::test
