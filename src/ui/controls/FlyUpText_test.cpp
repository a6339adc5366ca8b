#include "ui/controls/FlyUpText.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/AppDevice.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

constexpr float kFrame = 0.05f;
// 120 dots per centimetre by default: 0.36 cm, and 0.0618 x 32 cm a second.
constexpr float kSlide = 0.36f * 120;
constexpr float kSpeed = 120 * 0.0618f * 32;

struct FlyUpTextTest : UiTestFixture {
    SceneObject* canvas = nullptr;
    // Each notice taken from the pool, its template path and the real time it was taken.
    struct Taken {
        std::weak_ptr<SceneObject> object;
        std::string path;
        float time;
    };
    std::vector<Taken> taken;

    void SetUp() override {
        UiTestFixture::SetUp();
        canvas = Box("canvas", nullptr, 800, 1000);
        UIClass::SetTopCanvas(canvas);
        TezSceneBase::screenHeight = 1000;
        AppDevice::_canvasHeight = 1000;
        TezModBase::getUIComp_Buff.Install([this](const std::string& path, SceneObject* parent) {
            SceneObject* o = Box("notice", parent, 300, 40);
            for (const char* child : {"back", "mainTxt", "mainTxtTran"}) Box(child, o, 300, 40);
            if (path == FlyUpText::flyUpTextUserPath) {
                Box("IconImg", o, 40, 40)->AddComponent<platform::RawImage>();
                SceneObject* border = Box("IconImgBorder", o, 40, 40);
                border->AddComponent<platform::Image>();
                auto* frames = border->AddComponent<ImageGroupControl>();
                frames->ImageName = "Image/Frame/border0.png,Image/Frame/border1.png";
                frames->AdjustInfo(true);
                for (const char* name : {"name0", "name1"}) Box(name, border, 100, 20);
            }
            taken.push_back({o->Handle(), path, Now()});
            return o;
        });
        // Real time well past the start, as in a running game.
        Engine::StepSeconds(10);
    }
    void TearDown() override {
        TezModBase::getUIComp_Buff.ResetForTests();
        UiTestFixture::TearDown();
    }
    static float Now() { return static_cast<float>(Engine::RealtimeSinceStartup()); }
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) Engine::StepSeconds(kFrame);
    }
    static bool Alive(const Taken& t) { return !t.object.expired() && !t.object.lock()->IsDestroyed(); }
    static float AlphaOf(const Taken& t) {
        return t.object.lock()->GetComponent<platform::CanvasGroup>()->Alpha();
    }
    static platform::Vector2 PlaceOf(const Taken& t) {
        return platform::RectTransform::Of(*t.object.lock()).AnchoredPosition();
    }
};

TEST_F(FlyUpTextTest, TwentyInOneFramePacedAndDismissed) {
    for (int i = 0; i < 20; ++i) FlyUpText::AddFlyUpText("n" + std::to_string(i));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(FlyUpText::flyUpInfoList.size(), 13u);  // six dropped
    EXPECT_EQ(FlyUpText::flyUpInfoList.back().flyUpStr, "n13");

    // Four on screen by about 1.5 s; the next attempt (about 2.0 s) dismisses the oldest, which
    // is gone 0.2 s times its opacity later, long before its own end at 3.2 s.
    Run(1.9f);
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_TRUE(Alive(taken[0]));
    Run(0.4f);
    EXPECT_FALSE(Alive(taken[0]));
    EXPECT_TRUE(Alive(taken[1]));
    EXPECT_EQ(taken.size(), 4u);

    Run(20);
    EXPECT_EQ(taken.size(), 14u);
    for (size_t i = 1; i < taken.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(taken[i].time - taken[i - 1].time, FlyUpText::creatTime - 1e-4f);
        EXPECT_EQ(taken[i].path, FlyUpText::flyUpTextPath);
    }
    EXPECT_TRUE(FlyUpText::flyUpInfoList.empty());
}

TEST_F(FlyUpTextTest, OneNoticeFadesInSlidesHoldsAndFadesOut) {
    FlyUpText::AddFlyUpText("hello", "", 0, "", true, 30);
    ASSERT_EQ(taken.size(), 1u);
    const Taken& t = taken[0];
    EXPECT_NEAR(PlaceOf(t).y, -248, 1e-3);  // startY: a quarter down the screen
    Run(0.2f);
    EXPECT_NEAR(AlphaOf(t), 0.5f, 0.01f);
    EXPECT_NEAR(PlaceOf(t).x, 30 + 0.5f * kSlide, 0.5f);
    Run(0.8f);
    EXPECT_EQ(AlphaOf(t), 1);
    EXPECT_FLOAT_EQ(PlaceOf(t).x, 30);
    Run(2.1f);  // 3.1 s
    EXPECT_NEAR(AlphaOf(t), 0.5f, 0.01f);
    EXPECT_TRUE(Alive(t));
    Run(0.15f);
    EXPECT_FALSE(Alive(t));
    EXPECT_TRUE(FlyUpText::flyUpRt.empty());
}

