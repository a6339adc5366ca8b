/*
 * Runs the info view on a canvas with stocked block templates and compares the blocks it shows
 * with what the markup asked for. The fixture replaces the reward hook with a recorder, so a test
 * sees which lists would be drawn without needing the reward controls. Most tests call Show, which
 * also steps the engine, and then read the blocks, their child elements or the captured log. Other
 * tests cover the return of blocks to the pool and the path from the help window.
 */
#include "ui/controls/InfoScrollViewControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GZlib.h"
#include "core/json/JsonMapper.h"
#include "net/ByteArray.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/HelpInfoTestFixture.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/HelpMod.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using Names = std::vector<std::string>;

// Owns one view named InfoScrollView with a "Back" image, and the rewards its hook received, as
// JSON text in call order. The picture download prefix is static and would leak into other tests,
// so the destructor puts back the value kept in kPrefix.
class InfoScrollViewControlTest : public HelpInfoTest {
  protected:
    InfoScrollViewControlTest() {
        StockBlocks(6);
        SceneObject* o = Box("InfoScrollView", topCanvas, 400, 600);
        Box("Back", o, 400, 600)->AddComponent<platform::Image>();
        view = o->AddComponent<InfoScrollViewControl>();
        InfoScrollViewControl::resetObjListRwd.Install(
            [this](SceneObject&, const JsonData& list) { rewards.push_back(list.ToJson()); });
        // A download that fails at once, never leaving the machine.
        InfoScrollViewImageControl::caseLocalUrl = "http://127.0.0.1:1/img/";
    }
    ~InfoScrollViewControlTest() override {
        InfoScrollViewImageControl::caseLocalUrl = kPrefix;
        platform::AssetCatalogue::ResetForTests();
    }
    // Steps twice because ShowIE lets a frame pass between building the blocks and laying them
    // out; the templates are expected to be loaded already.
    void Show(const std::string& text, const JsonData& rwd = nullptr) {
        view->ShowInfo(text, rwd);
        platform::Engine::Step();
        platform::Engine::Step();
    }
    // The blocks as "Text:<text>", "Image", "Rwd".
    Names Blocks() const {
        Names out;
        for (SceneObject* b : view->Blocks()) {
            if (b->Name() == InfoScrollViewControl::infoScrollViewTextPath) {
                out.push_back(
                    "Text:" +
                    b->GetComponentsInChildren<RichTextControl>(true).front()->originText()->text());
            } else {
                out.push_back(b->Name() == InfoScrollViewControl::infoScrollViewImagePath ? "Image" : "Rwd");
            }
        }
        return out;
    }
    RichTextControl* FirstText() const {
        return view->Blocks().front()->GetComponentsInChildren<RichTextControl>(true).front();
    }

    static inline const std::string kPrefix = InfoScrollViewImageControl::caseLocalUrl;
    InfoScrollViewControl* view = nullptr;
    std::vector<std::string> rewards;
};

// Covers the three block kinds in one text. The empty line after "Dear lord" is folded away, and
// the two lines before the picture share one text block. The reward tag has neither id nor base64,
// so it shows the list passed to Show. Its k goes to the block's own KeepValue, while its w=90
// goes to the child RwdList.
TEST_F(InfoScrollViewControlTest, AMailWithTextPictureAndRewards) {
    const JsonData list = TezJson::JsonMapper::ToObject(R"([{"type": 9, "id": "money", "num": 100}])");
    Show("Dear lord\n\nyour city\n<img url=Image/UI/Mail[seal] w=80>\n<rwd w=90 k=0.3>\nFarewell", list);
    EXPECT_EQ(Blocks(), (Names{"Text:Dear lord\nyour city\n", "Image", "Rwd", "Text:Farewell\n"}));
    EXPECT_EQ(rewards, std::vector<std::string>{R"([{"type":9,"id":"money","num":100}])"});
    SceneObject* rwd = view->Blocks()[2];
    EXPECT_FLOAT_EQ(rwd->GetComponent<TezUIBase>()->KeepValue, 0.3f);
    EXPECT_FLOAT_EQ(rwd->FindChild("RwdList")->GetComponent<TezUIBase>()->Width.val, 90);
    auto* picture = view->Blocks()[1]->GetComponent<InfoScrollViewImageControl>();
    EXPECT_EQ(picture->nearUrl, "Image/UI/Mail[seal]");
    EXPECT_TRUE(picture->SpriteElement()->Object()->ActiveSelf());
    EXPECT_FALSE(picture->RawElement()->Object()->ActiveSelf());
    // The bracketed url is shown by the sprite element, which takes the width from w=80.
    EXPECT_FLOAT_EQ(picture->SpriteElement()->Width.val, 80);
    // Cleared, every block is back in the pool, reset.
    view->ClearInfo();
    EXPECT_TRUE(view->Blocks().empty());
    EXPECT_EQ(rwd->Parent(), cache);
    EXPECT_TRUE(picture->nearUrl.empty());
}

