// What the battle records, the grid rules, the battle set-up and the skill texts ask of the
// subsystems built on top of the battle engine or not built yet, by the subsystem that answers.
// Those subsystems depend on the engine, so the engine cannot call them: each installs its answer
// at start-up (its Register<Lib>()), and until it has, the default written beside the hook
// answers, as the engine does before that subsystem runs. Callers call the hook itself
// (BattleServices::boardWarData()). Main thread only; every hook goes back to its default after each
// test.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/engine/GenData.h"
#include "core/Logger.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

namespace platform {
class SceneObject;
}

class WarData;
class TeamData;

class BattleServices {
  public:
    using JsonData = TezJson::JsonData;

    // The arena's default side text: the side's JSON; with an old compressed side, general i
    // takes the "XY" of old general i and the old "barrierID" is kept; returned compressed. An
    // old text that does not decompress is logged and ignored, so a won battle's result is
    // still written.
    static std::string YwtTeamDataDefault(const std::optional<std::string>& old, const TeamData& team);

    // ---- battle board (MapLogic, SlowDis)
    // MapLogic.warData: the board's battle record; default none.
    static inline ServiceHook<std::shared_ptr<WarData>()> boardWarData{
        "BattleServices.boardWarData", [] { return std::shared_ptr<WarData>(); }};
    // MapLogic.isLose: the board's consistency check forfeited the battle; default false.
    static inline ServiceHook<bool()> boardIsLose{"BattleServices.boardIsLose", [] { return false; }};
    // MapLogic.mapRootTr: the board's root object; default none.
    static inline ServiceHook<platform::SceneObject*()> boardRoot{
        "BattleServices.boardRoot", []() -> platform::SceneObject* { return nullptr; }};
    // SlowDis.DisStart on the object when it has such a fade-out (true: started, the object will
    // remove itself); default false (no fade-out, the caller destroys the object).
    static inline ServiceHook<bool(platform::SceneObject&)> slowDisStart{
        "BattleServices.slowDisStart", [](platform::SceneObject&) { return false; }};
    // MapLogic.SetGenPos(general, x, y, 0): moves the general's board object; default nothing.
    static inline ServiceHook<void(GenData&, int, int)> setGenPos{"BattleServices.setGenPos",
                                                                  [](GenData&, int, int) {}};

    // ---- missions (AreaMissions)
    // AreaMissions.IsMissComplete(area, missId); default false (no record).
    static inline ServiceHook<bool(const std::string&, const std::string&)> isMissComplete{
        "BattleServices.isMissComplete", [](const std::string&, const std::string&) { return false; }};
    // AreaMissions.GetMissStartTimestamp(area, missId); default 0 (no record).
    static inline ServiceHook<int64_t(const std::string&, const std::string&)> getMissStartTimestamp{
        "BattleServices.getMissStartTimestamp",
        [](const std::string&, const std::string&) { return int64_t{0}; }};
    // MissionFun.CanMissClose(area, missId, now, clearCash): whether the mission may close now;
    // default false (no record).
    static inline ServiceHook<bool(const std::string&, const std::string&)> canMissClose{
        "BattleServices.canMissClose", [](const std::string&, const std::string&) { return false; }};
    // AreaMissions.IsMissRunning(area, missId); default false (no record).
    static inline ServiceHook<bool(const std::string&, const std::string&)> isMissRunning{
        "BattleServices.isMissRunning", [](const std::string&, const std::string&) { return false; }};
    // AreaMissions.GetInt(area, missId, key, def); default def (no record).
    static inline ServiceHook<int64_t(const std::string&, const std::string&, const std::string&, int64_t)>
        getMissInt{"BattleServices.getMissInt", [](const std::string&, const std::string&, const std::string&,
                                                   int64_t def) { return def; }};
    // AreaMissions.GetIntChkDic(area, missId, key, def); default def (no record).
    static inline ServiceHook<int64_t(const std::string&, const std::string&, const std::string&, int64_t)>
        getMissIntChkDic{
            "BattleServices.getMissIntChkDic",
            [](const std::string&, const std::string&, const std::string&, int64_t def) { return def; }};

