#include "battle/engine/GenData.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/WarBasicCfg.h"
#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/PropCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/ArrayUtils.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "platform/scene/SceneObject.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr const char* kBasicAttack[4] = {"PuGongGJ", "PuGongDun", "PuGong", "PuGongQiang"};

// int.Parse: optional blanks around an optionally signed decimal integer.
int ParseLevel(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw FormatException("Input string was not in a correct format.");
    }
    return value;
}

template <class T, std::size_t N>
JsonData IntArray(const std::array<T, N>& values) {
    JsonData array = JsonData::NewArray();
    for (T v : values) array.AddInt(v);
    return array;
}

template <std::size_t N>
JsonData FloatArray(const std::array<float, N>& values) {
    JsonData array = JsonData::NewArray();
    for (float v : values) array.AddDouble(v);
    return array;
}

template <std::size_t N>
JsonData TextArray(const std::array<std::string, N>& values) {
    JsonData array = JsonData::NewArray();
    for (const auto& v : values) GenData::JsonArrAddString(array, v);
    return array;
}

// The float keys of the full form, in the writer's order.
constexpr std::pair<const char*, float GenData::*> kAllKeyRatios[] = {
    {"luckyRatio", &GenData::luckyRatio},
    {"att0Ratio", &GenData::att0Ratio},
    {"att1Ratio", &GenData::att1Ratio},
    {"att0Add", &GenData::att0Add},
    {"att1Add", &GenData::att1Add},
    {"def0Ratio", &GenData::def0Ratio},
    {"def1Ratio", &GenData::def1Ratio},
    {"def0Add", &GenData::def0Add},
    {"def1Add", &GenData::def1Add},
    {"att0RatioTmp", &GenData::att0RatioTmp},
    {"att1RatioTmp", &GenData::att1RatioTmp},
    {"att0AddTmp", &GenData::att0AddTmp},
    {"att1AddTmp", &GenData::att1AddTmp},
    {"def0RatioTmp", &GenData::def0RatioTmp},
    {"def1RatioTmp", &GenData::def1RatioTmp},
    {"def0AddTmp", &GenData::def0AddTmp},
    {"def1AddTmp", &GenData::def1AddTmp},
    {"damage0Ratio", &GenData::damage0Ratio},
    {"damage0RatioTmp", &GenData::damage0RatioTmp},
    {"damage1Ratio", &GenData::damage1Ratio},
    {"damage1RatioTmp", &GenData::damage1RatioTmp},
    {"damage0ReduceRatio", &GenData::damage0ReduceRatio},
    {"damage0ReduceRatioTmp", &GenData::damage0ReduceRatioTmp},
    {"damage1ReduceRatio", &GenData::damage1ReduceRatio},
    {"damage1ReduceRatioTmp", &GenData::damage1ReduceRatioTmp},
    {"injuredRatioAdd", &GenData::injuredRatioAdd},
    {"injuredRatioAddTmp", &GenData::injuredRatioAddTmp},
    {"injuredRatioDecTmp", &GenData::injuredRatioDecTmp},
    {"healRatioAdd", &GenData::healRatioAdd},
    {"healRatioAddTmp", &GenData::healRatioAddTmp},
    {"expAdd", &GenData::expAdd},
};
// From "injuredRatioDecTmp" on, the reader takes the keys only when present.
constexpr std::size_t kFirstOptionalRatio = 27;

// ---- the reader of the JSON form (GetGen)

// The battle's multipliers that GetGen applies on the way in.
struct GenFormRatios {
    float diff, life, att0, att1, def0, def1;
};

using FormStep = void (*)(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios& r);

// A value as a field of type T takes it: the value's own conversion, which raises for a kind
// it does not take.
template <class T>
T ValueAs(const JsonData& v) {
    if constexpr (std::is_same_v<T, int>) {
        return v.ToInt();
    } else if constexpr (std::is_same_v<T, float>) {
        return v.ToFloat();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.ToBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.ToText();
    } else {
        return TezJson::JsonReads::ToOptionalText(v);
    }
}

template <class T>
T ValueIfKey(const JsonData& js, std::string_view key, const T& current) {
    if constexpr (std::is_same_v<T, int>) {
        return TezJson::JsonReads::ToIntIfKey(js, key, current);
    } else if constexpr (std::is_same_v<T, float>) {
        return TezJson::JsonReads::ToFloatIfKey(js, key, current);
    } else if constexpr (std::is_same_v<T, bool>) {
        return TezJson::JsonReads::ToBoolIfKey(js, key, current);
    } else {
        return TezJson::JsonReads::ToTextIfKey(js, key, current);
    }
}

template <class T>
struct MemberType;
template <class T, class C>
struct MemberType<T C::*> {
    using type = T;
};

// The steps of a plain member: raises when the key is missing; keeps the field (or takes
// `Default`) when it is; reads a whole number into a float field; copies the leading entries of
// a list into an array field, as many as both hold.
template <auto Field>
void Required(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    g.*Field = ValueAs<typename MemberType<decltype(Field)>::type>(js[key]);
}
template <auto Field>
void IfKey(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    g.*Field = ValueIfKey(js, key, g.*Field);
}
template <auto Field, auto Default>
void IfKeyOr(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    g.*Field = ValueIfKey(js, key, Default);
}
template <auto Field>
void WholeNumber(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    g.*Field = static_cast<float>(js[key].ToInt());
}
template <auto Field>
void Leading(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    if (!js.ContainsKey(key)) return;
    auto& field = g.*Field;
    using T = typename std::remove_reference_t<decltype(field)>::value_type;
    const JsonData list = js[key];
    const int n = std::min<int>(static_cast<int>(field.size()), list.Count());
    for (int i = 0; i < n; ++i) field[i] = ValueAs<T>(list[i]);
}

