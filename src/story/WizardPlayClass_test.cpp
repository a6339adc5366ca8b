/*
 * Exercises the guide player from script to last press, inside a fixture window named Guide.
 * Scripts are built as text by Step and Script or put in the guide table by Table, then started
 * with PlayWizard. Frames are stepped by hand, since a step's target counts as shown only after
 * the step routine has made a pass. Presses go through the real UI input or straight into the
 * router or CanGoOn, and the results are read from the player's static state, the captured log,
 * the notices and the window's own call list. That state is shared by the whole program, so the
 * fixture and some loops reset it between runs.
 */
#include "story/WizardPlayClass.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/board/MapLogic.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/native/Clipboard.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "story/StoryRegistration.h"
#include "story/WizardRecordClass.h"
#include "story/base/WizardStepFuns.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModTestFixture.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using TezJson::JsonData;
using Strings = std::vector<std::string>;

// A window whose handlers and step functions write what reached them.
class GuideMod : public test::SampleMod {
  public:
    using SampleMod::SampleMod;
    // One list for handlers and step functions alike, so a test can check their order against each
    // other, as in click:1, mark, click:2.
    Strings calls;
    // Takes the text after the bar: a click on Btn_Finish|1 arrives here with par 1. A click on
    // Btn|3, for which this table has no handler of its own, ends in BasicControl_ClickFun with
    // the whole name Btn|3.
    void Btn_Finish_ClickFun(const std::any&, const std::string& par) { calls.push_back("click:" + par); }
    void BasicControl_ClickFun(const std::any&, const std::string& par) { calls.push_back("basic:" + par); }
    void Btn_MouseDownFun(const std::any&, const std::string& par) { calls.push_back("down:" + par); }
    void Mark() { calls.push_back("mark"); }
    void MarkJs(const JsonData& js) { calls.push_back("markJs:" + TezJson::JsonMapper::ToJson(js)); }

    // The router finds a handler by these text names, so each must match the method it is bound
    // to. Btn_MouseDownFun has to be bound for the pointer-down test to mean anything: with no
    // handler there, an empty call list would not show that the press was held back.
    static void BindClickFuns(ClickFunBinder<GuideMod>& t) {
        t.Class("GuideMod")
            .Inherit<TezModBase>()
            .Fun("Btn_Finish_ClickFun", &GuideMod::Btn_Finish_ClickFun)
            .Fun("BasicControl_ClickFun", &GuideMod::BasicControl_ClickFun)
            .Fun("Btn_MouseDownFun", &GuideMod::Btn_MouseDownFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GuideMod>(); }
    // Registers one function without parameters and one taking JSON. The two kinds are not
    // interchangeable: a step that names Mark but carries parameters is answered with the warning
    // that no such method was found.
    static void BindWizardFuns() {
        WizardStepFuns::Register<GuideMod>("Mark", &GuideMod::Mark);
        WizardStepFuns::Register<GuideMod>("MarkJs", &GuideMod::MarkJs);
    }
};

// Records each payload of one notice as JSON text. A payload of another type is stored as an empty
// string, so the size of seen still counts the notices. The listener is bound to this object's
// address, so an instance must stay where it was made and not be copied or moved. sub is declared
// last and therefore destroyed first, while event and seen still exist.
struct EventData {
    explicit EventData(std::string_view event) : event(event) {
        // this->event picks the member, which lives as long as the subscription; the plain name
        // would be the parameter, a view into the caller's text.
        sub = Notice::AddListener(this->event, NoticeCallback::Of<&EventData::On>(this), 0);
    }
    void On(const std::string&, const std::any& data) {
        const JsonData* js = std::any_cast<JsonData>(&data);
        seen.push_back(js != nullptr ? TezJson::JsonMapper::ToJson(*js) : std::string());
    }
    std::string event;
    Strings seen;
    NoticeSubscription sub;
};

// A guide step of the fixture window.
std::string Step(const std::string& objName, const std::string& more = "") {
    // more goes in after the fixed fields, so it may name a key a second time, and the tests rely
    // on the later value winning. With "waitTime":2 in more the object holds both 5 and 2, and the
    // step waits by 2.
    return R"({"topModName":"Guide","clickModName":"Guide","objName":")" + objName +
           R"(","controlList":[],"tabIndex":-1,"waitTime":5)" + (more.empty() ? "" : "," + more) + "}";
}

