// The window services: loading lock, frame rate, dimming of "Back", timed close, hiding,
// lookup by element name and text, the script-host access, and the window-class registry.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModTestFixture.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/WindowClasses.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;

class ModServices : public ModTestFixture {};

TEST_F(ModServices, FrameRateRule) {
    LogCapture log;
    struct Case {
        int type;
        int quality;
        int expected;
    };
    // Quality matters for type 2 alone: 1 gives 30 and 2 or 3 give 45. Type 1 gives 30 at either
    // quality tried, and 0, 7 and -1 give 15.
    const Case cases[] = {
        {2, 1, 30}, {2, 2, 45}, {2, 3, 45}, {0, 2, 15}, {1, 0, 30}, {1, 3, 30}, {7, 3, 15}, {-1, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " quality " + std::to_string(c.quality));
        TezModBase::renderQualityNow = c.quality;
        // No row expects 60, so the first SetFPS below is a real change and has to log.
        Engine::SetTargetFrameRate(60);
        log.Clear();
        TezModBase::SetFPS(c.type);
        EXPECT_EQ(Engine::TargetFrameRate(), c.expected);
        EXPECT_EQ(log.Count(LogType::Warning, "当前帧率设置为：" + std::to_string(c.expected)), 1);
        TezModBase::SetFPS(c.type);  // the same result again: nothing logged
        EXPECT_EQ(log.Count(LogType::Warning), 1);
    }

    // Activation asks the window whether it holds a scroll list.
    SampleMod* mod = NewMod("BagMod");
    // The last row left the rate at 15 and the quality at 1, so a reading of 30 proves that
    // Activation changed it. At quality 1 types 1 and 2 both give 30, so this does not tell them
    // apart.
    TezModBase::hasScrollView.Install([&](const SceneObject& o) { return &o == mod->Object(); });
    mod->Activation();
    EXPECT_EQ(Engine::TargetFrameRate(), 30);
}

TEST_F(ModServices, LoadingLockShowsOneOverlay) {
    std::vector<std::pair<SceneObject*, bool>> motions;
    TezModBase::setMotionInitStop.Install([&](SceneObject* o, bool stop) { motions.emplace_back(o, stop); });
    std::vector<std::string> texts;
    // Returning true tells the caller that the text was set.
    TezModBase::setPreTextMeshProBelow.Install([&](SceneObject&, const std::string& t) {
        texts.push_back(t);
        return true;
    });
    // The designer's overlay: "Loading" and the image "lockImg".
    std::vector<std::string> paths;
    TezModBase::getUIComp_Buff.Install([&](const std::string& path, SceneObject* parent) {
        paths.push_back(path);
        SceneObject* o = SceneObject::Create("LockLoading", parent);
        SceneObject::Create("Loading", o);
        SceneObject::Create("lockImg", o)->AddComponent<platform::Image>();
        return o;
    });
    std::vector<SceneObject*> returned;
    // The pointers stay in the list after the objects are destroyed. They are compared as
    // addresses later and must not be dereferenced.
    TezModBase::disUIComp_Buff.Install([&](SceneObject* o) {
        returned.push_back(o);
        SceneObject::Destroy(o);
    });

    SampleMod* mod = NewMod("BagMod");
    // An older child is needed for the later check that the overlay comes last among the children,
    // which is what draws it on top.
    SceneObject::Create("Content", mod->Object());
    mod->LockLoading(1, "加载中...");
    mod->LockLoading(0, "nowImg");  // shown already: the first settings stay
    ASSERT_EQ(paths, (std::vector<std::string>{"Prefab/Control/Component/LockLoading.prefab"}));
    ASSERT_TRUE(mod->IsLockLoading());
    // The second LockLoading did not raise the count, so a single UnLockLoading is enough to give
    // the mouse back.
    EXPECT_EQ(mod->GetDisableMouseEventVal(), 1);
    SceneObject* overlay = mod->Object()->FindChild("LockLoading");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0F);
    EXPECT_EQ(motions, (std::vector<std::pair<SceneObject*, bool>>{{overlay, false}}));
    EXPECT_EQ(texts, (std::vector<std::string>{"加载中..."}));
    EXPECT_TRUE(overlay->FindChild("Loading")->ActiveSelf());
    // With an ordinary text the cover is black at 212/255, about 0.83, so the window still shows
    // through.
    EXPECT_EQ(overlay->FindChild("lockImg")->GetComponent<platform::Image>()->GetColor(),
              (platform::Color{0, 0, 0, 212.0F / 255.0F}));
    EXPECT_EQ(mod->Object()->Children().back().get(), overlay);  // drawn over what was there

    mod->SetLockLoadingAlpha(0.25F);
    EXPECT_EQ(overlay->GetComponent<platform::CanvasGroup>()->Alpha(), 0.25F);

    mod->UnLockLoading();
    mod->UnLockLoading();  // none shown: nothing
    EXPECT_FALSE(mod->IsLockLoading());
    // Input returns at once although the overlay object leaves a frame later. The second unlock
    // must not push the count below zero.
    EXPECT_EQ(mod->GetDisableMouseEventVal(), 0);
    EXPECT_TRUE(returned.empty());  // back to the pool one frame later
    Engine::Step(1);
    EXPECT_EQ(returned, (std::vector<SceneObject*>{overlay}));

    // Half visible: the motion is held; "nowImg" hides the spinner behind opaque black.
    motions.clear();
    mod->LockLoading(0.5F, "nowImg");
    SceneObject* second = mod->Object()->FindChild("LockLoading");
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(motions.size(), 1U);
    EXPECT_TRUE(motions[0].second);
    EXPECT_FALSE(second->FindChild("Loading")->ActiveSelf());
    EXPECT_EQ(second->FindChild("lockImg")->GetComponent<platform::Image>()->GetColor(),
              (platform::Color{0, 0, 0, 1}));
    // "nowImg" is a switch and not a caption: the count is still the 1 from the first overlay, so
    // nothing was written as text.
    EXPECT_EQ(texts.size(), 1U);
}

