// The skill table cache, step points, buff lookups, combat values and the VIP values.
#include "battle/engine/BasicDataLogic.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "battle/engine/GenData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/SkillShopCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/readers/RBasic.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using TezJson::JsonData;

namespace {

// A part the skill-shop table lacks stays null: only the skill windows read it.
JsonData Part(const JsonData& table, std::string_view key) {
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey(key)) return JsonData(nullptr);
    return table[key];
}

JsonData VipEntry(std::string_view key) {
    return BasicCFG::GetVipIndexVal(BasicCFG::GetCfgJson("public", key), RBasic::GetVip());
}

}  // namespace

void BasicDataLogic::InitCFG(bool _force) {
    if (_force) warChessSkill = JsonData(nullptr);
    if (!warChessSkill.IsNull()) return;
    const JsonData table = GameCFG::GetConfig("warChessSkill");
    if (table.IsNull()) return;
    // Every part is looked up before any is kept: a table that lacks one fails here, naming it,
    // and the cache keeps what it held. Kept as null, the part would let battles run whose skills
    // quietly find no area, effect or summon.
    const JsonData skills = table["skillObj"];
    const JsonData areas = table["areaObj"];
    const JsonData effects = table["effectObj"];
    const JsonData effectives = table["effectiveObj"];
    const JsonData effectivePoints = table["effectivePointObj"];
    const JsonData anis = table["aniObj"];
    const JsonData summons = table["summonObj"];
    skillCfg = skills;
    areaCfg = areas;
    effectCfg = effects;
    effectiveCfg = effectives;
    effectivePointCfg = effectivePoints;
    aniCfg = anis;
    summonCfg = summons;
    skillShop = SkillShopCFG::allCfg();
    skillShop_skills = Part(skillShop, "skills");
    skillShop_group = Part(skillShop, "group");
    // Set last, so a caller never sees the table without its parts.
    warChessSkill = table;
    ++cfgVersion;
}

