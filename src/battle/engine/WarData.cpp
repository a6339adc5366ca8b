/*
 * Manages battle records: takes them from a pool, copies them, puts a tried copy back in place and
 * finds generals in them. A returned record keeps its old contents until it is taken out again,
 * and only then are its sides handed to the TeamData pool and its fields reset. Clone draws on the
 * same pool, sharing or duplicating parts according to the kind of copy. The pool is static and
 * has no locking.
 */
#include "battle/engine/WarData.h"
#include "battle/engine/ServerLogic.h"

#include "battle/engine/BattleServices.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "core/json/JsonObjectUtils.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

WarData::WarData() : endJudgmentInfo(std::make_shared<EndJudgmentInfo>()) {}

// Leaves endJudgmentInfo null, which saves allocating rules that Clone replaces at once.
WarData::WarData(NoRules) {}

WarDataPtr WarData::GetWarData(bool isFull) {
    if (warDataBuffLen < 1) return std::make_shared<WarData>();
    // Moving out empties the slot, so the pool no longer holds the record; the slot itself stays
    // in the vector for the next return.
    WarDataPtr record = std::move(warDataBuff[warDataBuffLen - 1]);
    --warDataBuffLen;
    record->ResetForReuse(isFull);
    return record;
}

void WarData::ResetForReuse(bool isFull) {
    // The sides must go back before the assignment below, which drops the lists; done afterwards,
    // there would be nothing left to return.
    for (const auto& t : teamStartList) TeamData::DisTeamData(t);
    for (const auto& t : teamList) TeamData::DisTeamData(t);
    // Taken out first, because assigning a new WarData would replace the rules with fresh ones.
    std::shared_ptr<EndJudgmentInfo> rules = std::move(endJudgmentInfo);
    // Everything else starts as in a new record: an earlier battle's ids, story list, flags,
    // context and cells must not reach the next battle through the pool.
    *this = WarData();
    if (!isFull && rules) endJudgmentInfo = std::move(rules);
    // A reused record gets an empty list, whereas a newly constructed one has a null pointer here.
    // Readers have to expect both.
    blockGrid = std::make_shared<std::vector<GridCell>>();
}

WarDataPtr WarData::GetRecordForCopy() {
    if (warDataBuffLen < 1) return std::make_shared<WarData>();
    WarDataPtr record = std::move(warDataBuff[warDataBuffLen - 1]);
    --warDataBuffLen;
    WarData& w = *record;
    for (const auto& t : w.teamStartList) TeamData::DisTeamData(t);
    for (const auto& t : w.teamList) TeamData::DisTeamData(t);
    std::vector<TeamDataPtr> sides = std::move(w.teamList);
    // Clearing drops the pointers but keeps the vector's capacity, so Clone's reserve usually
    // needs no allocation.
    sides.clear();
    // As ResetForReuse, less the end rules and the blocked cells, which every copy sets.
    w = WarData(NoRules{});
    w.teamList = std::move(sides);
    return record;
}

void WarData::DisWarData(const WarDataPtr& warData) {
    if (!warData) return;
    // Slots past warDataBuffLen are free and are filled before the vector grows: with size 3 and
    // length 2, slot 2 is overwritten and the length becomes 3.
    if (static_cast<int>(warDataBuff.size()) > warDataBuffLen) {
        warDataBuff[warDataBuffLen] = warData;
    } else {
        warDataBuff.push_back(warData);
    }
    ++warDataBuffLen;
}