TEST_F(ModServices, LoadingLockWithoutThePoolAndOnDisposal) {
    SampleMod* mod = NewMod("BagMod");
    mod->LockLoading(0, "");
    ASSERT_NE(mod->Object()->FindChild("LockLoading"), nullptr);  // the default: a plain overlay
    // The lock refuses clicks through the window's mouse-event count even at alpha 0, where the
    // overlay is invisible.
    EXPECT_FALSE(mod->CanCLICK());
    // The window is a component of this object, so holding the object lets its fields be read
    // after Dispose.
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    mod->Dispose();
    // Disposal has to release the lock itself, as no UnLockLoading follows.
    EXPECT_FALSE(mod->IsLockLoading());
    EXPECT_EQ(mod->GetDisableMouseEventVal(), 0);
    Engine::Step(1);  // the overlay went with the window: nothing is given back
}

// A window whose answer to "hide the dimmer of the window below" can be set for each row.
struct CoverMod : SampleMod {
    using SampleMod::SampleMod;
    bool hideBack = true;
    bool HideBottomBack() override { return hideBack; }
};

// A registered "Back" dimmer of that alpha.
platform::Image* WithBack(TezModBase& mod, float alpha) {
    SceneObject* back = SceneObject::Create("Back", mod.Object());
    auto* image = back->AddComponent<platform::Image>();
    image->SetColor({0, 0, 0, alpha});
    // The window finds its dimmer by ID and name, so creating the child alone would not be enough.
    ModManage::SetObjByID(mod.MODID, "Back", back);
    return image;
}

