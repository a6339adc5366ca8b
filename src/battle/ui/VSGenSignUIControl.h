// One support slot of a team panel: the king sign (type 1) or the doctor (type 2), with the
// general's head icon when the team has one, a dimmed back when not. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class RawImageControl;
namespace platform {
class CanvasGroup;
}

class VSGenSignUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSGenSignUIControl";

    // Empty = no general in the slot.
    std::string genID;
    int type = -1;
    platform::SceneObject* Back0 = nullptr;
    platform::SceneObject* Back1 = nullptr;
    platform::SceneObject* Sign = nullptr;
    RawImageControl* RawImagePlayerIcon = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;

    // Redraws only when forced or when type or id change.
    void SetGen(int _type, const std::string& _genID, bool _force);
    // Layout-editor hook.
    void EditorSetPar() { RefreshUi(); }
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
