#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/RedPointPar.h"
#include "ui/framework/RedPointXYInterval.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

// Badges on a 1920-high screen at 120 px/cm: 28.8 px square, inset 0.18 cm = 21.6 px.
class RedPointTest : public ManagerTestFixture {
  protected:
    ScriptedMod* mod = nullptr;
    bool holds = false;
    int asked = 0;

    void SetUp() override {
        ManagerTestFixture::SetUp();
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        UIClass::LoadPrefabAsync(TezUIBase::kRedPointPrefab, std::nullopt);
        bridge->Arrive(TezUIBase::kRedPointPrefab, R"({"name": "redPoint", "rect": {}})");
        OpenNow("BagMod");
        mod = Window("BagMod");
    }
    // A 200 x 100 element in the window, or in `parent`.
    TezUIBase* Element(const char* name, SceneObject* parent = nullptr) {
        return Sized(
            Box(name, parent != nullptr ? parent : mod->Object(), 200, 100)->AddComponent<TezUIBase>());
    }
    static TezUIBase* Sized(TezUIBase* e) {
        e->Width = {200, SetType::Pixel};
        e->Height = {100, SetType::Pixel};
        e->_widthUnit = e->_heightUnit = SetType::Pixel;
        e->AdjustInfo(true);
        return e;
    }
    RedPointCase Case() {
        return RedPointCase(
            [this] {
                ++asked;
                return holds;
            },
            this, "holds");
    }
};

TEST_F(RedPointTest, TheBadgeShowsWithinOneIntervalAtTheTopRightCorner) {
    TezUIBase* e = Element("Btn_Reward");
    e->SetRedPointAutoRef(Case(), 1.0f);
    EXPECT_EQ(asked, 1);  // evaluated at once
    EXPECT_EQ(e->RedPointObject(), nullptr);
    holds = true;
    Engine::StepSeconds(0.5);
    Engine::StepSeconds(0.6);
    SceneObject* badge = e->RedPointObject();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Parent(), e->Object());
    const RectTransform& r = RectTransform::Of(*badge);
    EXPECT_FLOAT_EQ(r.SizeDelta().x, 28.8f);
    EXPECT_FLOAT_EQ(r.SizeDelta().y, 28.8f);
    EXPECT_FLOAT_EQ(r.AnchoredPosition().x, 200 - 21.6f);
    EXPECT_FLOAT_EQ(r.AnchoredPosition().y, -21.6f);

    // The same condition, interval and key restart nothing; another interval does.
    const int before = asked;
    e->SetRedPointAutoRef(Case(), 1.0f);
    EXPECT_EQ(asked, before);
    EXPECT_EQ(e->RedPointObject(), badge);
    e->SetRedPointAutoRef(Case(), 2.0f);
    EXPECT_EQ(asked, before + 1);

    holds = false;
    Engine::StepSeconds(2.1);
    EXPECT_EQ(e->RedPointObject(), nullptr);
    EXPECT_EQ(badge->Parent(), cacheRoot);  // back in the pool
}