WarDataPtr WarData::Clone(bool isFull) {
    // Set only for copies asked for as partial while a review is being built. They are raised to
    // full, yet share the start sides and the log further down; an explicit Clone(true) still
    // duplicates both.
    const bool forReview = ServerLogic::creatReviewData && !isFull;
    if (forReview) isFull = true;
    WarDataPtr c = GetRecordForCopy();
    c->cVer = cVer;
    c->isDemoStage = isDemoStage;
    c->isEntrance = isEntrance;
    c->warID = warID;
    c->spaceID = spaceID;
    c->minX = minX;
    c->maxX = maxX;
    c->minY = minY;
    c->maxY = maxY;
    c->gridSize = gridSize;
    c->minScale = minScale;
    c->maxScale = maxScale;
    c->minCamDis = minCamDis;
    c->maxCamDis = maxCamDis;
    c->nowRound = nowRound;
    c->nowRoundStep = nowRoundStep;
    c->camAngle = camAngle;
    c->rotAngle = rotAngle;
    c->basicH = basicH;
    c->maxDisT = maxDisT;
    c->maxDisB = maxDisB;
    c->maxDisL = maxDisL;
    c->maxDisR = maxDisR;
    c->forceAutomatic = forceAutomatic;
    c->isRePlay = isRePlay;
    c->noReplay = noReplay;
    c->winVal = winVal;
    c->failVal = failVal;
    c->heightObj = heightObj;
    c->endJudgmentInfo = endJudgmentInfo;
    c->entranceGrid = entranceGrid;
    c->enemyRunList = enemyRunList;
    // Read by the rules and the board on every copy (the player's side, the stage kind, the
    // scripted plays), so a copy carries them too.
    c->userTeamIndex = userTeamIndex;
    c->storyListID = storyListID;
    c->genCondition = genCondition;
    c->hideBut = hideBut;
    c->complexWizard = complexWizard;
    c->findMidList = findMidList;
    c->teamList.reserve(teamList.size());
    for (const auto& t : teamList) c->teamList.push_back(t->Clone(isFull));

    if (!isFull) {
        c->blockGrid = blockGrid;
        c->additional = JsonData(nullptr);
        c->specialObjectsGrid = JsonData(nullptr);
        return c;
    }
    // A full copy gets its own list of cells. The missing list is created in the original as well,
    // one reason why Clone is not const.
    if (!blockGrid) blockGrid = std::make_shared<std::vector<GridCell>>();
    c->blockGrid = std::make_shared<std::vector<GridCell>>(*blockGrid);
    c->lStrength = lStrength;
    c->lRotX = lRotX;
    c->lRotY = lRotY;
    c->lCR = lCR;
    c->lCG = lCG;
    c->lCB = lCB;
    c->lIntensity = lIntensity;
    c->additional = additional.IsNull() ? JsonData(nullptr) : JsonObjectUtils::Clone(additional);
    if (forReview) {
        c->teamStartList = teamStartList;
        c->actionList = actionList;
    } else {
        for (const auto& t : teamStartList) c->teamStartList.push_back(t->Clone(true));
        for (const auto& entry : actionList) c->actionList.push_back(JsonObjectUtils::Clone(entry));
    }
    // Also changes the original: its stored grid is brought up to date with the board before the
    // copy receives it.
    specialObjectsGrid = SpecialObjectInfo::GetSpecialObjectsGrid();
    c->specialObjectsGrid = specialObjectsGrid;
    return c;
}

bool WarData::TakeBackFrom(WarData& pristine) {
    if (teamList.size() != pristine.teamList.size() || !teamStartList.empty() ||
        !pristine.teamStartList.empty())
        return false;
    for (size_t i = 0; i < teamList.size(); ++i) {
        const TeamDataPtr& ours = teamList[i];
        const TeamDataPtr& theirs = pristine.teamList[i];
        // A use count above 1 means someone else holds the side and would see it change. Every
        // side is checked before anything is altered, so a refusal leaves both battles whole.
        if (!ours || !theirs || ours.use_count() != 1 || !ours->CanTakeBackFrom(*theirs)) return false;
    }
    // The battle's own values by the record's own copy, the sides kept out of it on both sides.
    std::vector<TeamDataPtr> sides = std::move(teamList), theirSides = std::move(pristine.teamList);
    *this = pristine;
    // The lists were moved out of both battles first, because the assignment would otherwise copy
    // pristine's pointers and leave the two battles sharing sides.
    pristine.teamList = std::move(theirSides);
    teamList = std::move(sides);
    // Matches sides by position, which the checks above have made valid.
    for (size_t i = 0; i < teamList.size(); ++i) teamList[i]->TakeBackFrom(*pristine.teamList[i]);
    return true;
}

