/*
 * Drives checkboxes through a real window whose handler gives prepared answers and records what it
 * was asked. Make builds a box the way a record does, Click sends it a pointer click, and Checked
 * turns the outcome into a string of names. The tests cover the group maximum, the handler's say,
 * the membership lists and the picture. The group maps are shared state, so group names and
 * destruction matter between steps.
 */
#include "ui/controls/CheckboxBase.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::PointerEventData;
using platform::SceneObject;

// The boxes' window: its handler answers per box ("Box|<name>"); unknown names refuse.
class BoxMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    // Both pointers refer to the fixture's members and must be set before the first click, since
    // the handler uses them unchecked.
    std::map<std::string, bool>* answers = nullptr;
    std::vector<std::string>* asked = nullptr;
    bool Box_CheckboxClickFun(const std::any&, const std::string& par, int) {
        // Recorded before the answer is looked up, so refused clicks appear as well.
        asked->push_back(par);
        const auto it = answers->find(par);
        return it != answers->end() && it->second;
    }
    static void BindClickFuns(ClickFunBinder<BoxMod>& t) {
        // The registered string is the part of objName before the bar, "Box", followed by the
        // checkbox suffix.
        t.Class("BoxMod").Inherit<TezModBase>().Fun("Box_CheckboxClickFun", &BoxMod::Box_CheckboxClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<BoxMod>(); }
};

struct CheckboxBaseTest : test::UiTestFixture {
    void SetUp() override {
        test::UiTestFixture::SetUp();
        // A box's click asks its window through the controls' registration and the router.
        RegisterUiControls();
        auto* mod = Box("Win", nullptr, 800, 600)->AddComponent<BoxMod>("BoxMod");
        mod->answers = &answers;
        mod->asked = &asked;
        mod->Activation();
        panel = Box("Panel", mod->Object(), 800, 600);
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        test::UiTestFixture::TearDown();
    }

    // A box of the group, joined as a record does: the fields first, then the enable.
    CheckboxBase* Make(const char* name, const std::string& group, int max = 1, bool dontCancel = false) {
        SceneObject* o = Box(name, panel, 40, 40);
        // Enabling reads the group id and rules, so the object stays inactive until they are set.
        // On an active object the box would join with the default empty id.
        o->SetActive(false);
        auto* box = o->AddComponent<CheckboxBase>();
        box->objName = std::string("Box|") + name;
        box->GroupID = group;
        box->GroupMaxSelections = max;
        box->GroupDontCancel = dontCancel;
        // Boxes may toggle unless a test says otherwise.
        answers[name] = true;
        // Triggers OnEnable, which lists the box and writes its rules to the group.
        o->SetActive(true);
        return box;
    }
    // Calls the box directly, without a hit test or a pointer down.
    static void Click(CheckboxBase* box) {
        PointerEventData e;
        box->OnPointerClick(e);
    }
    // The names come in the order of the list passed in, not in the order of the checks.
    static std::string Checked(const std::vector<CheckboxBase*>& boxes) {
        std::string s;
        for (CheckboxBase* b : boxes) s += b->Value ? b->Object()->Name() : "";
        return s;
    }

    // Also quiets the image group's missing pictures.
    test::LogCapture log;
    SceneObject* panel = nullptr;
    std::map<std::string, bool> answers;
    std::vector<std::string> asked;
};