TEST_F(RedPointTest, TheBadgeKeepsItsScreenSizeInsideAScaledContainer) {
    SceneObject* container = Box("Scaled", mod->Object(), 400, 400);
    container->GetTransform().SetLocalScale({2, 2, 1});
    TezUIBase* e = Element("Icon", container);
    holds = true;
    e->SetRedPointAutoRef(Case(), 1.0f);
    ASSERT_NE(e->RedPointObject(), nullptr);
    EXPECT_FLOAT_EQ(e->RedPointObject()->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(e->RedPointObject()->GetTransform().LocalScale().y, 0.5f);
}

// A keyed badge clicked away stays hidden, also when set again, until logout; without a key the
// click-away cannot be switched on.
TEST_F(RedPointTest, AClickedAwayKeyedBadgeStaysOffUntilLogout) {
    TezUIBase* e = Element("Btn_Mail");
    holds = true;
    e->SetRedPointAutoRef(Case(), 1.0f, 0.18f, 0.18f, SetType::CM, "mail");
    e->ClickHideOpen();
    e->CaseStopRedPointAutoRef();
    EXPECT_EQ(e->RedPointObject(), nullptr);
    EXPECT_FALSE(e->RedPointPolling());
    e->SetRedPointAutoRef(Case(), 1.0f, 0.18f, 0.18f, SetType::CM, "mail");
    EXPECT_EQ(e->RedPointObject(), nullptr);
    Notice::DispatchEvent(ApplicationEvent::LOGOUT);
    e->SetRedPointAutoRef(Case(), 1.0f, 0.18f, 0.18f, SetType::CM, "mail");
    EXPECT_NE(e->RedPointObject(), nullptr);

    TezUIBase* plain = Element("Btn_Plain");
    plain->SetRedPointAutoRef(Case(), 1.0f);
    LogCapture log;
    plain->ClickHideOpen();
    EXPECT_EQ(log.Count(platform::LogType::Warning, "必须要设定了key的红点才支持点击关闭功能。"), 1);
    EXPECT_FALSE(plain->ClickHide);
    plain->CaseStopRedPointAutoRef();
    EXPECT_NE(plain->RedPointObject(), nullptr);
}

// An element inactive when its badge is set shows nothing until polling goes on; a window that
// is not the top one freezes its badges.
TEST_F(RedPointTest, PausedAndFrozenBadges) {
    TezUIBase* e = Element("Btn_Hidden");
    e->Object()->SetActive(false);
    holds = true;
    e->SetRedPointAutoRef(Case(), 1.0f);
    EXPECT_FALSE(e->RedPointPolling());
    EXPECT_EQ(asked, 0);
    e->Object()->SetActive(true);
    e->GoOnRedPointAutoRef(true);
    EXPECT_TRUE(e->RedPointPolling());
    ASSERT_NE(e->RedPointObject(), nullptr);

    OpenNow("ShopMod");
    holds = false;
    const int before = asked;
    Engine::StepSeconds(1.1);
    EXPECT_EQ(asked, before);  // not evaluated while the window is not on top
    EXPECT_NE(e->RedPointObject(), nullptr);
}

// A mission badge: the default area "open" with an unknown mission starts nothing; a known one
// polls its finish terms and sits 5 % in from the corner.
TEST_F(RedPointTest, MissionBadges) {
    struct Case {
        const char* name;
        bool legal;
        bool polling;
    };
    const Case cases[] = {{"no such mission", false, false}, {"known mission", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedPointPar::caseIDLegal.Install([&](const std::string&, const std::string&) { return c.legal; });
        RedPointPar::canMissionCompleteRep.Install([](const std::string&, const std::string& id, bool message,
                                                      bool def) { return id == "m1" && !message && !def; });
        SceneObject* o = Box(c.name, mod->Object(), 200, 100);
        auto* e = Sized(o->AddComponent<TezUIBase>());
        o->AddComponent<RedPointPar>()->caseId = "m1";
        Engine::Step();
        EXPECT_EQ(e->RedPointPolling(), c.polling);
        if (c.polling) {
            ASSERT_NE(e->RedPointObject(), nullptr);
            EXPECT_FLOAT_EQ(RectTransform::Of(*e->RedPointObject()).AnchoredPosition().x, 190);
            EXPECT_FLOAT_EQ(RectTransform::Of(*e->RedPointObject()).AnchoredPosition().y, -5);
        }
        e->ClearRedPoint();
        RedPointPar::caseIDLegal.ResetForTests();
        RedPointPar::canMissionCompleteRep.ResetForTests();
    }
}

// RedPointXYInterval overrides the offsets and the interval given.
TEST_F(RedPointTest, TheOffsetComponentOverridesTheArguments) {
    TezUIBase* e = Element("Btn_Xy");
    auto* xy = e->Object()->AddComponent<RedPointXYInterval>();
    xy->offsetX = {10, SetType::Percent};
    xy->offsetY = {20, SetType::Pixel};
    holds = true;
    e->SetRedPointAutoRef(Case(), 1.0f);
    ASSERT_NE(e->RedPointObject(), nullptr);
    // Both axes in offsetX's unit: 10 % of 200 and 20 % of 100.
    EXPECT_FLOAT_EQ(RectTransform::Of(*e->RedPointObject()).AnchoredPosition().x, 180);
    EXPECT_FLOAT_EQ(RectTransform::Of(*e->RedPointObject()).AnchoredPosition().y, -20);
    // Polled once in the next frame, then every 10 s.
    const int before = asked;
    RunSeconds(9.9);
    EXPECT_EQ(asked, before + 1);
    RunSeconds(0.2);
    EXPECT_EQ(asked, before + 2);
}

}  // namespace
}  // namespace tez::test