// Writes the separator after the last step too, which leaves an empty piece at the end that the
// reader drops. The literal has to stay equal to WizardPlayClass::stepSeparator, and the header
// must go on with Play, since a Record header is not playable.
std::string Script(const Strings& steps) {
    std::string s = "tez@Wizard@Info@List@PlayTest|";
    for (const std::string& step : steps) s += step + "|@&|^";
    return s;
}

class WizardPlayClassTest : public test::ModTestFixture {
  protected:
    GuideMod* mod = nullptr;
    test::LogCapture logs;

    // The base fixture comes first, then a clean configuration, then the registrations, and only
    // then the window. The window is also put on uiModList, because the player looks for its top
    // window there; without that entry a step naming Guide would find nothing to point at.
    void SetUp() override {
        test::ModTestFixture::SetUp();
        GameCFG::ResetForTests();
        RegisterStory();
        GuideMod::BindWizardFuns();
        mod = NewMod<GuideMod>("Guide");
        platform::RectTransform::Of(*mod->Object()).SetSizeDelta({1920, 1080});
        mod->Activation();
        UIClass::uiModList.push_back(mod->Object()->Handle());
    }
    // Drops a guide table set by Table before the base fixture is taken down, so it does not reach
    // the next test.
    void TearDown() override {
        GameCFG::ResetForTests();
        test::ModTestFixture::TearDown();
    }
    // A 200 x 200 px element at (x, -y) in the window.
    TezUIBase* Element(const std::string& name, float x, float y = 300) {
        platform::SceneObject* o = Box(name.c_str(), mod->Object(), 200, 200);
        o->AddComponent<platform::Image>();
        auto* ui = o->AddComponent<TezUIBase>();
        ui->X = {x, SetType::Pixel};
        ui->Y = {-y, SetType::Pixel};
        ui->Width = {200, SetType::Pixel};
        ui->Height = {200, SetType::Pixel};
        ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Pixel;
        ui->objName = name;
        ui->AdjustInfo(true);
        return ui;
    }
    // Holds only for an element that is a direct child of the window, as those made by Element
    // are.
    std::string PathOf(const TezUIBase* ui) const {
        return "GameCanvas/" + mod->Object()->Name() + "/" + ui->Object()->Name();
    }
    // Replaces the whole guide table. Its keys are guide ids beside ver, and each id holds an
    // array of step objects.
    static void Table(const std::string& json) {
        GameCFG::SetConfigForTests("wizardInfo", TezJson::JsonMapper::ToObject(json));
    }
};

// The id and the text are empty, so the script is taken from the buffer, which is cleared by the
// read. Two separators in a row leave an empty piece that is dropped, hence two steps and not
// three. The text "3" is read as the number 3, the unknown key other is ignored, and the raw line
// break inside tipText survives.
TEST_F(WizardPlayClassTest, ReadsTheScriptInTheBufferOnce) {
    WizardPlayClass::systemCopyBuffer =
        R"(tez@Wizard@Info@List@PlayAIWizard|{"objName":"a","sizeNoLimit":"","sizeScale":"","waitTime":"3"}|@&|^|@&|^{"objName":"b","tipText":"x)"
        "\n"
        R"(y","controlList":["c","d"],"wizardType":6,"other":1}|@&|^)";
    WizardPlayClass::PlayWizard("", "", "", "", -1);
    EXPECT_TRUE(WizardPlayClass::systemCopyBuffer.empty());
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 2u);
    const WizardInfo& a = WizardPlayClass::wizardInfos[0];
    EXPECT_EQ(a.objName, "a");
    EXPECT_EQ(a.sizeNoLimit, 0) << "an empty text keeps the default";
    EXPECT_FLOAT_EQ(a.sizeScale, 1);
    EXPECT_FLOAT_EQ(a.waitTime, 3);
    EXPECT_EQ(a.tabIndex, 0);
    const WizardInfo& b = WizardPlayClass::wizardInfos[1];
    EXPECT_EQ(b.tipText, "x\ny");
    EXPECT_EQ(b.controlList, (Strings{"c", "d"}));
    EXPECT_EQ(b.wizardType, WizardType::GridClick);
    EXPECT_TRUE(WizardPlayClass::isWizarding);
}

