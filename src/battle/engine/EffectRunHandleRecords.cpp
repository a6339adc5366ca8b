// The records of what skills and effects change, and the death of a general.
#include <algorithm>

#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/internal/RecordBuilder.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonString;

namespace {

// Such a unit has no cell to report, so the numeric CreatSkillRunData writes a code in place of
// its x and drops the records that would point from its cell to another.
bool IsOffBoard(const GenData& g) {
    return g.isDoctor || g.isKingSign;
}

// Modes that only tell the board what to show.
bool IsPresentationMode(SkillRunMode mode) {
    // TurnToward is not in this list, so turning records are still written while the AI tries out
    // moves.
    switch (mode) {
        case SkillRunMode::Presentation:
        case SkillRunMode::Die:
        case SkillRunMode::SpecialSkillStart:
        case SkillRunMode::SpecialSkillEnd:
        case SkillRunMode::ActiveSkillStart:
        case SkillRunMode::ActiveSkillEnd:
            return true;
        default:
            return false;
    }
}

// A change from valRaw to val, which the filter drops when nothing changed.
bool IsValueChange(SkillRunMode mode) {
    // The same test decides whether a record gets its "i" member. The text modes are not covered,
    // so a text change is written even when both texts are equal.
    return mode == SkillRunMode::FieldChange || mode == SkillRunMode::ArrayChange;
}

// The records' member names as shared instances.
struct RecordKeys {
    JsonString mode = JsonString::Intern("mode");
    JsonString key = JsonString::Intern("key");
    JsonString i = JsonString::Intern("i");
    JsonString x = JsonString::Intern("x");
    JsonString y = JsonString::Intern("y");
    JsonString hash = JsonString::Intern("hash");
    JsonString attX = JsonString::Intern("attX");
    JsonString attY = JsonString::Intern("attY");
    JsonString val = JsonString::Intern("val");
    JsonString valRaw = JsonString::Intern("valRaw");
    JsonString index = JsonString::Intern("index");
    JsonString jumpX = JsonString::Intern("jumpX");
    JsonString jumpY = JsonString::Intern("jumpY");
    JsonString runList = JsonString::Intern("runList");
};

const RecordKeys& Keys() {
    // Built on the first call and then shared, so the names are interned once and not again for
    // each record.
    static const RecordKeys keys;
    return keys;
}

using RecordBuilder = battle::internal::RecordBuilder<9>;

}  // namespace

// The meaning of val and valRaw depends on the mode: new and old value for the two change modes, a
// target cell for Presentation, TurnToward and Jump, and unused otherwise. A null JsonData means
// there is nothing to record. Members are added in the order they appear in the JSON text, so
// moving an Add changes the output.
JsonData EffectRunHandle::CreatSkillRunData(const GenDataPtr& effGenData, SkillRunMode mode,
                                            std::string_view key, float val, float valRaw, int index,
                                            bool force) {
    if (!effGenData) return JsonData(nullptr);
    const GenData& g = *effGenData;
    // The dead get a record only when forced, which is why CaseGenDie writes its two records
    // before it sets isDie.
    if (g.isDie && !force) return JsonData(nullptr);
    const bool offBoard = IsOffBoard(g);
    // force does not lift this rule; it only overrides the check for the dead.
    if (offBoard && (mode == SkillRunMode::Presentation || mode == SkillRunMode::TurnToward))
        return JsonData(nullptr);

    const RecordKeys& k = Keys();
    // The fullest record is that of ArrayChange with nine members: mode, key, i, x, y, hash, val,
    // valRaw and index. That equals the builder's template argument, so a further member for that
    // mode has to be weighed against it.
    RecordBuilder record;
    record.Add(k.mode, static_cast<int32_t>(mode));
    record.Add(k.key, key);
    // The signed step of the change: life going from 500 to 499 gives -1.0.
    if (IsValueChange(mode)) record.Add(k.i, static_cast<double>(val - valRaw));
    if (offBoard) {
        // The board addresses the units beside the board by these codes.
        record.Add(k.x, static_cast<int32_t>(99000 + g.hash % WarBasicCfg::flagHashStartVal));
        // The side takes the place of the row. A king sign of side 1 whose hash leaves a remainder
        // of 345 is written as x 99345, y 1.
        record.Add(k.y, static_cast<int32_t>(g.flag));
    } else {
        record.Add(k.x, static_cast<int32_t>(g.XY.x));
        record.Add(k.y, static_cast<int32_t>(g.XY.y));
    }
    record.Add(k.hash, static_cast<int32_t>(g.hash));
    switch (mode) {
        case SkillRunMode::Presentation:
        case SkillRunMode::TurnToward:
            // The cell travels in float parameters and is cut toward zero: 5.9 becomes 5 and -1.5
            // becomes -1.
            record.Add(k.attX, static_cast<int32_t>(NumberUtils::TruncToInt(val)));
            record.Add(k.attY, static_cast<int32_t>(NumberUtils::TruncToInt(valRaw)));
            break;
        case SkillRunMode::FieldChange:
        case SkillRunMode::ArrayChange:
            record.Add(k.val, static_cast<double>(val));
            record.Add(k.valRaw, static_cast<double>(valRaw));
            // Only an array change names an element; for the other modes the index argument is
            // ignored.
            if (mode == SkillRunMode::ArrayChange) record.Add(k.index, static_cast<int32_t>(index));
            break;
        case SkillRunMode::Jump:
            record.Add(k.jumpX, static_cast<int32_t>(NumberUtils::TruncToInt(val)));
            record.Add(k.jumpY, static_cast<int32_t>(NumberUtils::TruncToInt(valRaw)));
            break;
        // Modes such as Die carry no payload: mode, key, x, y and hash are the whole record.
        default:
            break;
    }
    return record.Build();
}

