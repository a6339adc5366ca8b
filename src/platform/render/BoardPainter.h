// A top-down plan of a battle board: its cells (blocked ones dark and crossed), the markers the
// board shows on cells (one colour per marker template), the drawn move route, and the generals
// as discs in their side's colour with their names. The plan is a plain description that the
// board's own layer fills; cell (x, y) is drawn with y growing upwards. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/PixelBuffer.h"
#include "platform/render/TextPainter.h"

namespace tez::platform::render {

struct BoardPlan {
    struct Cell {
        int x = 0, y = 0;
        bool blocked = false;
    };
    struct Marker {
        int x = 0, y = 0;
        // The marker's template; each template of a plan has a colour of its own (up to eight).
        std::string kind;
    };
    struct Point {
        float x = 0, y = 0;
    };
    struct General {
        int x = 0, y = 0;
        // 0 and 1 are the two sides of a battle.
        int side = 0;
        std::string name;
        // Drawn as a crossed-out disc where it fell.
        bool fallen = false;
        // Off its cell's centre, in cells: a model on its way to the next cell.
        float dx = 0, dy = 0;
    };
    std::vector<Cell> cells;
    std::vector<Marker> markers;
    // In cells: (x, y) is the centre of cell (x, y).
    std::vector<Point> route;
    std::vector<General> generals;
    // The title above the board, when not empty: scaled down or wrapped to fit the picture.
    std::string caption;
    // The sides' names, by side: a key of their colours under the board, when not empty.
    std::vector<std::string> sideNames;
};

class BoardPainter {
  public:
    static constexpr int kDefaultCellPixels = 64;
    // The picture of the plan: its cells' bounding box, a margin around it and the caption's lines.
    static PixelBuffer Draw(const BoardPlan& plan, const TextPainter& text,
                            int cellPixels = kDefaultCellPixels);
};

}  // namespace tez::platform::render
