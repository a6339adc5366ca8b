// A colour gradient as the engine keeps one: colour keys and alpha keys, each at a time from 0 to
// 1, blended between neighbouring keys or held until the next one. Plain value; copies are
// independent.
#pragma once

#include <vector>

#include "platform/graphics/Color.h"

namespace tez::platform {

struct GradientColorKey {
    Color color;
    float time = 0;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

struct Gradient {
    // White and opaque from start to end until keys are set.
    std::vector<GradientColorKey> colorKeys{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};
    GradientMode mode = GradientMode::Blend;

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
    }
    // The colour at `time` (limited to 0 to 1); keys are read in time order, as the engine sorts
    // them. Without colour keys the colour is white, without alpha keys opaque.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace tez::platform
