// The office table as the roster's rules walk it for every general at every call (the red points,
// the office-level counts): read once into plain rows, again only when the table is another
// (after a configuration refresh). Answers as OfficialCFG does. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tez {

class RosterOffices {
  public:
    struct Row {
        std::string key;
        int feat = 0;
        int level = 0;
    };
    // "official"."officials" + roleType, in table order; empty for a role type without a list.
    static const std::vector<Row>& List(int roleType);
    // OfficialCFG.GetOfficialLevel: the level of the first entry with the key in "officials0",
    // then "officials1"; -1 when none has it.
    static int Level(std::string_view officialId);
};

}  // namespace tez