TEST_F(ModServices, BackImageDimsUnderACoveringWindow) {
    struct Case {
        const char* what;
        bool hideBack;
        int showType;
        float alphaAtOnce;
        float alphaTwoFramesLater;
    };
    const Case cases[] = {
        {"keeps its dimmer", false, 0, 0.6F, 0.6F},
        {"at once for show type 0", true, 0, 0, 0},
        {"two frames later for show type 3", true, 3, 0.6F, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts without windows, so a cover or a pending dimmer change of the row before
        // cannot affect it.
        ResetMods();
        SampleMod* mod = NewMod("BagMod");
        platform::Image* image = WithBack(*mod, 0.6F);
        mod->Activation();
        // Activation looks for "Back" and records the result, 1 for found and 0 for none. It
        // therefore has to run before Deactive, which relies on a dimmer being known.
        EXPECT_EQ(mod->caseAlphaBack, 1);
        // Deactive receives just the name of the cover and asks that window about hiding, so the
        // cover must exist by then.
        auto* cover = NewMod<CoverMod>("CoverMod");
        cover->hideBack = c.hideBack;
        mod->Deactive("CoverMod", "BagMod", c.showType);
        EXPECT_FLOAT_EQ(image->GetColor().a, c.alphaAtOnce);
        // The two frames are stepped one at a time to show that the dimmer is untouched after the
        // first and changes in the second.
        Engine::Step(1);
        EXPECT_FLOAT_EQ(image->GetColor().a, c.alphaAtOnce);
        Engine::Step(1);
        EXPECT_FLOAT_EQ(image->GetColor().a, c.alphaTwoFramesLater);
        mod->Activation();  // back on top: the designed alpha
        EXPECT_FLOAT_EQ(image->GetColor().a, 0.6F);
    }

    // A re-activation within the two frames wins.
    ResetMods();
    SampleMod* mod = NewMod("BagMod");
    platform::Image* image = WithBack(*mod, 0.5F);
    mod->Activation();
    NewMod<CoverMod>("CoverMod");
    mod->Deactive("CoverMod", "BagMod", 3);
    mod->Activation();
    // Three frames go past the two-frame delay, so a change that was still pending would have
    // shown as alpha 0.
    Engine::Step(3);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5F);

    // A window without "Back" remembers that.
    SampleMod* plain = NewMod("PlainMod");
    plain->Activation();
    EXPECT_EQ(plain->caseAlphaBack, 0);
}

TEST_F(ModServices, AfterShowFitsBackToTheScreen) {
    // A canvas narrower than the screen: "Back" is stretched over the whole screen.
    TezSceneBase::isFullWidth = false;
    SampleMod* mod = NewMod("BagMod");
    SceneObject* back = UiTestFixture::Box("Back", mod->Object(), 10, 10);
    ModManage::SetObjByID(mod->MODID, "Back", back);
    platform::Screen::SetSize(800, 600);
    mod->AfterShow();
    platform::RectTransform& rect = platform::RectTransform::Of(*back);
    EXPECT_EQ(rect.SizeDelta(), (platform::Vector2{800, 600}));
    EXPECT_EQ(rect.Pivot(), (platform::Vector2{0, 0}));  // an overlay game canvas
    EXPECT_TRUE(back->GetComponent<TezUIBase>() == nullptr);
    // The pivot depends on the render mode of the game canvas: the corner for an overlay canvas,
    // the centre for one drawn by a camera.
    gameCanvas->GetComponent<platform::Canvas>()->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    // TezUIBase adjusts its own rectangle, so AfterShow pauses it. Otherwise a later pass could
    // overwrite the screen fit.
    auto* ui = back->AddComponent<TezUIBase>();
    mod->AfterShow();
    EXPECT_EQ(rect.Pivot(), (platform::Vector2{0.5F, 0.5F}));
    EXPECT_TRUE(ui->adjustInfoPause);  // later passes keep the fit

    TezSceneBase::isFullWidth = true;
    // 10 by 10 differs from the screen size, so an unwanted fit would be noticed.
    rect.SetSizeDelta({10, 10});
    mod->AfterShow();
    EXPECT_EQ(rect.SizeDelta(), (platform::Vector2{10, 10}));
}

TEST_F(ModServices, TimedCloseWaitsUntilTheWindowIsOnTop) {
    SampleMod* mod = NewMod("BagMod");
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    mod->StartCaseTimingOff(1, "");
    // The window has not been activated, so the check after one second finds it not on top and
    // lets it stay.
    RunSeconds(1.5);  // covered at the check: stays
    EXPECT_FALSE(keep->IsDestroyed());
    mod->Activation();
    // The total is now 2.1 s. The timer went on after the first check, so no second
    // StartCaseTimingOff is needed.
    RunSeconds(0.6);
    EXPECT_TRUE(keep->IsDestroyed());

    // With a message key a refused close is retried.
    SampleMod* stubborn = NewMod("StubbornMod");
    keep = stubborn->Handle().lock();
    stubborn->Activation();
    // The argument is added to a count. While the count is above zero the window refuses to close,
    // and the -1 further down takes it back to zero.
    stubborn->SetDisableClose(1);
    stubborn->StartCaseTimingOff(1, "tip_timeout");
    RunSeconds(1.1);
    EXPECT_FALSE(keep->IsDestroyed());
    // The refused close leaves the timer running, and that is what makes the retry possible.
    EXPECT_TRUE(stubborn->timingOff.IsRunning());
    stubborn->SetDisableClose(-1);
    RunSeconds(1.1);
    EXPECT_TRUE(keep->IsDestroyed());
}

