// One general of the player (roots "gens" and "pve_gens"), keyed by the general's configuration
// id. A general counts as recruited only while `exp` > 0; a record with `exp` 0 holds only cards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/GenSkillDicCls.h"
#include "roledata/GenTroopMapDicCls.h"
#include "roledata/IntDicCls.h"
#include "roledata/StringDicCls.h"

namespace tez {

class GenDicCls : public DataNode<GenDicCls> {
  public:
    // General's configuration id (same as the map key)
    std::string id;
    // Creation time of the record (seconds); no decision depends on it
    int32_t create_time = 0;
    // Number of the general's cards held
    int32_t num = 0;
    int32_t exp = 0;
    // Level; the action-power cost of a fight is a function of it
    int32_t lv = 0;
    // Current action power (stamina), spent by fights at a cost that depends on `lv`
    int32_t action_power = 0;
    // Time (seconds) of the last action-power recovery step
    int32_t action_time = 0;
    // Number of awakenings done
    int32_t awake_times = 0;
    // Number of break-throughs done
    int32_t break_times = 0;
    // JSON array text of general ids: entries 0 to 3 are the vice generals attached to this general, entries
    // 4 and 5 its two wives
    std::string vices;
    // The general's skill slots
    std::shared_ptr<DataDictionary> skills;
    // The general's extra skill slots
    std::shared_ptr<DataDictionary> skills_ext;
    // Named integer values of the general; no feature reads them
    std::shared_ptr<DataDictionary> ints;
    // Named texts of the general; no feature reads them
    std::shared_ptr<DataDictionary> strings;
    // Loyalty; a banquet can raise it only while it is below the loyalty cap of the wine served
    int32_t loyal = 0;
    // Merit points; an official post is within reach when `merit` is at least the post's "feat" value
    int32_t merit = 0;
    // Id of the official post held
    std::string officialId;
    // Which defence value each wife slot strengthens: 0 means wife entry 4 adds to the first and entry 5 to
    // the second defence value, 1 swaps them
    int32_t wife = 0;
    // 1 when the vice slots are expanded (texts "yikuozhan" / "weikuozhan")
    int32_t vice_up = 0;
    // 1 when the player has locked the general (it cannot be chosen as material or spent)
    int32_t lock_state = 0;
    // The general's troop maps, keyed "t0" to "t5" (6 positions)
    std::shared_ptr<DataDictionary> troop_maps;

    static void BindProperties(DataPropertyBuilder<GenDicCls>& t) {
        t.Add<&GenDicCls::id>("id")
            .Add<&GenDicCls::create_time>("create_time")
            .Add<&GenDicCls::num>("num")
            .Add<&GenDicCls::exp>("exp")
            .Add<&GenDicCls::lv>("lv")
            .Add<&GenDicCls::action_power>("action_power")
            .Add<&GenDicCls::action_time>("action_time")
            .Add<&GenDicCls::awake_times>("awake_times")
            .Add<&GenDicCls::break_times>("break_times")
            .Add<&GenDicCls::vices>("vices")
            .Map<&GenDicCls::skills, GenSkillDicCls>("skills")
            .Map<&GenDicCls::skills_ext, GenSkillDicCls>("skills_ext")
            .Map<&GenDicCls::ints, IntDicCls>("ints")
            .Map<&GenDicCls::strings, StringDicCls>("strings")
            .Add<&GenDicCls::loyal>("loyal")
            .Add<&GenDicCls::merit>("merit")
            .Add<&GenDicCls::officialId>("officialId")
            .Add<&GenDicCls::wife>("wife")
            .Add<&GenDicCls::vice_up>("vice_up")
            .Add<&GenDicCls::lock_state>("lock_state")
            .Map<&GenDicCls::troop_maps, GenTroopMapDicCls>("troop_maps");
    }
};

}  // namespace tez
