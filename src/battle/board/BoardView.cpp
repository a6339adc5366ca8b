#include "battle/board/BoardView.h"

namespace tez {

BoardMarker HeadlessBoardView::TakeMarker(std::string_view path) {
    const BoardMarker id = next_++;
    live_[id].path = std::string(path);
    return id;
}

void HeadlessBoardView::ReturnMarker(BoardMarker marker) {
    live_.erase(marker);
}

void HeadlessBoardView::PlaceMarker(BoardMarker marker, int x, int y) {
    auto it = live_.find(marker);
    if (it == live_.end()) return;
    it->second.x = x;
    it->second.y = y;
    it->second.placed = true;
}

void HeadlessBoardView::TurnMarker(BoardMarker marker, float angle) {
    auto it = live_.find(marker);
    if (it != live_.end()) it->second.angle = angle;
}

void HeadlessBoardView::FadeIn(BoardMarker marker, float, int, int) {
    auto it = live_.find(marker);
    if (it != live_.end()) it->second.fadingIn = true;
}

void HeadlessBoardView::FadeOut(BoardMarker marker) {
    ReturnMarker(marker);
}

std::string HeadlessBoardView::PathOf(BoardMarker marker) const {
    auto it = live_.find(marker);
    return it == live_.end() ? std::string() : it->second.path;
}

void HeadlessBoardView::SetRoute(const std::vector<platform::Vector3>& points) {
    route_ = points;
}

std::vector<std::pair<int, int>> HeadlessBoardView::CellsOf(std::string_view path) const {
    std::vector<std::pair<int, int>> cells;
    for (const auto& [id, m] : live_)
        if (m.placed && m.path == path) cells.emplace_back(m.x, m.y);
    return cells;
}

}  // namespace tez
