/*
 * Each setter brings its argument to a value the getters may return before storing it, so readers
 * need no checks.
 */
#include "platform/scene/QualitySettings.h"

#include <cmath>

namespace tez::platform {

void QualitySettings::SetAntiAliasing(int samples) {
    antiAliasing_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

void QualitySettings::SetShadowDistance(float distance) {
    // NaN keeps the old distance; without its own test it would fail the comparison and store 0.
    if (!std::isnan(distance)) shadowDistance_ = distance > 0 ? distance : 0;
}

void QualitySettings::SetShadowCascades(int cascades) {
    shadowCascades_ = cascades >= 4 ? 4 : cascades >= 2 ? 2 : 0;
}

void QualitySettings::SetDefaultRenderingPath(RenderingPath path) {
    // The default cannot point back at itself.
    if (path != RenderingPath::UsePlayerSettings) defaultPath_ = path;
}

}  // namespace tez::platform