namespace {

// Looks up by the id as given, without a copy.
struct IdHash {
    using is_transparent = void;
    size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

struct SkillFactsCache {
    uint64_t version = 0;
    bool filled = false;
    // Counts the drops of the facts (see SkillFactsStamp).
    uint64_t generation = 0;
    // The skill part the facts were read from, and its size: a table cleared in place (the
    // configuration store empties a table a sync replaces) is read again.
    const void* table = nullptr;
    int size = -1;
    std::unordered_map<std::string, BasicDataLogic::SkillFacts, IdHash, std::equal_to<>> byId;
    // The last fact found for each of a few slots, picked by the id's length and ends: a
    // general's copy asks for the same few skills over and over, and a hash of the whole id
    // costs more than the comparison that confirms a slot.
    struct Recent {
        const std::string* id = nullptr;
        const BasicDataLogic::SkillFacts* facts = nullptr;
    };
    std::array<Recent, 64> recent{};
};

size_t RecentSlot(std::string_view id) {
    if (id.empty()) return 0;
    return (id.size() * 31u + static_cast<unsigned char>(id.front()) * 7u +
            static_cast<unsigned char>(id.back())) %
           64u;
}

// Checked against cfgVersion at each read, so a reset drops it; its generation must only grow, as
// records keep stamps of it (GenData::skillMPStamp) and pointers into it.
[[gnu::always_inline]] inline SkillFactsCache& FactsCache() {
    static SkillFactsCache cache;  // kept: checked at each read, its generation only grows
    return cache;
}

// Skill ids are a few characters long: compared in place, without a call, eight at a time.
bool SameId(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    const auto word = [](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    if (n < 8) {
        // Two four-byte halves, overlapping below eight.
        const auto half = [](const char* at) {
            uint32_t w;
            std::memcpy(&w, at, 4);
            return w;
        };
        if (n >= 4) return half(p) == half(q) && half(p + n - 4) == half(q + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (p[i] != q[i]) return false;
        return true;
    }
    // The last word may overlap the one before.
    for (size_t i = 0; i + 8 < n; i += 8)
        if (word(p + i) != word(q + i)) return false;
    return word(p + n - 8) == word(q + n - 8);
}

}  // namespace

namespace {

// The cache, its facts dropped first when they were read from another table.
// Open SteadyTables scopes, and whether the table was checked since the outermost opened.
ProgramState<int> steadyDepth{"BasicDataLogic.steadyDepth", 0};
ProgramState<bool> steadyChecked{"BasicDataLogic.steadyChecked", false};
// Counts the outermost steady scopes begun.
ProgramState<uint64_t> steadyScopes{"BasicDataLogic.steadyScopes", 0};

SkillFactsCache& CheckedFacts();

// Inside a steady scope once checked, as every read of a try is: no call.
inline SkillFactsCache& CurrentFacts() {
    if (steadyChecked) return FactsCache();
    return CheckedFacts();
}

SkillFactsCache& CheckedFacts() {
    SkillFactsCache& cache = FactsCache();
    // As InitCFG(false), without the call once the table is there.
    if (BasicDataLogic::warChessSkill.IsNull()) BasicDataLogic::InitCFG(false);
    const JsonData& table = BasicDataLogic::skillCfg;
    const int size = table.IsNull() || !table.IsObject() ? -1 : table.Count();
    if (!cache.filled || cache.version != BasicDataLogic::cfgVersion || cache.table != table.Identity() ||
        cache.size != size) {
        cache.byId.clear();
        cache.recent.fill({});
        cache.version = BasicDataLogic::cfgVersion;
        cache.table = table.Identity();
        cache.size = size;
        cache.filled = true;
        ++cache.generation;
    }
    // A table still to load is checked again at the next read.
    if (steadyDepth > 0 && !BasicDataLogic::warChessSkill.IsNull()) steadyChecked = true;
    return cache;
}

}  // namespace

BasicDataLogic::SteadyTables::SteadyTables() {
    if (steadyDepth++ == 0) ++steadyScopes;
}

BasicDataLogic::SteadyTables::~SteadyTables() {
    if (--steadyDepth == 0) steadyChecked = false;
}

uint64_t BasicDataLogic::SteadyScope() {
    return steadyDepth > 0 ? steadyScopes.Get() : 0;
}

uint64_t BasicDataLogic::SkillFactsStamp() {
    return CurrentFacts().generation;
}

namespace {

// The facts not in their recent slot: from the map, or read from the table. Kept out of the
// look-up's own body, which nearly every call leaves at once.
[[gnu::noinline]] const BasicDataLogic::SkillFacts& FactsOutOfSlot(SkillFactsCache& cache,
                                                                   SkillFactsCache::Recent& recent,
                                                                   const std::string& skillId) {
    if (const auto it = cache.byId.find(skillId); it != cache.byId.end()) {
        // Keys and values of the map stay where they are while it grows.
        recent = {&it->first, &it->second};
        return it->second;
    }
    const JsonData& skillCfg = BasicDataLogic::skillCfg;
    BasicDataLogic::SkillFacts facts;
    if (!skillCfg.IsNull() && skillCfg.IsObject() && skillCfg.ContainsKey(skillId)) {
        const JsonData entry = skillCfg[skillId];
        facts.found = true;
        facts.isObject = !entry.IsNull() && entry.IsObject();
        facts.type = WarChessSkillCFG::SkillType(entry);
        facts.mp = WarChessSkillCFG::SkillMP(entry);
        facts.mode = WarChessSkillCFG::SkillMode(entry, -1);
        facts.uniqueID = WarChessSkillCFG::SkillUniqueID(entry);
        if (facts.isObject && entry.ContainsKey("effectiveID")) {
            const JsonData point = entry["effectiveID"];
            if (!point.IsNull() && point.IsString()) {
                facts.effectiveIsText = true;
                facts.effectiveID = point.ToString();
            }
        }
        std::string passive = skillId + "_PS";
        if (skillCfg.ContainsKey(passive) && !skillCfg[passive].IsNull()) {
            facts.hasPassive = true;
            facts.passive = std::move(passive);
        }
    }
    const auto added = cache.byId.emplace(skillId, facts).first;
    added->second.id = &added->first;
    recent = {&added->first, &added->second};
    return added->second;
}

}  // namespace

const BasicDataLogic::SkillFacts& BasicDataLogic::GetSkillFacts(const std::string& skillId) {
    SkillFactsCache& cache = CurrentFacts();
    SkillFactsCache::Recent& recent = cache.recent[RecentSlot(skillId)];
    if (recent.id != nullptr && SameId(*recent.id, skillId)) return *recent.facts;
    return FactsOutOfSlot(cache, recent, skillId);
}

JsonData BasicDataLogic::GetSkillObj(const std::string& skillId) {
    InitCFG(false);
    if (skillCfg.IsNull()) {
        throw KeyNotFoundException("The given key '" + skillId + "' was not present in the dictionary.");
    }
    return skillCfg[skillId];
}

int BasicDataLogic::GetStepNum(const GenData& _genData) {
    if (CaseGenBuff_Index(_genData, "buffB_DS") >= 0 || CaseGenBuff_Index(_genData, "buffB_XY") >= 0)
        return 0;
    if (_genData.adapt < 0 || _genData.adapt >= static_cast<int>(WarBasicCfg::adaptStepNum.size())) {
        throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    }
    int p = WarBasicCfg::adaptStepNum[_genData.adapt] + _genData.stepNumAdj;
    if (_genData.awakeTimes >= 1) p += 2;
    if (CaseGenBuff(_genData, "buffB_CZ")) p -= 1;
    return std::max(0, p);
}

int BasicDataLogic::GetUseStepNum(const WarData& _warData, int _x, int _y) {
    return CaseInArea(_x, _y, _warData) ? 2 : 10000;
}

int BasicDataLogic::CaseGenBuff_Index(const GenData& _genData, std::string_view _buffName) {
    for (int i = 0; i < GenData::buffLen; ++i) {
        const std::string& id = _genData.buffIDArr[i];
        if (!id.empty() && id == _buffName) return i;
    }
    return -1;
}

bool BasicDataLogic::CaseGenBuff(const GenData& _genData, std::string_view _buffName) {
    return CaseGenBuff_Index(_genData, _buffName) >= 0;
}

bool BasicDataLogic::CaseGenVertigo(const GenData& _genData) {
    return CaseGenBuff(_genData, "buffB_XY");
}

void BasicDataLogic::CaseAttDefVal(float _frc, float _iq, float _cmd, int _breakTimes, float _attributeBonus,
                                   float _defenseBonus, int _lv, float& _att0, float& _att1, float& _def0,
                                   float& _def1) {
    using C = WarBasicCfg;
    const float topLv = static_cast<float>(RGenerals::GetGenTopLv());
    const float f =
        static_cast<float>(_breakTimes + C::basicBreakTimes) / static_cast<float>(C::topBreakTimes);
    auto scale = [&](float v) { return v * static_cast<float>(_lv) / topLv + (v * f) * C::breakRatio; };
    _att0 = scale(C::att0frcRatio * _frc + C::att0cmdRatio * _cmd) * _attributeBonus;
    _att1 = scale(C::att1iqRatio * _iq + C::att1cmdRatio * _cmd) * _attributeBonus;
    const float defBonus = _attributeBonus * _defenseBonus;
    _def0 = scale(C::def0cmdRatio * _cmd + C::def0frcRatio * _frc) * defBonus;
    _def1 = scale(C::def1cmdRatio * _cmd + C::def1iqRatio * _iq) * defBonus;
}

float BasicDataLogic::GetDoctorRatio(float _att0, float _att1, float _def0, float _def1) {
    return (_att0 + _att1 + _def0 + _def1) / WarBasicCfg::doctorAdditionRatio;
}

float BasicDataLogic::GetKingSignAdditionRatio(float _val) {
    return _val / WarBasicCfg::kingSignAdditionRatio;
}

int BasicDataLogic::GetVIPLv() {
    return RBasic::GetVip();
}

float BasicDataLogic::GetCityMoveTimeBasic() {
    return WarBasicCfg::cityMoveTimeBasic * VipEntry("vip_CityMoveTimeScale").ToFloat();
}

int BasicDataLogic::GetCopperRecruitLimit() {
    return VipEntry("vip_CopperRecruit").ToInt();
}

int BasicDataLogic::GetCopperNumLimit() {
    return VipEntry("vip_CopperNumLimit").ToInt();
}

bool BasicDataLogic::GetIsSamrtAI() {
    return GetVIPLv() >= BasicCFG::GetCfgJsonInt("public", "vip_SmartAI", 0);
}

float BasicDataLogic::GetHorizontalCamNearScale() {
    const float h = UiConfig::TranslatePxToCm(static_cast<float>(TezSceneBase::screenHeight));
    if (h >= WarBasicCfg::horizontalCamMinCmH) return 1.0f;
    Logger::Info("横版，摄像机距离推进{0}", h / 10);
    return h / WarBasicCfg::horizontalCamMinCmH;
}

void BasicDataLogic::ResetForTests() {
    for (JsonData* part : {&warChessSkill, &skillCfg, &areaCfg, &effectCfg, &effectiveCfg, &effectivePointCfg,
                           &aniCfg, &summonCfg, &skillShop, &skillShop_skills, &skillShop_group}) {
        *part = JsonData(nullptr);
    }
    ++cfgVersion;
}

}  // namespace tez
