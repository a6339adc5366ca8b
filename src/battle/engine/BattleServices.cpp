#include "battle/engine/BattleServices.h"

#include "battle/engine/TeamData.h"
#include "core/Logger.h"
#include "net/ByteArray.h"

namespace tez {

using TezJson::JsonData;

std::shared_ptr<WarData> BattleServices::BoardWarData() {
    return boardWarData ? boardWarData() : nullptr;
}

bool BattleServices::BoardIsLose() {
    return boardIsLose ? boardIsLose() : false;
}

platform::SceneObject* BattleServices::BoardRoot() {
    return boardRoot ? boardRoot() : nullptr;
}

bool BattleServices::SlowDisStart(platform::SceneObject& object) {
    return slowDisStart ? slowDisStart(object) : false;
}

bool BattleServices::IsMissComplete(const std::string& area, const std::string& missId) {
    return isMissComplete ? isMissComplete(area, missId) : false;
}

int64_t BattleServices::GetMissStartTimestamp(const std::string& area, const std::string& missId) {
    return getMissStartTimestamp ? getMissStartTimestamp(area, missId) : 0;
}

bool BattleServices::IsTestDemo() {
    return isTestDemo ? isTestDemo() : false;
}

std::string BattleServices::YwtGetTeamData(const std::optional<std::string>& old, const TeamData& team) {
    return ywtGetTeamData ? ywtGetTeamData(old, team) : YwtTeamDataDefault(old, team);
}

std::string BattleServices::YwtTeamDataDefault(const std::optional<std::string>& old, const TeamData& team) {
    JsonData side = team.GetJson();
    if (old) {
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
                const int n = std::min(oldGens.Count(), newGens.Count());
                for (int i = 0; i < n; ++i) {
                    const JsonData o = oldGens[i];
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

void BattleServices::ResetForTests() {
    boardWarData = nullptr;
    boardIsLose = nullptr;
    boardRoot = nullptr;
    slowDisStart = nullptr;
    isMissComplete = nullptr;
    getMissStartTimestamp = nullptr;
    isTestDemo = nullptr;
    ywtGetTeamData = nullptr;
}

}  // namespace tez
