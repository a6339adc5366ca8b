// What the board shows on its cells: pooled markers (reach, attack, danger outline pieces, the
// selected cell, the go-point), their fades, turns and the drawn move route, and the generals'
// board objects with their models and the camera's moves onto them. The board's logic talks to
// this interface only, so it runs headless; the scene implementation comes with the battle scene.
// Markers are small integer handles; 0 is none. A general's object is its GenData::itemObj, which
// the board moves and turns itself.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class GenData;

using BoardMarker = int;

class BoardView {
  public:
    virtual ~BoardView() = default;

    // A marker of the template at `path`, taken from the pool (not yet placed).
    virtual BoardMarker TakeMarker(std::string_view path) = 0;
    // Gives a marker back to the pool at once; 0 does nothing.
    virtual void ReturnMarker(BoardMarker marker) = 0;
    // Places the marker on board cell (x, y).
    virtual void PlaceMarker(BoardMarker marker, int x, int y) = 0;
    // Turns the marker about the vertical axis, in degrees.
    virtual void TurnMarker(BoardMarker marker, float angle) = 0;
    // Starts the marker's fade-in after `delay` seconds, spreading in direction (dirX, dirY).
    virtual void FadeIn(BoardMarker marker, float delay, int dirX, int dirY) = 0;
    // Starts the marker's fade-out; the marker goes back to the pool at its end.
    virtual void FadeOut(BoardMarker marker) = 0;
    // The template path the marker was taken for; empty for an unknown handle.
    virtual std::string PathOf(BoardMarker marker) const = 0;
    // What is shown, for the board's plan: the placed markers by template and board cell, in
    // handle order, and the drawn route's points in the board root's space. Nothing by default.
    struct ShownMarker {
        std::string path;
        int x = 0, y = 0;
    };
    virtual std::vector<ShownMarker> Shown() const { return {}; }
    virtual std::vector<platform::Vector3> ShownRoute() const { return {}; }
    // Where the general's object stands, in cells (a walking model between two), when the view
    // shows it; none by default, when the general's cell is all there is.
    struct Place {
        float x = 0, y = 0;
    };
    virtual std::optional<Place> ShownGenPlace(const GenData&) const { return std::nullopt; }
    // Plays the effect of that name on the general (an effect of the scene's effect folder);
    // ReturnMarker destroys it. By default a marker of that name on the general's cell.
    virtual BoardMarker PlayEffect(const GenData& gen, std::string_view name);
    // The points of the drawn move route, in the board root's space; empty hides it.
    virtual void SetRoute(const std::vector<platform::Vector3>& points) = 0;

    // Makes the general's board object with its model and click rectangle and sets gen.itemObj;
    // with showFx the join effect plays on its cell.
    virtual void CreatGenObj(const std::shared_ptr<GenData>& gen, bool showFx) = 0;
    // Releases the model and the click rectangle and destroys the object; itemObj becomes none.
    virtual void DisGenObj(GenData& gen) = 0;
    // Moves the camera onto the general's object, at once or animated.
    virtual void CenterOn(const GenData& gen, bool now) = 0;
    // Plays an animation of the general's model ("ready", "walk") at a speed.
    virtual void PlayGenAni(const GenData& gen, std::string_view name, float speed) = 0;
};

// Records what would be shown. Fades finish at once: a faded-out marker is back in the pool.
class HeadlessBoardView final : public BoardView {
  public:
    struct Marker {
        std::string path;
        int x = 0, y = 0;
        float angle = 0;
        bool placed = false;
        bool fadingIn = false;
    };

    BoardMarker TakeMarker(std::string_view path) override;
    void ReturnMarker(BoardMarker marker) override;
    void PlaceMarker(BoardMarker marker, int x, int y) override;
    void TurnMarker(BoardMarker marker, float angle) override;
    void FadeIn(BoardMarker marker, float delay, int dirX, int dirY) override;
    void FadeOut(BoardMarker marker) override;
    std::string PathOf(BoardMarker marker) const override;
    void SetRoute(const std::vector<platform::Vector3>& points) override;
    // The object is an empty scene object under a root of the view's own.
    void CreatGenObj(const std::shared_ptr<GenData>& gen, bool showFx) override;
    void DisGenObj(GenData& gen) override;
    void CenterOn(const GenData& gen, bool now) override;
    void PlayGenAni(const GenData& gen, std::string_view name, float speed) override;

    std::vector<ShownMarker> Shown() const override;
    std::vector<platform::Vector3> ShownRoute() const override { return route_; }
    // Markers out of the pool, by handle.
    const std::map<BoardMarker, Marker>& Live() const { return live_; }
    // Placed markers of one template, as (x, y) pairs in handle order.
    std::vector<std::pair<int, int>> CellsOf(std::string_view path) const;
    const std::vector<platform::Vector3>& Route() const { return route_; }
    // Every marker ever taken, returned ones included.
    int TakenCount() const { return next_ - 1; }
    // Hashes of the generals whose objects were made, with and without the join effect, in order.
    const std::vector<int>& Created() const { return created_; }
    const std::vector<int>& JoinFx() const { return joinFx_; }
    // Hashes of the generals the camera was moved onto, in order.
    const std::vector<int>& Centred() const { return centred_; }
    // Animations played, as hash and name, in order.
    const std::vector<std::pair<int, std::string>>& Animations() const { return animations_; }

  private:
    std::map<BoardMarker, Marker> live_;
    std::vector<platform::Vector3> route_;
    BoardMarker next_ = 1;
    std::weak_ptr<platform::SceneObject> root_;
    std::vector<int> created_, joinFx_, centred_;
    std::vector<std::pair<int, std::string>> animations_;
};

}  // namespace tez
