// tez-client's main job after the first mission: the player closes the mission list, taps a
// neighbour of the selected team's city on the map, and in that city's tip taps Move; the team
// walks there. Only injected taps, on elements the pointer reaches where they are shown. One line
// per tap and one on arrival. Main thread only; Tick once per frame.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "main/PlayerTouch.h"
#include "platform/scene/Vector.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

class MapTapJob {
  public:
    explicit MapTapJob(std::ostream& out);

    void Tick();
    bool Done() const { return stage_ == Stage::Done; }
    const std::vector<std::string>& Lines() const { return lines_; }
    // What the job waits on now.
    std::string Waiting() const;

  private:
    enum class Stage { CloseList, City, Move, Walk, Done };

    void Print(const std::string& line);
    void Press(platform::Vector2 at, const std::string& what);
    bool PressObject(platform::SceneObject& target, const std::string& what);
    bool ReadyToTap() const;
    void TapCity();
    void TapMove();

    std::ostream& out_;
    std::vector<std::string> lines_;
    Stage stage_ = Stage::CloseList;
    player::Finger finger_;
    double lastTapAt_ = -1;
    int slot_ = -1;
    bool setOff_ = false;
    std::string city_;
};

}  // namespace tez