TEST_F(ModServices, HidingParksAfterFiveFramesAndShowCancels) {
    SampleMod* mod = NewMod("BagMod");
    platform::RectTransform& rect = platform::RectTransform::Of(*mod->Object());
    rect.SetAnchoredPosition({12, 34});
    mod->ModHide(true);
    // Four frames and then one pin the parking to the fifth frame exactly.
    Engine::Step(4);
    EXPECT_FALSE(mod->ModIsHide());
    Engine::Step(1);
    EXPECT_TRUE(mod->ModIsHide());
    EXPECT_EQ(rect.AnchoredPosition(), (platform::Vector2{10000, 10000}));
    // The position is saved when the window is parked, and ModShow puts it back from here.
    EXPECT_EQ(mod->modTempCoordinate, (platform::Vector2{12, 34}));
    mod->ModShow();
    EXPECT_FALSE(mod->ModIsHide());
    EXPECT_EQ(rect.AnchoredPosition(), (platform::Vector2{12, 34}));

    // Shown within the five frames: the hide is cancelled.
    mod->ModHide();
    Engine::Step(2);
    mod->ModShow();
    // Five more frames pass the moment at which the first request would have parked the window.
    Engine::Step(5);
    EXPECT_FALSE(mod->ModIsHide());
    EXPECT_EQ(rect.AnchoredPosition(), (platform::Vector2{12, 34}));

    // Parked while a close runs (an animated close the manager has accepted): marked, not
    // moved, and not moved by a later show either.
    TezModBase::closeUIModByObj.Install([](TezModBase&, int, bool) { return true; });
    mod->ModHide();
    mod->ReleaseMe();
    EXPECT_TRUE(mod->IsRelease());
    // A third position, different from both the saved 12, 34 and the parked 10000, so that a move
    // by either the hide or the show would be seen.
    rect.SetAnchoredPosition({50, 60});
    Engine::Step(5);
    EXPECT_TRUE(mod->ModIsHide());
    EXPECT_EQ(rect.AnchoredPosition(), (platform::Vector2{50, 60}));
    mod->ModShow();
    EXPECT_FALSE(mod->ModIsHide());
    EXPECT_EQ(rect.AnchoredPosition(), (platform::Vector2{50, 60}));
}

