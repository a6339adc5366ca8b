/*
 * Reads a gradient by sampling its colour keys and its alpha keys separately through one template
 * and joining the two results. The keys are sorted in a copy, so evaluating leaves the gradient's
 * own order alone.
 */
#include "platform/graphics/Gradient.h"

#include <algorithm>

namespace tez::platform {

namespace {

// Keys sorted by time; what lies between the two keys around `time`, by the mode.
template <class Key, class Value, class Read>
Value Sample(std::vector<Key> keys, float time, GradientMode mode, Value none, Read read) {
    if (keys.empty()) return none;
    // Stable, so of two keys at 0.5 a time of 0.5 reads the one given first, and later times blend
    // from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (time <= keys.front().time) return read(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        // Takes the key at or after the time: with keys at 0, 0.5 and 1, a time of 0.3 reads the
        // one at 0.5.
        if (mode == GradientMode::Fixed) return read(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // Keys at 0.2 and 0.6 with a time of 0.3 give t = 0.1 / 0.4 = 0.25.
        const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
        return read(keys[i - 1]) + (read(keys[i]) - read(keys[i - 1])) * t;
    }
    return read(keys.back());
}

struct Scalar {
    float v;
    friend Scalar operator+(Scalar a, Scalar b) { return {a.v + b.v}; }
    friend Scalar operator-(Scalar a, Scalar b) { return {a.v - b.v}; }
    friend Scalar operator*(Scalar a, float k) { return {a.v * k}; }
};

}  // namespace

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    Color c =
        Sample(colorKeys, time, mode, Color::White(), [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha blended from the colour keys, so a colour key's own alpha has no effect.
    c.a =
        Sample(alphaKeys, time, mode, Scalar{1}, [](const GradientAlphaKey& k) { return Scalar{k.alpha}; }).v;
    return c;
}

}  // namespace tez::platform
