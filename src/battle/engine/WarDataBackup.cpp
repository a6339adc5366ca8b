// Carry-overs between battles through the game server: the opponent's remaining side after a
// lost battle (repeated attack) and a handful of the player's generals as reinforcements.
#include <algorithm>

#include "battle/engine/BattleServices.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarData.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "net/ByteArray.h"
#include "roledata/readers/RBasic.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

TeamData& SideAt(const std::vector<TeamDataPtr>& sides, int index) {
    if (index < 0 || index >= static_cast<int>(sides.size()) || !sides[index]) {
        throw ArgumentOutOfRangeException("No side " + std::to_string(index) + " in the battle");
    }
    return *sides[index];
}

}  // namespace

std::string WarData::GetBackupTeamInfo() {
    const int e = 1 - userTeamIndex;
    const TeamData& live = SideAt(teamList, e);
    // A missing start side is tolerated: every living general then counts as a later arrival and
    // is written out in full.
    const TeamData* start =
        e >= 0 && e < static_cast<int>(teamStartList.size()) ? teamStartList[e].get() : nullptr;

    JsonData js = JsonData::NewObject();
    js.SetInt("nowRound", nowRound);
    js.SetInt("nowRoundStep", nowRoundStep);
    js.SetInt("teamIndex", e);
    js.SetInt("winVal", winVal);
    js.SetInt("failVal", failVal);
    for (const auto& g : live.dieGenList) {
        // Zero under the bare hash is the mark of a fallen general; HandleBackupTeamInfo tests for
        // exactly this value.
        if (g) js.SetInt(std::to_string(g->hash), 0);
    }
    JsonData addGen = JsonData::NewArray();
    for (const auto& g : live.genList) {
        if (!g) continue;
        const std::string h = std::to_string(g->hash);
        // lifeBK is folded into the one stored number, which is why the reader sets lifeBK back to
        // 0: 300 life and 200 lifeBK are stored as 500.
        js.SetInt(h, g->life + g->lifeBK);
        js.SetInt(h + "X", g->XY.x);
        js.SetInt(h + "Y", g->XY.y);
        js.SetInt(h + "aiType", g->aiType);
        const bool fromStart =
            start != nullptr && std::any_of(start->genList.begin(), start->genList.end(),
                                            [&g](const GenDataPtr& s) { return s && s->hash == g->hash; });
        // The next battle rebuilds the side from its stage, which does not know generals that
        // joined during the fight, so these travel as whole JSON objects.
        if (!fromStart) addGen.AddJsonData(g->GetJson(true));
    }
    js.SetJsonData("addGen", addGen);
    js.SetJsonData("backEntranceGrid", entranceGrid);
    js.SetJsonData("specialObjectsGrid", SpecialObjectInfo::GetSpecialObjectsGrid());
    return ByteArray::GetCompressString(js);
}