    // AreaMissions.GetShowGenName(area, missId): the name of the general shown with the mission;
    // default "".
    static inline ServiceHook<std::string(const std::string&, const std::string&)> getShowGenName{
        "BattleServices.getShowGenName",
        [](const std::string&, const std::string&) { return std::string(); }};

    // ---- story (ModPar_StoryPlayerModExtend)
    // GetRwdObjShowCloneFromExtraJs(extParJs): a copy of its "normalPar" "costObj" as a cost
    // array, or none; default none (no reward objects).
    static inline ServiceHook<JsonData(const JsonData&)> getRwdObjShowCloneFromExtraJs{
        "BattleServices.getRwdObjShowCloneFromExtraJs", [](const JsonData&) { return JsonData(nullptr); }};

    // ---- world map (WorldMapPVEScene)
    // WorldMapPVEScene.isTestDemo; default false.
    static inline ServiceHook<bool()> isTestDemo{"BattleServices.isTestDemo", [] { return false; }};

    // ---- battle interface (RTrick)
    // RTrick.GetCityTrickObj(city): the city's stratagem record; default none.
    static inline ServiceHook<JsonData(const std::string&)> getCityTrickObj{
        "BattleServices.getCityTrickObj", [](const std::string&) { return JsonData(nullptr); }};

    // ---- arena and world boss (RYwt, RAtvWorldBoss)
    // RYwt.GetTeamData(old compressed side or none, side) -> compressed side text; default
    // YwtTeamDataDefault.
    static inline ServiceHook<std::string(const std::optional<std::string>&, const TeamData&)> ywtGetTeamData{
        "BattleServices.ywtGetTeamData", &YwtTeamDataDefault};
    // RAtvWorldBoss.GetWB_Add_diffRatio1 / GetWB_Add_lifeRatio1(area, mission); default 0.
    static inline ServiceHook<float(const std::string&, const std::string&)> wbAddDiffRatio1{
        "BattleServices.wbAddDiffRatio1", [](const std::string&, const std::string&) { return 0.0f; }};
    static inline ServiceHook<float(const std::string&, const std::string&)> wbAddLifeRatio1{
        "BattleServices.wbAddLifeRatio1", [](const std::string&, const std::string&) { return 0.0f; }};

    // ---- equipment (RWorkEquips)
    // RWorkEquips.GetGenEquipValList(genId): six slots; default six empty slots ({}).
    static inline ServiceHook<JsonData(const std::string&)> getGenEquipValList{
        "BattleServices.getGenEquipValList", [](const std::string&) {
            JsonData slots = JsonData::NewArray();
            for (int i = 0; i < GenData::equipLen; ++i) slots.AddJsonData(JsonData::NewObject());
            return slots;
        }};

    // ---- windows and widgets (MessageManager, FlyUpText)
    // MessageManager.ShowMsg(opener, text) as a plain window without title and button name;
    // default: logged as an error.
    static inline ServiceHook<void(const std::string&, const std::string&)> showMsg{
        "BattleServices.showMsg",
        [](const std::string& opener, const std::string& text) { Logger::Error("{0}: {1}", opener, text); }};
    // FlyUpText.AddFlyUpText(text) with no icon, border 0, no name, a backing, no move, no sound;
    // default: the text is logged as a warning.
    static inline ServiceHook<void(const std::string&)> addFlyUpText{
        "BattleServices.addFlyUpText", [](const std::string& text) { Logger::Warning("{0}", text); }};

    // ---- launch scene (LaunchManager)
    // LaunchManager.IsBanhao: the review build; default false (no launch configuration read).
    static inline ServiceHook<bool()> isBanhao{"BattleServices.isBanhao", [] { return false; }};
};

}  // namespace tez
