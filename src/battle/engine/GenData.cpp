#include "battle/engine/GenData.h"

#include <charconv>
#include <cstdlib>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/WarBasicCfg.h"
#include "core/ArrayUtils.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/PropCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/NumberUtils.h"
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

bool Has(const JsonData& json, std::string_view key) {
    return json.ContainsKey(key);
}

// The first min(N, length) entries of json[key], when the key is present.
template <class T, std::size_t N, class Read>
void ReadArray(const JsonData& json, std::string_view key, std::array<T, N>& field, Read read) {
    if (!Has(json, key)) return;
    const JsonData list = json[key];
    const int n = std::min<int>(static_cast<int>(N), list.Count());
    for (int i = 0; i < n; ++i) field[i] = read(list[i]);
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

int ReadInt(const JsonData& v) {
    return v.ToInt();
}
float ReadFloat(const JsonData& v) {
    return v.ToFloat();
}
std::string ReadText(const JsonData& v) {
    return v.ToText();
}
std::optional<std::string> ReadNullableText(const JsonData& v) {
    if (v.IsNull()) return std::nullopt;
    return v.ToText();
}

}  // namespace

GenData::GenData() {
    aiArea = -1;
    ResettingData();
}

GenDataPtr GenData::GetGenData() {
    GenDataPtr record;
    if (genDataBuffLen < 1) {
        record = std::make_shared<GenData>();
    } else {
        record = std::move(genDataBuff[genDataBuffLen - 1]);
        --genDataBuffLen;
        // A reused record starts as a new one: none of its former battle may leak into the next.
        *record = GenData();
    }
    record->isDis = false;
    return record;
}

