// The random badge in a cell's corner: its sprite "ImageType" shows the random sign one frame
// after SetType, whatever the type. Main thread only.
#pragma once

#include <memory>

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class GridItemTipStyle1Control : public platform::Component {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridItemTipStyle1.prefab";
    static constexpr const char* kRandomSprite = "Image/UI/Public/Common[tip_suiji]";

    void SetType(int type);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    static platform::Routine SetTypeIE(std::weak_ptr<platform::SceneObject> object);
    platform::RoutineHandle setTypeCor_;
};

}  // namespace tez
