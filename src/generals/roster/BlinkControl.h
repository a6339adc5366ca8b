// A brightness pulse on the images below its object: a saw-tooth from 0.5 to just under 1.5 over
// 30 frames, while its opacity group is there and the object is active. The opacity group is the
// one its template puts on the same object; frames are counted, not time. Main thread only.
#pragma once

#include <any>
#include <string>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez::platform {
class CanvasGroup;
}

namespace tez {

class BlinkControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "BlinkControl";
    static constexpr int kFrames = 30;

    platform::CanvasGroup* canvasGroup = nullptr;
    int counter = 0;

    void Update() override;
    void Btn_Remove_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<BlinkControl>& t) {
        t.Class(NAME).Inherit<TezControlBase>().Fun("Btn_Remove_ClickFun",
                                                    &BlinkControl::Btn_Remove_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<BlinkControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;

  private:
    TezUIBase* root_ = nullptr;
};

}  // namespace tez