// The five scripts fail for different reasons: two have no bar after the header, one has a Record
// header, one has JSON cut short and one holds an array where a step object is expected.
TEST_F(WizardPlayClassTest, UnplayableScriptsLeaveTheStepsAsTheyWere) {
    const struct {
        const char* script;
    } cases[] = {
        {"tez@Wizard@Info@List@Play"},
        {"tez@Wizard@Info@List@PlayNoBar"},
        {"tez@Wizard@Info@List@Record|{\"objName\":\"z\"}"},
        {"tez@Wizard@Info@List@PlayX|{\"objName\":"},
        {"tez@Wizard@Info@List@PlayX|[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Played anew in each round, so the kept step is known to be in place before the
        // unplayable script arrives. It also shows that a script needs neither a name after Play
        // nor a closing separator.
        WizardPlayClass::PlayWizard("", "tez@Wizard@Info@List@Play|{\"objName\":\"kept\"}", "", "", -1);
        WizardPlayClass::PlayWizard("", c.script, "", "", -1);
        ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
        EXPECT_EQ(WizardPlayClass::wizardInfos[0].objName, "kept");
    }
}

// Every field goes out and comes back through the one field list.
TEST_F(WizardPlayClassTest, AStepWritesEveryFieldAndReadsItBack) {
    // tabIndex, waitTime and sizeScale get values unlike their defaults of 0, 2 and 1, so a field
    // lost on the way back would show as a difference in the text.
    WizardInfo step;
    step.wizardType = WizardType::TabClick;
    step.controlList = {"Inner", "Outer"};
    step.objName = "Tab";
    step.tabIndex = 2;
    step.waitTime = 1.5f;
    step.sizeScale = -1;
    step.tag = "t";
    step.hideTime = 0.25f;
    const JsonData js = step.ToJson();
    // The size of the step's field list; a field added to or removed from that list changes this
    // number.
    EXPECT_EQ(js.Count(), 24);
    const WizardInfo back = WizardInfo::FromJson(js);
    EXPECT_EQ(TezJson::JsonMapper::ToJson(back.ToJson()), TezJson::JsonMapper::ToJson(js));
    const WizardInfo fresh = WizardInfo::FromJson(TezJson::JsonMapper::ToObject("{}"));
    EXPECT_FLOAT_EQ(fresh.waitTime, 2);
    EXPECT_FLOAT_EQ(fresh.sizeScale, 1);
    EXPECT_EQ(fresh.canfaultTolerant, 0);
}

// An empty guide and an unknown id take the same path: both start, and the first pass finds index
// 0 past a list of 0 steps and ends the guide as a success. The story waiting for the completion
// notice therefore goes on even when the id is missing; only the logged error tells the two apart.
TEST_F(WizardPlayClassTest, AConfiguredGuideWithoutEntriesEndsInItsFirstPass) {
    Table(R"({"ver": 1, "w0": []})");
    const struct {
        const char* id;
        const char* error;
    } cases[] = {{"w0", nullptr}, {"nope", "没有找到引导ID：nope  请检查！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Both listeners are made before PlayWizard because the start notice is sent inside that
        // call. They are made anew in each round, so the counts begin at zero.
        EventData done(WizardPlayClass::EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE);
        EventData start(WizardPlayClass::EVENT_WIZARD_PLAY_START);
        WizardPlayClass::PlayWizard(c.id, "", "P_Nor_Miss", "m1", 12);
        EXPECT_EQ(start.seen.size(), 1u);
        EXPECT_TRUE(WizardPlayClass::isWizarding);
        platform::Engine::Step();
        EXPECT_FALSE(WizardPlayClass::isWizarding);
        EXPECT_TRUE(logs.Contains("引导index越界，可以结束引导了：0/0"));
        EXPECT_EQ(done.seen, (Strings{R"({"success":1,"area":"P_Nor_Miss","missId":"m1","stpIndex":12})"}));
        EXPECT_EQ(logs.Count(platform::LogType::Error), c.error != nullptr ? 1 : 0);
        if (c.error != nullptr) {
            EXPECT_TRUE(logs.Contains(c.error));
        }
        logs.Clear();
    }
}

TEST_F(WizardPlayClassTest, AStrictStepRefusesPressesTillItsTargetIsShownAndAlwaysOnTheMask) {
    TezUIBase* target = Element("Btn_Finish|1", 300);
    TezUIBase* mask = Element("MaskCanvas", 600);
    TezUIBase* other = Element("Other|2", 900);
    WizardPlayClass::PlayWizard("", Script({Step("Btn_Finish|1")}), "", "", -1);
    // Before the first pass: the player's press as the element sends it (a tap steps frames).
    platform::PointerEventData pointer;
    // The router is called directly with pointer data, which marks the press as the player's. The
    // call below passes an empty std::any and so counts as a press from code.
    ModManage::ObjClick(mod->MODID, "Btn_Finish|1", std::any(&pointer),
                        target->ControlGameObjectContainSelf());
    EXPECT_TRUE(mod->calls.empty()) << "not shown yet";
    ModManage::ObjClick(mod->MODID, "Btn_Finish|1", std::any(), nullptr);
    EXPECT_EQ(mod->calls, (Strings{"click:1"})) << "a press from code is never filtered";
    mod->calls.clear();
    platform::Engine::Step();
    ASSERT_EQ(WizardPlayClass::wizardIndex_nowShow, 0);
    EXPECT_EQ(WizardPlayClass::nowShowTezUIBase(), target);
    test::Click(PathOf(mask));
    EXPECT_TRUE(mod->calls.empty());
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 0) << "the mask is refused silently";
    test::Click(PathOf(other));
    EXPECT_TRUE(mod->calls.empty());
    EXPECT_TRUE(logs.Contains("不让点这个Other|2----Guide----ObjClick, 应该点：Btn_Finish|1 | ObjClick"));
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 3) << "its down, up and click on a strict step focus";
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 1);
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    test::Click(PathOf(target));
    EXPECT_EQ(mod->calls, (Strings{"click:1"}));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
    EXPECT_EQ(WizardPlayClass::nowShowWizardInfo, nullptr);
    // The accepted click only moves the index to 1. It takes one more pass to see that this is
    // past the single step and to end the guide.
    platform::Engine::Step();
    EXPECT_FALSE(WizardPlayClass::isWizarding);
}

