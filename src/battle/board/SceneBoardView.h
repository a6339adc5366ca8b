// The board view of the battle scene: markers are pooled instances of their templates under the
// board root ("MapRoot"), placed by MapLogic::InitGridObj and faded by their AlphaInGrid; the
// route is the board's line renderer; the generals' objects are pooled general objects under the
// board root. The battle window installs it when it builds the scene; the headless view stays for
// the AI's battles and the tests. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/board/BoardView.h"

namespace tez {

class SceneBoardView final : public BoardView {
  public:
    BoardMarker TakeMarker(std::string_view path) override;
    void ReturnMarker(BoardMarker marker) override;
    void PlaceMarker(BoardMarker marker, int x, int y) override;
    void TurnMarker(BoardMarker marker, float angle) override;
    void FadeIn(BoardMarker marker, float delay, int dirX, int dirY) override;
    void FadeOut(BoardMarker marker) override;
    std::string PathOf(BoardMarker marker) const override;
    void SetRoute(const std::vector<platform::Vector3>& points) override;
    void CreatGenObj(const std::shared_ptr<GenData>& gen, bool showFx) override;
    void DisGenObj(GenData& gen) override;
    void CenterOn(const GenData& gen, bool now) override;
    void PlayGenAni(const GenData& gen, std::string_view name, float speed) override;
    // Markers (effects left out) whose objects are shown, at the cells under them; the route
    // line's points.
    std::vector<ShownMarker> Shown() const override;
    std::vector<platform::Vector3> ShownRoute() const override;
    // The general's object's place under the board root.
    std::optional<Place> ShownGenPlace(const GenData& gen) const override;
    // SkillShowGridFunction.PlayEff at the general's place; destroyed when returned.
    BoardMarker PlayEffect(const GenData& gen, std::string_view name) override;

    // The marker's object while it lives; null otherwise.
    platform::SceneObject* ObjectOf(BoardMarker marker) const;

  private:
    struct Marker {
        std::string path;
        std::weak_ptr<platform::SceneObject> object;
        // An effect, destroyed rather than pooled.
        bool effect = false;
    };
    std::map<BoardMarker, Marker> live_;
    BoardMarker next_ = 1;
};

}  // namespace tez
