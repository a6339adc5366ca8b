// What the battle records ask of the subsystems built on top of the battle engine: the battle
// board, the missions, the world map and the arena. Those subsystems depend on
// the engine, so the engine cannot call them directly: each installs its answer here at start-up
// (the std::function members), and until it has, the documented default answers, as that
// subsystem does before it runs. Main thread only; ResetForTests() removes every installed answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

namespace platform {
class SceneObject;
}

class WarData;
class TeamData;

class BattleServices {
  public:
    // ---- battle board (MapLogic, SlowDis)
    // MapLogic.warData: the board's battle record; default none.
    static inline std::function<std::shared_ptr<WarData>()> boardWarData;
    // MapLogic.isLose: the board's consistency check forfeited the battle; default false.
    static inline std::function<bool()> boardIsLose;
    // MapLogic.mapRootTr: the board's root object; default none.
    static inline std::function<platform::SceneObject*()> boardRoot;
    // SlowDis.DisStart on the object when it has such a fade-out (true: started, the object will
    // remove itself); default false (no fade-out, the caller destroys the object).
    static inline std::function<bool(platform::SceneObject&)> slowDisStart;

    // ---- missions (AreaMissions)
    // AreaMissions.IsMissComplete(area, missId); default false (no record).
    static inline std::function<bool(const std::string&, const std::string&)> isMissComplete;
    // AreaMissions.GetMissStartTimestamp(area, missId); default 0 (no record).
    static inline std::function<int64_t(const std::string&, const std::string&)> getMissStartTimestamp;

    // ---- world map (WorldMapPVEScene)
    // WorldMapPVEScene.isTestDemo; default false.
    static inline std::function<bool()> isTestDemo;

    // ---- arena (RYwt)
    // RYwt.GetTeamData(old compressed side or none, side) -> compressed side text; the default
    // is YwtTeamDataDefault.
    static inline std::function<std::string(const std::optional<std::string>&, const TeamData&)>
        ywtGetTeamData;

    // The calls, with their defaults.
    static std::shared_ptr<WarData> BoardWarData();
    static bool BoardIsLose();
    static platform::SceneObject* BoardRoot();
    static bool SlowDisStart(platform::SceneObject& object);
    static bool IsMissComplete(const std::string& area, const std::string& missId);
    static int64_t GetMissStartTimestamp(const std::string& area, const std::string& missId);
    static bool IsTestDemo();
    static std::string YwtGetTeamData(const std::optional<std::string>& old, const TeamData& team);

    // The side's JSON; with an old compressed side, general i takes the "XY" of old general i and
    // the old "barrierID" is kept; returned compressed. An old text that does not decompress is
    // logged and ignored, so a won battle's result is still written.
    static std::string YwtTeamDataDefault(const std::optional<std::string>& old, const TeamData& team);

    static void ResetForTests();
};

}  // namespace tez
