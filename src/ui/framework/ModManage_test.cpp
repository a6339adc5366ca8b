/*
 * Checks the look-up side of ModManage: windows by id or by part of their name, elements by
 * registered name, pattern or scene search, and what remains after removal or destruction. Each
 * test builds windows through the fixture and compares the returned pointers with the objects it
 * made. The steps inside a test build on one another, since caching, removing or destroying
 * something changes what the later look-ups see. Captured messages show which misses are reported
 * and which stay silent.
 */
#include "ui/framework/ModManage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/LogCapture.h"
#include "ui/framework/ModTestFixture.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::SceneObject;

// Adds nothing to the shared fixture; the class of its own gives these tests their own suite name.
class ModManageTest : public ModTestFixture {};

// The number in an id runs over all windows and not per name, so the third window is "MailMod2"
// although it is the first of its name. The ids written out in these tests rely on the count
// starting at 0 in each test.
TEST_F(ModManageTest, WindowsByIdAndByName) {
    LogCapture log;
    SampleMod* first = NewMod("RwdListWindowMod");   // RwdListWindowMod0
    SampleMod* second = NewMod("RwdListWindowMod");  // RwdListWindowMod1
    SampleMod* mail = NewMod("MailMod");             // MailMod2
    EXPECT_EQ(ModManage::ModIds(),
              (std::vector<std::string>{"RwdListWindowMod0", "RwdListWindowMod1", "MailMod2"}));
    EXPECT_EQ(ModManage::GetModByID("MailMod2"), mail->Object());
    // An id must match in full, while the look-ups by name accept any part of an id, such as
    // "Mail" for "MailMod2".
    EXPECT_EQ(ModManage::GetModByID("MailMod"), nullptr);
    // The first id that contains the name decides.
    EXPECT_EQ(ModManage::GetModByName("RwdList"), first->Object());
    EXPECT_EQ(ModManage::GetModBaseByName("Mail"), mail);
    EXPECT_EQ(ModManage::GetModByName("Bag"), nullptr);

    // The first match is in the window manager's cache of closed windows: null, though the
    // second is open.
    RegisterUiFramework();
    // The key is the window's name without its number, and both open windows share it. Only the
    // window whose handle is stored counts as closed, which is why "RwdListWindowMod1" is still
    // found below.
    UIClass::cacheModDic["RwdListWindowMod"] = first->Object()->Handle();
    EXPECT_EQ(ModManage::GetModByName("RwdListWindowMod"), nullptr);
    EXPECT_EQ(ModManage::GetModBaseByName("RwdListWindowMod"), nullptr);
    EXPECT_EQ(ModManage::GetModByID("RwdListWindowMod0"), nullptr);
    EXPECT_EQ(ModManage::GetModByID("RwdListWindowMod1"), second->Object());
    EXPECT_EQ(ModManage::GetTezModBase("RwdListWindowMod0", ""), first);  // the component still answers
    // Checked before the next call on purpose: the misses so far report nothing, while
    // GetTezModBase logs one line for an unknown id.
    EXPECT_EQ(log.Count(LogType::Log), 0);

    EXPECT_EQ(ModManage::GetTezModBase("BagMod9", "Btn_Close"), nullptr);
    EXPECT_EQ(log.Count(LogType::Log, "没有找到对应的模块：BagMod9 , Btn_Close"), 1);

    // A destroyed window reads as absent.
    SceneObject::Destroy(mail->Object());
    EXPECT_EQ(ModManage::GetModByID("MailMod2"), nullptr);
    EXPECT_EQ(ModManage::GetModBaseByName("Mail"), nullptr);
}