TEST_F(InfoScrollViewControlTest, RewardsOfABase64TagAreInflatedUnderTheCap) {
    const std::string packed =
        ByteArray::GetCompressString(std::string(R"([{"type":3,"id":"prop1","num":2}])"));
    // A bomb: a megabyte of blanks around the list inflates past the cap set below.
    const std::string bomb = ByteArray::GetCompressString(std::string(1 << 20, ' ') + "[]");
    const int cap = GZlib::maxInflatedLen;
    // The cap is 65536 bytes, while the blanks and the brackets inflate to 1048578. The limit is
    // static, so the old value is put back at the end of the test.
    GZlib::maxInflatedLen = 64 * 1024;
    struct Case {
        std::string tag;
        std::vector<std::string> rewards;
        int errors;
    };
    const Case cases[] = {
        {"<rwd base64=" + packed + ">", {R"([{"type":3,"id":"prop1","num":2}])"}, 0},
        {"<rwd base64=" + bomb + ">", {}, 1},
        {"<rwd base64=not-base64!>", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag.substr(0, 40));
        rewards.clear();
        LogCapture log;
        Show(c.tag);
        // The block appears in all three cases; bad data only keeps the hook from being called and
        // logs one error.
        EXPECT_EQ(Blocks(), Names{"Rwd"});
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(log.Count(platform::LogType::Error, "InfoScrollViewControl rwd base64 unreadable"),
                  c.errors);
    }
    GZlib::maxInflatedLen = cap;
}

// Overwrites the shown text with "marked" and shows again: if the mark survives, nothing was
// rebuilt.
TEST_F(InfoScrollViewControlTest, TheSameTextRebuildsOnlyWithARewardListOrEmptyLines) {
    Show("one\ntwo");
    const std::vector<SceneObject*> first = view->Blocks();
    ASSERT_EQ(first.size(), 1u);
    FirstText()->SetText("marked", false);
    Show("one\ntwo");
    EXPECT_EQ(Blocks(), Names{"Text:marked"});
    // The stored text has its empty lines folded: such a text is built again.
    Show("one\n\ntwo");
    EXPECT_EQ(Blocks(), Names{"Text:one\ntwo\n"});
    FirstText()->SetText("marked", false);
    Show("one\n\ntwo");
    EXPECT_EQ(Blocks(), Names{"Text:one\ntwo\n"});
    FirstText()->SetText("marked", false);
    // The text equals the stored one here, but an empty list is still a list and not null, so the
    // view is rebuilt.
    Show("one\ntwo", TezJson::JsonMapper::ToObject("[]"));
    EXPECT_EQ(Blocks(), Names{"Text:one\ntwo\n"});
}

// The second text has no tags of its own, so its red can only come from the settings the first one
// left on the view.
TEST_F(InfoScrollViewControlTest, SettingsCarryToTheNextTextAndTheBackgroundKeepsItsAlpha) {
    LogCapture log;
    Show("<txcolor=#ff0000>\n<bgcolor=#00ff00>\nred");
    EXPECT_EQ(FirstText()->originText()->GetColor().r, 1);
    const platform::Color back =
        view->Object()->FindChild("Back")->GetComponent<platform::Image>()->GetColor();
    // The tag #00ff00 carries no alpha; green becomes 1 and alpha stays 0.
    EXPECT_EQ(back, (platform::Color{0, 1, 0, 0}));
    Show("still red");
    EXPECT_EQ(Blocks(), Names{"Text:still red\n"});
    EXPECT_EQ(FirstText()->originText()->GetColor().r, 1);
    EXPECT_EQ(FirstText()->originText()->GetColor().g, 0);
}