// A press of the wrong kind on the right target is CaseObject's -2. It is refused and logged like
// a wrong target, but it does not re-focus the pointer, since every ordinary click begins with
// such a down. The click that follows on release is the expected press and moves the guide on.
TEST_F(WizardPlayClassTest, APointerDownOnAClickStepsTargetIsRefusedWithoutFocusing) {
    TezUIBase* target = Element("Btn|3", 300);
    WizardPlayClass::PlayWizard("", Script({Step("Btn|3")}), "", "", -1);
    platform::Engine::Step();
    test::Press(PathOf(target));
    EXPECT_TRUE(mod->calls.empty());
    EXPECT_TRUE(logs.Contains("不让点这个Btn|3----Guide----ObjDown, 应该点：Btn|3 | ObjClick"));
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 0);
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    test::Release();
    EXPECT_EQ(mod->calls, (Strings{"basic:Btn|3"})) << "only the click goes through";
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
}

// A|1 and B|1 have no element in the window, so the guide stands at index 0 when the click comes.
// The press matches the step at index 2, both steps before it may be skipped, and passing the
// match moves the index on to 3. The last step is there so that the guide is still running
// afterwards.
TEST_F(WizardPlayClassTest, APressOnALaterStepsTargetPassesTheSkippableStepsBetween) {
    TezUIBase* target = Element("Btn_Finish|4", 300);
    const std::string tolerant = R"("canSkip":1,"canfaultTolerant":1)";
    WizardPlayClass::PlayWizard("",
                                Script({Step("A|1", tolerant), Step("B|1", tolerant),
                                        Step("Btn_Finish|4", R"("canfaultTolerant":1)"), Step("C|1")}),
                                "", "", -1);
    platform::Engine::Step();
    test::Click(PathOf(target));
    EXPECT_EQ(mod->calls, (Strings{"click:4"}));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 3);
    EXPECT_TRUE(WizardPlayClass::isWizarding);
}

// The first step may wait 2 s but is skippable, so it gives way after 1 s: index 0 at 0.9 s, 1 at
// 1.1 s. The start of waiting is not set again for the second step, so its 3 s count from the very
// beginning: still running at 2.8 s, timed out at 3.1 s.
TEST_F(WizardPlayClassTest, ASkippableStepGivesWayAfterHalfItsTimeAndTheNextKeepsTheRest) {
    WizardPlayClass::PlayWizard(
        "", Script({Step("A|1", R"("canSkip":1,"waitTime":2)"), Step("B|1", R"("waitTime":3)")}), "", "", -1);
    platform::Engine::Step();
    RunSeconds(0.9);
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    RunSeconds(0.2);
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
    RunSeconds(1.7);
    EXPECT_TRUE(WizardPlayClass::isWizarding);
    RunSeconds(0.3);
    EXPECT_FALSE(WizardPlayClass::isWizarding) << "three seconds from the first step's start";
    EXPECT_TRUE(logs.Contains("<color=#FFFF00>超时，停止引导步骤[1]："));
}