TEST_F(ModManageTest, RemovalAndTheCounterForwards) {
    LogCapture log;
    SampleMod* mod = NewMod("BagMod");
    SceneObject* btn = SceneObject::Create("Btn", mod->Object());
    ModManage::SetObjByID("BagMod0", "Btn", btn);

    // The element's name does not select a target here: the value 2 ends up on the window, as the
    // getters below show.
    ModManage::SetDisableMouseEventVal("BagMod0", "Btn", 2);
    ModManage::SetDisableClose("BagMod0", "Btn", 1);
    EXPECT_EQ(mod->GetDisableMouseEventVal(), 2);
    EXPECT_EQ(mod->GetDisableCloseVal(), 1);
    ModManage::SetDisableClose("NoMod0", "Btn", 1);  // unknown: nothing
    EXPECT_EQ(ModManage::CaseModTypeIsTezUIActionListBase("BagMod0"), false);

    ModManage::RemoveMod("BagMod0");
    EXPECT_EQ(ModManage::GetModByID("BagMod0"), nullptr);
    EXPECT_TRUE(ModManage::GetObjListByID("BagMod0").empty());
    // No error so far means that the single one counted below belongs to "Gone0", and that
    // removing a known window is silent.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // An element can be stored under the id of a window that was never made. RemoveMod then
    // reports the missing window but still drops that element list.
    ModManage::SetObjByID("Gone0", "Btn", btn);
    ModManage::RemoveMod("Gone0");
    EXPECT_EQ(log.Count(LogType::Error, "modList has no modId: Gone0"), 1);
    EXPECT_EQ(ModManage::GetObjByID("Gone0", "Btn"), nullptr);  // emptied all the same
}

// Registers elements with good, repeated, empty and blank-containing names, then checks the
// look-ups against that one set before anything is removed.
TEST_F(ModManageTest, ElementNamesAndTheirLookUps) {
    SampleMod* mod = NewMod("BagMod");
    SceneObject* root = mod->Object();
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    SceneObject* hidden = SceneObject::Create("hidden", root);
    hidden->SetActive(false);

    struct Registration {
        const char* modId;
        const char* name;
        SceneObject* obj;
    };
    // The order matters. The hidden object's "GenItem|5" comes before "GenItem|1", so a fuzzy
    // search gives the hidden object, and gives a only when it is limited to active ones.
    // "Btn_Finish" is offered for a first and then for b, and a keeps it.
    for (const Registration& r :
         {Registration{"BagMod0", "GenItem|5", hidden}, Registration{"BagMod0", "GenItem|1", a},
          Registration{"BagMod0", "Btn_Finish", a}, Registration{"BagMod0", "Btn_Finish", b},
          Registration{"", "Btn", a}, Registration{"BagMod0", "", a},
          Registration{"BagMod0", "Btn Close", a}})
        ModManage::SetObjByID(r.modId, r.name, r.obj);

    struct Case {
        const char* what;
        SceneObject* found;
        SceneObject* expected;
    };
    // The look-ups run while this table is built, so all of them see the register before the
    // removals below. The slow search goes by the scene objects' own names, and so finds b under
    // "b", a name that was never registered.
    const Case cases[] = {
        {"exact", ModManage::GetObjByID("BagMod0", "GenItem|1"), a},
        {"first object kept", ModManage::GetObjByID("BagMod0", "Btn_Finish"), a},
        {"a name with a blank is not registered", ModManage::GetObjByID("BagMod0", "Btn Close"), nullptr},
        {"exact names only", ModManage::GetObjByID("BagMod0", "GenItem"), nullptr},
        {"fuzzy: the part before |", ModManage::GetObjByID_FuzzyMatching("BagMod0", "GenItem|9", false),
         hidden},
        {"fuzzy, active only", ModManage::GetObjByID_FuzzyMatching("BagMod0", "GenItem|9", true), a},
        {"wildcard", ModManage::GetObjByID_FuzzyMatchingPlus("BagMod0", "Btn_*", false), a},
        {"wildcard, no match", ModManage::GetObjByID_FuzzyMatchingPlus("BagMod0", "Tab?", false), nullptr},
        {"slow: below the root", ModManage::GetObjByNameSlow("b", root), b},
        {"slow: inactive found", ModManage::GetObjByNameSlow("hidden", root), hidden},
        {"slow: inactive skipped", ModManage::GetObjByNameSlow("hidden", root, 0, true), nullptr},
        {"slow: the root itself is not below", ModManage::GetObjByNameSlow("BagMod0", root), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found, c.expected);
    }

    ModManage::RemoveObjByID("BagMod0", "GenItem|1");
    EXPECT_EQ(ModManage::GetObjByID("BagMod0", "GenItem|1"), nullptr);
    // The name has to be freed first: as long as a holds it, registering b under it changes
    // nothing, and destroying b would not show in the look-up.
    ModManage::RemoveObjByID("BagMod0", "Btn_Finish");
    ModManage::SetObjByID("BagMod0", "Btn_Finish", b);
    SceneObject::Destroy(b);
    EXPECT_EQ(ModManage::GetObjByID("BagMod0", "Btn_Finish"), nullptr);  // destroyed: absent
}

}  // namespace
}  // namespace tez::test
