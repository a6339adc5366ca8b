// The skeletal-animation runtime's UI graphic, as state: the skeleton data it shows, whether its
// skeleton is built (valid), the animation on track 0 and how far along it is, the skeleton's x
// scale, its colour and material. Nothing is drawn. The animation moves on in Update by the
// frame's scaled time times the time scale, and the completion listeners are called when the
// animation reaches its end: each time round for a looping one, once for another; at most once
// per update, as the runtime does. Main thread only.
//
// Rule: an animation of duration 0 or less completes once, at its first update, whether it loops
// or not, so nothing divides by zero and no listener is called every frame for it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/frame/HookList.h"
#include "platform/graphics/Color.h"
#include "platform/media/SkeletonData.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

class Material;

// The animation on a track.
struct TrackEntry {
    std::string animation;
    bool loop = false;
    float duration = 0;
    // Seconds since it was set.
    float trackTime = 0;
    // Times it reached its end.
    int completions = 0;
};

class SkeletonGraphic : public Component {
  public:
    // A template sets nothing on it: its data comes from the control that loads it.
    template <class Table>
    static void BindJsonFields(Table&) {}

    const std::shared_ptr<const SkeletonData>& skeletonDataAsset() const { return data_; }
    // Takes effect at the next Initialize; the skeleton built so far stays until then.
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    const std::string& startingAnimation() const { return startingAnimation_; }
    void SetStartingAnimation(std::string name) { startingAnimation_ = std::move(name); }
    bool startingLoop() const { return startingLoop_; }
    void SetStartingLoop(bool loop) { startingLoop_ = loop; }

    // Builds the skeleton from the data (again with `overwrite`, else only when none is built):
    // track 0 then holds the starting animation when the data has it. Without data the graphic
    // is not valid.
    void Initialize(bool overwrite);
    // A skeleton is built and has its data.
    bool IsValid() const { return valid_; }
    // Drops the skeleton and its animation; the data stays assigned.
    void Clear();

    // --- the animation state. Track 0 only: another track, an animation the skeleton does not
    // have or an invalid graphic set nothing and answer null.
    const TrackEntry* SetAnimation(int trackIndex, std::string_view animation, bool loop);
    const TrackEntry* GetCurrent(int trackIndex) const;
    Hook AddCompleteListener(std::function<void(const TrackEntry&)> listener) {
        return completeHooks_.Add(std::move(listener));
    }
    float timeScale() const { return timeScale_; }
    // Negative values or ones that are no finite number are ignored.
    void SetTimeScale(float scale);

    float skeletonScaleX() const { return scaleX_; }
    void SetSkeletonScaleX(float scale) { scaleX_ = scale; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool allowMultipleCanvasRenderers() const { return multipleRenderers_; }
    void SetAllowMultipleCanvasRenderers(bool allow) { multipleRenderers_ = allow; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // The material drawn with: the material itself, as no mask modifies it here.
    const std::shared_ptr<Material>& materialForRendering() const { return material_; }

    // Moves the animation on by `seconds` times the time scale; Update does it with the frame's
    // scaled time.
    void AdvanceTime(float seconds);
    void Update() override;

  private:
    std::shared_ptr<const SkeletonData> data_;
    // The data the skeleton was built from.
    std::shared_ptr<const SkeletonData> built_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    bool valid_ = false;
    bool hasTrack_ = false;
    TrackEntry track_;
    float timeScale_ = 1;
    float scaleX_ = 1;
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool multipleRenderers_ = false;
    std::shared_ptr<Material> material_;
    HookList<const TrackEntry&> completeHooks_{"skeleton completion listener"};
};

}  // namespace tez::platform
