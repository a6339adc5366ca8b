// The battle JSON, the stage keys, the replay JSON and the result record of a battle.
#include <cmath>

#include "battle/engine/BattleServices.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarData.h"
#include "battle/engine/internal/JsonKeys.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "net/ByteArray.h"

namespace tez {

using battle::internal::HasKey;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

namespace {

// SetSaveData lays out this many empty slots and GetJson fills them, so a one-sided battle still
// writes two entries.
constexpr int kSideSlots = 2;

JsonData UnitResult(const GenData& unit) {
    JsonData js = JsonData::NewObject();
    js.SetString("id", unit.id);
    js.SetDouble("expAdd", unit.expAdd);
    return js;
}

// Puts the fields back however GetJson leaves.
class ReplayStateGuard {
  public:
    // Copies the vector of shared pointers, not the sides themselves: it restores which sides the
    // battle holds, but would not undo a change made inside a side.
    explicit ReplayStateGuard(WarData& w)
        : w_(w),
          teamList_(w.teamList),
          nowRound_(w.nowRound),
          nowRoundStep_(w.nowRoundStep),
          isEntrance_(w.isEntrance),
          isRePlay_(w.isRePlay) {}
    // Runs on an exception too, so a failing GetJson cannot leave the battle stuck in its replay
    // state. A further field swapped in GetRePlayJson needs saving here as well.
    ~ReplayStateGuard() {
        w_.teamList = std::move(teamList_);
        w_.nowRound = nowRound_;
        w_.nowRoundStep = nowRoundStep_;
        w_.isEntrance = isEntrance_;
        w_.isRePlay = isRePlay_;
    }
    const std::vector<TeamDataPtr>& LiveSides() const { return teamList_; }