// Type 100 entries are replaced by the steps of the guide they name. With a condition set, a skip
// step is put in front of them; the entry for deep has none, so C and D follow A directly. The
// guide inner has two configured entries but expands to three steps, A, C and D. Its skip step
// counts the two: a configured tabIndex of -1 becomes 2, and one of 2 becomes 4.
TEST_F(WizardPlayClassTest, ANestedGuideWithAConditionGetsASkipStepOverItsConfiguredEntries) {
    Table(R"({"ver": 1,
        "outer": [{"wizardType": 100, "topModName": "inner", "compArea": "nor", "compMissId": "m1", "tabIndex": -1, "tag": "t"},
                  {"wizardType": 100, "topModName": "inner", "compArea": "nor", "compMissId": "m2", "tabIndex": 2, "tag": "u"},
                  {"objName": "X"}],
        "inner": [{"objName": "A"}, {"wizardType": 100, "topModName": "deep", "compArea": "", "compMissId": "", "tabIndex": 0, "tag": ""}],
        "deep": [{"objName": "C"}, {"objName": "D"}]})");
    const std::string text = WizardPlayClass::GetWizardStr("outer");
    EXPECT_TRUE(text.starts_with("tez@Wizard@Info@List@Playouter|")) << text;
    // Sizes not configured are written as empty texts, which the reader takes as "keep the
    // default".
    EXPECT_NE(text.find(R"("sizeNoLimit":"","sizeScale":"")"), std::string::npos) << text;
    std::vector<WizardInfo> steps;
    ASSERT_TRUE(WizardPlayClass::ReadScript(text, steps));
    Strings names;
    for (const WizardInfo& s : steps)
        names.push_back(s.wizardType == WizardType::WizardSkip ? "skip" : s.objName);
    EXPECT_EQ(names, (Strings{"skip", "A", "C", "D", "skip", "A", "C", "D", "X"}));
    const WizardInfo& skip = steps[0];
    EXPECT_EQ(skip.tabIndex, 2) << "the nested guide's configured entries, not its expanded steps";
    EXPECT_EQ(skip.caseArea, "nor");
    EXPECT_EQ(skip.caseMissId, "m1");
    EXPECT_EQ(skip.tag, "t");
    EXPECT_EQ(skip.isThrough, 1);
    EXPECT_EQ(skip.canfaultTolerant, 1);
    EXPECT_EQ(steps[4].tabIndex, 4);
}

// Expanding a reaches b, and b names a again while a is still open. That inner a is skipped, which
// leaves the steps A and B and one error showing the path round the loop.
TEST_F(WizardPlayClassTest, AGuideThatNestsItselfIsExpandedOnceWithAnError) {
    Table(R"({"ver": 1,
        "a": [{"objName": "A"}, {"wizardType": 100, "topModName": "b", "compArea": "", "compMissId": "", "tabIndex": 0, "tag": ""}],
        "b": [{"objName": "B"}, {"wizardType": 100, "topModName": "a", "compArea": "", "compMissId": "", "tabIndex": 0, "tag": ""}]})");
    std::vector<WizardInfo> steps;
    ASSERT_TRUE(WizardPlayClass::ReadScript(WizardPlayClass::GetWizardStr("a"), steps));
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(logs.Count(platform::LogType::Error), 1);
    EXPECT_TRUE(logs.Contains("a > b > a"));
}