// Text changes carry no position, and neither isDie nor the off-board flags are looked at, so a
// dead general still gets these records.
JsonData EffectRunHandle::CreatSkillRunData(const GenDataPtr& effGenData, SkillRunMode mode,
                                            std::string_view key, std::string_view val,
                                            std::string_view valRaw, int index) {
    if (!effGenData) return JsonData(nullptr);
    JsonData record = JsonData::NewObject();
    record.SetInt("mode", static_cast<int32_t>(mode));
    record.SetString("key", key);
    record.SetInt("hash", effGenData->hash);
    if (mode == SkillRunMode::TextChange || mode == SkillRunMode::TextArrayChange) {
        record.SetString("val", val);
        record.SetString("valRaw", valRaw);
        if (mode == SkillRunMode::TextArrayChange) record.SetInt("index", index);
    } else {
        // The error does not stop the record: it is still returned, holding mode, key and hash but
        // no values.
        Logger::Error("CreatSkillRunData() 字符串变化不应该有5、6以外模式！");
    }
    return record;
}

// The filters run before the record is built, so dropped calls cost little. The list is passed by
// value, yet the added record shows up in the caller's list.
void EffectRunHandle::AddSkillRunData(JsonData runList, const GenDataPtr& effGenData, SkillRunMode mode,
                                      std::string_view key, float val, float valRaw, int index, bool force) {
    if (ServerLogic::recordsDropped) return;
    // Display records are left out of AI trial runs unless review data is wanted, since a review
    // has to show them.
    if (ServerLogic::isAITest && !ServerLogic::creatReviewData && IsPresentationMode(mode)) return;
    if (!effGenData) return;
    // An exact float comparison, limited to the two value modes. A turn toward cell (0, 0) has
    // equal numbers too and must still be written.
    if (IsValueChange(mode) && val == valRaw) return;
    JsonData record = CreatSkillRunData(effGenData, mode, key, val, valRaw, index, force);
    // The record is null for a general who is dead and not forced, or for an off-board unit in a
    // mode that needs a cell.
    if (!record.IsNull() && !runList.IsNull()) runList.AddJsonData(record);
}

void EffectRunHandle::AddSkillRunData(JsonData runList, const GenDataPtr& effGenData, SkillRunMode mode,
                                      std::string_view key, std::string_view val, std::string_view valRaw,
                                      int index) {
    // Unlike the numeric overload, this one filters neither by mode nor by equal values.
    if (ServerLogic::recordsDropped || !effGenData || runList.IsNull()) return;
    runList.AddJsonData(CreatSkillRunData(effGenData, mode, key, val, valRaw, index));
}

// One cell's entry, with an empty list for run records. The coordinates are written as given,
// without a range check.
JsonData EffectRunHandle::CreatSkillGridData(int x, int y) {
    const RecordKeys& k = Keys();
    RecordBuilder grid;
    grid.Add(k.x, static_cast<int32_t>(x));
    grid.Add(k.y, static_cast<int32_t>(y));
    grid.Add(k.runList, JsonData::NewArray());
    return grid.Build();
}

void EffectRunHandle::CaseGenDie(const GenDataPtr& genData, JsonData runList) {
    // The isDie test makes a second call do nothing, so a general is recorded as dead and moved
    // only once.
    if (!genData || genData->life > 0 || genData->isDie) return;
    // Both records are unforced and would be dropped if isDie were already set.
    AddSkillRunData(runList, genData, SkillRunMode::Presentation, "genDie", 0, 0, -1, false);
    AddSkillRunData(runList, genData, SkillRunMode::Die, "genDie", 0, 0, -1, false);
    genData->isDie = true;
    // Without war data the general is still marked dead and recorded; only the move between the
    // team's lists is left out.
    if (!ServerLogic::warData) return;
    for (const TeamDataPtr& team : ServerLogic::warData->teamList) {
        if (!team) continue;
        // Compares the shared pointers, so it finds this very object and not another general with
        // the same id.
        auto it = std::find(team->genList.begin(), team->genList.end(), genData);
        if (it == team->genList.end()) continue;
        team->genList.erase(it);
        team->dieGenList.push_back(genData);
        return;
    }
}

}  // namespace tez