// Lays a stored side over a battle just built from its stage. With no recovery period, or once the
// whole period has passed, it returns early and the side stays as the stage made it; otherwise
// losses are healed in proportion to the time passed.
void WarData::HandleBackupTeamInfo(WarData& warData, const std::string& backupTeamInfoStr, int64_t reLifeTime,
                                   int64_t backLifeTime, int64_t create_time) {
    // A text from the game server: inflated under the compression helpers' size cap.
    const JsonData js = ByteArray::GetCompressJson(backupTeamInfoStr);
    const int side = js["teamIndex"].ToInt();
    JsonData& add = warData.additional;
    const int n = add["reAttTimes"].ToInt();
    if (reLifeTime <= 0) {
        // No recovery period to heal over: the backup is dropped and the side keeps the stage's state.
        Logger::Error("HandleBackupTeamInfo reLifeTime 非法：{0}", reLifeTime);
        return;
    }

    if (add.ContainsKey("extParObj")) {
        const JsonData ext = add["extParObj"];
        if (!ext.IsNull() && ext.IsObject() && ext.ContainsKey("area") && ext.ContainsKey("missId")) {
            const int64_t start =
                BattleServices::getMissStartTimestamp(ext["area"].ToText(), ext["missId"].ToText());
            // A loss from before the start of the mission is moved to time 0, which makes elapsed
            // equal create_time and so normally exceeds the recovery period.
            if (backLifeTime < start) backLifeTime = 0;
        }
    }
    const int64_t elapsed = create_time - backLifeTime;
    // Fully recovered: the attack counter starts again at 0 and fallen generals are back, since
    // nothing of the backup is applied.
    if (elapsed >= reLifeTime) {
        add.SetInt("reAttTimes", 0);
        Logger::Error("反复讨伐次数重置为：{0}", 0);
        return;
    }
    Logger::Error("反复讨伐次数为：{0}", n);
    // A battle created before the loss (clock skew) would give a factor above 1, which heals below
    // the stored life, down to negative values.
    const float f =
        std::clamp(static_cast<float>(reLifeTime - elapsed) / static_cast<float>(reLifeTime), 0.0f, 1.0f);

    TeamData& team = SideAt(warData.teamList, side);
    // Runs backwards because fallen generals are erased from the list inside the loop.
    for (int j = static_cast<int>(team.genList.size()) - 1; j >= 0; --j) {
        const GenDataPtr g = team.genList[j];
        if (!g) continue;
        const std::string h = std::to_string(g->hash);
        if (!js.ContainsKey(h)) {
            Logger::Error("HandleBackupTeamInfo 记录武将血量中缺少武将信息：{0}, hash:{1}", g->id, h);
            continue;
        }
        const int v = js[h].ToInt();
        // A fallen general stays fallen until the full period is over; partial recovery never
        // revives one.
        if (v == 0) {
            g->life = 0;
            team.genList.erase(team.genList.begin() + j);
            team.dieGenList.push_back(g);
        } else {
            // f is the share of the loss that remains. With a period of 1000 and 250 elapsed it is
            // 0.75; a general of 800 in the stage, stored with 400, keeps 300 of the 400 lost and
            // starts with 500.
            g->life = std::max(0, g->life - NumberUtils::TruncToInt(f * static_cast<float>(g->life - v)));
            g->aiType = js[h + "aiType"].ToInt();
            g->XY = GridCell{js[h + "X"].ToInt(), js[h + "Y"].ToInt()};
        }
        g->lifeBK = 0;
    }
    if (js.ContainsKey("addGen")) {
        for (const JsonData& entry : js["addGen"].Elements())
            team.genList.push_back(GenData::GetGen(entry, 1, 1, 1, 1, 1, 1));
    }
    if (js.ContainsKey("winVal")) warData.winVal = js["winVal"].ToInt();
    if (js.ContainsKey("failVal")) warData.failVal = js["failVal"].ToInt();
    warData.entranceGrid = js["backEntranceGrid"];
    warData.nowRound = js["nowRound"].ToInt();
    // Replaces the grid that ReadObjectsAndActions took from the stage, as the backup is applied
    // after that step.
    if (js.ContainsKey("specialObjectsGrid")) warData.specialObjectsGrid = js["specialObjectsGrid"];
}

std::optional<std::string> WarData::GetFriendlyTeamInfo(int minNum, int maxNum, int joinRound) {
    // No rid means no text at all, which GetWarResult records as a null.
    if (additional.IsNull() || !additional.IsObject() || !additional.ContainsKey("rid")) return std::nullopt;
    const int count = MathUtils::Range(minNum, maxNum + 1);
    const TeamData& player = SideAt(teamList, userTeamIndex);
    std::vector<GenDataPtr> candidates;
    for (const auto* list : {&player.genList, &player.dieGenList}) {
        for (const auto& g : *list) {
            // Generals sent from here are marked isNPC below, so a player who receives them does
            // not lend them on.
            if (g && !g->isNPC && g->aiType == 0) candidates.push_back(g);
        }
    }
    ShuffleList(candidates);

    JsonData js = JsonData::NewObject();
    js.SetJsonData("rid", additional["rid"]);
    js.SetString("nick", RBasic::GetNick());
    js.SetString("teamName", player.teamName);
    js.SetString("iconID", player.iconID);
    JsonData gens = JsonData::NewArray();
    // A draw of 3 with 2 candidates sends 2; a draw below 0 sends an empty list.
    const int taken = std::clamp(count, 0, static_cast<int>(candidates.size()));
    for (int i = 0; i < taken; ++i) {
        JsonData gen = candidates[i]->GetJson(false);
        // Fallen generals are candidates too, so each one sent gets its full life back in its
        // JSON.
        gen.SetJsonData("life", gen["maxLife"]);
        gen.SetInt("lifeBK", 0);
        gen.SetInt("aiType", 1);
        gen.SetInt("joinRound", joinRound);
        gen.SetInt("joinFlag", userTeamIndex);
        gen.SetInt("flag", userTeamIndex);
        GenData::SetGenXY(gen, -999, -999);
        gen.SetBool("isNPC", true);
        gens.AddJsonData(gen);
    }
    js.SetJsonData("genList", gens);
    return ByteArray::GetCompressString(js);
}

}  // namespace tez