TEST_F(FlyUpTextTest, IsFlyStaysTwoSecondsAfterTheLastNotice) {
    EXPECT_FALSE(FlyUpText::IsFly());
    FlyUpText::AddFlyUpText("a");
    FlyUpText::AddFlyUpText("b");
    EXPECT_TRUE(FlyUpText::IsFly());
    Run(0.5f);  // b appears
    ASSERT_EQ(taken.size(), 2u);
    Run(1.9f);
    EXPECT_TRUE(FlyUpText::IsFly());
    Run(0.15f);
    EXPECT_FALSE(FlyUpText::IsFly());
    // Clear empties only the queue: c appears at once, d waits and is cleared.
    FlyUpText::AddFlyUpText("c");
    FlyUpText::AddFlyUpText("d");
    ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 1u);
    FlyUpText::Clear();
    EXPECT_TRUE(FlyUpText::flyUpInfoList.empty());
    EXPECT_EQ(FlyUpText::flyUpRt.size(), 3u);
    Run(1);
    EXPECT_EQ(taken.size(), 3u);
}

TEST_F(FlyUpTextTest, NewNoticesPushTheStackUp) {
    FlyUpText::AddFlyUpText("a");
    Run(0.5f);
    ASSERT_EQ(taken.size(), 1u);
    FlyUpText::AddFlyUpText("b");
    ASSERT_EQ(taken.size(), 2u);
    const float h = 1000 * 0.0425f;
    // The new one starts a height below the lowest and targets startY; the old one a height up.
    EXPECT_NEAR(PlaceOf(taken[1]).y, -248 - h, 1e-3);
    EXPECT_NEAR(FlyUpText::flyUpRt[0]->element->Y.val, -248 + h, 1e-3);
    EXPECT_NEAR(FlyUpText::flyUpRt[1]->element->Y.val, -248, 1e-3);
    Run(1);
    // Risen at speed, at most one frame's rise past the target.
    EXPECT_NEAR(PlaceOf(taken[0]).y, -248 + h, kSpeed * kFrame);
    EXPECT_NEAR(PlaceOf(taken[1]).y, -248, kSpeed * kFrame);
    EXPECT_GE(PlaceOf(taken[1]).y, -248);
}

TEST_F(FlyUpTextTest, TemplateChildrenAndIcons) {
    struct Case {
        bool txtBack;
        bool back, mainTxt, mainTxtTran;
    } cases[] = {{true, true, true, false}, {false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.txtBack);
        taken.clear();
        Run(0.5f);
        FlyUpText::AddFlyUpText("t", "", 0, "", c.txtBack, 0);
        ASSERT_EQ(taken.size(), 1u);
        SceneObject* o = taken[0].object.lock().get();
        EXPECT_EQ(o->Children()[0]->ActiveSelf(), c.back);
        EXPECT_EQ(o->Children()[1]->ActiveSelf(), c.mainTxt);
        EXPECT_EQ(o->Children()[2]->ActiveSelf(), c.mainTxtTran);
    }

    // An icon the picture cache does not hold drops the notice; one it holds takes the other
    // template.
    taken.clear();
    Run(0.5f);
    FlyUpText::AddFlyUpText("icon", "http://pic/1.png", 1, "name");
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(FlyUpText::flyUpInfoList.empty());
    FlyUpText::ContainsKey_iconURL.Install([](const std::string& url) { return url == "http://pic/1.png"; });
    FlyUpText::Get_iconUrl.Install(
        [](const std::string&) { return std::make_shared<platform::Texture2D>(4, 4); });
    FlyUpText::AddFlyUpText("icon", "http://pic/1.png", 1, "name");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].path, FlyUpText::flyUpTextUserPath);
    // The border's frame and the name style follow the border index.
    SceneObject* border = taken[0].object.lock()->Children()[4].get();
    ASSERT_EQ(border->Name(), "IconImgBorder");
    EXPECT_EQ(border->GetComponent<ImageGroupControl>()->imageIndex, 1);
    EXPECT_FALSE(border->Children()[0]->ActiveSelf());
    EXPECT_TRUE(border->Children()[1]->ActiveSelf());

    // From data: the text under "par".
    taken.clear();
    Run(0.5f);
    FlyUpText::AddFlyUpTextJS(TezJson::JsonMapper::ToObject(R"({"par":"from data"})"));
    ASSERT_EQ(taken.size(), 1u);
}

TEST_F(FlyUpTextTest, InitFollowsTheScreen) {
    FlyUpText::Init();
    EXPECT_FLOAT_EQ(FlyUpText::startY, -248);
    EXPECT_FLOAT_EQ(FlyUpText::textHeight, 42.5f);
    EXPECT_FLOAT_EQ(FlyUpText::speed, kSpeed);
    TezSceneBase::screenHeight = 500;
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_FLOAT_EQ(FlyUpText::startY, -124);
}

}  // namespace
}  // namespace tez::test
