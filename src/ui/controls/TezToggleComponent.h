// A small pop-up panel that hides itself (deactivates its object) on the back key, on any window
// change ("MOD_CHANGE"), or, with updateAutoHide, on a release of the primary pointer outside
// its own rectangle. Its two handlers are registered while it is enabled, once. Main thread only.
#pragma once

#include <any>
#include <string>

#include "core/Notice.h"
#include "platform/frame/HookList.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class TezToggleComponent : public platform::Component {
  public:
    bool updateAutoHide = true;

    void AddEvt();
    void DisEvt();
    void HideUI();
    bool EvtAdded() const { return evtAdded; }

  protected:
    void Start() override { AddEvt(); }
    void OnEnable() override { AddEvt(); }
    void OnDisable() override { DisEvt(); }
    void OnDestroy() override { DisEvt(); }
    void Update() override;

  private:
    void OnHide(const std::string&, const std::any&) { HideUI(); }

    bool evtAdded = false;
    platform::Hook escHook_;
    NoticeSubscription modChangeSub_;
};

}  // namespace tez
