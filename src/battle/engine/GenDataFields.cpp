/*
 * Ties the field names that rule data may use to the members of GenData. Small builder functions
 * fill the table kFields, each setting a Kind together with the one pointer or accessor that fits
 * it, or none at all. Find scans the table and hands out a pointer to an entry; Get and Set switch
 * on that entry's kind to choose the member pointer, so a name needs looking up once and the entry
 * then works on any general. Array and text entries are reached through their accessors instead,
 * since Get answers 0 for them and Set refuses them.
 */
#include "battle/engine/GenDataFields.h"

#include <array>

#include "battle/engine/GenData.h"
#include "core/NumberUtils.h"

namespace tez {

namespace {

using Field = GenDataFields::Field;
using Kind = GenDataFields::Kind;

// Kind and member pointer are set in one place because Get and Set follow the pointer the kind
// selects without a null check; an entry whose kind and pointer disagree would make them read
// through a null member pointer.
constexpr Field I(std::string_view name, int GenData::*f) {
    // The values are matched by position to name, kind, intField, floatField and boolField, so
    // reordering the members of Field means changing these builders too. The four accessors after
    // them keep their null defaults.
    return Field{name, Kind::Int, f, nullptr, nullptr};
}
constexpr Field F(std::string_view name, float GenData::*f) {
    return Field{name, Kind::Float, nullptr, f, nullptr};
}
// A bool entry can be read as a number through Get but not stored through Set.
constexpr Field B(std::string_view name, bool GenData::*f) {
    return Field{name, Kind::Bool, nullptr, nullptr, f};
}
// Takes an accessor function instead of a member pointer: arrays of different lengths are
// different types, so no single member pointer type would fit them all, while a span carries the
// length along. The lambdas in the table capture nothing, which lets them convert to a plain
// function pointer.
constexpr Field IA(std::string_view name, std::span<int> (*f)(GenData&)) {
    Field r{name, Kind::IntArray};
    r.intArray = f;
    return r;
}
constexpr Field FA(std::string_view name, std::span<float> (*f)(GenData&)) {
    Field r{name, Kind::FloatArray};
    r.floatArray = f;
    return r;
}
// The accessor returns the address of the live string, so writing through it changes the general
// itself.
constexpr Field S(std::string_view name, std::string* (*f)(GenData&)) {
    Field r{name, Kind::String};
    r.text = f;
    return r;
}
constexpr Field SA(std::string_view name, std::span<std::string> (*f)(GenData&)) {
    Field r{name, Kind::StringArray};
    r.textArray = f;
    return r;
}
// Cells, immunities, equipment, vice generals and board handles: fields no number or text is
// stored in.
constexpr Field O(std::string_view name) {
    // With every pointer null, such an entry lets Find tell a known name from a misspelt one, and
    // nothing more.
    return Field{name, Kind::Other, nullptr, nullptr, nullptr};
}

// The entry count is deduced, so a new field needs one new row here. Names must stay unique: Find
// stops at the first match, and a second row of the same name would never be reached.
const auto kFields = std::to_array<Field>({
    I("loyal", &GenData::loyal),
    I("flag", &GenData::flag),
    I("tid", &GenData::tid),
    I("lv", &GenData::lv),
    S("id", [](GenData& g) { return &g.id; }),
    F("cmd", &GenData::cmd),
    F("frc", &GenData::frc),
    F("iq", &GenData::iq),
    F("pol", &GenData::pol),
    F("cha", &GenData::cha),
    I("adapt", &GenData::adapt),
    I("camp", &GenData::camp),
    I("breakTimes", &GenData::breakTimes),
    I("awakeTimes", &GenData::awakeTimes),
    I("role", &GenData::role),
    I("hash", &GenData::hash),
    I("hideUI", &GenData::hideUI),
    O("equips"),
    F("att0", &GenData::att0),
    F("att1", &GenData::att1),
    F("def0", &GenData::def0),
    F("def1", &GenData::def1),
    B("isDie", &GenData::isDie),
    F("att0Ratio", &GenData::att0Ratio),
    F("att1Ratio", &GenData::att1Ratio),
    F("att0Add", &GenData::att0Add),
    F("att1Add", &GenData::att1Add),
    F("def0Ratio", &GenData::def0Ratio),
    F("def1Ratio", &GenData::def1Ratio),
    F("def0Add", &GenData::def0Add),
    F("def1Add", &GenData::def1Add),
    FA("damageAdaptRatio", [](GenData& g) { return std::span<float>(g.damageAdaptRatio); }),
    B("isNPC", &GenData::isNPC),
    S("showName", [](GenData& g) { return &g.showName; }),
    O("canSelObj"),
    O("vice"),
    I("cfol", &GenData::cfol),
    B("isAllKey", &GenData::isAllKey),
    B("isMG", &GenData::isMG),
    F("att0RatioTmp", &GenData::att0RatioTmp),
    F("att1RatioTmp", &GenData::att1RatioTmp),
    F("att0AddTmp", &GenData::att0AddTmp),
    F("att1AddTmp", &GenData::att1AddTmp),
    F("def0RatioTmp", &GenData::def0RatioTmp),
    F("def1RatioTmp", &GenData::def1RatioTmp),
    F("def0AddTmp", &GenData::def0AddTmp),
    F("def1AddTmp", &GenData::def1AddTmp),
    F("damage0Ratio", &GenData::damage0Ratio),
    F("damage0RatioTmp", &GenData::damage0RatioTmp),
    F("damage1Ratio", &GenData::damage1Ratio),
    F("damage1RatioTmp", &GenData::damage1RatioTmp),
    F("damage0ReduceRatio", &GenData::damage0ReduceRatio),
    F("damage0ReduceRatioTmp", &GenData::damage0ReduceRatioTmp),
    F("damage1ReduceRatio", &GenData::damage1ReduceRatio),
    F("damage1ReduceRatioTmp", &GenData::damage1ReduceRatioTmp),
    F("injuredRatioAdd", &GenData::injuredRatioAdd),
    F("injuredRatioAddTmp", &GenData::injuredRatioAddTmp),
    F("injuredRatioDecTmp", &GenData::injuredRatioDecTmp),
    F("healRatioAdd", &GenData::healRatioAdd),
    F("healRatioAddTmp", &GenData::healRatioAddTmp),
    F("luckyRatio", &GenData::luckyRatio),
    F("expAdd", &GenData::expAdd),
    I("life", &GenData::life),
    I("lifeCheck", &GenData::lifeCheck),
    I("lifeBK", &GenData::lifeBK),
    I("maxLife", &GenData::maxLife),
    I("killNum", &GenData::killNum),
    SA("skillIDArr", [](GenData& g) { return std::span<std::string>(g.skillIDArr); }),
    IA("skillLvArr", [](GenData& g) { return std::span<int>(g.skillLvArr); }),
    SA("skillAddIDArr", [](GenData& g) { return std::span<std::string>(g.skillAddIDArr); }),
    IA("skillAddLvArr", [](GenData& g) { return std::span<int>(g.skillAddLvArr); }),
    IA("skillRunRound", [](GenData& g) { return std::span<int>(g.skillRunRound); }),
    IA("skillMPArr", [](GenData& g) { return std::span<int>(g.skillMPArr); }),
    SA("buffIDArr", [](GenData& g) { return std::span<std::string>(g.buffIDArr); }),
    IA("buffLvArr", [](GenData& g) { return std::span<int>(g.buffLvArr); }),
    IA("buffRunRound", [](GenData& g) { return std::span<int>(g.buffRunRound); }),
    IA("buffTimesArr", [](GenData& g) { return std::span<int>(g.buffTimesArr); }),
    IA("buffRoundArr", [](GenData& g) { return std::span<int>(g.buffRoundArr); }),
    FA("buffVal0", [](GenData& g) { return std::span<float>(g.buffVal0); }),
    FA("buffVal1", [](GenData& g) { return std::span<float>(g.buffVal1); }),
    O("debuff"),
    SA("fumoIDArr", [](GenData& g) { return std::span<std::string>(g.fumoIDArr); }),
    IA("fumoLvArr", [](GenData& g) { return std::span<int>(g.fumoLvArr); }),
    I("chk_result", &GenData::chk_result),
    O("XY"),
    O("XYBackup"),
    I("toward", &GenData::toward),
    B("isRun", &GenData::isRun),
    B("isAtt", &GenData::isAtt),
    O("itemObj"),
    O("itemDicObj"),
    O("warGenCon"),
    O("tezAnimatorControl"),
    I("stepNumAdj", &GenData::stepNumAdj),
    B("isKingSign", &GenData::isKingSign),
    B("isDoctor", &GenData::isDoctor),
    IA("shareLifeIDArr", [](GenData& g) { return std::span<int>(g.shareLifeIDArr); }),
    FA("shareLifeRatioArr", [](GenData& g) { return std::span<float>(g.shareLifeRatioArr); }),
    IA("shareLifeDisArr", [](GenData& g) { return std::span<int>(g.shareLifeDisArr); }),
    I("aiType", &GenData::aiType),
    I("aiArea", &GenData::aiArea),
    I("moveRound", &GenData::moveRound),
    F("att0RatioTmpPri", &GenData::att0RatioTmpPri),
    F("att1RatioTmpPri", &GenData::att1RatioTmpPri),
    F("att0AddTmpPri", &GenData::att0AddTmpPri),
    F("att1AddTmpPri", &GenData::att1AddTmpPri),
    F("def0RatioTmpPri", &GenData::def0RatioTmpPri),
    F("def1RatioTmpPri", &GenData::def1RatioTmpPri),
    F("def0AddTmpPri", &GenData::def0AddTmpPri),
    F("def1AddTmpPri", &GenData::def1AddTmpPri),
    F("damage0RatioTmpPri", &GenData::damage0RatioTmpPri),
    F("damage1RatioTmpPri", &GenData::damage1RatioTmpPri),
    F("damage0ReduceRatioTmpPri", &GenData::damage0ReduceRatioTmpPri),
    F("damage1ReduceRatioTmpPri", &GenData::damage1ReduceRatioTmpPri),
    F("injuredRatioAddTmpPri", &GenData::injuredRatioAddTmpPri),
    F("injuredRatioDecTmpPri", &GenData::injuredRatioDecTmpPri),
    F("healRatioAddTmpPri", &GenData::healRatioAddTmpPri),
    B("isDis", &GenData::isDis),
});

}  // namespace

// Compares the whole name and minds case, so "life" is found and "Life" is not. The result points
// into the table, which lives as long as the program, so it may be kept; a caller must check it
// for null before passing it on as a Field.
const GenDataFields::Field* GenDataFields::Find(std::string_view name) {
    // Bound by reference, because the address of f is returned; a copy would be gone after the
    // loop.
    for (const Field& f : kFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

float GenDataFields::Get(const GenData& genData, const Field& field) {
    switch (field.kind) {
        case Kind::Int:
            // A float holds whole numbers exactly up to 16777216; above that, neighbouring ints
            // can read as the same value, 16777217 as 16777216 for instance.
            return static_cast<float>(genData.*field.intField);
        case Kind::Float:
            return genData.*field.floatField;
        case Kind::Bool:
            return genData.*field.boolField ? 1.0f : 0.0f;
        // The 0 given for arrays, text and Other looks the same as a stored zero. Where the
        // difference matters, ask IsNumber about the kind first.
        default:
            break;
    }
    return 0;
}

// Accepts fewer kinds than IsNumber does: a bool counts as a number there, yet is refused here, so
// the return value has to be checked even after IsNumber said yes.
bool GenDataFields::Set(GenData& genData, const Field& field, float value) {
    switch (field.kind) {
        case Kind::Int:
            // Drops the fraction towards zero, so -7.9 is stored as -7. A plain cast would be
            // undefined for NaN or a value beyond the int range; here NaN gives 0 and 1e30 the
            // largest int.
            genData.*field.intField = NumberUtils::TruncToInt(value);
            return true;
        case Kind::Float:
            // Stored as it comes, with no clamping, so a NaN or an infinity ends up in the field.
            genData.*field.floatField = value;
            return true;
        default:
            break;
    }
    return false;
}

}  // namespace tez
