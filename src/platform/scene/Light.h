// A light as a record: kind, colour, intensity, shadows and the layers it lights, what the battle
// stage and the world map set; and the scene's ambient light. Nothing is lit. Main thread only.
#pragma once

#include <cstdint>

#include "core/state/ProgramState.h"
#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
  public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    // Below 0 counts as 0.
    void SetIntensity(float intensity) { intensity_ = intensity > 0 ? intensity : 0; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    float shadowStrength() const { return shadowStrength_; }
    // Kept within [0, 1].
    void SetShadowStrength(float strength) {
        shadowStrength_ = strength > 1 ? 1 : (strength > 0 ? strength : 0);
    }
    // One bit per layer it lights; -1 lights every layer.
    int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }

    // The light of a template element (a stage's directional light): its settings by name.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("type", &Light::type_)
            .Field("color", &Light::color_)
            .Field("intensity", &Light::intensity_)
            .Field("shadows", &Light::shadows_)
            .Field("shadowStrength", &Light::shadowStrength_)
            .Field("cullingMask", &Light::cullingMask_);
    }

  private:
    LightType type_ = LightType::Point;
    Color color_ = Color::White();
    float intensity_ = 1;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1;
    int32_t cullingMask_ = -1;
    float range_ = 10;
    float spotAngle_ = 30;
};

// The scene's ambient light.
class RenderSettings {
  public:
    static float ambientIntensity() { return ambientIntensity_; }
    static void SetAmbientIntensity(float intensity) { ambientIntensity_ = intensity; }
    static Color ambientLight() { return ambientLight_; }
    static void SetAmbientLight(Color color) { ambientLight_ = color; }

  private:
    static constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1};
    static inline ProgramState<float> ambientIntensity_{"RenderSettings.ambientIntensity_", 1};
    static inline ProgramState<Color> ambientLight_{"RenderSettings.ambientLight_", kDefaultAmbient};
};

}  // namespace tez::platform