// ---- the special cases

// A life of the form times the battle's life ratio.
int ScaledLife(const JsonData& v, const GenFormRatios& r) {
    return NumberUtils::TruncToInt(static_cast<float>(v.ToInt()) * r.life);
}

void ReadLife(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios& r) {
    g.life = ScaledLife(js[key], r);
}

// Without the key, the life and its reserve.
void ReadMaxLife(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios& r) {
    g.maxLife = js.ContainsKey(key) ? ScaledLife(js[key], r) : g.life + g.lifeBK;
}

// All four entries, when the key is present.
void ReadDamageAdaptRatio(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    if (!js.ContainsKey(key)) return;
    const JsonData ratios = js[key];
    for (int i = 0; i < 4; ++i) g.damageAdaptRatio[i] = ratios[i].ToFloat();
}

// A slot holding null or an entry without "id" stays empty.
void ReadEquips(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    g.equips.fill(nullptr);
    if (!js.ContainsKey(key)) return;
    const JsonData list = js[key];
    if (list.Count() > GenData::equipLen)
        throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    for (int i = 0; i < list.Count(); ++i) {
        const JsonData entry = list[i];
        if (!entry.IsNull() && entry.ContainsKey("id"))
            g.equips[i] = EquipBasicData::GetEquipBasicData(entry);
    }
}

// An empty list leaves no vices.
void ReadVice(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    if (!js.ContainsKey(key)) return;
    GenData::viceTmp.clear();
    for (const JsonData& v : js[key].Elements()) GenData::viceTmp.push_back(v.ToText());
    g.vice = GenData::viceTmp.empty() ? nullptr
                                      : std::make_shared<const std::vector<std::string>>(GenData::viceTmp);
}

// Without the key the general has no cell yet (-999, -999): the battle places it, as it places a
// general written unplaced.
void ReadXY(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    if (!js.ContainsKey(key)) {
        g.XY = GridCell{-999, -999};
        return;
    }
    const JsonData xy = js[key];
    g.XY = GridCell{xy[0].ToInt(), xy[1].ToInt()};
}

void SkillCoolDowns(GenData& g, const JsonData&, std::string_view, const GenFormRatios&) {
    g.CaseSkillMP();
}

// The stage's bonuses and additions around Init, which derives attack, defence, the basic attack,
// the own skill, the role and the equipment from what was read before.
void InitFromForm(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios& r) {
    using TezJson::JsonReads;
    const float attributeBonus = JsonReads::ToFloatIfKey(js, "attributeBonus", 1.0f);
    const float defenseBonus = JsonReads::ToFloatIfKey(js, "defenseBonus", 1.0f);
    const float a0 = JsonReads::ToFloatIfKey(js, "addGenAtt0", 0.0f);
    const float a1 = JsonReads::ToFloatIfKey(js, "addGenAtt1", 0.0f);
    const float d0 = JsonReads::ToFloatIfKey(js, "addGenDef0", 0.0f);
    const float d1 = JsonReads::ToFloatIfKey(js, "addGenDef1", 0.0f);
    g.Init(js[key].ToInt(), attributeBonus, defenseBonus, r.diff, r.att0, r.att1, r.def0, r.def1);
    g.att0 += a0;
    g.att1 += a1;
    g.def0 += d0;
    g.def1 += d1;
}

// Without the key, whether the general has moved.
void ReadIsAtt(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios&) {
    g.isAtt = TezJson::JsonReads::ToBoolIfKey(js, key, g.isRun);
}

// luckyRatio and the ratios from kFirstOptionalRatio on are optional, the others required.
void ReadRatios(GenData& g, const JsonData& js, std::string_view, const GenFormRatios&) {
    for (std::size_t i = 0; i < std::size(kAllKeyRatios); ++i) {
        const auto& [key, field] = kAllKeyRatios[i];
        const bool optional = i == 0 || i >= kFirstOptionalRatio;
        if (!optional || js.ContainsKey(key)) g.*field = js[key].ToFloat();
    }
}

// Taken only when the first entry is an Int.
void ReadShareLifeIDs(GenData& g, const JsonData& js, std::string_view key, const GenFormRatios& r) {
    if (!js.ContainsKey(key)) return;
    const JsonData ids = js[key];
    if (ids.Count() > 0 && !ids[0].IsNull() && ids[0].IsInt())
        Leading<&GenData::shareLifeIDArr>(g, js, key, r);
}

// GetGen's steps in the order it takes them: an error raises for the first bad member, and the
// members after Init overwrite what it derived. The steps marked full run only for the full form
// (the writer's with "isAllKey" true).
struct GenFormStep {
    std::string_view key;
    FormStep read;
    bool fullFormOnly = false;
};

