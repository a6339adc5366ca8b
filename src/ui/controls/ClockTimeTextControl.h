// The server's wall clock: hours and minutes of the server's local time in the child
// "ClockHHmm", with the colon child "ClockMaoHao" blinking every half second. Starts with the
// component and runs until cleared, disposed or destroyed; a cleared clock stays stopped.
#pragma once

#include "platform/frame/MethodTable.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {
class CanvasGroup;
class RichText;
}  // namespace tez::platform

namespace tez {

class ClockTimeTextControl : public platform::Component {
  public:
    bool uiExist = false;
    bool evtExist = false;
    int sceondIndex = 0;

    void StartClock();
    void RefreshTimeText();
    // Stop the refresh and forget the children (the base operation comes with the window base).
    void ClearControl(bool clearChildren);
    void Dispose();
    void ClearUI();

    static void BindMethods(platform::MethodTable<ClockTimeTextControl>& t);

    // No template fields: the children are found by name.
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Start() override { StartClock(); }
    void OnDestroy() override { ClearUI(); }

  private:
    platform::RichText* clockHHmm_ = nullptr;
    platform::CanvasGroup* clockMaoHao_ = nullptr;
};

}  // namespace tez
