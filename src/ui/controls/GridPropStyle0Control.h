// The usual prop cell: the validity badge and its text (rewritten every frame while the prop has
// an end time or a start time still ahead), the selection mark and the red point of the player's
// prop instance. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ServiceHook.h"
#include "ui/controls/GridPropBaseControl.h"

namespace tez {

class TezUIBase;

class GridPropStyle0Control : public GridPropBaseControl {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridPropStyle0.prefab";
    static constexpr const char* kNotYetValidSprite = "Image/UI/Other/Prop[bg_5]";
    static constexpr const char* kValidSprite = "Image/UI/Other/Prop[bg_3]";

    // The red point on the element, its predicate polled every `interval` seconds, placed
    // (offsetX, offsetY) centimetres in, without key or canvas of its own. Installed by the red
    // points of the window framework; default: no red point.
    static inline ServiceHook<void(TezUIBase& element, std::function<bool()> check, float interval,
                                   float offsetX, float offsetY)>
        setRedPointAutoRef{"GridPropStyle0Control.setRedPointAutoRef",
                           [](TezUIBase&, std::function<bool()>, float, float, float) {}};
    // Stops the element's red point polling, dropping its predicate. Default: nothing.
    static inline ServiceHook<void(TezUIBase& element)> stopRedPointAutoRef{
        "GridPropStyle0Control.stopRedPointAutoRef", [](TezUIBase&) {}};

    void RefreshUi() override;
    void ClearUICtrl() override;

    // The validity text at the time now (seconds); empty when the prop shows none.
    static std::string ValidityText(int64_t start, int64_t end, int64_t now);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void Update() override;

  private:
    void RefreshTimeText();

    platform::SceneObject* Img_time = nullptr;
    platform::SceneObject* PreText_Time = nullptr;
    // The element whose red point polls; null while none does.
    TezUIBase* redPointElement_ = nullptr;
};

}  // namespace tez