constexpr GenFormStep kGenForm[] = {
    {"id", Required<&GenData::id>},
    {"tid", IfKey<&GenData::tid>},
    {"lv", Required<&GenData::lv>},
    // The attributes are read as ints: a fraction in the form is lost.
    {"cmd", WholeNumber<&GenData::cmd>},
    {"frc", WholeNumber<&GenData::frc>},
    {"iq", WholeNumber<&GenData::iq>},
    {"pol", WholeNumber<&GenData::pol>},
    {"cha", WholeNumber<&GenData::cha>},
    {"camp", Required<&GenData::camp>},
    {"life", ReadLife},
    {"breakTimes", Required<&GenData::breakTimes>},
    {"awakeTimes", Required<&GenData::awakeTimes>},
    {"loyal", IfKeyOr<&GenData::loyal, 100>},
    {"damageAdaptRatio", ReadDamageAdaptRatio},
    {"cfol", IfKey<&GenData::cfol>},
    {"equips", ReadEquips},
    {"isMG", IfKey<&GenData::isMG>},
    {"hideUI", IfKey<&GenData::hideUI>},
    {"vice", ReadVice},
    {"showName", IfKey<&GenData::showName>},
    {"aiType", IfKey<&GenData::aiType>},
    {"aiArea", IfKey<&GenData::aiArea>},
    {"stepNumAdj", IfKey<&GenData::stepNumAdj>},
    {"flag", IfKey<&GenData::flag>},
    {"role", IfKey<&GenData::role>},
    {"lifeBK", IfKey<&GenData::lifeBK>},
    {"killNum", IfKey<&GenData::killNum>},
    // Written by the writer and the stage editor and read by the AI, so a resumed battle keeps it.
    {"moveRound", IfKey<&GenData::moveRound>},
    {"maxLife", ReadMaxLife},
    {"XY", ReadXY},
    {"isDoctor", IfKey<&GenData::isDoctor>},
    {"isKingSign", IfKey<&GenData::isKingSign>},
    {"skillIDArr", Leading<&GenData::skillIDArr>},
    {"skillAddIDArr", Leading<&GenData::skillAddIDArr>},
    {"skillLvArr", Leading<&GenData::skillLvArr>},
    {"skillAddLvArr", Leading<&GenData::skillAddLvArr>},
    {"", SkillCoolDowns},
    {"toward", IfKey<&GenData::toward>},
    {"adapt", InitFromForm},
    {"hash", IfKey<&GenData::hash>},
    {"isNPC", IfKey<&GenData::isNPC>},
    {"buffIDArr", Leading<&GenData::buffIDArr>},
    {"buffLvArr", Leading<&GenData::buffLvArr>},
    {"buffRunRound", Leading<&GenData::buffRunRound>},
    {"buffTimesArr", Leading<&GenData::buffTimesArr>},
    {"buffRoundArr", Leading<&GenData::buffRoundArr>},
    {"buffVal0", Leading<&GenData::buffVal0>},
    {"buffVal1", Leading<&GenData::buffVal1>},
    {"debuff", Leading<&GenData::debuff>},
    // Overwrites the ids that Init derived from the equipment; the levels stay Init's.
    {"fumoIDArr", Leading<&GenData::fumoIDArr>},
    {"chk_result", IfKey<&GenData::chk_result>},
    {"isRun", IfKey<&GenData::isRun>},
    {"isAtt", ReadIsAtt},
    {"isAllKey", IfKey<&GenData::isAllKey>},
    {"att0", Required<&GenData::att0>, true},
    {"att1", Required<&GenData::att1>, true},
    {"def0", Required<&GenData::def0>, true},
    {"def1", Required<&GenData::def1>, true},
    {"isDie", Required<&GenData::isDie>, true},
    {"isKingSign", Required<&GenData::isKingSign>, true},
    {"isDoctor", Required<&GenData::isDoctor>, true},
    {"", ReadRatios, true},
    {"skillRunRound", Leading<&GenData::skillRunRound>, true},
    {"shareLifeIDArr", ReadShareLifeIDs, true},
    {"shareLifeRatioArr", Leading<&GenData::shareLifeRatioArr>, true},
    {"shareLifeDisArr", Leading<&GenData::shareLifeDisArr>, true},
};

}  // namespace

GenData::GenData() {
    aiArea = -1;
    ResettingData();
}

namespace {

// A new record's state, copied over a reused one: no construction per reuse.
const GenData& BlankRecord() {
    static const GenData blank;
    return blank;
}

// The last free record of the pool as its last use left it, or a new one.
GenDataPtr TakeRecord() {
    if (GenData::genDataBuffLen < 1) return std::make_shared<GenData>();
    --GenData::genDataBuffLen;
    return std::move(GenData::genDataBuff[GenData::genDataBuffLen]);
}

}  // namespace

GenDataPtr GenData::GetGenData() {
    const bool reused = genDataBuffLen > 0;
    GenDataPtr record = TakeRecord();
    // A reused record starts as a new one: none of its former battle may leak into the next.
    if (reused) *record = BlankRecord();
    record->isDis = false;
    return record;
}

void GenData::DisGenData(const GenDataPtr& _genData) {
    if (!_genData || _genData->isDis) return;
    // A shown marker would stay on the board for ever once its record is reused.
    _genData->DisCanSel();
    _genData->isDis = true;
    if (static_cast<int>(genDataBuff.size()) > genDataBuffLen) {
        genDataBuff[genDataBuffLen] = _genData;
    } else {
        genDataBuff.push_back(_genData);
    }
    ++genDataBuffLen;
}

