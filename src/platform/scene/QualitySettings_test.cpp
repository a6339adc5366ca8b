/*
 * Writes the static settings through their setters and checks what the getters return, each later
 * check resting on the writes before it.
 */
#include "platform/scene/QualitySettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace tez::platform {
namespace {

TEST(QualitySettings, CountsRoundDownToWhatTheEngineOffers) {
    struct Case {
        int asked;
        int samples;
        int cascades;
    };
    // Asking for 6 gives 4 of both; 8 and 16 part the two, since samples go on to 8 while cascades
    // stop at 4.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 2, 2}, {3, 2, 2},
                          {4, 4, 4},  {6, 4, 4}, {8, 8, 4}, {16, 8, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        QualitySettings::SetAntiAliasing(c.asked);
        QualitySettings::SetShadowCascades(c.asked);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.samples);
        EXPECT_EQ(QualitySettings::shadowCascades(), c.cascades);
    }
    QualitySettings::SetShadowDistance(2300);
    // NaN must leave the 2300 of the line before.
    QualitySettings::SetShadowDistance(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(QualitySettings::shadowDistance(), 2300);
    QualitySettings::SetShadowDistance(-5);
    EXPECT_EQ(QualitySettings::shadowDistance(), 0);
    // The refused write leaves the initial Forward.
    QualitySettings::SetDefaultRenderingPath(RenderingPath::UsePlayerSettings);
    EXPECT_EQ(QualitySettings::defaultRenderingPath(), RenderingPath::Forward);
}

}  // namespace
}  // namespace tez::platform