// With a maximum of 2 and clicks A, B, C, the third check makes three; A has the lowest stamp and
// is unchecked, which leaves "BC".
TEST_F(CheckboxBaseTest, TheGroupKeepsTheNewestChecks) {
    struct Case {
        const char* name;
        int max;
        const char* clicks;  // the boxes clicked, in order
        const char* checked;
    };
    const Case cases[] = {
        {"maximum 1: A then B", 1, "AB", "B"},
        {"maximum 1: A, B, C", 1, "ABC", "C"},
        {"maximum 2 unchecks the oldest", 2, "ABC", "BC"},
        {"maximum 2: a click unchecks without a stamp", 2, "ABA", "B"},
        {"maximum 0 keeps nothing", 0, "AB", ""},
        {"maximum 3 keeps all", 3, "ABC", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A group id of its own per case keeps the stored rules and the members of earlier cases
        // out of this one.
        const std::string group = std::string("g") + c.name;
        std::vector<CheckboxBase*> boxes{Make("A", group, c.max), Make("B", group, c.max),
                                         Make("C", group, c.max)};
        // The letters serve as indices: 'A' is 0, 'B' is 1, 'C' is 2.
        for (const char* k = c.clicks; *k != '\0'; ++k) Click(boxes[static_cast<size_t>(*k - 'A')]);
        EXPECT_EQ(Checked(boxes), c.checked);
        for (CheckboxBase* b : boxes) SceneObject::Destroy(b->Object());
    }
}

// A has no group; B and C form a group with a maximum of 1 in which a click cannot uncheck.
TEST_F(CheckboxBaseTest, TheHandlerDecides) {
    CheckboxBase* a = Make("A", "");
    CheckboxBase* b = Make("B", "radio", 1, true);
    CheckboxBase* c = Make("C", "radio", 1, true);
    answers["A"] = false;
    Click(a);
    EXPECT_FALSE(a->Value) << "a refusing handler keeps the value";
    answers["A"] = true;
    Click(a);
    Click(a);
    EXPECT_FALSE(a->Value) << "without a group a click unchecks";

    Click(b);
    // Forgets the first click's question, so that the list shows just what the second one asks.
    asked.clear();
    Click(b);
    EXPECT_TRUE(b->Value);
    EXPECT_TRUE(asked.empty()) << "no cancel: the handler is not even asked";
    // The cancel rule stops clicks on B itself, not the group's maximum: checking C still unchecks
    // B.
    Click(c);
    EXPECT_EQ(Checked({b, c}), "C");

    // From code: no handler, and the group still holds its maximum.
    asked.clear();
    b->SetValue(true);
    EXPECT_EQ(Checked({b, c}), "B");
    EXPECT_TRUE(asked.empty());
    // B was checked again after C, so its stamp must be the higher one.
    EXPECT_GT(b->selCount, c->selCount);
}

// Follows boxes through regrouping, enabling, disabling and destruction, and checks the shared
// maps after each move.
TEST_F(CheckboxBaseTest, MembershipFollowsTheGroupId) {
    CheckboxBase* a = Make("A", "one");
    CheckboxBase* b = Make("B", "one");
    a->SetValue(true);
    // A moves while it is checked and keeps its value; regrouping changes the lists, not the
    // checks.
    a->ReGroupID("two");
    EXPECT_EQ(a->nowGroupID, "two");
    EXPECT_EQ(CheckboxBase::checkboxDic["one"], (std::vector<CheckboxBase*>{b}));
    EXPECT_EQ(CheckboxBase::checkboxDic["two"], (std::vector<CheckboxBase*>{a}));
    // A no longer counts for its old group.
    b->SetValue(true);
    // If A were still listed in "one", checking B would exceed the maximum of 1 and uncheck the
    // older A.
    EXPECT_TRUE(a->Value);

    // Enabling a box with maximum 3 sets 3 for every member.
    CheckboxBase* c = Make("C", "one", 3);
    // B was made with 1; the differing 3 of C replaces the stored rule and is written to both
    // members.
    EXPECT_EQ(b->GroupMaxSelections, 3);
    EXPECT_EQ(c->GroupMaxSelections, 3);
    EXPECT_EQ(CheckboxBase::maxSelectionsDic["one"], 3);
    // Enabling again changes nothing; the rules are the group's.
    c->Object()->SetActive(false);
    // Disabling left C in the list, so enabling must find it there and not add it twice.
    c->Object()->SetActive(true);
    EXPECT_EQ(CheckboxBase::checkboxDic["one"], (std::vector<CheckboxBase*>{b, c}));

    // Leaving: the list goes with its last member.
    SceneObject::Destroy(a->Object());
    platform::Engine::Step();
    EXPECT_FALSE(CheckboxBase::checkboxDic.contains("two"));
    // A group id written without regrouping: the box still leaves the list it is in.
    b->GroupID = "elsewhere";
    SceneObject::Destroy(b->Object());
    platform::Engine::Step();
    EXPECT_EQ(CheckboxBase::checkboxDic["one"], (std::vector<CheckboxBase*>{c}));
    // The rules outlive the members.
    SceneObject::Destroy(c->Object());
    platform::Engine::Step();
    EXPECT_FALSE(CheckboxBase::checkboxDic.contains("one"));
    // A later box with this group id is compared with the stored 3, even though the member list is
    // gone.
    EXPECT_EQ(CheckboxBase::maxSelectionsDic["one"], 3);
}

// The picture and label are added after the box was enabled, so an explicit layout pass has to
// bring the value to them.
TEST_F(CheckboxBaseTest, TheLookShowsTheValue) {
    CheckboxBase* box = Make("A", "");
    SceneObject* pic = Box("Pic", box->Object(), 40, 40);
    pic->AddComponent<platform::Image>();
    auto* images = pic->AddComponent<ImageGroupControl>();
    SceneObject* text = Box("Label", box->Object(), 80, 20);
    text->AddComponent<platform::Text>();
    auto* label = text->AddComponent<TextControl>();
    // The first name is the checked picture, index 0, and the second the unchecked one, index 1.
    box->ImageName = "Image/UI/Box[on],Image/UI/Box[off]";
    box->TextKey = "agree";
    box->AdjustInfo(true);
    EXPECT_EQ(images->GetImageName(), "Image/UI/Box[off]") << "unchecked from the first pass";
    EXPECT_EQ(label->textKey, "agree");
    // SetValue redraws by itself; no further AdjustInfo is needed for the picture to follow.
    box->SetValue(true);
    EXPECT_EQ(images->GetImageName(), "Image/UI/Box[on]");
    box->SetValue(false);
    EXPECT_EQ(images->GetImageName(), "Image/UI/Box[off]");
}

}  // namespace
}  // namespace tez