void GenData::ResettingData() {
    hash = -1;
    isDie = false;
    isNPC = false;
    cfol = 1;
    aiType = 0;
    aiArea = -1;
    stepNumAdj = 0;
    killNum = 0;
    skillRunRound.fill(-100);
    shareLifeIDArr.fill(-1);
    damageAdaptRatio.fill(0);
    att0Ratio = att1Ratio = att0Add = att1Add = 0;
    def0Ratio = def1Ratio = def0Add = def1Add = 0;
    ClearValTmp();
    damage0Ratio = damage1Ratio = damage0ReduceRatio = damage1ReduceRatio = 0;
    injuredRatioAdd = healRatioAdd = luckyRatio = expAdd = 0;
}

void GenData::Init(int _adapt, float _attributeBonus, float _defenseBonus, float _diffRatio, float _att0Ratio,
                   float _att1Ratio, float _def0Ratio, float _def1Ratio) {
    BasicDataLogic::CaseAttDefVal(frc, iq, cmd, breakTimes, _attributeBonus, _defenseBonus, lv, att0, att1,
                                  def0, def1);
    adapt = _adapt;
    att0 *= _att0Ratio * _diffRatio;
    att1 *= _att1Ratio * _diffRatio;
    def0 *= _def0Ratio * _diffRatio;
    def1 *= _def1Ratio * _diffRatio;

    // Only a stored "New" survives, as the suffix of the soldier type's basic attack. A written
    // upgraded attack ("PuGongQiangNew") counts as "New", so a resumed battle keeps it.
    if (skillIDArr[0].ends_with("New")) {
        skillIDArr[0] = "New";
    } else {
        skillIDArr[0].clear();
    }
    if (adapt >= 0 && adapt <= 3) {
        skillIDArr[0] = kBasicAttack[adapt] + skillIDArr[0];
    } else {
        Logger::Error("武将兵种adapt出错：{0}", adapt);
    }

    constexpr int n = 4;
    int s = 0;
    for (int i = 1; i < n; ++i) {
        if (!skillIDArr[i].empty()) s += skillLvArr[i];
    }
    const int topLv = WarChessSkillCFG::GetSkillTopLv();
    const int divisor = (n - 1) * topLv;
    skillLvArr[0] = divisor == 0 ? 0 : (topLv * s) / divisor;

    skillIDArr[1] = GenCFG::GetGenSkillId(id);
    role = GenCFG::GetRoleType(id);
    isMG = false;
    CaseEquips();
}

void GenData::CaseEquips() {
    const JsonData ex = EquipCFG::GetEquipExclusiveVal();
    // Adds the two bonuses of an item; an item exclusive to this general adds them once more,
    // times the factor of `exSlot`.
    auto add = [&](const EquipBasicData& e, float& field0, float& field1, float bonus0, float bonus1,
                   int exSlot) {
        field0 += bonus0;
        field1 += bonus1;
        if (e.genId != id) return;
        const float factor = static_cast<float>(ex[exSlot].ToDouble());
        field0 += bonus0 * factor;
        field1 += bonus1 * factor;
    };
    for (int slot = 0; slot <= 2; ++slot) {
        if (const auto& e = equips[slot]) add(*e, att0, att1, e->val0, e->val1, slot);
    }
    if (const auto& e = equips[0]; e && PropCFG::GetPropEquType(e->id) == 99) {
        add(*e, def0, def1, e->val2, e->val3, 2);
    }
    if (const auto& e = equips[2]) add(*e, def0, def1, e->val2, e->val3, 2);
    if (const auto& e = equips[3]) add(*e, def0, def1, e->val0, e->val1, 3);
    if (const auto& e = equips[4]) add(*e, damage0Ratio, damage1Ratio, e->val0 * 0.01f, e->val1 * 0.01f, 4);
    if (const auto& e = equips[5]) {
        add(*e, damage0ReduceRatio, damage1ReduceRatio, e->val0 * 0.01f, e->val1 * 0.01f, 5);
    }
    for (const auto& e : equips) {
        if (e && !e->fumo.empty()) AddFuMo(e->fumo);
    }
}

void GenData::AddFuMo(const std::string& _fumoID) {
    const std::size_t bar = _fumoID.find('|');
    const std::string skillId = _fumoID.substr(0, bar);
    const JsonData entry = BasicDataLogic::GetSkillObj(skillId);
    if (ArrayUtils::GetBit(entry["soldierType"].ToInt(), adapt) == 0 ||
        ArrayUtils::GetBit(entry["camp"].ToInt(), camp) == 0 ||
        ArrayUtils::GetBit(entry["role"].ToInt(), role) == 0) {
        return;
    }
    switch (WarChessSkillCFG::SkillType(entry)) {
        case 6: {
            int level = 0;
            if (bar != std::string::npos) {
                const std::size_t next = _fumoID.find('|', bar + 1);
                level = ParseLevel(std::string_view(_fumoID).substr(bar + 1, next - (bar + 1)));
            }
            AddFuMo(skillId, level);
            break;
        }
        case 8:
            for (const JsonData& e : entry["effArr"].Elements()) AddSpecialFuMo(e["runListEffect"].ToText());
            break;
        case 7:
            for (const JsonData& e : entry["effArr"].Elements()) AddDeBuff(e["runListEffect"].ToText());
            break;
        default:
            break;
    }
}

