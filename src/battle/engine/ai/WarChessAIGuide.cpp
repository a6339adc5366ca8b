// The AI's choice as a tutorial script the player clicks through.
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/engine/ai/WarChessAI.h"
#include "core/Logger.h"

namespace tez {

namespace {

// Every template shares these keys; only the five marked parts differ.
std::string Template(std::string_view wizardType, std::string_view controlList, std::string_view objName,
                     std::string_view fuzzyMatching) {
    // The type, control list and fuzzy flag are spliced in as raw JSON, so callers pass a number,
    // an array or a marker; objName goes between quotes and is not escaped. A template holding
    // "@w@" parses as JSON only once Record has filled it.
    std::string t = R"({"wizardType":)";
    t += wizardType;
    t += R"(,"topModName":"WarChessMod","clickModName":"WarChessMod","isThrough":0,"controlList":)";
    t += controlList;
    t += R"(,"objName":")";
    t += objName;
    t += R"(","tabIndex":-1,"fuzzyMatching":)";
    t += fuzzyMatching;
    t += R"(,"waitTime":2.0,"canSkip":0,"canfaultTolerant":1,"tipText":"@tip@","sendStatistics":"",)"
         R"("compArea":"","compMissId":"","runFun":"","runParJsonStr":"","sizeNoLimit":0,"sizeScale":1.0,)"
         R"("caseArea":"","caseMissId":"","scrollView":"","tag":"","hideTime":0.0})";
    return t;
}

// The search resumes after the inserted text, so a marker inside a replacement is not expanded
// again. An empty from would match forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Works on a copy, leaving the shared template intact. A marker the template lacks is a no-op, so
// callers pass "" for it.
std::string Record(const std::string& tmpl, std::string_view xy, std::string_view button,
                   std::string_view kind, std::string_view tip) {
    std::string r = tmpl;
    ReplaceAll(r, "@xy@", xy);
    ReplaceAll(r, "@i@", button);
    ReplaceAll(r, "@w@", kind);
    ReplaceAll(r, "@tip@", tip);
    return r;
}

std::string CellText(GridCell c) {
    return std::to_string(c.x) + "," + std::to_string(c.y);
}

// Slots 1 to 3 that hold a skill sit right-aligned on buttons 1 to 3; 0 when the slot has none.
int SkillButton(const GenData& g, int slot) {
    if (slot < 1 || slot > 3 || g.skillIDArr[slot].empty()) return 0;
    int filled = 0, before = 0;
    for (int s = 1; s <= 3; ++s) {
        if (g.skillIDArr[s].empty()) continue;
        ++filled;
        if (s < slot) ++before;
    }
    // With slots 1 and 3 filled, slot 1 gives 3 - 2 + 1 + 0 = 2 and slot 3 gives 3 - 2 + 1 + 1 =
    // 3; button 1 stays unused.
    return 3 - filled + 1 + before;
}

}  // namespace

const std::string WarChessAI::wizardClickGrid = Template("6", "[]", "GridClick|@xy@", "0");
const std::string WarChessAI::wizardClickSkill = Template("@w@", R"(["SkillBut|@i@"])", "SkillBut|@i@", "0");
const std::string WarChessAI::wizardClickStandby = Template("@w@", R"(["StandbyBut"])", "StandbyBut", "0");
const std::string WarChessAI::wizardClickSkillTip = Template("0", "[]", "tipBtn|SkillTipBut", "0");
const std::string WarChessAI::wizardClickAttTip = Template("0", "[]", "tipBtn", "1");

// Builds the clicks in playing order: move, then stand by or choose the skill, aim and confirm. An
// empty result means there is no guide to play.
std::string WarChessAI::GetWizardText(const GenData& genData, const AIRunInfo& aiRunInfo) {
    const int slot = aiRunInfo.useSkillIndex;
    std::vector<std::string> records;
    // A general that stays where it is needs no move click.
    if (!(aiRunInfo.moveToXY == genData.XY))
        records.push_back(Record(wizardClickGrid, CellText(aiRunInfo.moveToXY), "", "", "行军至此"));
    if (slot < 0) {
        // One button takes two records, kind 2 with the tip and then kind 0 without one.
        records.push_back(Record(wizardClickStandby, "", "", "2", "暂时无需进一步行动"));
        records.push_back(Record(wizardClickStandby, "", "", "0", ""));
    } else {
        // Slot 0 has no skill button, so its script goes straight to the target.
        if (slot != 0) {
            const int button = SkillButton(genData, slot);
            if (button == 0) {
                Logger::Error("技能按钮索引不对头！！！要检查啊");
                // Drops the move record too, so the player never gets half a script.
                return std::string();
            }
            const std::string b = std::to_string(button);
            records.push_back(Record(wizardClickSkill, "", b, "2", "用这个技能"));
            records.push_back(Record(wizardClickSkill, "", b, "0", ""));
        }
        // Compared with the destination, not the current cell, because the general has moved by
        // then.
        if (!(aiRunInfo.attXY == aiRunInfo.moveToXY))
            records.push_back(Record(wizardClickGrid, CellText(aiRunInfo.attXY), "", "", "朝这里释放"));
        records.push_back(Record(slot != 0 ? wizardClickSkillTip : wizardClickAttTip, "", "", "",
                                 "点这里确认，或点其它位置取消"));
    }
    // Both branches add at least one record, so the prefix never stands alone.
    std::string text(wizardPrefix);
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) text += wizardDelimiter;
        text += records[i];
    }
    return text;
}

void WarChessAI::AutoMoveWizard(int teamIndex, int genIndex, const AIRunInfo& aiRunInfo) {
    const WarDataPtr& war = MapLogic::warData;
    // The battle is tested first because the later checks read through it; bad indices simply play
    // nothing.
    if (!war || teamIndex < 0 || teamIndex >= static_cast<int>(war->teamList.size())) return;
    const auto& gens = war->teamList[teamIndex]->genList;
    if (genIndex < 0 || genIndex >= static_cast<int>(gens.size()) || !gens[genIndex]) return;
    std::string text = GetWizardText(*gens[genIndex], aiRunInfo);
    if (text.empty()) return;
    playWizardScript(std::move(text));
}

}  // namespace tez