// One pass over a list whose first step's condition (an unknown area: never met) fails.
TEST_F(WizardPlayClassTest, AFailedConditionPassesOrJumps) {
    const std::string failing = R"("caseArea":"zz","caseMissId":"x,#,end")";
    // index and running are the state after a single pass. A jump counts from the skip step's own
    // index: 0 + 1 + 1 = 2 for a tabIndex of 1, and 0 + 5 + 1 = 6 for one of 5. The latter is past
    // the end and stops the guide, yet wizardIndex can still be read as 6 afterwards.
    const struct {
        const char* what;
        Strings steps;
        int index;
        bool running;
    } cases[] = {
        {"an ordinary step is passed", {Step("A|1", failing), Step("B|1")}, 1, true},
        {"a met condition keeps the step",
         {Step("A|1", R"("caseArea":"zz","caseMissId":"!x")"), Step("B|1")},
         0,
         true},
        {"a skip step jumps tabIndex + 1",
         {Step("A|1", R"("wizardType":999,"tabIndex":1,)" + failing), Step("B|1"), Step("C|1")},
         2,
         true},
        {"a jump past the end ends the guide",
         {Step("A|1", R"("wizardType":999,"tabIndex":5,)" + failing)},
         6,
         false},
        {"a negative jump never jumps",
         {Step("A|1", R"("wizardType":999,"tabIndex":-1,)" + failing), Step("B|1")},
         0,
         true},
        {"a skip step whose condition holds is passed",
         {Step("A|1", R"("wizardType":999,"tabIndex":3)"), Step("B|1")},
         1,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WizardPlayClass::PlayWizard("", Script(c.steps), "", "", -1);
        platform::Engine::Step();
        EXPECT_EQ(WizardPlayClass::wizardIndex, c.index);
        EXPECT_EQ(WizardPlayClass::isWizarding, c.running);
        // Ends the guides that are still running, so the next round's PlayWizard does not have to
        // stop one first.
        WizardPlayClass::StopWizard(false);
    }
    // The negative jump is passed in the next pass.
    WizardPlayClass::PlayWizard("", Script(cases[4].steps), "", "", -1);
    // The row is taken by its position, so a row added above it shifts the index used here. In the
    // first pass the jump lands on 0 - 1 + 1 = 0, the step itself; the second pass moves on to 1.
    platform::Engine::Step(2);
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
}

TEST_F(WizardPlayClassTest, AGuideFromAStoryPlayedByTappingEachTargetReportsOnce) {
    Table(R"({"ver": 1, "g": [)" + Step("Btn_Finish|1") + "," +
          Step("Btn_Finish|2", R"("runFun":"Mark|ByRun")") + "]}");
    const TezUIBase* targets[] = {Element("Btn_Finish|1", 300), Element("Btn_Finish|2", 600)};
    EventData done(WizardPlayClass::EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE);
    WizardPlayClass::PlayWizard("g", "", "P_Nor_Miss", "m1", 4);
    for (int i = 0; i < 2; ++i) {
        // A click sent before the step is on show would be refused, so each round waits until the
        // shown index has reached its step.
        ASSERT_TRUE(test::StepUntil([i] { return WizardPlayClass::wizardIndex_nowShow == i; }, 10));
        test::Click(PathOf(targets[i]));
    }
    ASSERT_TRUE(test::StepUntil([] { return !WizardPlayClass::isWizarding; }, 10));
    // Further frames after the end, in which a second completion notice or a repeated step
    // function would show up. mark appears once, between the two clicks: it ran while the second
    // step was on show, before its press.
    platform::Engine::Step(3);
    EXPECT_EQ(mod->calls, (Strings{"click:1", "mark", "click:2"}));
    EXPECT_EQ(done.seen, (Strings{R"({"success":1,"area":"P_Nor_Miss","missId":"m1","stpIndex":4})"}));
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
}

// Data starts a configured guide by name through the class-function call: no story coordinates.
TEST_F(WizardPlayClassTest, DataStartsAConfiguredGuideByName) {
    Table(R"({"ver": 1, "g": [)" + Step("Btn_Finish|1") + "]}");
    ExtendFUNC::CallClassStaticFUNC(TezJson::JsonMapper::ToObject(
        R"({"className": "WizardPlayClass", "classFuncName": "PlayWizard", "wizardId": "g"})"));
    EXPECT_TRUE(WizardPlayClass::isWizarding);
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
    EXPECT_EQ(WizardPlayClass::wizardInfos[0].objName, "Btn_Finish|1");
    EXPECT_EQ(WizardPlayClass::missionStpIndex, -1);
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
}

// The completion notice must carry m1 and 2, so the running guide has to be ended before the new
// story's coordinates replace its own.
TEST_F(WizardPlayClassTest, ANewGuideEndsTheRunningOneWithItsOwnStoryCoordinates) {
    EventData done(WizardPlayClass::EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE);
    WizardPlayClass::PlayWizard("", Script({Step("A|1"), Step("B|1")}), "P_Nor_Miss", "m1", 2);
    platform::Engine::Step();
    // Moved off 0 by hand, so that the 0 expected below proves that the new guide starts from its
    // first step.
    WizardPlayClass::wizardIndex = 1;
    WizardPlayClass::PlayWizard("", Script({Step("C|1")}), "P_Nor_Miss", "m2", 5);
    EXPECT_EQ(done.seen, (Strings{R"({"success":1,"area":"P_Nor_Miss","missId":"m1","stpIndex":2})"}));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    EXPECT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
    EXPECT_TRUE(WizardPlayClass::isWizarding);
}

TEST_F(WizardPlayClassTest, TheWaitingSingleObjectGuideTakesTheFirstNamedTopWindow) {
    UIClass::uiModList.clear();
    WizardPlayClass::WizardSingleObject("Btn_Finish|1", 0, 1);
    // Two frames more than the ten in which a top window may appear.
    platform::Engine::Step(12);
    EXPECT_FALSE(WizardPlayClass::isWizarding) << "ten checks without a top window give up silently";
    WizardPlayClass::WizardSingleObject("Btn_Finish|1", 2, 1);
    platform::Engine::Step(3);
    UIClass::uiModList.push_back(mod->Object()->Handle());
    // Get() makes the lambda return a plain bool; returning the member itself would make the state
    // wrapper the return type.
    ASSERT_TRUE(test::StepUntil([] { return WizardPlayClass::isWizarding.Get(); }, 10));
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
    const WizardInfo& step = WizardPlayClass::wizardInfos[0];
    EXPECT_EQ(step.topModName, "Guide");
    EXPECT_EQ(step.clickModName, "Guide");
    EXPECT_EQ(step.sizeNoLimit, 2);
    EXPECT_EQ(step.fuzzyMatching, 1);
    EXPECT_EQ(step.tabIndex, -1);
    EXPECT_EQ(step.isThrough, 1);
    EXPECT_EQ(step.canfaultTolerant, 1);
    EXPECT_FLOAT_EQ(step.waitTime, 0.2f);
}

TEST_F(WizardPlayClassTest, AClipboardScriptPlaysOnlyWhenTheDebugFlagIsOn) {
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        // The first round's guide out of the way.
        WizardPlayClass::StopWizard(false);
        // Steps survive the end of a guide, so without these resets the second round would still
        // count the step of the first.
        WizardInfo::wizardInfos.ResetForTests();
        WizardInfo::wizardInfosRead.ResetForTests();
        platform::Clipboard::SetText(Script({Step("A|1")}));
        WizardPlayClass::clipboardIsScriptSource = debug;
        WizardPlayClass::PlayWizard("", "", "", "", -1);
        EXPECT_EQ(WizardPlayClass::isWizarding, debug);
        EXPECT_EQ(WizardPlayClass::wizardInfos.size(), debug ? 1u : 0u);
    }
}