void GenData::AddFuMo(const std::string& _fumoID, int _fumoLv) {
    for (int i = 0; i < fumoLen; ++i) {
        if (fumoIDArr[i].empty()) {
            fumoIDArr[i] = _fumoID;
            fumoLvArr[i] = _fumoLv;
            return;
        }
    }
}

void GenData::AddSpecialFuMo(const std::string& _fumoID) {
    if (_fumoID == "pgAddNew") {
        if (!skillIDArr[0].ends_with("New")) skillIDArr[0] += "New";
    } else if (_fumoID == "pgChangeToMou") {
        isMG = true;
    }
}

void GenData::AddDeBuff(const std::string& _deBuffID) {
    for (const auto& slot : debuff) {
        if (slot && *slot == _deBuffID) return;
    }
    for (auto& slot : debuff) {
        if (!slot || slot->empty()) {
            slot = _deBuffID;
            return;
        }
    }
}

namespace {

// With `skipMissing`, a skill the table does not hold gets no cooldown and a log line; else the
// table read throws.
void FillSkillMP(GenData& g, bool skipMissing) {
    g.skillMPStamp = 0;
    g.skillMPIds.fill(nullptr);
    bool allFound = true, anyRead = false;
    g.skillMPArr[0] = 0;
    for (int i = 1; i < 4; ++i) {
        g.skillMPArr[i] = 0;
        const std::string& skillId = g.skillIDArr[i];
        if (skillId.empty()) continue;
        const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(skillId);
        anyRead = true;
        if (!facts.found) allFound = false;
        if (!facts.found && skipMissing) {
            Logger::Error("GenData.Clone: skill {0} of {1} has no entry in the skill table", skillId, g.id);
            continue;
        }
        // Raises, naming the id, as the entry's read does.
        if (!facts.found) BasicDataLogic::GetSkillObj(skillId);
        g.skillMPIds[i] = facts.id;
        if (facts.type == 0) g.skillMPArr[i] = facts.mp;
    }
    // A lacking skill is read (and told) again on every copy; without skills nothing is read.
    if (allFound && anyRead) g.skillMPStamp = BasicDataLogic::SkillFactsStamp();
    g.skillMPRead = g.skillMPArr;
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The copy `to` of `from` takes the cooldowns last read for `from` when they were read for the
// same skills from the table as it stands; false when they must be read again.
bool CooldownsHold(const std::array<std::string, 4>& skills, const GenData& from) {
    if (from.skillMPStamp == 0 || from.skillMPStamp != BasicDataLogic::SkillFactsStamp()) return false;
    for (int i = 1; i < 4; ++i) {
        const std::string* read = from.skillMPIds[i];
        const std::string& now = skills[i];
        if (now.empty() ? read != nullptr : (read == nullptr || !SameText(*read, now))) return false;
    }
    return true;
}

bool TakeSkillMP(GenData& to, const GenData& from) {
    if (!CooldownsHold(to.skillIDArr, from)) return false;
    to.skillMPArr = from.skillMPRead;
    to.skillMPRead = from.skillMPRead;
    to.skillMPIds = from.skillMPIds;
    to.skillMPStamp = from.skillMPStamp;
    return true;
}

}  // namespace

void GenData::CaseSkillMP() {
    FillSkillMP(*this, false);
}

void GenData::SetBasicRatioAdd(float _att0Ratio, float _att1Ratio, float _def0Ratio, float _def1Ratio,
                               int _camp, int _tid) {
    if (_tid != tid) return;
    const float campAdd = _camp == camp ? WarBasicCfg::kingSignAdditionRatio_Camp : 0.0f;
    att0Ratio = _att0Ratio + campAdd;
    att1Ratio = _att1Ratio + campAdd;
    def0Ratio = _def0Ratio + campAdd;
    def1Ratio = _def1Ratio + campAdd;
}

void GenData::SetInjuredRatioAdd(float _val, int _camp, int _tid) {
    if (_tid != tid) return;
    injuredRatioAdd = _val + (_camp == camp ? WarBasicCfg::doctorAdditionRatio_Camp : 0.0f);
}

int GenData::GetBuffNum(int _buffIndex) const {
    int count = 0;
    for (const auto& id : buffIDArr) {
        if (id.empty()) continue;
        const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(id);
        if (!facts.found) BasicDataLogic::GetSkillObj(id);  // raises, naming the id
        if (facts.mode == _buffIndex) ++count;
    }
    return count;
}

namespace {

// The fifteen temporary modifiers and their saved copies.
constexpr std::pair<float GenData::*, float GenData::*> kTmpFields[] = {
    {&GenData::att0RatioTmp, &GenData::att0RatioTmpPri},
    {&GenData::att1RatioTmp, &GenData::att1RatioTmpPri},
    {&GenData::att0AddTmp, &GenData::att0AddTmpPri},
    {&GenData::att1AddTmp, &GenData::att1AddTmpPri},
    {&GenData::def0RatioTmp, &GenData::def0RatioTmpPri},
    {&GenData::def1RatioTmp, &GenData::def1RatioTmpPri},
    {&GenData::def0AddTmp, &GenData::def0AddTmpPri},
    {&GenData::def1AddTmp, &GenData::def1AddTmpPri},
    {&GenData::damage0RatioTmp, &GenData::damage0RatioTmpPri},
    {&GenData::damage1RatioTmp, &GenData::damage1RatioTmpPri},
    {&GenData::damage0ReduceRatioTmp, &GenData::damage0ReduceRatioTmpPri},
    {&GenData::damage1ReduceRatioTmp, &GenData::damage1ReduceRatioTmpPri},
    {&GenData::injuredRatioAddTmp, &GenData::injuredRatioAddTmpPri},
    {&GenData::injuredRatioDecTmp, &GenData::injuredRatioDecTmpPri},
    {&GenData::healRatioAddTmp, &GenData::healRatioAddTmpPri},
};

// `f(tmp, saved)` for each pair, written out at compile time: every skill run of every try
// clears them on every general, and a loop over the member pointers cost more than the stores.
template <class F, size_t... I>
void EachTmpField(F&& f, std::index_sequence<I...>) {
    (f(kTmpFields[I].first, kTmpFields[I].second), ...);
}
template <class F>
void EachTmpField(F&& f) {
    EachTmpField(f, std::make_index_sequence<std::size(kTmpFields)>{});
}

}  // namespace

void GenData::ClearValTmp() {
    EachTmpField([this](auto tmp, auto) { this->*tmp = 0; });
}

void GenData::BackupTmpValue() {
    EachTmpField([this](auto tmp, auto saved) { this->*saved = this->*tmp; });
}

void GenData::RestoreTmpValue() {
    EachTmpField([this](auto tmp, auto saved) { this->*tmp = this->*saved; });
}

void GenData::CaseToward(const platform::Vector3& _posA, const platform::Vector3& _posB) {
    const int dx = NumberUtils::TruncToInt((_posB.x - _posA.x) * 1000.0f);
    const int dz = NumberUtils::TruncToInt((_posB.z - _posA.z) * 1000.0f);
    const int fx = dx > 0 ? 0 : (dx < 0 ? 2 : -1);
    const int fz = dz > 0 ? 3 : (dz < 0 ? 1 : -1);
    if (fx < 0 && fz < 0) return;
    const int ax = std::abs(dx);
    const int az = std::abs(dz);
    if (ax > az) {
        toward = fx;
    } else if (az > ax) {
        toward = fz;
    } else if (toward == fx || toward == fz) {
        // exact diagonal, already facing one of its two sides
    } else if ((toward - fx + 4) % 4 == 1) {
        toward = fx;
    } else if ((toward - fz + 4) % 4 == 1) {
        toward = fz;
    } else {
        toward = MathUtils::GetRandomFloat() > 0.5f ? fx : fz;
    }
}

void GenData::SetToward() {
    const auto object = itemObj.lock();
    if (!object || object->IsDestroyed()) return;
    object->GetTransform().SetLocalEulerAngles(platform::Vector3{0, static_cast<float>(toward) * 90.0f, 0});
}

void GenData::InitToward(const WarData& _warData) {
    toward = BasicDataLogic::GetInitToward(_warData, XY);
}

namespace {

// Most slots are empty on both sides: an empty text costs no call.
void CopyText(std::string& to, const std::string& from) {
    if (from.empty()) {
        if (!to.empty()) to.clear();
        return;
    }
    to = from;
}

void CopyText(std::optional<std::string>& to, const std::optional<std::string>& from) {
    if (!from) {
        to.reset();
    } else if (!to) {
        to = from;
    } else {
        CopyText(*to, *from);
    }
}

template <class Text, size_t N>
void CopyTexts(std::array<Text, N>& to, const std::array<Text, N>& from) {
    for (size_t i = 0; i < N; ++i) CopyText(to[i], from[i]);
}

// The plain values in one block. For a block of this size the compiler's own inline copy (a
// string move) is slow to start: the library's vector copy takes a third of the time, so the
// size is hidden from the compiler.
void CopyValues(GenDataValues& to, const GenDataValues& from) {
    size_t size = sizeof(GenDataValues);
    asm("" : "+r"(size));
    std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), size);
}

}  // namespace

