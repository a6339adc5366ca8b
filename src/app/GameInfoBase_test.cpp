/*
 * Checks how the stored orientation choice, the screen's size and the orientation shown combine in
 * GameInfoBase. The fixture drives the platform screen and translates its enum to and from
 * ScreenOri, so expectations are written in the client's terms. Each test writes through
 * CookieUtils or GameInfoBase, then reads back the stored value and the turns asked of the device
 * since Clear.
 */
#include "app/GameInfoBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/CookieUtils.h"
#include "app/LaunchTestFixture.h"
#include "platform/scene/Screen.h"

namespace tez {
namespace {

// The device's orientation as the shell's registration reads and turns it: Show sets what the
// screen shows, Requests are the turns asked of it since the last Clear.
class Orientation : public test::LaunchTest {
  protected:
    // NothingStoredReadsTheRecordsDefault and the first top-mode check rely on nothing being
    // stored when a test begins.
    Orientation() { CookieUtils::ForceInitDataList(nullptr); }
    static ScreenOri Of(platform::ScreenOrientation o) {
        using platform::ScreenOrientation;
        switch (o) {
            case ScreenOrientation::Portrait:
                return ScreenOri::Portrait;
            case ScreenOrientation::PortraitUpsideDown:
                return ScreenOri::PortraitUpsideDown;
            case ScreenOrientation::LandscapeLeft:
                return ScreenOri::LandscapeLeft;
            case ScreenOrientation::LandscapeRight:
                return ScreenOri::LandscapeRight;
        }
        // Reached only by a value outside the enumerators; the switch has no default, so a
        // compiler can warn when one is added.
        return ScreenOri::Portrait;
    }
    static platform::ScreenOrientation To(ScreenOri o) {
        using platform::ScreenOrientation;
        switch (o) {
            case ScreenOri::Portrait:
                return ScreenOrientation::Portrait;
            case ScreenOri::PortraitUpsideDown:
                return ScreenOrientation::PortraitUpsideDown;
            case ScreenOri::LandscapeLeft:
                return ScreenOrientation::LandscapeLeft;
            case ScreenOri::LandscapeRight:
                return ScreenOrientation::LandscapeRight;
        }
        return ScreenOrientation::Portrait;
    }
    void Show(ScreenOri o) { platform::Screen::SetOrientation(To(o)); }
    // Remembers the length of the platform's list instead of emptying it; Requests then starts at
    // that index.
    void Clear() { seen = platform::Screen::OrientationRequests().size(); }
    std::vector<ScreenOri> Requests() const {
        std::vector<ScreenOri> out;
        const auto& all = platform::Screen::OrientationRequests();
        for (size_t i = seen; i < all.size(); ++i) out.push_back(Of(all[i]));
        return out;
    }
    size_t seen = 0;
};

TEST_F(Orientation, StoredChoiceAgainstTheScreen) {
    struct Case {
        const char* name;
        // No value is stored as JSON null, which must read as the default, 0 here.
        std::optional<int32_t> stored;
        int screenWidth;
        int screenHeight;
        ScreenOri shown;
        int32_t cookieOri;
        std::vector<ScreenOri> adjustRequests;
    };
    using enum ScreenOri;
    // A stored 7 is returned as 7 yet maps to landscape right, so one turn is asked. With 250 the
    // 1080 by 2400 size gives 0, and AdjustOri asks for nothing although landscape left is shown.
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
        Clear();
        CookieUtils::SetBaseVal("orientation",
                                c.stored ? TezJson::JsonData(*c.stored) : TezJson::JsonData(nullptr));
        // Size and shown orientation are set apart because they feed different answers: size
        // decides GetCookieOri from 100 up, the shown orientation decides whether AdjustOri asks
        // for a turn.
        platform::Screen::SetSize(c.screenWidth, c.screenHeight);
        // Comes after Clear, so the empty expected lists also require that Show itself adds no
        // request.
        Show(c.shown);
        EXPECT_EQ(info.GetCookieOri(), c.cookieOri);
        GameInfoBase::AdjustOri();
        EXPECT_EQ(Requests(), c.adjustRequests);
    }
}

TEST_F(Orientation, SettingStoresAndRequestsTheMappedOrientation) {
    Clear();
    GameInfoBase::SetScreenOri(2);
    EXPECT_EQ(Requests(), std::vector<ScreenOri>{ScreenOri::LandscapeRight});
    EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::LandscapeRight);
    EXPECT_EQ(CookieUtils::GetBaseInt("orientation", -1), 2);
    // The count stays at the one request made by SetScreenOri, while the stored value moves from 2
    // to 1.
    GameInfoBase::SetCookie(1);
    EXPECT_EQ(Requests().size(), 1u) << "SetCookie only stores";
    EXPECT_EQ(CookieUtils::GetBaseInt("orientation", -1), 1);

    EXPECT_EQ(GameInfoBase::GetCookieTopMode(), 0);
    GameInfoBase::SetCookieTopMode(1);
    EXPECT_EQ(GameInfoBase::GetCookieTopMode(), 1);
}

TEST_F(Orientation, NothingStoredReadsTheRecordsDefault) {
    GameInfoBase info;
    // Differs from the initial 0, so the result can only come from this instance's field.
    info.defOri = 1;
    EXPECT_EQ(info.GetCookieOri(), 1);
}

}  // namespace
}  // namespace tez
