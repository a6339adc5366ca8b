// The kind badge in a cell's corner: its image group "ImG_type" shows the kind one frame after
// SetType (the badge is placed by then). Main thread only.
#pragma once

#include <memory>

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class GridItemTipStyle0Control : public platform::Component {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridItemTipStyle0.prefab";

    void SetType(int type);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    static platform::Routine SetTypeIE(std::weak_ptr<platform::SceneObject> object, int type);
    platform::RoutineHandle setTypeCor_;
};

}  // namespace tez
