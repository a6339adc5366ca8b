// The one entry through which the game plays a mission's story: it checks the login and the
// mission, picks the story, keeps at most one story player per (area, mission), routes results
// for missions without a player, and plays lists of free-standing stories one after another.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "story/base/StoryBattleHooks.h"

namespace tez {

class StoryPlayer;

class RunMissionManager {
  public:
    static constexpr std::string_view NAME = "RunMissionManager";

    static inline ProgramState<bool> running{"RunMissionManager.running", false};
    static inline ProgramState<std::map<std::string, std::map<std::string, std::shared_ptr<StoryPlayer>>>>
        cachePlayerDict{"RunMissionManager.cachePlayerDict"};
    static inline ProgramState<platform::RoutineHandle> areaStoryListCor{
        "RunMissionManager.areaStoryListCor"};

    static bool TryRunMission(const std::string& opener, const std::string& area, const std::string& missId,
                              int defStoryIndex, int parIndex, bool forcePlay);
    static bool TryRunMissionNormal(const std::string& opener, const std::string& area,
                                    const std::string& missId, std::shared_ptr<RunMissExtPm> extPm);
    static bool TryRunMissionNormalDirect(const std::string& opener, const std::string& area,
                                          const std::string& missId, std::shared_ptr<RunMissExtPm> extPm);
    static bool TryRunMissionJson(const TezJson::JsonData& json);
    static std::shared_ptr<StoryPlayer> GetRunningPlayer(const std::string& area, const std::string& missId);
    static std::shared_ptr<StoryPlayer> GetNextPlayer(const std::string& area, const std::string& missId);
    static void DisPlayer(const std::string& area, const std::string& missId);
    static void CheckClearIllegalPlayerExcept(const std::string& exceptArea, const std::string& exceptMissID);
    static void SetPlayerExtParam(StoryPlayer& player, const RunMissExtPm* extPm);
    static void DispatchParResult(const std::string& area, const std::string& missId,
                                  const std::string& storyId, int parIndex, int result);
    static void RunAreaStoryList(const std::string& opener, const std::string& area,
                                 std::vector<std::string> storyIDs, std::function<void()> compFunc);
    static platform::Routine IERunAreaStoryList(std::string opener, std::string area,
                                                std::vector<std::string> storyIDs,
                                                std::function<void()> compFunc);
    static void Init();
    static void Dispose();
    static void StartGlobal();
    static void StopGlobal();

  private:
    static void GlobalResult(const std::string& eventName, const std::any& data);
    static void Logout(const std::string& eventName, const std::any& data);

    // Made after the states above, so it runs before they go back: the listeners come off and
    // the players are cleared while the manager still holds them.
    static inline StateReset resetForTests{"RunMissionManager.ResetForTests", [] {
                                               StopGlobal();
                                               Dispose();
                                           }};
};

}  // namespace tez