GenDataPtr GenData::Clone() const {
    GenDataPtr g = TakeRecord();
    if (g.get() == this) g = std::make_shared<GenData>();
    GenData& c = *g;
    // What a copy carries: the plain values in one block, then the texts (an empty text slot,
    // the most common, costs no call) and the shared records.
    CopyValues(c, *this);
    CopyText(c.id, id);
    CopyText(c.showName, showName);
    c.vice = vice;
    CopyTexts(c.skillIDArr.Edit(), skillIDArr.Get());
    CopyTexts(c.skillAddIDArr.Edit(), skillAddIDArr.Get());
    CopyTexts(c.buffIDArr.Edit(), buffIDArr.Get());
    CopyTexts(c.debuff.Edit(), debuff.Get());
    c.equips = equips;
    c.equips.ClearWritten();
    CopyTexts(c.fumoIDArr.Edit(), fumoIDArr.Get());
    // The copy's rows equal this general's: what a try writes in them from now on is marked.
    c.rowsOf = this;
    c.skillIDArr.ClearWritten();
    c.skillAddIDArr.ClearWritten();
    c.buffIDArr.ClearWritten();
    c.debuff.ClearWritten();
    c.fumoIDArr.ClearWritten();
    // What a copy does not carry starts as in a new record.
    const GenData& blank = BlankRecord();
    c.loyal = blank.loyal;
    c.canSelObj = blank.canSelObj;
    c.isAllKey = blank.isAllKey;
    EachTmpField([&c, &blank](auto tmp, auto saved) {
        c.*tmp = blank.*tmp;
        c.*saved = blank.*saved;
    });
    c.lifeCheck = blank.lifeCheck;
    c.chk_result = blank.chk_result;
    c.XYBackup = blank.XYBackup;
    c.itemObj.reset();
    c.itemDicObj.reset();
    c.warGenCon = LiveComponent<WarGenCon>();
    c.tezAnimatorControl = LiveComponent<TezAnimatorControlBase>();
    c.isDis = false;
    // The table can change under a running battle (a sync): a skill it lost must not end the
    // simulation that copies the general; the AI passes such a skill by.
    if (!TakeSkillMP(c, *this)) {
        FillSkillMP(c, true);
        // The next copies of this general take them over.
        skillMPRead = c.skillMPRead;
        skillMPIds = c.skillMPIds;
        skillMPStamp = c.skillMPStamp;
    }
    return g;
}