  private:
    WarData& w_;
    std::vector<TeamDataPtr> teamList_;
    int nowRound_, nowRoundStep_, isEntrance_;
    bool isRePlay_;
};

}  // namespace

// stageData is a handle taken by value: the keys set here show up in the caller's object, and
// GetJson relies on that when it reads teamList back. The key names must match what ReadBoard,
// ReadFlags and ReadSides look up.
void WarData::SetSaveData(JsonData stageData, const std::string& spaceID, int gridXNum, int gridYNum,
                          float gridSize, const EndJudgmentInfo* endJudgmentInfo,
                          const std::optional<GenCondition>& genCondition,
                          const std::vector<GridCell>* blockGrid, const JsonData& entranceGrid,
                          const JsonData& enemyEntranceGrid, const JsonData& specialObjectsGrid, int nowRound,
                          int nowRoundStep, int isEntrance, int userTeamIndex, float camAngle, float rotAngle,
                          float minScale, float maxScale, float minCamDis, float maxCamDis, float maxDisT,
                          float maxDisB, float maxDisL, float maxDisR, const JsonData& heightObj,
                          const std::string& storyListID) {
    stageData.SetString("spaceID", spaceID);
    stageData.SetString("storyListID", storyListID);
    stageData.SetInt("gridXNum", gridXNum);
    stageData.SetInt("gridYNum", gridYNum);
    stageData.SetDouble("gridSize", gridSize);
    stageData.SetDouble("camAngle", camAngle);
    stageData.SetDouble("rotAngle", rotAngle);
    stageData.SetDouble("minScale", minScale);
    stageData.SetDouble("maxScale", maxScale);
    stageData.SetDouble("minCamDis", minCamDis);
    stageData.SetDouble("maxCamDis", maxCamDis);
    stageData.SetDouble("maxDisT", maxDisT);
    stageData.SetDouble("maxDisB", maxDisB);
    stageData.SetDouble("maxDisL", maxDisL);
    stageData.SetDouble("maxDisR", maxDisR);
    stageData.SetInt("nowRound", nowRound);
    stageData.SetInt("nowRoundStep", nowRoundStep);
    stageData.SetInt("isEntrance", isEntrance);
    stageData.SetInt("userTeamIndex", userTeamIndex);
    stageData.SetJsonData("heightObj", heightObj);
    stageData.SetJsonData("endJudgmentInfo", EndJudgment::ToJsonData(endJudgmentInfo));
    if (const auto text = GenCondition::ToJson(genCondition); text && !text->empty()) {
        stageData.SetJsonData("genCondition", GenCondition::ToJsonData(*genCondition));
    }
    JsonData cells = JsonData::NewArray();
    // A null pointer gives an empty array rather than no key, since ReadBoard walks blockGrid
    // without testing for it.
    if (blockGrid != nullptr) {
        for (const GridCell& cell : *blockGrid) {
            JsonData xy = JsonData::NewObject();
            xy.SetInt("x", cell.x);
            xy.SetInt("y", cell.y);
            cells.AddJsonData(xy);
        }
    }
    stageData.SetJsonData("blockGrid", cells);
    JsonData sides = JsonData::NewArray();
    for (int i = 0; i < kSideSlots; ++i) sides.AddJsonData(JsonData::NewObject());
    stageData.SetJsonData("teamList", sides);
    stageData.SetJsonData("entranceGrid", entranceGrid);
    if (!enemyEntranceGrid.IsNull() && enemyEntranceGrid.Count() > 0) {
        stageData.SetJsonData("enemyEntranceGrid", enemyEntranceGrid);
    }
    if (!specialObjectsGrid.IsNull() && specialObjectsGrid.Count() > 0) {
        stageData.SetJsonData("specialObjectsGrid", specialObjectsGrid);
    }
}

// Writes a full saved battle. The teamStartList key makes GetWarData read it as a battle to resume
// and not as a new stage, and the layout from SetSaveData is completed by the optional keys that
// follow.
JsonData WarData::GetJson() {
    if (teamList.size() > static_cast<std::size_t>(kSideSlots)) {
        throw InvalidOperationException("A battle JSON holds at most two sides");
    }
    // The current grid comes from SpecialObjectInfo; the member is refreshed first because it is
    // what SetSaveData is given below.
    specialObjectsGrid = SpecialObjectInfo::GetSpecialObjectsGrid();
    JsonData js = JsonData::NewObject();
    js.SetString("warID", warID);
    if (!additional.IsNull()) js.SetJsonData("additional", additional);
    js.SetInt64("cVer", cVer);
    js.SetInt("forceAutomatic", forceAutomatic);
    if (isDemoStage != 0) js.SetInt("isDemoStage", isDemoStage);
    // minX is the negated half width, so a minX of -10 is stored as gridXNum 10, the value
    // ReadBoard turns back into -10 to 9. The enemy's entrance cells are passed as null because
    // ReadSides has already dealt them out.
    SetSaveData(js, spaceID, -minX, -minY, gridSize, endJudgmentInfo.get(), genCondition, blockGrid.get(),
                entranceGrid, JsonData(nullptr), specialObjectsGrid, nowRound, nowRoundStep, isEntrance,
                userTeamIndex, camAngle, rotAngle, minScale, maxScale, minCamDis, maxCamDis, maxDisT, maxDisB,
                maxDisL, maxDisR, heightObj, storyListID);
    // These flags are written only when set: ReadFlags tests hideBut, complexWizard and isRePlay
    // by the presence of the key, so a written 0 would switch them on.
    if (hideBut) js.SetInt("hideBut", 1);
    if (complexWizard) js.SetInt("complexWizard", 1);
    js.SetInt("winVal", winVal);
    js.SetInt("failVal", failVal);
    if (findMidList) {
        JsonData ids = JsonData::NewArray();
        for (const auto& id : *findMidList) ids.AddString(id);
        js.SetJsonData("findMidList", ids);
    }
    // A handle into js, so the sides replace the placeholders in place; slots past the last side
    // keep the empty object.
    JsonData slots = js["teamList"];
    for (std::size_t i = 0; i < teamList.size(); ++i) {
        slots.SetJsonData(static_cast<int>(i), teamList[i]->GetJson());
    }
    JsonData startSides = JsonData::NewArray();
    for (const auto& t : teamStartList) startSides.AddJsonData(t->GetJson());
    js.SetJsonData("teamStartList", startSides);
    const std::pair<const char*, float> lights[] = {{"lStrength", lStrength},
                                                    {"lRotX", lRotX},
                                                    {"lRotY", lRotY},
                                                    {"lCR", lCR},
                                                    {"lCG", lCG},
                                                    {"lCB", lCB},
                                                    {"lIntensity", lIntensity}};
    for (const auto& [key, value] : lights) {
        // NaN stands for a light value that was not set; it is left out, as JSON has no number for
        // it.
        if (!std::isnan(value)) js.SetDouble(key, value);
    }
    if (isRePlay) js.SetInt("isRePlay", 1);
    if (noReplay) js.SetInt("noReplay", 1);
    JsonData log = JsonData::NewArray();
    for (const auto& entry : actionList) log.AddJsonData(entry);
    js.SetJsonData("actionList", log);
    if (!enemyRunList.IsNull()) js.SetJsonData("enemyRunList", enemyRunList);
    return js;
}

// Produces the battle as it stood at the start, plus the log of its actions. GetJson reads the
// members, so they are swapped to the start state, serialised and put back.
JsonData WarData::GetRePlayJson() {
    JsonData js(nullptr);
    {
        ReplayStateGuard guard(*this);
        teamList = teamStartList;
        nowRound = 0;
        nowRoundStep = 0;
        isEntrance = 0;
        isRePlay = true;
        js = GetJson();
        JsonData finalSides = JsonData::NewArray();
        // teamList holds the start sides at this point; the sides as they ended must come from the
        // guard.
        for (const auto& t : guard.LiveSides()) finalSides.AddJsonData(t->GetJson());
        js.SetJsonData("finalTeamList", finalSides);
    }
    return js;
}

std::string WarData::GetRePlayString() {
    return GetRePlayJson().ToJson();
}

std::string WarData::GetRePlayCompressJsonString() {
    return ByteArray::GetCompressString(GetRePlayJson());
}

// result is 1 for a win and -1 for a loss; a win that the board contradicts is lowered to 0, and
// every later test uses the lowered value.
JsonData WarData::GetWarResult(int result, int endType, bool withdraw) {
    if (result == 1 && BattleServices::boardIsLose()) result = 0;
    // A null context is only logged, and not even that when the board's hideBut is set; the record
    // is still built, with the null under additional.
    if (additional.IsNull()) {
        const WarDataPtr board = BattleServices::boardWarData();
        if (!board || !board->hideBut) {
            Logger::Error("这个怎么会是空？测试战斗不应该走到这里，正式战斗应该不为空！叫技术查");
        }
    }

    JsonData js = JsonData::NewObject();
    js.SetJsonData("additional", additional);
    js.SetInt("userTeamIndex", userTeamIndex);
    js.SetInt("isEntrance", isEntrance);
    js.SetInt("rounds", nowRound);

    if (result == 1 && HasKey(additional, "fightType") && additional["fightType"].IsString() &&
        additional["fightType"].GetString().View() == "ywt" && !teamStartList.empty()) {
        std::optional<std::string> old;
        const JsonData oldNode =
            JsonObjectUtils::GetKeysChild(additional, StpKeys::GetKeys("extParObj", "atk_team_data_old"));
        if (!oldNode.IsNull()) old = oldNode.ToText();
        const std::string teamText = BattleServices::ywtGetTeamData(old, *teamStartList[0]);
        JsonObjectUtils::SetKeysChild(additional, StpKeys::GetKeys("extParObj", "atk_team_data"),
                                      JsonData::Wrap(teamText));
    }

    JsonData startSides = JsonData::NewArray();
    // Sides pair up by position in the two lists, so both must skip the same empty slots when
    // read. Only generals of the start list are reported; one that joined later is absent.
    for (std::size_t i = 0; i < teamStartList.size(); ++i) {
        const TeamData& start = *teamStartList[i];
        const TeamData* live = i < teamList.size() ? teamList[i].get() : nullptr;
        JsonData side = JsonData::NewObject();
        side.SetInt("flag", start.flag);
        JsonData gens = JsonData::NewArray();
        for (const auto& g : start.genList) {
            if (!g || live == nullptr) continue;
            const GenDataPtr now = GetGenObj(*live, g->hash);
            if (!now) continue;
            JsonData gen = JsonData::NewObject();
            gen.SetString("id", g->id);
            gen.SetInt("lv", g->lv);
            gen.SetBool("isNPC", g->isNPC);
            // Start values come from g, the outcome from now: a general that began with 1000 and
            // ended with 300 and 200 in lifeBK gets startLife 1000, life 300 and lifeBK 200.
            gen.SetInt("startLife", g->life);
            gen.SetInt("maxLife", g->maxLife);
            gen.SetInt("life", now->life);
            gen.SetInt("lifeBK", now->lifeBK);
            gen.SetDouble("expAdd", now->expAdd);
            gen.SetInt("killNum", now->killNum);
            gen.SetString("showName", now->showName);
            gens.AddJsonData(gen);
        }
        side.SetJsonData("genList", gens);
        JsonData kingDoctor = JsonData::NewObject();
        if (start.kingSign) kingDoctor.SetJsonData("king", UnitResult(*start.kingSign));
        if (start.doctor) kingDoctor.SetJsonData("doctor", UnitResult(*start.doctor));
        if (start.kingSign1) kingDoctor.SetJsonData("king1", UnitResult(*start.kingSign1));
        if (start.doctor1) kingDoctor.SetJsonData("doctor1", UnitResult(*start.doctor1));
        side.SetJsonData("kingDoctor", kingDoctor);
        startSides.AddJsonData(side);
    }
    js.SetJsonData("teamStartList", startSides);

    if (!additional.IsNull()) {
        if (HasKey(additional, "needReplay") && JsonObjectUtils::GetInt(additional, "needReplay", 0) == 1) {
            // Swaps the sides for a moment, but the guard has restored them before
            // GetBackupTeamInfo reads the live opponent.
            js.SetString("warData", GetRePlayCompressJsonString());
        }
        // A backup is made only for a loss that ended with endType 0, without withdrawal, and with
        // a recovery period above 0; HandleBackupTeamInfo would discard it without such a period.
        if (HasKey(additional, "reLifeTime") && JsonObjectUtils::GetLong(additional, "reLifeTime", 0) > 0 &&
            endType == 0 && result == -1 && !withdraw) {
            js.SetString("backupTeam", GetBackupTeamInfo());
        }
    }
    js.SetInt("endType", endType);
    if (HasKey(additional, "friendlyCfg")) {
        const JsonData cfg = additional["friendlyCfg"];
        // friendlyCfg holds the smallest and the largest number of generals to lend, in that
        // order; [1, 3] asks for one to three.
        const std::optional<std::string> friendly = GetFriendlyTeamInfo(cfg[0].ToInt(), cfg[1].ToInt(), 0);
        js.SetJsonData("friendly", friendly ? JsonData::Wrap(*friendly) : JsonData(nullptr));
    }
    return js;
}

}  // namespace tez