void WarData::ClearValTmp() {
    for (const auto& t : teamList) t->ClearValTmp();
}

void WarData::InitToward() {
    for (const auto& t : teamList) {
        for (const auto& g : t->genList) {
            if (g) g->InitToward(*this);
        }
    }
}

// Returns 0 to maxNum - 1 in ascending order and draws nothing from the battle's random numbers: 3
// gives 0, 1, 2. Zero or a negative number gives an empty list.
std::vector<int> WarData::GetRndNum(int maxNum) {
    std::vector<int> list;
    for (int i = 0; i < maxNum; ++i) list.push_back(i);
    return list;
}

GenDataPtr WarData::GetGenObj(const TeamData& teamData, int hash) {
    // The standing generals come first, so they win should a hash occur in both lists.
    for (const auto* list : {&teamData.genList, &teamData.dieGenList}) {
        for (const auto& g : *list) {
            if (g && g->hash == hash) return g;
        }
    }
    return nullptr;
}

GenDataPtr WarData::GetGenData(const std::string& genID, int ftTeamIndex, bool findOtherIfNull) const {
    // The index -1 means both sides; any other index is first translated by GetIndexSorted. An
    // index off the list leaves nothing to search, and the result then depends on the fallback.
    std::vector<const TeamData*> searched;
    if (ftTeamIndex == -1) {
        for (const auto& t : teamList) searched.push_back(t.get());
    } else {
        const int index = GetIndexSorted(ftTeamIndex);
        if (index >= 0 && index < static_cast<int>(teamList.size()))
            searched.push_back(teamList[index].get());
    }
    for (const TeamData* t : searched) {
        for (const auto& g : t->genList) {
            if (g && g->id == genID) return g;
        }
    }
    if (!findOtherIfNull) return nullptr;
    // The fallback takes the first general of the searched sides, and after that of any side, so
    // the result may belong to the other side and have a different id.
    for (const TeamData* t : searched) {
        if (!t->genList.empty()) return t->genList.front();
    }
    for (const auto& t : teamList) {
        if (!t->genList.empty()) return t->genList.front();
    }
    return nullptr;
}

int WarData::GetIndexSorted(int inputTIndex) const {
    // Swaps 0 and 1 when the player has side 1. No range check is made: -1 would become 2, which
    // is why GetGenData handles -1 beforehand.
    return userTeamIndex == 0 ? inputTIndex : 1 - inputTIndex;
}

GenDataPtr WarData::GetXYGenData(int X, int Y) const {
    // Fallen generals are not searched, so the cell of one counts as empty.
    for (const auto& t : teamList) {
        for (const auto& g : t->genList) {
            if (g && g->XY.x == X && g->XY.y == Y) return g;
        }
    }
    return nullptr;
}

bool WarData::CaseMissComplete(const std::string& missID) const {
    if (storyListID.starts_with("nor_")) return BattleServices::isMissComplete("P_Nor_Miss", missID);
    std::string area;
    if (BattleServices::isTestDemo()) {
        // Takes the text before the first underscore, or all of it when there is none. With
        // "root2_5" the area is "root2" and the key "storyCfg_root2"; a head that does not begin
        // with "root" falls back to "root0".
        const std::string head = storyListID.substr(0, storyListID.find('_'));
        area = head.starts_with("root") ? head : "root0";
    } else {
        area = RCurMapInfo::GetMapID();
    }
    return BattleServices::isMissComplete("storyCfg_" + area, missID);
}

}  // namespace tez
