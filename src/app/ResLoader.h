// Shows an instance of one referenced template under a parent for a while, then frees it. The
// instance is made through the catalogue and given back through it, so its template's use goes
// with it; an instance that arrives after UnLoadRes is given back at once. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace tez {

class ResLoader : public platform::Component {
  public:
    // The catalogue key of the template; empty when not set.
    std::string asset;
    platform::SceneObject* parent = nullptr;
    bool isLoading = false;
    // Seconds left before the instance is freed; 0 when none is counting.
    float releaseTime = 0;

    platform::SceneObject* resInst() const;

    void LoadRes(float showDuration);
    void UnLoadRes();

    void Update() override;

  protected:
    void OnDestroy() override { UnLoadRes(); }

  private:
    std::weak_ptr<platform::SceneObject> resInst_;
    // Dropped with the component, so a late instance finds no one to show it.
    std::shared_ptr<ResLoader*> self_ = std::make_shared<ResLoader*>(this);
};

}  // namespace tez