namespace {

// Most slots are empty on both sides and the rest mostly equal: neither costs a call or a write.
inline void TakeSlot(std::string& to, const std::string& from) {
    const size_t n = from.size();
    if (to.size() == n && (n == 0 || std::char_traits<char>::compare(to.data(), from.data(), n) == 0)) return;
    to = from;
}

inline void TakeSlot(std::optional<std::string>& to, const std::optional<std::string>& from) {
    if (to.has_value() && from.has_value()) {
        TakeSlot(*to, *from);
    } else if (to.has_value() != from.has_value()) {
        to = from;
    }
}

inline void TakeSlot(std::shared_ptr<const EquipBasicData>& to,
                     const std::shared_ptr<const EquipBasicData>& from) {
    if (to != from) to = from;
}

// A row not written since the copy was made or last put back from the same general's copy
// (`known`) still equals the untried copy's.
template <class Text, size_t N>
void TakeRow(MarkedSlots<Text, N>& to, const MarkedSlots<Text, N>& from, bool known) {
    if (known && !to.Written()) return;
    std::array<Text, N>& slots = to.Edit();
    for (size_t i = 0; i < N; ++i) TakeSlot(slots[i], from[i]);
    to.ClearWritten();
}

}  // namespace

void GenData::TakeBackFrom(const GenData& pristine) {
    const bool known = rowsOf != nullptr && rowsOf == pristine.rowsOf;
    rowsOf = pristine.rowsOf;
    if (std::memcmp(static_cast<const void*>(this), static_cast<const void*>(&pristine),
                    sizeof(GenDataValues)) != 0)
        CopyValues(*this, pristine);
    TakeSlot(id, pristine.id);
    TakeSlot(showName, pristine.showName);
    if (vice != pristine.vice) vice = pristine.vice;
    TakeRow(skillIDArr, pristine.skillIDArr, known);
    TakeRow(skillAddIDArr, pristine.skillAddIDArr, known);
    TakeRow(buffIDArr, pristine.buffIDArr, known);
    TakeRow(debuff, pristine.debuff, known);
    TakeRow(equips, pristine.equips, known);
    TakeRow(fumoIDArr, pristine.fumoIDArr, known);
    itemObj.reset();
    itemDicObj.reset();
    warGenCon = LiveComponent<WarGenCon>();
    tezAnimatorControl = LiveComponent<TezAnimatorControlBase>();
}

bool GenData::CopyTakesCooldowns() const {
    bool anySkill = false;
    for (int i = 1; i < 4; ++i) anySkill = anySkill || !skillIDArr[i].empty();
    // Without skills a copy reads nothing either.
    if (!anySkill) return true;
    return CooldownsHold(skillIDArr, *this);
}

void GenData::SetGenXY(JsonData _genJson, int x, int y) {
    JsonData xy = JsonData::NewArray();
    xy.AddInt(x);
    xy.AddInt(y);
    _genJson.SetJsonData("XY", xy);
}

void GenData::JsonArrAddString(JsonData _jsonData, const std::string& _str) {
    _jsonData.AddString(_str);
}

void GenData::SetGenSkill(JsonData _genJson, const std::array<std::string, 4>& _skillIDArr,
                          const std::array<std::string, 4>& _skillAddIDArr,
                          const std::array<int, 4>& _skillLvArr, const std::array<int, 4>& _skillAddLvArr) {
    _genJson.SetJsonData("skillIDArr", TextArray(_skillIDArr));
    _genJson.SetJsonData("skillAddIDArr", TextArray(_skillAddIDArr));
    _genJson.SetJsonData("skillLvArr", IntArray(_skillLvArr));
    _genJson.SetJsonData("skillAddLvArr", IntArray(_skillAddLvArr));
}

