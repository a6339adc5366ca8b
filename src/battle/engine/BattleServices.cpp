/*
 * Builds the side text used while no other answer is installed in ywtGetTeamData: fresh side JSON,
 * overlaid with a few values from the old side, then compressed.
 */
#include "battle/engine/BattleServices.h"

#include "battle/engine/TeamData.h"
#include "core/Logger.h"
#include "net/ByteArray.h"

namespace tez {

using TezJson::JsonData;

std::string BattleServices::YwtTeamDataDefault(const std::optional<std::string>& old, const TeamData& team) {
    JsonData side = team.GetJson();
    if (old) {
        // Starts as null so that a failed decompress skips the overlay and the fresh side goes out
        // unchanged.
        JsonData oldSide(nullptr);
        try {
            oldSide = ByteArray::GetCompressJson(*old);
        } catch (const std::exception& e) {
            Logger::Error("atk_team_data_old: {0}", e.what());
        }
        if (!oldSide.IsNull() && oldSide.IsObject()) {
            if (oldSide.ContainsKey("genList") && !oldSide["genList"].IsNull()) {
                const JsonData oldGens = oldSide["genList"];
                const JsonData newGens = side["genList"];
                // Generals are paired by index, not by id: with 5 old and 3 new, only indexes 0 to
                // 2 are visited.
                const int n = std::min(oldGens.Count(), newGens.Count());
                for (int i = 0; i < n; ++i) {
                    const JsonData o = oldGens[i];
                    // JsonData copies share their node, so writing through g changes the general
                    // inside side.
                    JsonData g = newGens[i];
                    if (!o.IsNull() && o.IsObject() && o.ContainsKey("XY") && !g.IsNull())
                        g.SetJsonData("XY", o["XY"]);
                }
            }
            if (oldSide.ContainsKey("barrierID")) side.SetJsonData("barrierID", oldSide["barrierID"]);
        }
    }
    return ByteArray::GetCompressString(side);
}

}  // namespace tez
