// tez-client's main job after the world map: the missions arrive from the mission timer's first
// forced refresh, the run manager plays the automatic mission of "mainUI_autoRun", and a scripted
// player takes its story to the end as a person would, only through injected taps: the shown
// guide target while a guide step is shown, else the story window's first button (or its dialogue
// panel, the mask of a style-0 window) once its click lock is over, else a box's confirm button.
// One readable line per stage. Main thread only; Tick once per frame after the world map.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "main/PlayerTouch.h"
#include "platform/frame/HookList.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

class StoryPlayer;

class MissionJob {
  public:
    // wrongTap: once, while the guide's strict step is shown, tap another element first (the
    // guide must refuse it).
    MissionJob(std::ostream& out, bool wrongTap);
    ~MissionJob();
    MissionJob(const MissionJob&) = delete;
    MissionJob& operator=(const MissionJob&) = delete;

    void Tick();
    bool Done() const { return done_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    // What the job waits on now, and the last stage line.
    std::string Waiting() const;

    static constexpr const char* kCompletePrefix = "Mission complete: ";
    // The environment variable that cues the wrong tap ("1").
    static constexpr const char* kWrongTapVariable = "TEZ_PLAYER_WRONG_TAP";

  private:
    struct Watched {
        std::weak_ptr<StoryPlayer> player;
        int index = -1;
        int type = -1;
        std::vector<int> win;
    };

    void Print(const std::string& line);
    // The stages told in order: the refresh, the arrival, the players.
    void Watch();
    void WatchRefresh();
    void WatchMissions();
    void WatchPlayers();
    void WatchGuide();
    void WatchEnd();
    bool ShowInList();
    void Tap();
    void Press(platform::SceneObject& target, const std::string& what);
    bool TapWrong();
    void Paragraph(const StoryPlayer& player);
    void OnParResult(const std::string&, const std::any& data);

    std::ostream& out_;
    bool wrongTap_;
    bool wrongTapped_ = false;
    int refusedMark_ = 0;
    std::string wrongName_;
    std::vector<std::string> lines_;
    bool refreshed_ = false;
    bool arrived_ = false;
    bool done_ = false;
    // The automatic mission, once started.
    std::string area_, missId_, name_;
    std::map<std::string, Watched> players_;
    int guideShown_ = -1;
    double guideShownAt_ = 0;
    bool guiding_ = false;
    // A press is released in the next frame; the same target is not tapped again for a while.
    player::Finger finger_;
    std::string lastTap_;
    double lastTapAt_ = -100;
    bool listShown_ = false;
    double listTappedAt_ = -1;
    // Last, so they go first.
    NoticeSubscription parResultSub_;
    platform::Hook watchHook_;
};

}  // namespace tez