void GenData::DisGenData(const GenDataPtr& _genData) {
    if (!_genData || _genData->isDis) return;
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
    switch (entry["type"].ToInt()) {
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

void GenData::CaseSkillMP() {
    skillMPArr[0] = 0;
    for (int i = 1; i < 4; ++i) {
        skillMPArr[i] = 0;
        if (skillIDArr[i].empty()) continue;
        const JsonData entry = BasicDataLogic::GetSkillObj(skillIDArr[i]);
        if (entry["type"].ToInt() == 0 && entry.ContainsKey("MP")) skillMPArr[i] = entry["MP"].ToInt();
    }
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
        if (!id.empty() && BasicDataLogic::GetSkillObj(id)["mode"].ToInt() == _buffIndex) ++count;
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

}  // namespace

void GenData::ClearValTmp() {
    for (const auto& [tmp, saved] : kTmpFields) this->*tmp = 0;
}

void GenData::BackupTmpValue() {
    for (const auto& [tmp, saved] : kTmpFields) this->*saved = this->*tmp;
}

void GenData::RestoreTmpValue() {
    for (const auto& [tmp, saved] : kTmpFields) this->*tmp = this->*saved;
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
    BoardPlacement::Of(*object).localEulerAngles =
        platform::Vector3{0, static_cast<float>(toward) * 90.0f, 0};
}

void GenData::InitToward(const WarData& _warData) {
    toward = BasicDataLogic::GetInitToward(_warData, XY);
}

GenDataPtr GenData::Clone() const {
    GenDataPtr g = GetGenData();
    g->isMG = isMG;
    g->cfol = cfol;
    g->isDie = isDie;
    g->isNPC = isNPC;
    g->id = id;
    g->tid = tid;
    g->lv = lv;
    g->cmd = cmd;
    g->frc = frc;
    g->iq = iq;
    g->pol = pol;
    g->cha = cha;
    g->adapt = adapt;
    g->camp = camp;
    g->life = life;
    g->lifeBK = lifeBK;
    g->maxLife = maxLife;
    g->toward = toward;
    g->isRun = isRun;
    g->isAtt = isAtt;
    g->killNum = killNum;
    g->XY = XY;
    g->stepNumAdj = stepNumAdj;
    g->flag = flag;
    g->att0 = att0;
    g->att1 = att1;
    g->def0 = def0;
    g->def1 = def1;
    g->att0Ratio = att0Ratio;
    g->att1Ratio = att1Ratio;
    g->att0Add = att0Add;
    g->att1Add = att1Add;
    g->def0Ratio = def0Ratio;
    g->def1Ratio = def1Ratio;
    g->def0Add = def0Add;
    g->def1Add = def1Add;
    g->damage0Ratio = damage0Ratio;
    g->damage1Ratio = damage1Ratio;
    g->damage0ReduceRatio = damage0ReduceRatio;
    g->damage1ReduceRatio = damage1ReduceRatio;
    g->injuredRatioAdd = injuredRatioAdd;
    g->healRatioAdd = healRatioAdd;
    g->luckyRatio = luckyRatio;
    g->expAdd = expAdd;
    g->isDoctor = isDoctor;
    g->isKingSign = isKingSign;
    g->breakTimes = breakTimes;
    g->awakeTimes = awakeTimes;
    g->role = role;
    g->aiType = aiType;
    g->aiArea = aiArea;
    g->moveRound = moveRound;
    g->hash = hash;
    g->showName = showName;
    g->hideUI = hideUI;
    g->vice = vice;
    g->damageAdaptRatio = damageAdaptRatio;
    g->skillIDArr = skillIDArr;
    g->skillLvArr = skillLvArr;
    g->skillAddIDArr = skillAddIDArr;
    g->skillAddLvArr = skillAddLvArr;
    g->skillRunRound = skillRunRound;
    g->buffIDArr = buffIDArr;
    g->buffLvArr = buffLvArr;
    g->buffTimesArr = buffTimesArr;
    g->buffRunRound = buffRunRound;
    g->buffRoundArr = buffRoundArr;
    g->buffVal0 = buffVal0;
    g->buffVal1 = buffVal1;
    g->debuff = debuff;
    g->shareLifeIDArr = shareLifeIDArr;
    g->shareLifeRatioArr = shareLifeRatioArr;
    g->shareLifeDisArr = shareLifeDisArr;
    g->equips = equips;
    g->fumoIDArr = fumoIDArr;
    g->fumoLvArr = fumoLvArr;
    g->CaseSkillMP();
    return g;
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
    js.SetJsonData("buffIDArr", TextArray(buffIDArr));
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
    const JsonData& js = _genJson;
    GenDataPtr g = GetGenData();
    g->id = js["id"].ToText();
    g->tid = Has(js, "tid") ? js["tid"].ToInt() : 0;

    g->lv = js["lv"].ToInt();
    // The attributes are read as ints: a fraction in the form is lost.
    g->cmd = static_cast<float>(js["cmd"].ToInt());
    g->frc = static_cast<float>(js["frc"].ToInt());
    g->iq = static_cast<float>(js["iq"].ToInt());
    g->pol = static_cast<float>(js["pol"].ToInt());
    g->cha = static_cast<float>(js["cha"].ToInt());
    g->camp = js["camp"].ToInt();
    g->life = NumberUtils::TruncToInt(static_cast<float>(js["life"].ToInt()) * _lifeRatio);
    g->breakTimes = js["breakTimes"].ToInt();
    g->awakeTimes = js["awakeTimes"].ToInt();

    g->loyal = Has(js, "loyal") ? js["loyal"].ToInt() : 100;
    if (Has(js, "damageAdaptRatio")) {
        const JsonData ratios = js["damageAdaptRatio"];
        for (int i = 0; i < 4; ++i) g->damageAdaptRatio[i] = ratios[i].ToFloat();
    }
    if (Has(js, "cfol")) g->cfol = js["cfol"].ToInt();

    g->equips.fill(nullptr);
    if (Has(js, "equips")) {
        const JsonData list = js["equips"];
        if (list.Count() > equipLen)
            throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
        for (int i = 0; i < list.Count(); ++i) {
            const JsonData entry = list[i];
            if (!entry.IsNull() && entry.ContainsKey("id"))
                g->equips[i] = EquipBasicData::GetEquipBasicData(entry);
        }
    }

    g->isMG = Has(js, "isMG") && js["isMG"].ToBool();
    g->hideUI = Has(js, "hideUI") ? js["hideUI"].ToInt() : 0;

    if (Has(js, "vice")) {
        viceTmp.clear();
        for (const JsonData& v : js["vice"].Elements()) viceTmp.push_back(v.ToText());
        g->vice = viceTmp.empty() ? nullptr : std::make_shared<const std::vector<std::string>>(viceTmp);
    }

    if (Has(js, "showName")) g->showName = js["showName"].ToText();
    if (Has(js, "aiType")) g->aiType = js["aiType"].ToInt();
    if (Has(js, "aiArea")) g->aiArea = js["aiArea"].ToInt();
    if (Has(js, "stepNumAdj")) g->stepNumAdj = js["stepNumAdj"].ToInt();
    if (Has(js, "flag")) g->flag = js["flag"].ToInt();
    if (Has(js, "role")) g->role = js["role"].ToInt();
    if (Has(js, "lifeBK")) g->lifeBK = js["lifeBK"].ToInt();
    if (Has(js, "killNum")) g->killNum = js["killNum"].ToInt();
    // Written by the writer and the stage editor and read by the AI, so a resumed battle keeps it.
    if (Has(js, "moveRound")) g->moveRound = js["moveRound"].ToInt();

    g->maxLife = Has(js, "maxLife")
                     ? NumberUtils::TruncToInt(static_cast<float>(js["maxLife"].ToInt()) * _lifeRatio)
                     : g->life + g->lifeBK;

    if (Has(js, "XY")) {
        const JsonData xy = js["XY"];
        g->XY = GridCell{xy[0].ToInt(), xy[1].ToInt()};
    }
    if (Has(js, "isDoctor")) g->isDoctor = js["isDoctor"].ToBool();
    if (Has(js, "isKingSign")) g->isKingSign = js["isKingSign"].ToBool();

    ReadArray(js, "skillIDArr", g->skillIDArr, ReadText);
    ReadArray(js, "skillAddIDArr", g->skillAddIDArr, ReadText);
    ReadArray(js, "skillLvArr", g->skillLvArr, ReadInt);
    ReadArray(js, "skillAddLvArr", g->skillAddLvArr, ReadInt);
    g->CaseSkillMP();

    if (Has(js, "toward")) g->toward = js["toward"].ToInt();

    const float attributeBonus = Has(js, "attributeBonus") ? js["attributeBonus"].ToFloat() : 1.0f;
    const float defenseBonus = Has(js, "defenseBonus") ? js["defenseBonus"].ToFloat() : 1.0f;
    const float a0 = Has(js, "addGenAtt0") ? js["addGenAtt0"].ToFloat() : 0.0f;
    const float a1 = Has(js, "addGenAtt1") ? js["addGenAtt1"].ToFloat() : 0.0f;
    const float d0 = Has(js, "addGenDef0") ? js["addGenDef0"].ToFloat() : 0.0f;
    const float d1 = Has(js, "addGenDef1") ? js["addGenDef1"].ToFloat() : 0.0f;

    g->Init(js["adapt"].ToInt(), attributeBonus, defenseBonus, _diffRatio, _att0Ratio, _att1Ratio, _def0Ratio,
            _def1Ratio);
    g->att0 += a0;
    g->att1 += a1;
    g->def0 += d0;
    g->def1 += d1;

    if (Has(js, "hash")) g->hash = js["hash"].ToInt();
    if (Has(js, "isNPC")) g->isNPC = js["isNPC"].ToBool();

    ReadArray(js, "buffIDArr", g->buffIDArr, ReadText);
    ReadArray(js, "buffLvArr", g->buffLvArr, ReadInt);
    ReadArray(js, "buffRunRound", g->buffRunRound, ReadInt);
    ReadArray(js, "buffTimesArr", g->buffTimesArr, ReadInt);
    ReadArray(js, "buffRoundArr", g->buffRoundArr, ReadInt);
    ReadArray(js, "buffVal0", g->buffVal0, ReadFloat);
    ReadArray(js, "buffVal1", g->buffVal1, ReadFloat);
    ReadArray(js, "debuff", g->debuff, ReadNullableText);
    // Overwrites the ids that Init derived from the equipment; the levels stay Init's.
    ReadArray(js, "fumoIDArr", g->fumoIDArr, ReadText);

    if (Has(js, "chk_result")) g->chk_result = js["chk_result"].ToInt();
    if (Has(js, "isRun")) g->isRun = js["isRun"].ToBool();
    g->isAtt = Has(js, "isAtt") ? js["isAtt"].ToBool() : g->isRun;

    if (Has(js, "isAllKey") && js["isAllKey"].ToBool()) {
        g->isAllKey = true;
        g->att0 = js["att0"].ToFloat();
        g->att1 = js["att1"].ToFloat();
        g->def0 = js["def0"].ToFloat();
        g->def1 = js["def1"].ToFloat();
        g->isDie = js["isDie"].ToBool();
        g->isKingSign = js["isKingSign"].ToBool();
        g->isDoctor = js["isDoctor"].ToBool();
        // luckyRatio and the last four are optional, the others required.
        for (std::size_t i = 0; i < std::size(kAllKeyRatios); ++i) {
            const auto& [key, field] = kAllKeyRatios[i];
            const bool optional = i == 0 || i >= kFirstOptionalRatio;
            if (!optional || Has(js, key)) (*g).*field = js[key].ToFloat();
        }
        ReadArray(js, "skillRunRound", g->skillRunRound, ReadInt);
        if (Has(js, "shareLifeIDArr")) {
            const JsonData ids = js["shareLifeIDArr"];
            if (ids.Count() > 0 && !ids[0].IsNull() && ids[0].IsInt()) {
                ReadArray(js, "shareLifeIDArr", g->shareLifeIDArr, ReadInt);
            }
        }
        ReadArray(js, "shareLifeRatioArr", g->shareLifeRatioArr, ReadFloat);
        ReadArray(js, "shareLifeDisArr", g->shareLifeDisArr, ReadInt);
    }
    return g;
}

std::string GenData::GetName() const {
    return showName.empty() ? GenCFG::GetGenName(id) : showName;
}

void GenData::ResetForTests() {
    genDataBuff.clear();
    genDataBuffLen = 0;
    viceTmp.clear();
}

}  // namespace tez