JsonData GenData::GetJson(bool _isAllKey) const {
    JsonData js = JsonData::NewObject();
    js.SetInt("loyal", loyal);
    js.SetString("id", id);
    js.SetInt("tid", tid);
    js.SetInt("lv", lv);
    js.SetDouble("cmd", cmd);
    js.SetDouble("frc", frc);
    js.SetDouble("iq", iq);
    js.SetDouble("pol", pol);
    js.SetDouble("cha", cha);
    js.SetInt("camp", camp);
    js.SetInt("life", life);
    js.SetInt("lifeBK", lifeBK);
    js.SetInt("maxLife", maxLife);
    js.SetInt("breakTimes", breakTimes);
    js.SetInt("awakeTimes", awakeTimes);
    js.SetInt("adapt", adapt);
    js.SetInt("hash", hash);
    js.SetInt("hideUI", hideUI);
    js.SetJsonData("damageAdaptRatio", FloatArray(damageAdaptRatio));
    if (isMG) js.SetBool("isMG", true);
    if (cfol != 1) js.SetInt("cfol", cfol);
    if (!showName.empty()) js.SetString("showName", showName);
    js.SetInt("killNum", killNum);
    JsonData equipArr = JsonData::NewArray();
    for (const auto& e : equips) equipArr.AddJsonData(e ? e->GetJson() : JsonData(nullptr));
    js.SetJsonData("equips", equipArr);
    js.SetInt("stepNumAdj", stepNumAdj);
    SetGenXY(js, XY.x, XY.y);
    SetGenSkill(js, skillIDArr, skillAddIDArr, skillLvArr, skillAddLvArr);
    if (vice) {
        JsonData viceArr = JsonData::NewArray();
        for (const auto& v : *vice) viceArr.AddString(v);
        js.SetJsonData("vice", viceArr);
    }
    js.SetBool("isAllKey", _isAllKey);
    if (!_isAllKey) return js;

    js.SetInt("flag", flag);
    js.SetInt("lv", lv);
    js.SetInt("camp", camp);
    js.SetInt("role", role);
    js.SetDouble("att0", att0);
    js.SetDouble("att1", att1);
    js.SetDouble("def0", def0);
    js.SetDouble("def1", def1);
    js.SetInt("toward", toward);
    js.SetBool("isDie", isDie);
    js.SetBool("isNPC", isNPC);
    js.SetBool("isRun", isRun);
    js.SetBool("isAtt", isAtt);
    js.SetBool("isKingSign", isKingSign);
    js.SetBool("isDoctor", isDoctor);
    for (const auto& [key, field] : kAllKeyRatios) js.SetDouble(key, this->*field);
    js.SetInt("aiType", aiType);
    if (aiArea != -1) js.SetInt("aiArea", aiArea);
    if (moveRound > 0) js.SetInt("moveRound", moveRound);
    js.SetJsonData("skillRunRound", IntArray(skillRunRound));
    js.SetJsonData("buffIDArr", TextArray(buffIDArr.Get()));
    js.SetJsonData("buffLvArr", IntArray(buffLvArr));
    js.SetJsonData("buffRunRound", IntArray(buffRunRound));
    js.SetJsonData("buffTimesArr", IntArray(buffTimesArr));
    js.SetJsonData("buffRoundArr", IntArray(buffRoundArr));
    js.SetJsonData("buffVal0", FloatArray(buffVal0));
    js.SetJsonData("buffVal1", FloatArray(buffVal1));
    JsonData debuffArr = JsonData::NewArray();
    for (const auto& d : debuff) debuffArr.AddJsonData(d ? JsonData::Wrap(*d) : JsonData(nullptr));
    js.SetJsonData("debuff", debuffArr);
    JsonData fumoIds = JsonData::NewArray();
    JsonData fumoLvs = JsonData::NewArray();
    for (int i = 0; i < fumoLen; ++i) {
        if (fumoIDArr[i].empty()) continue;
        fumoIds.AddString(fumoIDArr[i]);
        fumoLvs.AddInt(fumoLvArr[i]);
    }
    js.SetJsonData("fumoIDArr", fumoIds);
    js.SetJsonData("fumoLvArr", fumoLvs);
    js.SetJsonData("shareLifeIDArr", IntArray(shareLifeIDArr));
    js.SetJsonData("shareLifeRatioArr", FloatArray(shareLifeRatioArr));
    js.SetJsonData("shareLifeDisArr", IntArray(shareLifeDisArr));
    return js;
}

GenDataPtr GenData::GetGen(const JsonData& _genJson, float _diffRatio, float _lifeRatio, float _att0Ratio,
                           float _att1Ratio, float _def0Ratio, float _def1Ratio) {
    const GenFormRatios ratios{_diffRatio, _lifeRatio, _att0Ratio, _att1Ratio, _def0Ratio, _def1Ratio};
    GenDataPtr g = GetGenData();
    for (const GenFormStep& step : kGenForm) {
        if (step.fullFormOnly && !g->isAllKey) continue;
        step.read(*g, _genJson, step.key, ratios);
    }
    return g;
}

std::string GenData::GetName() const {
    return showName.empty() ? GenCFG::GetGenName(id) : showName;
}

void GenData::ShowCanSel() {
    if (canSelObj == 0) canSelObj = takeCanSelMarker();
    placeBoardMarker(canSelObj, XY.x, XY.y);
}

void GenData::DisCanSel() {
    if (canSelObj == 0) return;
    returnBoardMarker(canSelObj);
    canSelObj = 0;
}

void GenData::RefreshPlaySpeed() {
    if (!isDie) refreshPlaySpeed(*this);
}

void GenData::ShowDefAction() {
    if (!isDie) showDefAction(*this);
}

}  // namespace tez
