// What the battle window asks of the story player: running a battle play's mission as a story
// and the debug mission prefix of test-demo battles. The story player installs these when it is
// built; until then no story starts (false) and the prefix is empty. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

// The start parameters of one story: the caller builds them, the run manager and the player
// hold them. cfgMissId() and city() read the mission on first use (their bodies are the story
// library's, which links the missions).
struct RunMissExtPm {
    std::string area;
    std::string missId;
    std::string storyId;  // empty: the mission's own story
    int storyIndex = 0;
    int parIndex = 0;
    bool force = false;
    bool copy_play = false;
    std::function<void()> endCallAction;
    TezJson::JsonData repObj{nullptr};
    std::string cfgMissId_;
    std::string city_;

    const std::string& cfgMissId();
    const std::string& city();
    void ResetMainParam(const std::string& _area, const std::string& _missId) {
        area = _area;
        missId = _missId;
        cfgMissId_.clear();
        city_.clear();
    }
    void Clear() {
        if (!repObj.IsNull() && repObj.IsObject()) repObj.Clear();
        *this = RunMissExtPm();
    }
    // copy_play stays false: the player takes it from the caller's record.
    static RunMissExtPm Clone(const RunMissExtPm& source) {
        RunMissExtPm pm;
        pm.ResetMainParam(source.area, source.missId);
        pm.storyId = source.storyId;
        pm.storyIndex = source.storyIndex;
        pm.endCallAction = source.endCallAction;
        pm.force = source.force;
        pm.parIndex = source.parIndex;
        pm.repObj = TezJson::JsonObjectUtils::Clone(source.repObj);
        return pm;
    }
};

class StoryBattleHooks {
  public:
    // RunMissionManager.TryRunMissionNormal(opener, area, missId, extPm): whether a story started.
    static inline ServiceHook<bool(const std::string& opener, const std::string& area,
                                   const std::string& missId, const RunMissExtPm& extPm)>
        tryRunMissionNormal{"RunMissionManager.tryRunMissionNormal",
                            [](const std::string&, const std::string&, const std::string&,
                               const RunMissExtPm&) { return false; }};
    // RunMissionManager.TryRunMissionNormalDirect(opener, area, missId, extPm).
    static inline ServiceHook<bool(const std::string& opener, const std::string& area,
                                   const std::string& missId, const RunMissExtPm& extPm)>
        tryRunMissionNormalDirect{"RunMissionManager.tryRunMissionNormalDirect",
                                  [](const std::string&, const std::string&, const std::string&,
                                     const RunMissExtPm&) { return false; }};
    // StoryPlayer.GetDebugCommonID().
    static inline ServiceHook<std::string()> getDebugCommonID{"StoryPlayer.getDebugCommonID",
                                                              [] { return std::string(); }};
};

}  // namespace tez
