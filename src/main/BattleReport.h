// Readable lines of a played battle, from its replay: the start state (sides and generals) and
// the action list of results, read in order. Names come from the general and skill tables; an id
// the tables do not know is shown as it stands. Main thread only (it reads the tables).
#pragma once

#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class BattleReport {
  public:
    using JsonData = TezJson::JsonData;

    // One line per event: the deployment, round banners, moves, skill uses with their effects,
    // deaths, joins and the end with the winner. A record of a kind it does not know is skipped.
    static std::vector<std::string> Lines(const JsonData& replay);
    // The end line's round, e.g. "round 8 (7 rounds played)"; empty for a battle that did not end.
    // The console and the board's caption both say it, so that they agree with the result's "rounds".
    static std::string EndRound(const JsonData& replay);
    static std::string RoundText(int round, int played);
    // Where each general stands when the battle begins (after the deployment), from the replay.
    struct Placed {
        int side = 0;
        int x = 0, y = 0;
        std::string name;
    };
    static std::vector<Placed> StartPlaces(const JsonData& replay);
    // Names and texts shared with the job's own lines.
    static std::string GenName(const std::string& genID);
    static std::string SkillName(const std::string& skillID);
    static std::string Cell(int x, int y);
    static std::string Join(const std::vector<std::string>& parts, const char* separator = ", ");
};

}  // namespace tez
