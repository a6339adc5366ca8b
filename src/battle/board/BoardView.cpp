/*
 * Keeps the headless board as plain records: a map from handle to marker, the latest route, and
 * lists of general hashes for callers to read back. A marker enters the map when taken, counts as
 * shown once placed, and leaves on return or fade-out; later calls with its handle then find
 * nothing. Generals get real but empty scene objects, which the view and the general refer to by
 * weak handles only.
 */
#include "battle/board/BoardView.h"

#include "battle/board/ZRPathData.h"
#include "battle/engine/GenData.h"

namespace tez {

BoardMarker HeadlessBoardView::TakeMarker(std::string_view path) {
    // Handles count up from 1 and are not reused, so a stale one cannot hit a newer marker.
    // TakenCount relies on this too: after three takes next_ is 4 and the count 3.
    const BoardMarker id = next_++;
    live_[id].path = std::string(path);
    return id;
}

void HeadlessBoardView::ReturnMarker(BoardMarker marker) {
    live_.erase(marker);
}

void HeadlessBoardView::PlaceMarker(BoardMarker marker, int x, int y) {
    auto it = live_.find(marker);
    // find, not operator[], which would put a returned marker back into the map.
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

void HeadlessBoardView::CreatGenObj(const std::shared_ptr<GenData>& genPtr, bool showFx) {
    GenData& gen = *genPtr;
    std::shared_ptr<platform::SceneObject> root = root_.lock();
    // The weak handle may still lock an object already marked destroyed, so both cases lead to a
    // new root.
    if (!root || root->IsDestroyed()) {
        root = platform::SceneObject::Create("MapRoot")->Handle().lock();
        root_ = root;
    }
    platform::SceneObject* object =
        platform::SceneObject::Create(std::string(ZRPathData::itemsPath), root.get());
    gen.itemObj = object->Handle();
    created_.push_back(gen.hash);
    if (showFx) joinFx_.push_back(gen.hash);
}

void HeadlessBoardView::DisGenObj(GenData& gen) {
    if (auto object = gen.itemObj.lock()) platform::SceneObject::Destroy(object.get());
    gen.itemObj.reset();
}

BoardMarker BoardView::PlayEffect(const GenData& gen, std::string_view name) {
    const BoardMarker marker = TakeMarker(name);
    // A view may answer 0 for a marker; nothing is placed then and the caller gets the 0.
    if (marker) PlaceMarker(marker, gen.XY.x, gen.XY.y);
    return marker;
}

std::vector<BoardView::ShownMarker> HeadlessBoardView::Shown() const {
    std::vector<ShownMarker> shown;
    for (const auto& [handle, m] : live_)
        if (m.placed) shown.push_back({m.path, m.x, m.y});
    return shown;
}

void HeadlessBoardView::CenterOn(const GenData& gen, bool) {
    centred_.push_back(gen.hash);
}

void HeadlessBoardView::PlayGenAni(const GenData& gen, std::string_view name, float) {
    animations_.emplace_back(gen.hash, std::string(name));
}

std::vector<std::pair<int, int>> HeadlessBoardView::CellsOf(std::string_view path) const {
    std::vector<std::pair<int, int>> cells;
    for (const auto& [id, m] : live_)
        if (m.placed && m.path == path) cells.emplace_back(m.x, m.y);
    return cells;
}

}  // namespace tez
