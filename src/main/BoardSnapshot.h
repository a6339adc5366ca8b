// The battle board as a plan for the picture backend: every cell of the battle's rectangle, its
// blocked cells and the generals (side, name from the general table; the fallen where they fell; the
// models where the view shows them), and what
// the board view shows on top (headless or the scene's) (placed markers, the move route). The picture layer
// knows nothing of battles; this is where the board's records become its plain description.
#pragma once

#include <string>

#include "platform/render/BoardPainter.h"

namespace tez {

class WarData;
class BoardView;

class BoardSnapshot {
  public:
    // With a view, each general stands where the view shows its object (a walking model between
    // two cells); without one, or where the view shows none, on its cell.
    static platform::render::BoardPlan FromBattle(const WarData& battle, std::string caption = {},
                                                  const BoardView* view = nullptr);
    // Adds the view's placed markers and its route; the route's points are board positions
    // (MapLogic::GetGridPos: 5 x gridSize per cell) and become cells by the battle's grid size.
    static void AddView(const BoardView& view, float gridSize, platform::render::BoardPlan& plan);
    // The plan's picture scaled to fit the screen and centred on it, for a window's UI to be
    // drawn over (the plan stands in for the 3D view the picture backend lacks).
    static void DrawUnder(platform::PixelBuffer& screen, const platform::render::BoardPlan& plan,
                          platform::render::TextMode mode);
};

}  // namespace tez
