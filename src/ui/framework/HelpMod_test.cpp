/*
 * Tests the help window from its id lookup to the text it shows. The fixture loads a small help
 * table and resets the configuration and the hooks around each test, since these are static and
 * would carry over. The opening tests inspect the queue of UIClass without creating a window,
 * while the last test builds one by hand and steps the engine.
 */
#include "ui/framework/HelpMod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/RichText.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

// The entries differ where the code branches: "skill" has a title and a placeholder in its text,
// "tip" has no title, and "empty" has an entry but no text.
constexpr const char* kHelpTable = R"({
  "helpInfos": {
    "skill": {"msg": "Skills [name]", "title": "Skill help", "showType": 0},
    "tip": {"msg": "A tip", "showType": 11},
    "empty": {"msg": "", "title": "Nothing", "showType": 0}
  }
})";

class HelpModTest : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        // Set after the resets, so that each test begins with this table and nothing left from an
        // earlier one.
        GameCFG::SetConfigForTests("helpInfo", TezJson::JsonMapper::ToObject(kHelpTable));
    }
    void TearDown() override {
        ModPar_HelpMod::replaceStoryText.ResetForTests();
        HelpMod::showInfo.ResetForTests();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        ManagerTestFixture::TearDown();
    }
    // The queued help windows' records as "helpID|title|helpInfo".
    static std::vector<std::string> Queued() {
        std::vector<std::string> out;
        for (const auto& p : UIClass::pendingModList) {
            EXPECT_EQ(p->modName, "HelpMod");
            EXPECT_EQ(p->opener, "HelpMod");
            EXPECT_TRUE(p->single);
            auto* par = dynamic_cast<ModPar_HelpMod*>(p->modPar.get());
            out.push_back(par == nullptr ? "<none>" : par->helpID + "|" + par->title + "|" + par->helpInfo);
        }
        return out;
    }
};

TEST_F(HelpModTest, HelpIdsAndShowTypes) {
    TezJson::JsonData entry;
    EXPECT_TRUE(HelpMod::CaseHelpID("tip", entry));
    EXPECT_EQ(entry["showType"].ToInt(), 11);
    EXPECT_FALSE(HelpMod::CaseHelpID("nope", entry));
    EXPECT_FALSE(HelpMod::CaseHelpID("", entry));
    EXPECT_TRUE(HelpMod::GetHelpCFG("nope").IsNull());
    EXPECT_EQ(HelpMod::GetObjName_AfterRun("skill"), "ShowHelpBtn|skill");
    struct Case {
        int showType;
        bool window;
    };
    // The values sit on both sides of each limit: 9 and 20 are still windows, 10 and 19 are not.
    const Case cases[] = {{-1, true},  {0, true},   {9, true}, {10, false},
                          {11, false}, {19, false}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showType);
        EXPECT_EQ(HelpMod::IsShowMod(c.showType), c.window);
    }
}

TEST_F(HelpModTest, OnlyAHelpWithTextOpensTheWindow) {
    HelpMod::ShowHelpMod("empty");
    HelpMod::ShowHelpMod("nope");
    HelpMod::ShowHelpNormal("Title", "");
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
    HelpMod::ShowHelpMod("skill");
    // Discards the request for "skill", so that the queue read below holds just the literal one.
    UIClass::PositiveCloseAllPendingUIMode();
    HelpMod::ShowHelpNormal("Title", "Literal");
    EXPECT_EQ(Queued(), std::vector<std::string>{"|Title|Literal"});
    UIClass::PositiveCloseAllPendingUIMode();
    HelpMod::ShowHelpMod("skill");
    // Title and text are empty in the queued record. They are looked up by id when the window asks
    // for them.
    EXPECT_EQ(Queued(), std::vector<std::string>{"skill||"});
}

TEST_F(HelpModTest, TheRecordReadsItsEntryEachTimeAndExpandsTheStoryTemplates) {
    ModPar_HelpMod::replaceStoryText.Install([](const std::string& t) {
        std::string out = t;
        const auto at = out.find("[name]");
        if (at != std::string::npos) out.replace(at, 6, "Cao Cao");
        return out;
    });
    struct Case {
        const char* helpID;
        const char* title;
        const char* helpInfo;
        std::string wantTitle;
        std::string wantInfo;
    };
    // With an id the text comes from the table: for the unknown "nope" the literal "dropped" is
    // ignored and the result is empty, while the literal title "Kept" survives. Without an id the
    // literal text is used and expanded as well. Where neither the entry nor the record has a
    // title, the default one appears.
    const Case cases[] = {
        {"skill", "", "", "Skill help", "Skills Cao Cao"},
        {"tip", "", "", "帮助", "A tip"},
        {"nope", "Kept", "dropped", "Kept", ""},
        {"", "", "Hello [name]", "帮助", "Hello Cao Cao"},
        {"", "Mine", "", "Mine", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpID);
        ModPar_HelpMod par;
        par.helpID = c.helpID;
        par.title = c.title;
        par.helpInfo = c.helpInfo;
        EXPECT_EQ(par.GetTitle(), c.wantTitle);
        EXPECT_EQ(par.GetHelpInfo(), c.wantInfo);
    }
}

TEST_F(HelpModTest, TheWindowShowsTitleAndColouredTextWhenItStartsAndOnRefresh) {
    std::vector<std::string> shown;
    HelpMod::showInfo.Install([&](platform::SceneObject& view, const std::string& text) {
        EXPECT_EQ(view.Name(), "InfoScrollView");
        shown.push_back(text);
    });
    auto* mod = NewMod<HelpMod>("HelpMod");
    // The children must exist under these names before the engine steps, because Start looks them
    // up by name just once.
    platform::SceneObject* title = Box("PreText_Title", mod->Object(), 100, 20);
    auto* titleText = title->AddComponent<platform::RichText>();
    Box("InfoScrollView", mod->Object(), 100, 100);
    auto par = std::make_shared<ModPar_HelpMod>();
    par->helpID = "skill";
    mod->SetPar(par);
    EXPECT_EQ(mod->curPar, par);
    platform::Engine::Step();
    EXPECT_EQ(titleText->text(), "Skill help");
    // No replacement hook is installed in this test, so "[name]" stays as written; the colour is
    // added around the text.
    EXPECT_EQ(shown, std::vector<std::string>{LanguageCFG::AddColorStr("Skills [name]", "a8a599")});
    mod->Refresh();
    EXPECT_EQ(shown.size(), 2u);
    // A record of another class is not taken.
    mod->SetPar(std::make_shared<ModPar>());
    EXPECT_EQ(mod->curPar, par);
    // Disposal destroys the window: the record is no longer held by it.
    mod->Dispose();
    // Only the local variable still holds the record, so neither the window nor the engine kept a
    // share.
    EXPECT_EQ(par.use_count(), 1);
}

}  // namespace
}  // namespace tez::test
