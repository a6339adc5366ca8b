#include "app/GameInfoBase.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/CookieUtils.h"
#include "app/LaunchTestFixture.h"
#include "platform/scene/Screen.h"

namespace tez {
namespace {

class Orientation : public test::LaunchTest {
  protected:
    Orientation() {
        CookieUtils::ForceInitDataList(nullptr);
        // In place of the device's answers, which the shell's registration installed.
        GameInfoBase::requestOrientation.ResetForTests();
        GameInfoBase::currentOrientation.ResetForTests();
        GameInfoBase::requestOrientation.Install([this](ScreenOri ori) { requests.push_back(ori); });
        GameInfoBase::currentOrientation.Install([this] { return shown; });
    }
    std::vector<ScreenOri> requests;
    ScreenOri shown = ScreenOri::Portrait;
};

TEST_F(Orientation, StoredChoiceAgainstTheScreen) {
    struct Case {
        const char* name;
        std::optional<int32_t> stored;
        int screenWidth;
        int screenHeight;
        ScreenOri shown;
        int32_t cookieOri;
        std::vector<ScreenOri> adjustRequests;
    };
    using enum ScreenOri;
    const Case cases[] = {
        {"fresh install", std::nullopt, 1080, 2400, Portrait, 0, {}},
        {"landscape left, shown", 1, 2400, 1080, LandscapeLeft, 1, {}},
        {"landscape left, portrait shown", 1, 1080, 2400, Portrait, 1, {LandscapeLeft}},
        {"landscape right", 7, 2400, 1080, LandscapeLeft, 7, {LandscapeRight}},
        {"99 is still a choice", 99, 2400, 1080, LandscapeRight, 99, {}},
        {"follow the landscape screen", 100, 2400, 1080, LandscapeLeft, 1, {}},
        {"follow the portrait screen", 250, 1080, 2400, LandscapeLeft, 0, {}},
        {"portrait, landscape shown", 0, 2400, 1080, LandscapeLeft, 0, {Portrait}},
    };
    GameInfoBase info;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        CookieUtils::SetBaseVal("orientation", c.stored ? TezJson::JsonData(*c.stored) : TezJson::JsonData(nullptr));
        platform::Screen::SetSize(c.screenWidth, c.screenHeight);
        shown = c.shown;
        EXPECT_EQ(info.GetCookieOri(), c.cookieOri);
        GameInfoBase::AdjustOri();
        EXPECT_EQ(requests, c.adjustRequests);
    }
}

TEST_F(Orientation, SettingStoresAndRequestsTheMappedOrientation) {
    GameInfoBase::SetScreenOri(2);
    EXPECT_EQ(requests, std::vector<ScreenOri>{ScreenOri::LandscapeRight});
    EXPECT_EQ(CookieUtils::GetBaseInt("orientation", -1), 2);
    GameInfoBase::SetCookie(1);
    EXPECT_EQ(requests.size(), 1u) << "SetCookie only stores";
    EXPECT_EQ(CookieUtils::GetBaseInt("orientation", -1), 1);

    EXPECT_EQ(GameInfoBase::GetCookieTopMode(), 0);
    GameInfoBase::SetCookieTopMode(1);
    EXPECT_EQ(GameInfoBase::GetCookieTopMode(), 1);
}

TEST_F(Orientation, NothingStoredReadsTheRecordsDefault) {
    GameInfoBase info;
    info.defOri = 1;
    EXPECT_EQ(info.GetCookieOri(), 1);
}

}  // namespace
}  // namespace tez