// CanGoOn is called directly, with the step list and both indexes set by hand, since equal indexes
// make the step count as shown. A name without two numbers is refused without throwing. The press
// for a,b is at 0,0 to show that unreadable coordinates are not taken for that cell.
TEST_F(WizardPlayClassTest, ABoardCellPassesOnlyWhenItIsTheStepsCell) {
    const struct {
        const char* objName;
        int x, y;
        bool passes;
    } cases[] = {
        {"GridClick|3,4", 3, 4, true},
        {"GridClick|3,4", 3, 5, false},
        {"GridClick|a,b", 0, 0, false},
        {"GridClick|3", 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objName);
        WizardInfo step = WizardInfo::FromJson(TezJson::JsonMapper::ToObject(
            Step(c.objName, R"("wizardType":6,"isThrough":1,"clickModName":"WarChessMod")")));
        WizardPlayClass::wizardInfos = {step};
        WizardPlayClass::wizardIndex = 0;
        WizardPlayClass::wizardIndex_nowShow = 0;
        bool passed = false;
        EXPECT_NO_THROW(passed = WizardPlayClass::CanGoOn(WizardType::GridClick, "WarChessMod", "GridClick",
                                                          nullptr, -1, c.x, c.y));
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(WizardPlayClass::wizardIndex, c.passes ? 1 : 0);
        if (!c.passes) {
            EXPECT_TRUE(logs.Contains("点的格子不对，需要的是："));
        }
    }
    // The board's confirm button for the guided cell goes through and keeps the grid step.
    WizardPlayClass::wizardIndex = 0;
    // Makes the confirm button belong to the cell 3,4 that the step asks for. The press passes
    // although its kind, window and name all differ from the step's, and the index stays at 0
    // because the cell itself has still to be pressed.
    MapLogic::okTipButXY = {3, 4};
    WizardPlayClass::wizardInfos = {WizardInfo::FromJson(
        TezJson::JsonMapper::ToObject(Step("GridClick|3,4", R"("wizardType":6,"isThrough":1)")))};
    EXPECT_TRUE(WizardPlayClass::CanGoOn(WizardType::ObjClick, "WarChessMod", "tipBtn|1", nullptr, -1, 0, 0));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    MapLogic::okTipButXY = {0, 0};
}

