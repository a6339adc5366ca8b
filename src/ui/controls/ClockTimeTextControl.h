// The server's wall clock: hours and minutes of the server's local time in the child
// "ClockHHmm", with the colon child "ClockMaoHao" blinking every half second. Starts with the
// component and runs until cleared, disposed or destroyed; a clock given back to the component
// pool stays stopped.
#pragma once

#include "platform/frame/MethodTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez::platform {
class CanvasGroup;
}  // namespace tez::platform

namespace tez {

class PreRichText;

class ClockTimeTextControl : public TezControlBase {
  public:
    bool uiExist = false;
    bool evtExist = false;
    int sceondIndex = 0;

    void StartClock();
    void RefreshTimeText();
    // The base operation, then the refresh stops and the children are forgotten.
    void ClearControl(bool clearChildren) override;
    void Dispose() override;
    // The same without the base operation.
    void ClearUI();

    static void BindMethods(platform::MethodTable<ClockTimeTextControl>& t);

    // No template fields: the children are found by name.
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Start() override { StartClock(); }

  private:
    PreRichText* clockHHmm_ = nullptr;
    platform::CanvasGroup* clockMaoHao_ = nullptr;
};

}  // namespace tez
