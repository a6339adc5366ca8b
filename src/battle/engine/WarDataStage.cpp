// A battle from a stage JSON (a stage of the editor, a stage assembled for the player's teams, or
// a saved battle JSON, which resumes the battle), the two preparations of a stage, and the stat
// adjustments.
#include <charconv>

#include "app/ApplicationConfigure.h"
#include "app/CookieUtils.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/WarData.h"
#include "battle/engine/internal/JsonKeys.h"
#include "config/tables/YwtCFG.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonObjectUtils.h"
#include "net/ByteArray.h"
#include "roledata/readers/RBasic.h"

namespace tez {

using battle::internal::HasKey;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

constexpr int kMaxSides = 2;

// a.b.c as a x 10000000 + b x 10000 + c; a.b as a x 10000 + b; a as a. A part that is not a
// number counts 0.
int64_t VersionValue(std::string_view version) {
    // "1.2.3" becomes 10020003 and "1.2" becomes 10002. For values to sort like versions, both
    // texts need the same number of parts, b below 1000 and c below 10000.
    std::vector<int64_t> parts;
    while (true) {
        const std::size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        int64_t v = 0;
        std::from_chars(part.data(), part.data() + part.size(), v);
        parts.push_back(v);
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    // Parts after the third are ignored. The loop pushes at least one part, even for an empty
    // text, so parts[0] exists.
    if (parts.size() >= 3) return parts[0] * 10000000 + parts[1] * 10000 + parts[2];
    if (parts.size() == 2) return parts[0] * 10000 + parts[1];
    return parts[0];
}

// An empty object in a side slot is the placeholder a one-sided battle JSON keeps there.
bool IsEmptySlot(const JsonData& side) {
    return side.IsNull() || (side.IsObject() && side.Count() == 0);
}

// Indexed by side slot; 1 is the neutral default that stays for each key addinfo lacks.
struct SideRatios {
    float diff[kMaxSides] = {1, 1};
    float life[kMaxSides] = {1, 1};
    float att0[kMaxSides] = {1, 1};
    float att1[kMaxSides] = {1, 1};
    float def0[kMaxSides] = {1, 1};
    float def1[kMaxSides] = {1, 1};

    void Read(const JsonData& addinfo) {
        const std::pair<const char*, float*> keys[] = {
            {"diffRatio0", &diff[0]}, {"diffRatio1", &diff[1]}, {"lifeRatio0", &life[0]},
            {"lifeRatio1", &life[1]}, {"att0Ratio0", &att0[0]}, {"att0Ratio1", &att0[1]},
            {"att1Ratio0", &att1[0]}, {"att1Ratio1", &att1[1]}, {"def0Ratio0", &def0[0]},
            {"def0Ratio1", &def0[1]}, {"def1Ratio0", &def1[0]}, {"def1Ratio1", &def1[1]}};
        for (const auto& [key, field] : keys) {
            if (HasKey(addinfo, key)) *field = addinfo[key].ToFloat();
        }
    }
};

// Returns parent[key] and not made, so that the caller holds the node stored in the parent and
// what it adds ends up there.
JsonData EnsureChild(JsonData parent, std::string_view key, JsonData made) {
    if (!HasKey(parent, key)) parent.SetJsonData(key, made);
    return parent[key];
}

// ---- the steps of a battle from a stage JSON, in their order

// The context ("additional"), with the side ratios of its "addinfo".
void ReadContext(WarData& w, const JsonData& stage, SideRatios& ratios) {
    if (!HasKey(stage, "additional")) return;
    // A clone, because later steps write to the context (friendlyJson, isAddDelayCreat) and remove
    // backupTeam; the context in the caller's stage stays as it was.
    w.additional = JsonObjectUtils::Clone(stage["additional"]);
    JsonData& add = w.additional;
    if (HasKey(add, "warID")) w.warID = add["warID"].ToText();
    // friendlyJson is kept beside the packed text, so a resumed battle, whose saved context has
    // both, does not unpack again and lose what was added to the list.
    if (HasKey(add, "friendly") && !HasKey(add, "friendlyJson")) {
        // Another player's data: inflated under the compression helpers' size cap.
        add.SetJsonData("friendlyJson", ByteArray::GetCompressJson(add["friendly"].ToText()));
    }
    if (HasKey(add, "addinfo")) ratios.Read(add["addinfo"]);
}

// Delayed generals leave their sides and join later as friendly reinforcements.
void MoveDelayedGenerals(WarData& w, const JsonData& stage, const JsonData& sides) {
    for (int i = 0; i < sides.Count(); ++i) {
        const JsonData side = sides[i];
        if (!HasKey(side, "genList")) continue;
        JsonData genList = side["genList"];
        // Backwards, since RemoveAt shifts the later entries. The delayed generals therefore
        // arrive in reverse: from A, B, C with B and C delayed, the new list is C, B.
        for (int j = genList.Count() - 1; j >= 0; --j) {
            JsonData gen = genList[j];
            if (!HasKey(gen, "joinRound")) continue;
            gen.SetInt("joinFlag", i);
            // This edits the stage itself, through handles: ReadSides must run afterwards so that
            // it does not meet these generals, and a second battle from the same stage finds them
            // in delayCreatGenList.
            genList.RemoveAt(j);
            EnsureChild(stage, "delayCreatGenList", JsonData::NewArray()).AddJsonData(gen);
        }
    }
    if (!HasKey(stage, "delayCreatGenList")) return;
    if (w.additional.IsNull()) w.additional = JsonData::NewObject();
    JsonData friendlyJson = EnsureChild(w.additional, "friendlyJson", JsonData::NewObject());
    JsonData friendlyGens = EnsureChild(friendlyJson, "genList", JsonData::NewArray());
    // The mark is stored in the context and saved with it, so generals already handed over are not
    // added a second time when the battle is resumed.
    if (!HasKey(w.additional, "isAddDelayCreat")) {
        for (const JsonData& entry : stage["delayCreatGenList"].Elements()) friendlyGens.AddJsonData(entry);
        w.additional.SetInt("isAddDelayCreat", 1);
    }
}

// The optional flags, the light and the client version.
void ReadFlags(WarData& w, const JsonData& stage) {
    w.noReplay = HasKey(stage, "noReplay") && stage["noReplay"].ToInt() == 1;
    if (HasKey(stage, "findMidList")) {
        std::vector<std::string> ids;
        for (const JsonData& id : stage["findMidList"].Elements()) ids.push_back(id.ToText());
        w.findMidList = std::move(ids);
    }
    w.isDemoStage = HasKey(stage, "isDemoStage") ? stage["isDemoStage"].ToInt() : 0;
    w.forceAutomatic = HasKey(stage, "forceAutomatic") ? stage["forceAutomatic"].ToInt() : 0;
    if (HasKey(stage, "genCondition")) w.genCondition = GenCondition::FromJson(stage["genCondition"]);
    w.winVal = HasKey(stage, "winVal") ? stage["winVal"].ToInt() : 0;
    w.failVal = HasKey(stage, "failVal") ? stage["failVal"].ToInt() : 0;
    // lStrength stands for the whole light group: with it, both rotations and the intensity are
    // read without a test, while lCR, lCG and lCB are optional.
    if (HasKey(stage, "lStrength")) {
        w.lStrength = stage["lStrength"].ToFloat();
        w.lRotX = stage["lRotX"].ToFloat();
        w.lRotY = stage["lRotY"].ToFloat();
        w.lIntensity = stage["lIntensity"].ToFloat();
        if (HasKey(stage, "lCR")) w.lCR = stage["lCR"].ToFloat();
        if (HasKey(stage, "lCG")) w.lCG = stage["lCG"].ToFloat();
        if (HasKey(stage, "lCB")) w.lCB = stage["lCB"].ToFloat();
    }
    w.hideBut = HasKey(stage, "hideBut") && !BattleServices::isTestDemo();
    w.complexWizard = HasKey(stage, "complexWizard");
    // Must be known before cVer below, before ReadBoard passes it to the end judgement, and before
    // ApplySavedDeployment, which leaves replays alone.
    w.isRePlay = HasKey(stage, "isRePlay");
    if (HasKey(stage, "cVer")) {
        w.cVer = stage["cVer"].ToLong();
    } else {
        // A replay without a version counts as the oldest, 0, while any other battle takes the
        // running client's.
        w.cVer = w.isRePlay ? 0 : VersionValue(ApplicationConfigure::CLIENT_VER());
    }
}

// The required keys: the board, the camera, the end judgement and the round; then the blocked cells.
void ReadBoard(WarData& w, const JsonData& stage) {
    if (HasKey(stage, "enemyRunList")) w.enemyRunList = stage["enemyRunList"];
    w.spaceID = stage["spaceID"].ToText();
    w.storyListID = stage["storyListID"].ToText();
    const int gridXNum = stage["gridXNum"].ToInt();
    const int gridYNum = stage["gridYNum"].ToInt();
    if (gridXNum < 0 || gridXNum > BasicDataLogic::maxGridXNum || gridYNum < 0 ||
        gridYNum > BasicDataLogic::maxGridYNum)
        throw ArgumentOutOfRangeException("The stage's board of gridXNum " + std::to_string(gridXNum) +
                                          " and gridYNum " + std::to_string(gridYNum) + " is outside 0 to " +
                                          std::to_string(BasicDataLogic::maxGridXNum) + " and 0 to " +
                                          std::to_string(BasicDataLogic::maxGridYNum));
    // The board lies around the origin: gridXNum 10 gives columns -10 to 9, 20 in all, and 0 gives
    // an empty range from 0 to -1.
    w.minX = -gridXNum;
    w.maxX = gridXNum - 1;
    w.minY = -gridYNum;
    w.maxY = gridYNum - 1;
    w.gridSize = stage["gridSize"].ToFloat();
    w.camAngle = stage["camAngle"].ToFloat();
    w.rotAngle = stage["rotAngle"].ToFloat();
    w.minScale = stage["minScale"].ToFloat();
    w.maxScale = stage["maxScale"].ToFloat();
    w.minCamDis = stage["minCamDis"].ToFloat();
    w.maxCamDis = stage["maxCamDis"].ToFloat();
    w.maxDisT = stage["maxDisT"].ToFloat();
    w.maxDisB = stage["maxDisB"].ToFloat();
    w.maxDisL = stage["maxDisL"].ToFloat();
    w.maxDisR = stage["maxDisR"].ToFloat();
    w.heightObj = stage["heightObj"];
    w.basicH = w.heightObj["basicH"].ToFloat();
    w.endJudgmentInfo = EndJudgment::FromJson(stage["endJudgmentInfo"], !w.isRePlay);
    w.isEntrance = stage["isEntrance"].ToInt();
    // ReadSides and the steps after it tell player from enemy by this index, so the board is read
    // first.
    w.userTeamIndex = stage["userTeamIndex"].ToInt();
    if (HasKey(stage, "nowRound")) w.nowRound = stage["nowRound"].ToInt();
    if (HasKey(stage, "nowRoundStep")) w.nowRoundStep = stage["nowRoundStep"].ToInt();

    if (!w.blockGrid) w.blockGrid = std::make_shared<std::vector<GridCell>>();
    for (const JsonData& cell : stage["blockGrid"].Elements()) {
        w.blockGrid->push_back(GridCell{cell["x"].ToInt(), cell["y"].ToInt()});
    }
}

// The sides with their ratios, the enemy's entrance cells and the player's entrance grid.
void ReadSides(WarData& w, const JsonData& stage, const JsonData& sides, bool firstSet,
               const SideRatios& ratios) {
    // Checked before the loop because the ratio arrays have exactly kMaxSides entries; a third
    // side would index past their end.
    if (sides.Count() > kMaxSides) throw ArgumentOutOfRangeException("A stage holds at most two sides");
    for (int i = 0; i < sides.Count(); ++i) {
        if (IsEmptySlot(sides[i])) continue;
        w.teamList.push_back(TeamData::GetTeamData(sides[i], i, firstSet, w.userTeamIndex, ratios.diff[i],
                                                   ratios.life[i], ratios.att0[i], ratios.att1[i],
                                                   ratios.def0[i], ratios.def1[i]));
    }
    if (HasKey(stage, "enemyEntranceGrid")) {
        if (TeamData* enemy = w.TeamAt(1 - w.userTeamIndex)) {
            const JsonData cells = stage["enemyEntranceGrid"];
            int next = 0;
            for (const auto& g : enemy->genList) {
                // A general with -999 in either coordinate has no cell yet and takes the next one
                // in list order. With three such generals and two cells the third stays unplaced.
                if (!g || (g->XY.x != -999 && g->XY.y != -999)) continue;
                if (next >= cells.Count()) break;
                const JsonData cell = cells[next++];
                g->XY = GridCell{cell["x"].ToInt(), cell["y"].ToInt()};
            }
        }
    }
    w.entranceGrid = stage["entranceGrid"];
}

// The player's saved deployment on the entrance grid, and the arena set-up.
void ApplySavedDeployment(WarData& w) {
    // Only for a battle whose isEntrance is still 0, and never for a replay: a deployment stored
    // later or a new random pick of manual generals would make it differ from what was recorded.
    if (w.isEntrance != 0 || !HasKey(w.additional, "fightType") || w.isRePlay) return;
    const int userIndex = w.userTeamIndex;
    const int enemyIndex = 1 - userIndex;
    const std::string fightType = w.additional["fightType"].ToText();
    const bool arena = fightType == "ywt";
    std::string key;
    if (arena) {
        key = "ywtGenXY_" + w.spaceID;
    } else if (w.storyListID.starts_with("root") || w.storyListID.starts_with("nor_FwAt")) {
        key = "fightGenXY_" + w.storyListID;
    }
    const JsonData saved = key.empty() ? JsonData(nullptr) : CookieUtils::GetRoleChild(key);
    if (!saved.IsNull() && saved.IsObject() && !w.entranceGrid.IsNull()) {
        for (JsonData cell : w.entranceGrid.Elements()) {
            for (const auto& member : saved.Members()) {
                const JsonData& xy = member.value;
                if (!HasKey(xy, "x") || !HasKey(xy, "y")) continue;
                // saved maps a general's id to its cell. With "g7" at x -3, y 2, the entrance cell
                // at that place gets genID "g7"; if two members name one cell, the later wins.
                if (xy["x"].ToInt() == cell["x"].ToInt() && xy["y"].ToInt() == cell["y"].ToInt()) {
                    cell.SetString("genID", member.key);
                }
            }
        }
    }
    if (!arena) return;
    if (TeamData* enemy = w.TeamAt(enemyIndex)) {
        enemy->aiType = 1;
        enemy->isSmart = true;
    }
    if (TeamData* user = w.TeamAt(userIndex)) {
        const int count = static_cast<int>(user->genList.size());
        // With 5 generals and an allowance of 2, m is 2: all five are set to aiType 1, then the
        // two named first by the random order get 0. An allowance of 0 leaves aiType and
        // forceAutomatic as the stage set them.
        const int m = std::min(YwtCFG::GetManualNum(RBasic::GetVip()), count);
        if (m > 0) {
            w.forceAutomatic = 0;
            for (const auto& g : user->genList) g->aiType = 1;
            const std::vector<int> order = WarData::GetRndNum(count);
            for (int k = 0; k < m; ++k) user->genList[order[k]]->aiType = 0;
        }
    }
    if (TeamData* enemy = w.TeamAt(enemyIndex)) {
        for (const auto& g : enemy->genList) g->toward = 3;
    }
}

// The sides as they started: from the stage when it keeps them (a saved battle), else copies.
void ReadStartSides(WarData& w, const JsonData& stage, bool firstSet) {
    if (!firstSet) {
        const JsonData starts = stage["teamStartList"];
        for (int i = 0; i < starts.Count(); ++i) {
            // Skips empty slots just as ReadSides does, which keeps both lists parallel for
            // GetWarResult.
            if (IsEmptySlot(starts[i])) continue;
            w.teamStartList.push_back(
                TeamData::GetTeamData(starts[i], i, false, w.userTeamIndex, 1, 1, 1, 1, 1, 1));
        }
    } else {
        // Taken after the ratios, the enemy's cells and the arena set-up, so the copies already
        // contain them; cloning keeps the start state apart from what the battle does to the live
        // sides.
        for (const auto& t : w.teamList) w.teamStartList.push_back(t->Clone(true));
    }
}

void ReadObjectsAndActions(WarData& w, const JsonData& stage) {
    if (HasKey(stage, "specialObjectsGrid")) w.specialObjectsGrid = stage["specialObjectsGrid"];
    if (HasKey(stage, "actionList")) {
        for (const JsonData& entry : stage["actionList"].Elements()) w.actionList.push_back(entry);
    }
}

// A repeated attack: the sides' state of the earlier battle, read once.
void ApplyRepeatedAttack(WarData& w) {
    if (!HasKey(w.additional, "backupTeam")) return;
    JsonData& add = w.additional;
    // Changes teamList alone; teamStartList was filled before and keeps the stage's state, so
    // generals brought back through addGen are not in it and a further backup writes them out in
    // full again.
    WarData::HandleBackupTeamInfo(
        w, add["backupTeam"].ToText(), JsonObjectUtils::GetLong(add, "reLifeTime", 0),
        JsonObjectUtils::GetLong(add, "backLifeTime", 0), JsonObjectUtils::GetLong(add, "create_time", 0));
    // Removed so that GetJson does not save it; a resumed battle would otherwise heal and place
    // the side a second time over its own progress.
    add.Remove("backupTeam");
}

// The stage's stat adjustments of the player's side, by camp and by general.
void AdjustUserSide(WarData& w, const JsonData& stage) {
    TeamData* user = w.TeamAt(w.userTeamIndex);
    if (!user) return;
    static constexpr const char* kCampKeys[] = {"camp0Adjust", "camp1Adjust", "camp2Adjust", "camp3Adjust"};
    // Factors multiply: a camp factor of 1.2 and a general's factor of 1.5 raise an att0 of 100 to
    // 180. GetJson does not write these keys, so a resumed battle is not adjusted twice.
    for (int c = 0; c < 4; ++c) {
        if (HasKey(stage, kCampKeys[c])) WarData::GenAdjust(user->genList, c, stage[kCampKeys[c]].ToFloat());
    }
    if (HasKey(stage, "genAdjustList")) {
        for (const JsonData& entry : stage["genAdjustList"].Elements()) {
            WarData::GenAdjust(user->genList, entry["str"].ToText(), entry["val"].ToFloat());
        }
    }
}

}  // namespace

// Replaces sides of the stage by prepared ones, in place. Each key is removed once used, so a
// second call changes nothing.
void WarData::CaseTeamDataTmp(JsonData stageJson) {
    if (HasKey(stageJson, "teamDataTmp")) {
        const bool demo = HasKey(stageJson, "isDemoStage") && stageJson["isDemoStage"].ToInt() == 1;
        // A demo stage fights with its own side 0, so the prepared one is dropped unused.
        if (!demo) stageJson["teamList"].SetJsonData(0, stageJson["teamDataTmp"]);
        stageJson.Remove("teamDataTmp");
    }
    if (HasKey(stageJson, "teamDataEnemyTmp")) {
        JsonData sides = stageJson["teamList"];
        if (sides.Count() < 2) {
            sides.AddJsonData(stageJson["teamDataEnemyTmp"]);
        } else {
            sides.SetJsonData(1, stageJson["teamDataEnemyTmp"]);
        }
        stageJson.Remove("teamDataEnemyTmp");
    }
}

// Must follow CaseTeamDataTmp, which may replace side 0 and lose what was appended before.
// genListAdd0 stays in the stage, so each further call appends the same entries again.
void WarData::CaseGenListAdd(JsonData stageJson) {
    if (!HasKey(stageJson, "genListAdd0")) return;
    JsonData genList = stageJson["teamList"][0]["genList"];
    for (JsonData entry : stageJson["genListAdd0"].Elements()) {
        // The mark keeps these generals out of GetFriendlyTeamInfo, and out of the side 0 display
        // totals when the player has generals of his own.
        entry.SetBool("isNPC", true);
        genList.AddJsonData(entry);
    }
}

void WarData::GenAdjust(const std::vector<GenDataPtr>& genDatas, int camp, float adjustVal) {
    for (const auto& g : genDatas) {
        if (g && g->camp == camp) GenAdjust(*g, adjustVal);
    }
}

void WarData::GenAdjust(const std::vector<GenDataPtr>& genDatas, const std::string& id, float adjustVal) {
    for (const auto& g : genDatas) {
        if (g && g->id == id) GenAdjust(*g, adjustVal);
    }
}

void WarData::GenAdjust(GenData& genData, float adjustVal) {
    genData.att0 *= adjustVal;
    genData.att1 *= adjustVal;
    genData.def0 *= adjustVal;
    genData.def1 *= adjustVal;
}

// Runs the steps in an order they depend on: the context exists before delayed generals are put in
// it, the flags before the board and the deployment that read them, and the start copies before an
// earlier battle's losses change the live side.
WarDataPtr WarData::GetWarData(JsonData stage, bool /*isPreview*/) {
    WarDataPtr w = GetWarData(true);
    SideRatios ratios;
    ReadContext(*w, stage, ratios);
    const JsonData sides = stage["teamList"];
    MoveDelayedGenerals(*w, stage, sides);
    ReadFlags(*w, stage);
    ReadBoard(*w, stage);
    // A saved battle keeps its start sides; a stage is set up for the first time.
    const bool firstSet = !HasKey(stage, "teamStartList");
    ReadSides(*w, stage, sides, firstSet, ratios);
    ApplySavedDeployment(*w);
    ReadStartSides(*w, stage, firstSet);
    ReadObjectsAndActions(*w, stage);
    ApplyRepeatedAttack(*w);
    AdjustUserSide(*w, stage);
    return w;
}

}  // namespace tez