TEST_F(WizardPlayClassTest, StepFunctionsComeOnlyFromTheRegistries) {
    Strings statics;
    WizardStepFuns::RegisterStatic("Helper", "Note",
                                   WizardStepFuns::StaticPlain([&statics] { statics.push_back("note"); }));
    WizardPlayClass::missionArea = "P_Nor_Miss";
    WizardPlayClass::missionId = "m1";
    WizardPlayClass::missionStpIndex = 3;
    // The text after the bar in runFun says at which call the function is due; RunFun runs it only
    // for an equal key and otherwise returns false without a warning. A dot names a registered
    // helper class in place of the window. nullFun counts as run but calls nothing. JSON
    // parameters reach the function with the story's area, id and step index added, which is why
    // these are set above.
    const struct {
        const char* runFun;
        const char* par;
        const char* key;
        bool ran;
        const char* call;
        const char* warning;
    } cases[] = {
        {"Mark", "", "", true, "mark", nullptr},
        {"Mark|ByBefore", "", "ByBefore", true, "mark", nullptr},
        {"Mark|ByBefore", "", "", false, nullptr, nullptr},
        {"MarkJs|ByRun", R"({"k":1})", "ByRun", true,
         R"(markJs:{"k":1,"area":"P_Nor_Miss","missId":"m1","stpIndex":3})", nullptr},
        {"Mark", R"({"k":1})", "", false, nullptr, "引导在模块[Guide]中无法找到方法：Mark"},
        {"nullFun", "", "", true, nullptr, nullptr},
        {"Helper.Note", "", "", true, nullptr, nullptr},
        {"Helper.Gone", "", "", false, nullptr, "引导在模块[Helper]中无法找到方法：Gone"},
        {"system", "", "", false, nullptr, "引导在模块[Guide]中无法找到方法：system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runFun);
        mod->calls.clear();
        WizardInfo step;
        step.clickModName = "Guide";
        step.runFun = c.runFun;
        step.runParJsonStr = c.par;
        EXPECT_EQ(WizardPlayClass::RunFun(step, mod, c.key), c.ran);
        EXPECT_EQ(mod->calls, c.call != nullptr ? Strings{c.call} : Strings{});
        if (c.warning != nullptr) {
            EXPECT_TRUE(logs.Contains(c.warning));
        }
    }
    EXPECT_EQ(statics, (Strings{"note"}));
}

// The board's and the map's calls reach the guide: the pointer re-focus is counted, the mask
// animation starts 0.1 s later and is not restarted while it is set.
TEST_F(WizardPlayClassTest, TheBoardsPointerAndMaskCallsReachTheGuide) {
    MapLogic::focusWizardPoint();
    MapLogic::focusWizardPoint();
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 2);
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 0);
    // Read before the call, so the start time cannot be less than 0.1 s after it. The upper bound
    // leaves another 0.1 s for the call itself.
    const double now = platform::Engine::RealtimeSinceStartup();
    MapLogic::startMaskAni();
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 1);
    // A copy of the value, not a reference to the state, so the comparison after the second call
    // would notice a restart.
    const double start = WizardPlayClass::maskAniStartTime;
    EXPECT_GE(start, now + 0.1);
    EXPECT_LT(start, now + 0.2);
    MapLogic::startMaskAni();
    EXPECT_EQ(WizardPlayClass::maskAniStartTime, start);
    EXPECT_EQ(WizardPlayClass::nowShowWizardInfo, nullptr);
    // The reset after each test puts both back.
    ProgramStateBase::ResetAllForTests();
    test::IsolatedFolders::Apply();
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 0);
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 0);
}

}  // namespace
}  // namespace tez
