/*
 * Drives the plain message box from record to answer: MessageMgr builds the record, OpenPlain
 * opens the window with it, and Click sends button presses through ModManage. Callbacks append to
 * a list of strings, which shows both which one ran and how often.
 */
#include "ui/framework/MsgBoxMod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/MsgBoxTestFixture.h"

namespace tez::test {
namespace {

using Strings = std::vector<std::string>;

class MsgBoxModTest : public MsgBoxTest {
  protected:
    // The template arrives during Settle, so the window can be fetched only after it; null if the
    // top window is of another class.
    MsgBoxMod* OpenPlain(std::shared_ptr<ModPar_MsgBox> par) {
        UIClass::OpenUIMod(MsgBoxMod::kModName, std::move(par), "test", true);
        Settle();
        return dynamic_cast<MsgBoxMod*>(UIClass::GetTopUIModBase());
    }
    // The name must exist in the box template, as the object is used without a check.
    static bool Shown(MsgBoxMod* box, const char* name) { return box->GetObjByName(name)->ActiveSelf(); }
};

TEST_F(MsgBoxModTest, PagesThenTheAnswer) {
    Strings calls;
    auto par = MessageMgr::instance()->ShowMsg("o", "page1", "T", [&] { calls.push_back("ok"); });
    EXPECT_EQ(par->type, 0);
    EXPECT_EQ(UIClass::GetPendingModCount(), 0) << "the builder opens nothing";
    par->nextInfo = {"page2", "page3"};
    MsgBoxMod* box = OpenPlain(par);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box, "OKBut"));
    EXPECT_FALSE(Shown(box, "YesBut"));
    EXPECT_EQ(box->CanOpenOther("Other", "x"), 0);
    // Two further pages take two clicks without a callback; the third finds nextPage at 2, closes
    // the box and calls once.
    Click(box, "OKBut");
    Click(box, "OKBut");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(box->nextPage, 2u);
    Click(box, "OKBut");
    Settle();
    EXPECT_EQ(calls, (Strings{"ok"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(MsgBoxModTest, YesAndNo) {
    Strings calls;
    auto par = MessageMgr::instance()->ShowConfirmMsg(
        "o", "", "T", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); });
    MsgBoxMod* box = OpenPlain(par);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(Shown(box, "OKBut"));
    EXPECT_TRUE(Shown(box, "NoBut"));
    EXPECT_FALSE(Shown(box, "TipImg")) << "no text: the tip is hidden";
    // Called directly, so just the values it sets are checked.
    box->SetTranAniInfoCloseMod();
    EXPECT_EQ(box->tranType, 2);
    EXPECT_EQ(box->tranImgName, MsgBoxMod::kTranImg);
    Click(box, "NoBut");
    Settle();
    EXPECT_EQ(calls, (Strings{"no"}));
}

}  // namespace
}  // namespace tez::test
