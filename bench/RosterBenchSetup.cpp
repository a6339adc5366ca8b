/*
 * Builds a fixed roster in memory and installs it where the game code looks for it. One loop makes
 * the generals' table rows together with the player's records of them, a second makes the
 * equipment, and shared ids tie the parts together. The configuration tables are installed before
 * the role data, and the list is read back last. The values come from remainders of the loop
 * counters, so each call builds the same data.
 */
#include "RosterBenchSetup.h"

#include <string>

#include "battle/engine/BattleEngineRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RoleDataClass.h"

namespace tez::bench {

using TezJson::JsonData;

namespace {

// The one source of general ids: table rows, role records, vices, work places and worn items match
// only through this text.
std::string Id(int n) {
    return "gen_" + std::to_string(n);
}

}  // namespace

std::vector<std::shared_ptr<GenDicCls>> FillRoster() {
    tez::GameCFG::ResetForTests();
    tez::GenCFG::ResetForTests();
    tez::RoleDataClass::ResetForTests();
    // Once for the process, as the program's start-up does.
    static const bool registered = (tez::RegisterBattleEngine(), true);
    (void)registered;
    JsonData table = JsonData::NewObject();
    JsonData gens = JsonData::NewObject();
    JsonData works = JsonData::NewObject();
    JsonData equips = JsonData::NewObject();
    JsonData worn = JsonData::NewObject();
    for (int n = 0; n < kRosterGenerals; ++n) {
        JsonData row = JsonData::NewObject();
        row.SetInt("quality", n % 5);
        row.SetInt("camp", n % 4);
        row.SetInt("frcLmt", 40 + n % 60);
        row.SetInt("iqLmt", 30 + n % 70);
        row.SetInt("cmdLmt", 50 + n % 50);
        row.SetString("xing", "将");
        row.SetString("ming", std::to_string(n));
        table.SetJsonData(Id(n), row);
        JsonData g = JsonData::NewObject();
        g.SetString("id", Id(n));
        // Remainders 0 and 1 get experience, 120 of the 300, which are the header's 40 %: general
        // 6 has 106, general 7 has 0.
        g.SetInt("exp", n % 5 < 2 ? 100 + n : 0);
        g.SetInt("lv", n % 10);
        g.SetInt("num", 1);
        g.SetInt("break_times", n % 7);
        if (n % 5 == 0) {
            std::string vices = "[";
            // The next six generals, wrapping at the end of the roster so that each id exists: 295
            // takes 296 to 299, then 0 and 1.
            for (int v = 1; v <= 6; ++v)
                vices += (v > 1 ? ",\"" : "\"") + Id((n + v) % kRosterGenerals) + "\"";
            // The list is stored as JSON text inside a string, not as an array node.
            g.SetString("vices", vices + "]");
            g.SetString("officialId", "o1");
        }
        gens.SetJsonData(Id(n), g);
        if (n < 60) {
            JsonData w = JsonData::NewObject();
            w.SetString("id", Id(n));
            w.SetInt("work_type", 1);
            // Six generals to a team: number 37 goes to team 6, place 1.
            w.SetString("work_id", std::to_string(n / 6));
            w.SetString("work_flag", std::to_string(n % 6));
            works.SetJsonData(Id(n), w);
        }
    }
    for (int k = 0; k < 400; ++k) {
        const std::string key = "e" + std::to_string(k);
        JsonData e = JsonData::NewObject();
        e.SetString("id", "armour");
        e.SetDouble("val0", 1.5 + k % 3);
        e.SetDouble("val1", 2.25);
        equips.SetJsonData(key, e);
        if (k < 180) {
            JsonData w = JsonData::NewObject();
            // Items k and k + 90 go to the same general at positions 2 and 3: e5 and e95 are both
            // worn by gen_5. The key is the item's own key in equips.
            w.SetString("genId", Id(k % 90));
            w.SetInt("pos", k / 90 + 2);
            worn.SetJsonData(key, w);
        }
    }
    tez::GameCFG::SetConfigForTests("genCon", table);
    tez::GameCFG::SetConfigForTests(
        "propCon", TezJson::JsonMapper::ToObject(R"({"armour":{"mainType":4,"extType":10,"quality":2}})"));
    // The key "o1" has to equal the officialId given to every fifth general above.
    tez::GameCFG::SetConfigForTests("official", TezJson::JsonMapper::ToObject(
                                                    R"({"official":{"officials0":[{"key":"o1","level":0}]},
                            "official_function":[{"vice":[1,1,0,0],"addition":[30,30,10,10]}],
                            "vice":{"vice":[40,40,40,40]}})"));
    tez::GameCFG::SetConfigForTests(
        "basic", TezJson::JsonMapper::ToObject(
                     R"({"gen":{"gen_up_exp":[100,200,300,400,500,600,700,800,900,1000]}})"));
    JsonData role = JsonData::NewObject();
    role.SetJsonData("gens", gens);
    role.SetJsonData("work_gens", works);
    role.SetJsonData("equips", equips);
    role.SetJsonData("work_equips", worn);
    tez::RoleDataClass::Instance().Init();
    tez::RoleDataClass::Instance().SetData(role, "");
    return tez::RGenerals::GetGenList();
}

}  // namespace tez::bench
