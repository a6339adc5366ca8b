/*
 * Turns a battle and its board view into a plain BoardPlan, and paints such a plan onto a screen.
 * FromBattle builds the plan from the battle's own data, AddView appends markers and route to it,
 * and DrawUnder only reads the finished plan. The plan holds copies of cells and names, so later
 * battle changes do not reach it.
 */
#include "main/BoardSnapshot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "battle/board/BoardView.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "main/BattleReport.h"

namespace tez {

using platform::render::BoardPlan;

BoardPlan BoardSnapshot::FromBattle(const WarData& battle, std::string caption, const BoardView* view) {
    BoardPlan plan;
    plan.caption = std::move(caption);
    // Without a block grid no cell is blocked. The list is searched for every cell, which the size
    // cap below keeps affordable.
    auto blocked = [&](int x, int y) {
        if (!battle.blockGrid) return false;
        const auto& cells = *battle.blockGrid;
        return std::find(cells.begin(), cells.end(), GridCell{x, y}) != cells.end();
    };
    // A board is a few dozen cells across; a damaged stage's bounds are not allowed to run away.
    constexpr int kMaxSide = 200;
    // The last column is included, hence the - 1: from minX -1 the cap is 198, which makes 200
    // columns.
    const int maxX = std::min(battle.maxX, battle.minX + kMaxSide - 1);
    const int maxY = std::min(battle.maxY, battle.minY + kMaxSide - 1);
    for (int y = battle.minY; y <= maxY; ++y)
        for (int x = battle.minX; x <= maxX; ++x) plan.cells.push_back({x, y, blocked(x, y)});
    for (size_t side = 0; side < battle.teamList.size(); ++side) {
        // The name is pushed before the null check, so a missing team still takes its place and
        // sideNames stays indexed by side.
        plan.sideNames.push_back(battle.teamList[side] && !battle.teamList[side]->teamName.empty()
                                     ? battle.teamList[side]->teamName
                                     : "side " + std::to_string(side));
        if (!battle.teamList[side]) continue;
        for (const GenDataPtr& g : battle.teamList[side]->genList) {
            if (!g) continue;
            BoardPlan::General general{g->XY.x, g->XY.y, static_cast<int>(side), BattleReport::GenName(g->id),
                                       g->life <= 0};
            // Where the scene has the model, which may be walking between two cells.
            if (const auto at = view != nullptr ? view->ShownGenPlace(*g) : std::nullopt) {
                // The nearest cell plus an offset of at most half a cell: 1.6 becomes cell 2 with
                // dx -0.4.
                general.x = static_cast<int>(std::lround(at->x));
                general.y = static_cast<int>(std::lround(at->y));
                general.dx = at->x - static_cast<float>(general.x);
                general.dy = at->y - static_cast<float>(general.y);
            }
            plan.generals.push_back(std::move(general));
        }
    }
    return plan;
}

void BoardSnapshot::AddView(const BoardView& view, float gridSize, BoardPlan& plan) {
    for (const BoardView::ShownMarker& marker : view.Shown())
        plan.markers.push_back({marker.x, marker.y, marker.path});
    const float cell = 5 * gridSize;
    // Written this way round so that NaN is refused along with zero and negative sizes. The
    // markers, which need no grid size, are already added.
    if (!(cell > 0)) return;
    for (const platform::Vector3& p : view.ShownRoute())
        plan.route.push_back({(p.x - 2.5f * gridSize) / cell, (p.z - 2.5f * gridSize) / cell});
}

void BoardSnapshot::DrawUnder(platform::PixelBuffer& screen, const platform::render::BoardPlan& plan,
                              platform::render::TextMode mode) {
    const platform::PixelBuffer board =
        platform::render::BoardPainter::Draw(plan, platform::render::TextPainter(mode));
    // An empty picture would mean dividing by zero below.
    if (board.width() <= 0 || board.height() <= 0) return;
    // The smaller ratio fits both ways: a 100 x 200 board on 1080 x 1920 scales by 9.6 to 960 x
    // 1920, with left at 60.
    const float scale = std::min(static_cast<float>(screen.width()) / static_cast<float>(board.width()),
                                 static_cast<float>(screen.height()) / static_cast<float>(board.height()));
    const int w = std::max(1, static_cast<int>(static_cast<float>(board.width()) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(board.height()) * scale));
    const int left = (screen.width() - w) / 2, top = (screen.height() - h) / 2;
    // Walks the target pixels and looks each one up in the board, so enlarging leaves no gaps; the
    // clamp catches rounding past the last pixel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            screen.Set(
                left + x, top + y,
                board.Get(std::min(board.width() - 1, static_cast<int>(static_cast<float>(x) / scale)),
                          std::min(board.height() - 1, static_cast<int>(static_cast<float>(y) / scale))));
}

}  // namespace tez
