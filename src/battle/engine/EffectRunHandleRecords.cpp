// The records of what skills and effects change, and the death of a general.
#include <algorithm>

#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"

namespace tez {

using TezJson::JsonData;

namespace {

bool IsOffBoard(const GenData& g) {
    return g.isDoctor || g.isKingSign;
}

// Modes that only tell the board what to show.
bool IsPresentationMode(int mode) {
    return mode == 0 || mode == 4 || (mode >= 13 && mode <= 16);
}

}  // namespace

JsonData EffectRunHandle::CreatSkillRunData(const GenDataPtr& effGenData, int mode, std::string_view key,
                                            float val, float valRaw, int index, bool force) {
    if (!effGenData) return JsonData(nullptr);
    const GenData& g = *effGenData;
    if (g.isDie && !force) return JsonData(nullptr);
    const bool offBoard = IsOffBoard(g);
    if (offBoard && (mode == 0 || mode == 3)) return JsonData(nullptr);

    JsonData record = JsonData::NewObject();
    record.SetInt("mode", mode);
    record.SetString("key", key);
    if (mode == 1 || mode == 2) record.SetDouble("i", val - valRaw);
    if (offBoard) {
        // The board addresses the units beside the board by these codes.
        record.SetInt("x", 99000 + g.hash % WarBasicCfg::flagHashStartVal);
        record.SetInt("y", g.flag);
    } else {
        record.SetInt("x", g.XY.x);
        record.SetInt("y", g.XY.y);
    }
    record.SetInt("hash", g.hash);
    switch (mode) {
        case 0:
        case 3:
            record.SetInt("attX", NumberUtils::TruncToInt(val));
            record.SetInt("attY", NumberUtils::TruncToInt(valRaw));
            break;
        case 1:
        case 2:
            record.SetDouble("val", val);
            record.SetDouble("valRaw", valRaw);
            if (mode == 2) record.SetInt("index", index);
            break;
        case 11:
            record.SetInt("jumpX", NumberUtils::TruncToInt(val));
            record.SetInt("jumpY", NumberUtils::TruncToInt(valRaw));
            break;
        default:
            break;
    }
    return record;
}

JsonData EffectRunHandle::CreatSkillRunData(const GenDataPtr& effGenData, int mode, std::string_view key,
                                            std::string_view val, std::string_view valRaw, int index) {
    if (!effGenData) return JsonData(nullptr);
    JsonData record = JsonData::NewObject();
    record.SetInt("mode", mode);
    record.SetString("key", key);
    record.SetInt("hash", effGenData->hash);
    if (mode == 5 || mode == 6) {
        record.SetString("val", val);
        record.SetString("valRaw", valRaw);
        if (mode == 6) record.SetInt("index", index);
    } else {
        Logger::Error("CreatSkillRunData() 字符串变化不应该有5、6以外模式！");
    }
    return record;
}

void EffectRunHandle::AddSkillRunData(JsonData runList, const GenDataPtr& effGenData, int mode,
                                      std::string_view key, float val, float valRaw, int index, bool force) {
    if (ServerLogic::isAITest && !ServerLogic::creatReviewData && IsPresentationMode(mode))
        return;
    if (!effGenData) return;
    if ((mode == 1 || mode == 2) && val == valRaw) return;
    JsonData record = CreatSkillRunData(effGenData, mode, key, val, valRaw, index, force);
    if (!record.IsNull() && !runList.IsNull()) runList.AddJsonData(record);
}

void EffectRunHandle::AddSkillRunData(JsonData runList, const GenDataPtr& effGenData, int mode,
                                      std::string_view key, std::string_view val, std::string_view valRaw,
                                      int index) {
    if (!effGenData || runList.IsNull()) return;
    runList.AddJsonData(CreatSkillRunData(effGenData, mode, key, val, valRaw, index));
}

JsonData EffectRunHandle::CreatSkillGridData(int x, int y) {
    JsonData grid = JsonData::NewObject();
    grid.SetInt("x", x);
    grid.SetInt("y", y);
    grid.SetJsonData("runList", JsonData::NewArray());
    return grid;
}

void EffectRunHandle::CaseGenDie(const GenDataPtr& genData, JsonData runList) {
    if (!genData || genData->life > 0 || genData->isDie) return;
    AddSkillRunData(runList, genData, 0, "genDie", 0, 0, -1, false);
    AddSkillRunData(runList, genData, 4, "genDie", 0, 0, -1, false);
    genData->isDie = true;
    if (!ServerLogic::warData) return;
    for (const TeamDataPtr& team : ServerLogic::warData->teamList) {
        if (!team) continue;
        auto it = std::find(team->genList.begin(), team->genList.end(), genData);
        if (it == team->genList.end()) continue;
        team->genList.erase(it);
        team->dieGenList.push_back(genData);
        return;
    }
}

}  // namespace tez
