// The fade of a cell marker: it grows in (alpha rising from one half, sliding in from the side it
// is moved from) after a delay, or shrinks out and goes back to the pool. On real time, so the
// board's play speed leaves it alone. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "battle/scene3d/GridGenerator.h"
#include "battle/scene3d/LiveComponent.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Material.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class AlphaInGrid : public platform::Component {
  public:
    std::shared_ptr<platform::Material> material;
    // The marker's draped grid, rebuilt as it grows and shrinks; none leaves the marker flat.
    LiveComponent<GridGenerator> gridGenerator;
    float basicH = 0;
    // The full x and z scale; taken from the marker at the first animation.
    std::optional<float> defSize;
    platform::RoutineHandle aniCor;
    // Shared by every marker.
    static inline ProgramState<platform::Color> color{"AlphaInGrid.color", {1, 1, 1, 1}};

    void StartShow(float delayTime, int xMove, int zMove);
    // Back to the pool once shrunk.
    void StartHide();
    // Stops a running animation where it is and rebuilds the grid.
    void StopAni();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("basicH", &AlphaInGrid::basicH);
    }

  protected:
    void Awake() override;

  private:
    static platform::Routine ShowIE(LiveComponent<AlphaInGrid> self, float delayTime, int xMove, int zMove);
    static platform::Routine HideIE(LiveComponent<AlphaInGrid> self);
    void SetAlpha(float alpha);
    void SetSize(float size);
    void Rebuild();
};

}  // namespace tez