TEST_F(ModServices, ElementLookUpAndText) {
    LogCapture log;
    SampleMod* mod = NewMod("BagMod");
    SceneObject* tab = SceneObject::Create("Tab_Rwd|2", mod->Object());
    SceneObject* deep = SceneObject::Create("Title", SceneObject::Create("Panel", mod->Object()));
    // Just the tab is registered. "Title" is left out so that its lookup has to search the
    // children, here two levels down.
    ModManage::SetObjByID(mod->MODID, "Tab_Rwd|2", tab);
    EXPECT_EQ(mod->GetObjByName("Tab_Rwd|2"), tab);
    EXPECT_EQ(mod->GetObjByName("Title"), deep);  // unregistered: the slow scan
    EXPECT_EQ(mod->GetObjByName("None"), nullptr);
    // Mode 1 compares the part before the bar, so "Tab_Rwd|7" finds "Tab_Rwd|2". Mode 2 takes the
    // text before the star as a prefix. Mode 0 finds nothing, even for the exact name.
    EXPECT_EQ(mod->GetObjByName_FuzzyMatching("Tab_Rwd|7", 1, false), tab);
    EXPECT_EQ(mod->GetObjByName_FuzzyMatching("Tab_*", 2, false), tab);
    EXPECT_EQ(mod->GetObjByName_FuzzyMatching("Tab_Rwd|2", 0, false), nullptr);
    // A plain lookup that fails returns null and stays silent, while the component lookup below
    // logs its miss.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    auto* titleImage = deep->AddComponent<platform::Image>();
    EXPECT_EQ(mod->GetComponentByObjName<platform::Image>("Title"), titleImage);
    EXPECT_EQ(mod->GetComponentByObjName<platform::Image>("None"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "ObjName又又又不见啦！！！该模块：BagMod0 找不到ObjName：None"), 1);

    // The text kinds in their order; an object with a button and a text base uses the text base.
    std::vector<std::string> set;
    // Builds a hook that records its name, the object and the text. It returns true when it has
    // handled the object, which ends the search for a text kind.
    auto kind = [&set](const char* name, bool has) {
        return [&set, name, has](SceneObject& o, const std::string& t) {
            if (!has) return false;
            set.push_back(std::string(name) + ":" + o.Name() + ":" + t);
            return true;
        };
    };
    TezModBase::setTextBase.Install(kind("TextBase", true));
    // Both hooks would accept the object, so the single entry recorded below proves that the text
    // base is asked first and the button is then skipped.
    TezModBase::setSimpleButtonKey.Install(kind("SimpleButton", true));
    mod->SetText("Title", "hello");
    EXPECT_EQ(set, (std::vector<std::string>{"TextBase:Title:hello"}));
    mod->SetText("None", "x");
    EXPECT_EQ(log.Count(LogType::Error, "没有找到objName为 None 的对象"), 1);

    // With neither hook installed nothing claims the object. A null object ends in the same
    // message, hence the count of 2.
    TezModBase::setTextBase.ResetForTests();
    TezModBase::setSimpleButtonKey.ResetForTests();
    TezModBase::SetText(deep, "y");
    TezModBase::SetText(nullptr, "z");
    EXPECT_EQ(log.Count(LogType::Error, "设置失败，没有找到文本类型设置。"), 2);
}

TEST_F(ModServices, DeveloperAids) {
    LogCapture log;
    SampleMod* mod = NewMod("BagMod");
    // Each call adds one to the number that ShowTextCtrlNum reports.
    mod->ProgrammerText();
    mod->ProgrammerText();
    mod->ShowTextCtrlNum();
    EXPECT_EQ(log.Count(LogType::Warning, "BagMod textNum = 2"), 1);
    mod->ShowAuthInfo();
    EXPECT_EQ(log.Count(LogType::Error, "本模块策划：xxx"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "复写 ShowAuthInfo()"), 1);
}

