/*
 * Pointer events are played into a window built by the fixture, and the handlers that answer write
 * to RouteLog, which the tests compare with the expected sequence. Elements are found by scene
 * path, so a click runs through the same hit and routing steps as a player's tap. Engine time
 * moves when a test steps it, which makes the limits for slow clicks, long presses and passed-on
 * events exact. Other tests call the element directly for gray requests, window and control
 * look-ups and click sounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/framework/ClickRoutingTestFixture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::PointerEventData;
using platform::SceneObject;
using platform::Vector2;
using Strings = std::vector<std::string>;

// Counts the gray requests it holds, as images and texts do.
class GrayCounter : public TezUIBase {
  public:
    int requests = 0;
    // The count is held at zero, so a delta of -1 with no request held leaves 0, not -1.
    void SetGrayIndex(int delta) override { requests = std::max(0, requests + delta); }
};

// Records what the two long-press effect hooks are told: the durations shown, in order, and how
// often the effect was hidden.
struct TezUIBasePointerTest : ModTestFixture {
    RouteMod* mod = nullptr;
    std::vector<float> effectShown;
    int effectHidden = 0;

    void SetUp() override {
        ModTestFixture::SetUp();
        RouteLog().clear();
        TezUIBase::showLongPressEffect.Install([this](float s) { effectShown.push_back(s); });
        TezUIBase::hideLongPressEffect.Install([this] { ++effectHidden; });
        mod = NewMod<RouteMod>("Win");
        // The window must cover the positions used below, such as x = 900, for taps there to land
        // inside it.
        platform::RectTransform::Of(*mod->Object()).SetSizeDelta({1920, 1080});
        mod->Activation();
    }
    void TearDown() override {
        // The hooks are static members and their lambdas capture this fixture, so they are reset
        // before it goes away. Otherwise a later long press would call into a dead object.
        TezUIBase::showLongPressEffect.ResetForTests();
        TezUIBase::hideLongPressEffect.ResetForTests();
        ModTestFixture::TearDown();
    }
    // A 200 x 200 px element with an image at (x, -y) in the window.
    template <class T = TezUIBase>
    T* Element(const std::string& name, SceneObject* parent = nullptr, float x = 300, float y = 300) {
        SceneObject* o = Box(name.c_str(), parent != nullptr ? parent : mod->Object(), 200, 200);
        o->AddComponent<platform::Image>();
        T* ui = o->AddComponent<T>();
        ui->X = {x, SetType::Pixel};
        // The y argument counts downwards from the top while Y grows upwards, so 300 becomes -300.
        ui->Y = {-y, SetType::Pixel};
        ui->Width = {200, SetType::Pixel};
        ui->Height = {200, SetType::Pixel};
        // These remember the unit last laid out. Where one differs from the value's own unit,
        // AdjustInfo converts the number, so they are set to Pixel first to keep the numbers as
        // given.
        ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Pixel;
        ui->objName = name;
        ui->AdjustInfo(true);
        return ui;
    }
    // Holds for direct children of the window only, and the object names must differ for the path
    // to pick out one element.
    std::string PathOf(const TezUIBase* ui) const {
        return "GameCanvas/" + mod->MODID + "/" + ui->Object()->Name();
    }
};

TEST_F(TezUIBasePointerTest, InjectedTapReachesTheWindowsHandler) {
    TezUIBase* finish = Element("Btn_Finish|1");
    TezUIBase* btn = Element("Btn|2", nullptr, 600, 300);
    Click(PathOf(finish));
    Click(PathOf(btn));
    // The part before the bar selects the handler and the part after it becomes the argument.
    // Btn_Finish has a click handler of its own, while Btn logs down and up and its click ends in
    // BasicControl with the full name.
    EXPECT_EQ(RouteLog(),
              (Strings{"win.Btn_Finish(1)", "win.down(2)", "win.up(2)", "win.BasicControl(Btn|2)"}));
    // Both taps have been released by now, so isDown does not mean that a pointer is still held.
    EXPECT_TRUE(TezUIBase::isDown);
    EXPECT_GT(TezUIBase::nearUIUpTime, 0);
    // Off: no handler at all.
    btn->mouseEvent = false;
    RouteLog().clear();
    Click(PathOf(btn));
    EXPECT_TRUE(RouteLog().empty());
}

TEST_F(TezUIBasePointerTest, SlowClicksAreDropped) {
    TezUIBase* finish = Element("Btn_Finish|1");
    LogCapture log;
    Press(PathOf(finish));
    Engine::StepSeconds(1.6);
    Release();
    EXPECT_TRUE(RouteLog().empty());
    // The time is logged in tenths of a second: 1.6 s gives 16.
    EXPECT_TRUE(log.Contains("clickOvertime:16"));
    // A simulated click carries no click time and goes through however long ago the down was.
    finish->SimulateClick();
    EXPECT_EQ(RouteLog(), (Strings{"win.Btn_Finish(1)"}));
    finish->Object()->SetActive(false);
    finish->SimulateClick();
    // The size stays at 1 because an inactive element ignores the simulated click.
    EXPECT_EQ(RouteLog().size(), 1u);
}

TEST_F(TezUIBasePointerTest, LongPressFiresAndDropsTheReleaseClick) {
    TezUIBase* btn = Element("Btn|7");
    btn->SetLongPress(0.8f);
    Press(PathOf(btn));
    RunSeconds(0.1);
    EXPECT_TRUE(effectShown.empty());  // nothing before 0.2 s
    RunSeconds(0.15);
    EXPECT_EQ(effectShown, (std::vector<float>{0.8f}));
    // Held for 0.1 + 0.15 + 0.65 = 0.9 s, past the 0.8 s limit, so the long press fires while the
    // pointer is still down. The release then logs the up but no BasicControl.
    RunSeconds(0.65);
    EXPECT_EQ(RouteLog(), (Strings{"win.down(7)", "win.long(7)"}));
    Release();
    EXPECT_EQ(RouteLog(), (Strings{"win.down(7)", "win.long(7)", "win.up(7)"}));

    // Released after 0.5 s: the effect goes, the click goes through.
    RouteLog().clear();
    // Counting starts anew here, so the 1 expected below belongs to this press alone.
    effectHidden = 0;
    Press(PathOf(btn));
    RunSeconds(0.5);
    Release();
    EXPECT_EQ(effectHidden, 1);
    EXPECT_EQ(RouteLog(), (Strings{"win.down(7)", "win.up(7)", "win.BasicControl(Btn|7)"}));

    // A short long press shows the effect at once.
    RouteLog().clear();
    effectShown.clear();
    btn->SetLongPress(0.1f);
    Press(PathOf(btn));
    // 0.1 s is less than the usual 0.2 s wait, so the effect has to be there before any time
    // passes.
    EXPECT_EQ(effectShown, (std::vector<float>{0.1f}));
    RunSeconds(0.15);
    Release();
    EXPECT_EQ(RouteLog(), (Strings{"win.down(7)", "win.long(7)", "win.up(7)"}));

    // Back to the pool, or destroyed, before it fires: nothing fires, the effect goes.
    struct Case {
        const char* what;
        std::function<void(TezUIBase*)> end;
    } ends[] = {
        {"cleared", [](TezUIBase* ui) { ui->ClearUI(); }},
        {"destroyed", [](TezUIBase* ui) { SceneObject::Destroy(ui->Object()); }},
    };
    for (const Case& c : ends) {
        SCOPED_TRACE(c.what);
        // At x = 900 the element is clear of the 200 px wide button at 300.
        TezUIBase* held = Element(std::string("Btn|") + c.what, nullptr, 900, 300);
        held->SetLongPress(0.8f);
        RouteLog().clear();
        effectHidden = 0;
        Press(PathOf(held));
        RunSeconds(0.3);
        // Ended at 0.3 s, when the effect is already showing but the 0.8 s press has not fired.
        // The 0.8 s that follow reach 1.1 s, so a timer left running would show up in the log.
        c.end(held);
        RunSeconds(0.8);
        EXPECT_EQ(effectHidden, 1);
        EXPECT_EQ(RouteLog().size(), 1u);  // the down only
        // Releases the pointer after its element has gone, and leaves it up for the next case.
        Release();
    }
}

TEST_F(TezUIBasePointerTest, MovementSinceTheDownDropsAClick) {
    TezUIBase* finish = Element("Btn_Finish|1");
    finish->SetCaseDownPos(true);
    const Vector2 centre = ScreenCentre(*finish->Object());
    struct Case {
        float cm;
        size_t clicks;
    } cases[] = {{0.15f, 1}, {0.3f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cm);
        RouteLog().clear();
        PressAt(centre);
        // The distance is given in centimetres and scaled to pixels, so the limit, somewhere
        // between 0.15 and 0.3 cm, does not depend on pixel density.
        MoveTo(centre + Vector2{c.cm * UIClass::CMScale(), 0});
        Release();
        EXPECT_EQ(RouteLog().size(), c.clicks);
    }
}

TEST_F(TezUIBasePointerTest, PassThroughIsLimitedToNinePerSecond) {
    // Both elements have the default position, so Top covers this one and a click reaches it only
    // by being passed on.
    TezUIBase* under = Element("Btn_Finish|2");
    TezUIBase* over = Element("Top");
    PointerEventData data;
    data.position = ScreenCentre(*over->Object());
    // The event is built by hand, so the hit object is filled in as a raycast on Top would do it.
    data.pointerCurrentRaycast.gameObject = over->Object();
    for (int i = 0; i < 9; ++i) {
        data.clickTime = 5;
        over->PassEvent(data, platform::EventKind::PointerClick);
        EXPECT_EQ(data.clickTime, 0);  // handed on as never too slow
    }
    // The tenth call comes with no engine step since the first, so it falls in the same second and
    // the log stays at nine.
    data.clickTime = 5;
    over->PassEvent(data, platform::EventKind::PointerClick);
    EXPECT_EQ(RouteLog().size(), 9u);
    EXPECT_EQ(RouteLog().front(), "win.Btn_Finish(2)");
    // A second later the count starts again.
    Engine::StepSeconds(1.1);
    RouteLog().clear();
    over->PassEvent(data, platform::EventKind::PointerClick);
    EXPECT_EQ(RouteLog().size(), 1u);
    (void)under;
}

TEST_F(TezUIBasePointerTest, NestedGrayHoldsUntilEveryRequestIsWithdrawn) {
    GrayCounter* box = Element<GrayCounter>("Box");
    GrayCounter* image = Element<GrayCounter>("Image", box->Object(), 0, 0);
    box->SetGray(true);
    image->SetGray(true);
    box->SetGray(false);
    // Image still holds its own request after Box has withdrawn the one it made.
    EXPECT_EQ(image->requests, 1);
    EXPECT_EQ(box->requests, 0);
    image->SetGray(false);
    EXPECT_EQ(image->requests, 0);
    box->SetGray(false);  // no change, no request withdrawn
    EXPECT_EQ(image->requests, 0);
}

TEST_F(TezUIBasePointerTest, WindowAndControlLookUp) {
    SceneObject* loose = Box("Loose", nullptr, 10, 10);
    auto* ui = Box("Child", loose, 5, 5)->AddComponent<TezUIBase>();
    EXPECT_EQ(ui->ModId(), ModManage::kNoMod);
    // With no control above it, the look-up answers with the element's own object.
    EXPECT_EQ(ui->ControlGameObject(), ui->Object());
    // The window arrives later: the next look-up finds its id.
    auto* late = loose->AddComponent<SampleMod>("Late");
    EXPECT_EQ(ui->ModId(), late->MODID);
    EXPECT_EQ(TezUIBase::GetModBase(ui->Object()), late);
    // Controls: the nearest above; the element's own only when it takes its own events.
    auto* above = loose->AddComponent<ItemControl>();
    // The look-up has already answered with the element itself; after ClearUI it finds the control
    // just added above.
    ui->ClearUI();
    EXPECT_EQ(ui->ControlGameObject(), loose);
    auto* own = ui->Object()->AddComponent<ItemControl>();
    EXPECT_EQ(ui->ControlGameObjectContainSelf(), loose);
    own->SetSelfFun(true);
    EXPECT_EQ(ui->ControlGameObjectContainSelf(), ui->Object());
    (void)above;
    ui->Object()->AddComponent<platform::Image>();
    ui->DisAllEvent();
    // An image that is no raycast target is not hit by pointers, so no event starts from it.
    EXPECT_FALSE(ui->Object()->GetComponent<platform::Image>()->RaycastTarget());
}

TEST_F(TezUIBasePointerTest, ClickSoundIds) {
    TezUIBase* ui = Element("Btn");
    struct Case {
        const char* id;
        const char* sound;
    } cases[] = {{"noVoice", ""}, {"", ""}, {"coin", "coin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ui->clickSouID = c.id;
        // An ordinary id such as coin comes back unchanged, while noVoice is a marker and is not
        // handed out as a sound id.
        EXPECT_EQ(ui->GetClickSoundID(), c.sound);
    }
}

class ThrowingMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
    int calls = 0;
    void Boom_ClickFun(const std::any&, const std::string&) {
        // Counted before the throw, so calls shows that the handler was entered although it does
        // not return normally.
        ++calls;
        throw std::runtime_error("boom");
    }
    static void BindClickFuns(ClickFunBinder<ThrowingMod>& t) {
        // The handler is found by text: an element whose objName is Boom leads to Boom_ClickFun,
        // so the string must match that pattern.
        t.Class("ThrowingMod").Inherit<TezModBase>().Fun("Boom_ClickFun", &ThrowingMod::Boom_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ThrowingMod>(); }
};

TEST_F(TezUIBasePointerTest, AHandlersExceptionEndsOnlyItsOwnEvent) {
    auto* boom = NewMod<ThrowingMod>("Boom");
    platform::RectTransform::Of(*boom->Object()).SetSizeDelta({1920, 1080});
    boom->Activation();
    SceneObject* o = Box("Boom", boom->Object(), 200, 200);
    o->AddComponent<platform::Image>();
    o->AddComponent<TezUIBase>()->objName = "Boom";
    LogCapture log;
    Click("GameCanvas/" + boom->MODID + "/Boom");
    // The second click shows that the first exception neither escaped into the caller nor kept the
    // handler from being reached again.
    Click("GameCanvas/" + boom->MODID + "/Boom");
    EXPECT_EQ(boom->calls, 2);
}

}  // namespace
}  // namespace tez::test
