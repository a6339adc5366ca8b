// The stage editor's general builder, as far as the live game uses it: a stage-script general
// is built from an id, a side, a difficulty and a cell, takes its soldier kind and quality from
// the general's table entry and its level, life and skill levels from the difficulty table, and
// is written as the general JSON of a stage. The editor's panels are not built. Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class GenGridFun {
  public:
    using JsonData = TezJson::JsonData;

    // The soldier kinds as the editor lists them: name, "|", kind (0 bow, 1 shield, 2 cavalry,
    // 3 spear).
    static constexpr std::array<std::string_view, 4> adaptStrArr{"弓|0", "盾|1", "骑|2", "枪|3"};
    // The key of the difficulty table inside the table "basic".
    static constexpr std::string_view diffTableKey = "stageGenDiff";

    int teamIndex = 0;
    std::string genID;
    std::string showName;
    int diffCoefficient = 1;
    // The cell; (-999, -999) is none (the engine then picks an entrance cell).
    int x = -999;
    int y = -999;
    int toward = 0;
    int aiType = 0;
    std::string adaptStr{adaptStrArr[0]};
    int moveRound = 0;
    std::array<std::string, 4> skillIDArr{};
    std::array<int, 4> skillLvArr{};
    int life = 1000;

    // From the general's entry and the difficulty.
    int quality = 0;
    int camp = 0;
    int lv = 1;
    int breakTimes = 0;
    int awakeTimes = 0;
    float cmd = 0, frc = 0, iq = 0, pol = 0, cha = 0;
    float attributeBonus = 1;
    float defenseBonus = 1;
    // The general's own skill (the table's "skillId"), the default of slot 2.
    std::string defSkillID;

    // Soldier kind, quality, camp, attribute limits and own skill from the general's entry of
    // "genCon"; a general the table does not know keeps the defaults.
    void SetGenBasicInfo();
    // The difficulty clamped to 1 ... the length of the table's life list; level 5d / 2 - 1 (at
    // most 49), breakthroughs 5d / 2 (at most 50), awakenings, life, skill levels and the bonuses
    // (attribute x 0.95, defence x 1.05) from the table. Without a table only level and
    // breakthroughs follow the difficulty.
    void SetGenDiff();
    // The soldier kind of adaptStr (0 for a text that names none).
    int Adapt() const;
    // The general JSON of a stage; maxLife = life.
    JsonData GetJson() const;

    // A configuration table by name (GameCFG.GetConfig), installed by the configuration's
    // registration. Default: no tables (null).
    static inline ServiceHook<JsonData(const std::string& name)> configTable{
        "GenGridFun.configTable", [](const std::string&) { return JsonData(nullptr); }};
};

}  // namespace tez
