// An element that holds particle effects in a window: it scales itself so that its content
// keeps the designed size (componentWidth x componentHeight) whatever its layout size, keeps a
// mirrored axis mirrored, moves itself far off screen while a transparency group around it is
// fully transparent (particles ignore UI alpha), and plays or stops all its systems at once.
// The systems are the ones found when the element was created. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/TezUIBase.h"

namespace tez::platform {
class ParticleSystem;
}

namespace tez {

class ParticleContainerControl : public TezUIBase {
  public:
    // Where a hidden element goes.
    static constexpr float kOffScreen = -10000000.0f;

    ValType componentWidth{1, SetType::SameScale};
    ValType componentHeight{1, SetType::SameScale};
    SetType _componentWidthUint = SetType::SameScale;
    SetType _componentHeightUint = SetType::SameScale;
    float mScaleX = 1;
    float mScaleY = 1;
    LockType sizeLockType = LockType::free;

    void PlayAllParticle(float timeScale);
    void StopAllParticle();
    size_t ParticleCount() const { return _particleArr.size(); }

    void InitOtherVal() override;
    void AdjustOtherInfo() override;
    void AdjustOtherInfoLast() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Weak, so that a system destroyed meanwhile is skipped.
    struct Entry {
        std::weak_ptr<platform::SceneObject> object;
        platform::ParticleSystem* system = nullptr;
    };
    std::vector<Entry> _particleArr;
};

}  // namespace tez