TEST_F(ModServices, ScriptAccessReachesOnlyTheTable) {
    LogCapture log;
    SampleMod* mod = NewMod("BagMod");
    // These three names exist in C++ but were not added to the script table, so each access is
    // refused and logged, and the window is left unchanged.
    EXPECT_FALSE(mod->ScriptCallFunc("Dispose", std::any()));
    EXPECT_FALSE(mod->ScriptSetVariable("MODNAME", std::any(std::string("x"))));
    EXPECT_FALSE(mod->ScriptHoldVariable("MODID").has_value());
    EXPECT_EQ(log.Count(LogType::Error, "refused"), 3);
    EXPECT_EQ(mod->MODNAME, "BagMod");

    std::vector<std::any> seen;
    // An entry holds three functions in order: call, set and get. An empty one means that the name
    // does not support that kind of access.
    TezModBase::AddScriptMember("SetDisableClose", {[&](TezModBase& m, const std::any& p) {
                                                        seen.push_back(p);
                                                        // The pointer form of any_cast yields null for
                                                        // another type instead of throwing. That is needed
                                                        // here because some of the rows below do not arrive
                                                        // as int.
                                                        if (const int* d = std::any_cast<int>(&p))
                                                            m.SetDisableClose(*d);
                                                    },
                                                    {},
                                                    {}});
    TezModBase::AddScriptMember("textNum",
                                {{},
                                 [](TezModBase& m, const std::any& p) { m.textNum = std::any_cast<int>(p); },
                                 [](const TezModBase& m) { return std::any(m.textNum); }});
    // A name can be added once. A second entry throws rather than replacing the first.
    EXPECT_THROW(TezModBase::AddScriptMember("textNum", {}), ArgumentException);

    struct Case {
        std::any param;
        bool isInt;
    };
    // Script numbers arrive as double. 2.0 is whole and fits, so it becomes the int 2; 2.5 has a
    // fraction and 3e10 is above the int maximum of 2147483647, so neither is converted.
    const Case cases[] = {
        {std::any(2.0), true}, {std::any(2.5), false}, {std::any(3e10), false}, {std::any(), false}};
    // The result says that the name was found and called, not that the handler could use the
    // parameter.
    for (const Case& c : cases) EXPECT_TRUE(mod->ScriptCallFunc("SetDisableClose", c.param));
    ASSERT_EQ(seen.size(), 4U);
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].type() == typeid(int), cases[i].isInt);
    }
    // Of the four calls just the one with 2.0 reached SetDisableClose, which added 2.
    EXPECT_EQ(mod->GetDisableCloseVal(), 2);

    // The same conversion applies to setters: 5.0 arrives as an int, so the throwing any_cast in
    // the setter succeeds.
    EXPECT_TRUE(mod->ScriptSetVariable("textNum", std::any(5.0)));
    EXPECT_FALSE(mod->ScriptSetVariable("textNum", std::any()));  // null: not set
    EXPECT_EQ(std::any_cast<int>(mod->ScriptHoldVariable("textNum")), 5);
    EXPECT_FALSE(mod->ScriptCallFunc("textNum", std::any()));  // a field is not called
}

// Declares its own static GetResPathList, which hides the one of the base. Statics are not
// virtual, so registration has to pick the function up from the type.
struct PreloadMod : TezModBase {
    using TezModBase::TezModBase;
    static std::vector<std::string> GetResPathList(const std::string& name) {
        return {"Prefab/" + name + "/Cell"};
    }
};

TEST_F(ModServices, WindowClassesFallBackToTheBase) {
    WindowClasses::Register<PreloadMod>("PreloadMod");
    WindowClasses::Register<SampleMod>("SampleMod");
    // A second registration under the same name throws, so a class cannot be replaced unnoticed.
    EXPECT_THROW(WindowClasses::Register<SampleMod>("SampleMod"), ArgumentException);

    const WindowClass& preload = WindowClasses::ClassOrBase("PreloadMod");
    EXPECT_EQ(preload.GetResPathList("PreloadMod"), (std::vector<std::string>{"Prefab/PreloadMod/Cell"}));
    const WindowClass& sample = WindowClasses::ClassOrBase("SampleMod");
    EXPECT_TRUE(sample.GetResPathList("SampleMod").empty());  // the base's
    // ClassOrBase returns a usable class even for an unknown name. Find returns null instead, so
    // it is the one to ask whether a name is registered.
    const WindowClass& unknown = WindowClasses::ClassOrBase("NoSuchMod");
    EXPECT_EQ(WindowClasses::Find("NoSuchMod"), nullptr);
    EXPECT_TRUE(unknown.GetResPathList("NoSuchMod").empty());
    // BeforeSerialization passes on the answer of this hook, so even the base class used for an
    // unknown name can turn a window down.
    TezModBase::canModOpen.Install(
        [](const std::string& n, const std::string&, bool, bool) { return n != "NoSuchMod"; });
    EXPECT_FALSE(unknown.BeforeSerialization(nullptr, "NoSuchMod"));
    EXPECT_TRUE(sample.BeforeSerialization(nullptr, "SampleMod"));

    // Every registered class builds its window.
    for (const WindowClass* cls : WindowClasses::All()) {
        SCOPED_TRACE(cls->name);
        SceneObject* root = SceneObject::Create(cls->name);
        // add attaches the window to the given root and returns it already awake, with no engine
        // step in between. The component is found by its base type as well.
        TezModBase* mod = cls->add(*root);
        ASSERT_NE(mod, nullptr);
        EXPECT_TRUE(mod->isAwake);
        EXPECT_EQ(root->GetComponent<TezModBase>(), mod);
    }
}

}  // namespace
}  // namespace tez::test