// A url under the prefix is matched with a shipped picture by name: news.jpg finds
// Image/SinglePic/news.png and uses the raw element, other.jpg finds none and leaves the sprite
// element active. A plain path without brackets, such as Image/UI/Bg, uses the raw element as
// well. nearUrl keeps the url as it was asked for in each case.
TEST_F(InfoScrollViewControlTest, PicturesUnderTheDownloadPrefixUseTheShippedTextureWhenThereIsOne) {
    const std::filesystem::path root = std::filesystem::path(dir.Path()) / "catalogue";
    std::filesystem::create_directories(root / "Image/SinglePic");
    // Holds just the three letters "png", so the outcome rests on the file being there and not on
    // its pixels.
    std::ofstream(root / "Image/SinglePic/news.png") << "png";
    platform::AssetCatalogue::SetRoot(root.string());
    LogCapture log;
    struct Case {
        std::string url;
        bool raw;
        std::string nearUrl;
    };
    const std::string prefix = InfoScrollViewImageControl::caseLocalUrl;
    const Case cases[] = {
        {prefix + "news.jpg", true, prefix + "news.jpg"},
        {prefix + "other.jpg", false, prefix + "other.jpg"},
        {"Image/UI/Bg", true, "Image/UI/Bg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Show("<img url=" + c.url + ">");
        ASSERT_EQ(Blocks(), Names{"Image"});
        auto* picture = view->Blocks()[0]->GetComponent<InfoScrollViewImageControl>();
        EXPECT_EQ(picture->nearUrl, c.nearUrl);
        EXPECT_EQ(picture->RawElement()->Object()->ActiveSelf(), c.raw);
        EXPECT_EQ(picture->SpriteElement()->Object()->ActiveSelf(), !c.raw);
    }
}

// The web link must arrive whole, with the "&y=2" of its query. The file link must open nothing
// and be logged once with its address.
TEST_F(InfoScrollViewControlTest, APictureLinkOpensOnlyWebAddresses) {
    Show("<img url=Image/UI/Bg OpenUrl=https://news.example/a?x=1&y=2>");
    auto* picture = view->Blocks()[0]->GetComponent<InfoScrollViewImageControl>();
    platform::Application::ResetForTests();
    picture->InfoScrollViewImg_ClickFun({}, "");
    EXPECT_EQ(platform::Application::OpenedUrls(),
              std::vector<std::string>{"https://news.example/a?x=1&y=2"});
    LogCapture log;
    Show("<img url=Image/UI/Bg2 OpenUrl=file:///etc/passwd>");
    // Fetched again, because the second Show gave the earlier block back to the pool and took one
    // anew.
    picture = view->Blocks()[0]->GetComponent<InfoScrollViewImageControl>();
    // Drops the address recorded by the first click, so the empty list below speaks for the second
    // click alone.
    platform::Application::ResetForTests();
    picture->InfoScrollViewImg_ClickFun({}, "");
    EXPECT_TRUE(platform::Application::OpenedUrls().empty());
    EXPECT_EQ(log.Count(platform::LogType::Error, "file:///etc/passwd"), 1);
}

// The blocks sit under the view's object, so they would go down with it if OnDestroy did not hand
// them back. Afterwards all three must be alive and under the pool's cache object.
TEST_F(InfoScrollViewControlTest, ADestroyedViewGivesItsBlocksBackToThePool) {
    Show("text\n<rwd>\nmore");
    const std::vector<SceneObject*> blocks = view->Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    // Weak handles let the test notice a freed block instead of reading through a dangling
    // pointer.
    std::vector<std::weak_ptr<SceneObject>> handles;
    for (SceneObject* b : blocks) handles.push_back(b->Handle());
    SceneObject::Destroy(view->Object());
    platform::Engine::Step();
    for (const auto& h : handles) {
        const auto block = h.lock();
        ASSERT_NE(block, nullptr);
        EXPECT_FALSE(block->IsDestroyed());
        EXPECT_EQ(block->Parent(), cache);
    }
}

// Starts from HelpMod::showInfo rather than the view, so it fails if RegisterUiControls does not
// connect the two. The <b> tags are not block markup and stay in the text.
TEST_F(InfoScrollViewControlTest, TheHelpWindowsTextReachesTheInfoViewThroughTheRegistration) {
    InfoScrollViewControl::resetObjListRwd.ResetForTests();  // the registration answers it
    RegisterUiControls();
    HelpMod::showInfo(*view->Object(), "help <b>text</b>");
    platform::Engine::Step();
    platform::Engine::Step();
    EXPECT_EQ(Blocks(), Names{"Text:help <b>text</b>\n"});
}

}  // namespace
}  // namespace tez::test
