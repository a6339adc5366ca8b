// A particle system as state: its settings (duration, loop, start delay and lifetime,
// simulation speed, emission on and its rate) and how far along it is. No particle is drawn or
// moved; the number alive follows from the emission rate over the time emitted within the
// lifetime. Its renderer (ParticleSystemRenderer, on the same object) keeps the sorting order
// and the enabled flag the UI sorts particles by. Main thread only.
//
// Play resumes a paused system and starts a stopped one from time 0; Stop ends emission and
// clears the particles (nothing lingers here); Simulate moves a system on at once and leaves it
// paused. A system without loop stops by itself once its last particle died (start delay plus
// duration plus lifetime). Speeds, durations and lifetimes of 0 or less have defined results.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace tez::platform {

class Material;

class ParticleSystemRenderer : public Component {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    std::shared_ptr<Material> material_;
};

class ParticleSystem : public Component {
  public:
    // --- main settings
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startDelay() const { return startDelay_; }
    void SetStartDelay(float seconds) { startDelay_ = seconds; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float simulationSpeed() const { return simulationSpeed_; }
    // A negative speed or one that is no finite number is ignored.
    void SetSimulationSpeed(float speed);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // --- emission
    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }

    // With `withChildren` also the systems below, active or not.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Moves on by `seconds` of simulation (the simulation speed is not applied), from time 0 with
    // `restart`, and pauses.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds since it started playing, in simulation time.
    float time() const { return time_; }
    int particleCount() const;
    // The renderer on the same object; null without one.
    ParticleSystemRenderer* Renderer() const;

    // One frame of `seconds` of game time, times the simulation speed while playing; Update does
    // it with the frame's scaled time.
    void AdvanceTime(float seconds);
    void Update() override;

    // What effect templates set.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("duration", &ParticleSystem::duration_)
            .Field("loop", &ParticleSystem::loop_)
            .Field("startDelay", &ParticleSystem::startDelay_)
            .Field("startLifetime", &ParticleSystem::startLifetime_)
            .Field("playOnAwake", &ParticleSystem::playOnAwake_);
    }

  protected:
    void Awake() override;

  private:
    template <class F>
    void ForEach(bool withChildren, F&& act);
    void MoveOn(float simulated);

    float duration_ = 5;
    bool loop_ = true;
    float startDelay_ = 0;
    float startLifetime_ = 5;
    float simulationSpeed_ = 1;
    bool playOnAwake_ = true;
    bool emissionEnabled_ = true;
    float rateOverTime_ = 10;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    // Particles emitted before this time are gone (cleared).
    float clearedAt_ = 0;
};

}  // namespace tez::platform
