/*
 * Models a particle system as a clock, time_, and a clear mark, clearedAt_, and works out the
 * particle count from them on request. The control calls go through ForEach, which applies one
 * step to this system or to those in its subtree. Frame time comes in through Update and
 * AdvanceTime, which applies the speed, and ends in MoveOn; Simulate calls MoveOn directly.
 */
#include "platform/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/Engine.h"

namespace tez::platform {

void ParticleSystem::Awake() {
    if (playOnAwake_) Play(false);
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    if (std::isfinite(speed) && speed >= 0) simulationSpeed_ = speed;
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& act) {
    // A system without an object has no subtree to search, so it acts on itself alone.
    if (!withChildren || Object() == nullptr) {
        act(*this);
        return;
    }
    for (ParticleSystem* system : Object()->GetComponentsInChildren<ParticleSystem>(true)) act(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // Only a stopped system rewinds; a paused one keeps its time and clear mark.
        if (!s.paused_ && !s.playing_) s.time_ = s.clearedAt_ = 0;
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (!s.playing_) return;
        s.playing_ = false;
        s.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.playing_ = s.paused_ = false;
        s.clearedAt_ = s.time_;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.clearedAt_ = s.time_; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& s) {
        if (restart) s.time_ = s.clearedAt_ = 0;
        s.playing_ = false;
        s.paused_ = true;
        // The flags are set before this call because MoveOn clears both when a system without loop
        // reaches its end.
        s.MoveOn(std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
    });
}

void ParticleSystem::MoveOn(float simulated) {
    time_ += simulated;
    if (loop_) return;
    const float end =
        std::max(startDelay_, 0.0f) + std::max(duration_, 0.0f) + std::max(startLifetime_, 0.0f);
    // With delay 0, duration 2 and lifetime 1 the end is 3, so moving on by 5 leaves time_ at 3.
    if (time_ >= end) {
        time_ = end;
        playing_ = paused_ = false;
    }
}

int ParticleSystem::particleCount() const {
    // The negated comparisons also give 0 for a NaN rate or lifetime.
    if (!emissionEnabled_ || !(rateOverTime_ > 0) || !(startLifetime_ > 0)) return 0;
    // Counts emission within the last lifetime. At time 2.5 without loop, duration 2, lifetime 1
    // and rate 10, that is 1.5 to 2, so 5.
    const float from = std::max({startDelay_, clearedAt_, time_ - startLifetime_});
    const float emitEnd = loop_ ? time_ : std::min(time_, startDelay_ + std::max(duration_, 0.0f));
    const float emitted = emitEnd - from;
    // The small addend keeps a product that rounds just below a whole number from losing a
    // particle.
    return emitted > 0 ? static_cast<int>(std::floor(emitted * rateOverTime_ + 1e-4f)) : 0;
}

ParticleSystemRenderer* ParticleSystem::Renderer() const {
    return Object() != nullptr ? Object()->GetComponent<ParticleSystemRenderer>() : nullptr;
}

void ParticleSystem::AdvanceTime(float seconds) {
    if (playing_ && std::isfinite(seconds) && seconds > 0) MoveOn(seconds * simulationSpeed_);
}

void ParticleSystem::Update() {
    AdvanceTime(static_cast<float>(Engine::DeltaTime()));
}

}  // namespace tez::platform
