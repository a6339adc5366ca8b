// One general in a grid battle (also the off-board king-sign and doctor units of a side): its
// identity and attributes, attack and defence with permanent and temporary modifiers, four skill
// slots, ten buff slots, enchantments, equipment, cell and facing, turn flags and AI settings.
// Both the in-process rules and the board hold their own copy of every general, built from the
// JSON form of this file (GetJson / GetGen). Records come from a pool (GetGenData). Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/engine/EquipBasicData.h"
#include "battle/engine/GridCell.h"
#include "battle/engine/MarkedSlots.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/Vector.h"

namespace tez {

namespace platform {
class SceneObject;
}

class WarData;
class GenData;
class WarGenCon;
class TezAnimatorControlBase;
using GenDataPtr = std::shared_ptr<GenData>;

// The plain values of a general (numbers, flags, cells, cooldowns): no texts and no handles,
// so that a copy takes them in one block. GenData adds the rest.
struct GenDataValues {
    static constexpr int equipLen = 6;
    static constexpr int buffLen = 10;
    static constexpr int fumoLen = 10;

    int loyal = 0;
    int flag = 0;
    int tid = 0;
    int lv = 0;
    float cmd = 0, frc = 0, iq = 0, pol = 0, cha = 0;
    int adapt = 0;
    int camp = 0;
    int breakTimes = 0;
    int awakeTimes = 0;
    int role = 0;
    int hash = 0;
    int hideUI = 0;
    float att0 = 0, att1 = 0, def0 = 0, def1 = 0;
    bool isDie = false;
    float att0Ratio = 0, att1Ratio = 0, att0Add = 0, att1Add = 0;
    float def0Ratio = 0, def1Ratio = 0, def0Add = 0, def1Add = 0;
    std::array<float, 4> damageAdaptRatio{};
    bool isNPC = false;
    // The board's can-select marker on the general's cell while shown (ShowCanSel); 0: none.
    int canSelObj = 0;
    int cfol = 1;
    bool isAllKey = false;
    bool isMG = false;
    float att0RatioTmp = 0, att1RatioTmp = 0, att0AddTmp = 0, att1AddTmp = 0;
    float def0RatioTmp = 0, def1RatioTmp = 0, def0AddTmp = 0, def1AddTmp = 0;
    float damage0Ratio = 0, damage0RatioTmp = 0, damage1Ratio = 0, damage1RatioTmp = 0;
    float damage0ReduceRatio = 0, damage0ReduceRatioTmp = 0, damage1ReduceRatio = 0,
          damage1ReduceRatioTmp = 0;
    float injuredRatioAdd = 0, injuredRatioAddTmp = 0, injuredRatioDecTmp = 0;
    float healRatioAdd = 0, healRatioAddTmp = 0;
    float luckyRatio = 0;
    float expAdd = 0;
    int life = 0;
    int lifeCheck = 0;
    int lifeBK = 0;
    int maxLife = 0;
    int killNum = 0;
    std::array<int, 4> skillLvArr{};
    std::array<int, 4> skillAddLvArr{};
    std::array<int, 4> skillRunRound{};
    std::array<int, 4> skillMPArr{};
    // The cooldowns last read for this general's skills, the ids they were read for (the
    // table's facts' own texts) and the facts' generation then, 0 when they must be read again:
    // a copy of a general whose skills and table are unchanged takes them over. Kept beside
    // skillMPArr, which stays as it was read, and filled by the copy on its original too.
    mutable std::array<int, 4> skillMPRead{};
    mutable std::array<const std::string*, 4> skillMPIds{};
    mutable uint64_t skillMPStamp = 0;
    std::array<int, buffLen> buffLvArr{};
    std::array<int, buffLen> buffRunRound{};
    std::array<int, buffLen> buffTimesArr{};
    std::array<int, buffLen> buffRoundArr{};
    std::array<float, buffLen> buffVal0{};
    std::array<float, buffLen> buffVal1{};
    std::array<int, fumoLen> fumoLvArr{};
    int chk_result = 0;
    GridCell XY;
    GridCell XYBackup;
    int toward = 0;
    bool isRun = false;
    bool isAtt = false;
    int stepNumAdj = 0;
    bool isKingSign = false;
    bool isDoctor = false;
    std::array<int, 5> shareLifeIDArr{};
    std::array<float, 5> shareLifeRatioArr{};
    std::array<int, 5> shareLifeDisArr{};
    int aiType = 0;
    int aiArea = -1;
    int moveRound = 0;
    float att0RatioTmpPri = 0, att1RatioTmpPri = 0, att0AddTmpPri = 0, att1AddTmpPri = 0;
    float def0RatioTmpPri = 0, def1RatioTmpPri = 0, def0AddTmpPri = 0, def1AddTmpPri = 0;
    float damage0RatioTmpPri = 0, damage1RatioTmpPri = 0, damage0ReduceRatioTmpPri = 0,
          damage1ReduceRatioTmpPri = 0;
    float injuredRatioAddTmpPri = 0, injuredRatioDecTmpPri = 0, healRatioAddTmpPri = 0;
    bool isDis = false;
};

static_assert(std::is_trivially_copyable_v<GenDataValues>);

class GenData : public GenDataValues {
  public:
    std::string id;
    // Shared with clones: equipment records never change after creation. Null is an empty slot.
    MarkedSlots<std::shared_ptr<const EquipBasicData>, equipLen> equips;
    std::string showName;
    // Vice generals; shared with clones. Null when there are none.
    std::shared_ptr<const std::vector<std::string>> vice;
    MarkedSlots<std::string, 4> skillIDArr;
    MarkedSlots<std::string, 4> skillAddIDArr;
    MarkedSlots<std::string, buffLen> buffIDArr;
    // Immunities; a slot never used is none (written as null), a freed one may be "".
    MarkedSlots<std::optional<std::string>, buffLen> debuff;
    MarkedSlots<std::string, fumoLen> fumoIDArr;
    // The general this record's rows were last copied from (Clone) or put back to (the untried
    // copy's): a row not written since equals that general's. Null when unknown.
    const GenData* rowsOf = nullptr;
    // Board handles, set by the board; never copied or written.
    std::weak_ptr<platform::SceneObject> itemObj;
    std::shared_ptr<void> itemDicObj;
    // The general's model and the animator wrapper on its board object (the board's types).
    LiveComponent<WarGenCon> warGenCon;
    LiveComponent<TezAnimatorControlBase> tezAnimatorControl;

    // The pool: the first genDataBuffLen entries are free records.
    static inline ProgramState<std::vector<GenDataPtr>> genDataBuff{"GenData.genDataBuff"};
    static inline ProgramState<int> genDataBuffLen{"GenData.genDataBuffLen", 0};
    // Scratch of the JSON reader.
    static inline ProgramState<std::vector<std::string>> viceTmp{"GenData.viceTmp"};

    GenData();

    // A record from the pool (cleared to a new record's state) or a new one; isDis false.
    static GenDataPtr GetGenData();
    // Back to the pool, once; the caller must not use the record afterwards.
    static void DisGenData(const GenDataPtr& _genData);

    void ResettingData();

    // Attack and defence from the attributes and the battle's multipliers, the basic attack and
    // its level, the own skill, the role and the equipment.
    void Init(int _adapt, float _attributeBonus, float _defenseBonus, float _diffRatio, float _att0Ratio,
              float _att1Ratio, float _def0Ratio, float _def1Ratio);
    void CaseEquips();
    // One enchantment string: a skill id, optionally "|" and a level.
    void AddFuMo(const std::string& _fumoID);
    // Stores an enchantment in the first free slot; nothing when all are taken.
    void AddFuMo(const std::string& _fumoID, int _fumoLv);
    void AddSpecialFuMo(const std::string& _fumoID);
    void AddDeBuff(const std::string& _deBuffID);
    void CaseSkillMP();

    // Support-unit bonuses: only for a general of that sub-team; the fields are replaced.
    void SetBasicRatioAdd(float _att0Ratio, float _att1Ratio, float _def0Ratio, float _def1Ratio, int _camp,
                          int _tid);
    void SetInjuredRatioAdd(float _val, int _camp, int _tid);

    // Buff slots whose buff has this "mode" in the battle skill table.
    int GetBuffNum(int _buffIndex) const;

    void ClearValTmp();
    void BackupTmpValue();
    void RestoreTmpValue();

    void SetXYBackup(int _x, int _y) { XYBackup = GridCell{_x, _y}; }
    GridCell GetXYBackup() const { return XYBackup; }

    // Facing from world position A to B (their x and z are the board's x and y).
    void CaseToward(const platform::Vector3& _posA, const platform::Vector3& _posB);
    // Turns the board object (itemObj) to the facing.
    void SetToward();
    void InitToward(const WarData& _warData);

    // The can-select marker: taken from the board's pool when none is shown, then placed on the
    // general's cell. DisCanSel gives it back.
    void ShowCanSel();
    void DisCanSel();
    // The animation speed of the general's model, while the battle window exists and the
    // general stands.
    void RefreshPlaySpeed();
    // The idle look of the general's model (win, stunned or ready with its buff effects), while
    // the battle window exists and the general stands.
    void ShowDefAction();

    // ---- what the board and the battle window answer (both sit above the records)
    // UIClass.GetUIComp_Buff of the can-select cell marker (ZRPathData.gridsPath entry 8) under
    // the board root: its handle. Default 0: no board, nothing to show.
    static inline ServiceHook<int()> takeCanSelMarker{"GenData.takeCanSelMarker", [] { return 0; }};
    // MapLogic.InitGridObj: places a board marker on cell (x, y). Default: no board, nothing.
    static inline ServiceHook<void(int marker, int x, int y)> placeBoardMarker{"GenData.placeBoardMarker",
                                                                               [](int, int, int) {}};
    // UIClass.DisUIComp_Buff: gives a board marker back to its pool. Default: no board, nothing.
    static inline ServiceHook<void(int marker)> returnBoardMarker{"GenData.returnBoardMarker", [](int) {}};
    // SkillShowGridFunction.RefreshPlaySpeed(general, 1) when the battle window exists. Default:
    // no battle window, nothing.
    static inline ServiceHook<void(GenData&)> refreshPlaySpeed{"GenData.refreshPlaySpeed", [](GenData&) {}};
    // The idle animation and buff effects of the general's model when the battle window exists.
    // Default: no battle window, nothing.
    static inline ServiceHook<void(GenData&)> showDefAction{"GenData.showDefAction", [](GenData&) {}};

    // Copy for simulation: shares equipment and vices, carries tid; no board handles. It fills
    // a reused record field by field: a new field is either copied there or reset to a new
    // record's value, or a reused record would keep its former battle's.
    GenDataPtr Clone() const;
    // A copy this record, a copy the AI tried, is put back to: `pristine`, a copy of the same
    // general left untried, field by field (texts already equal are not written).
    void TakeBackFrom(const GenData& pristine);
    // A copy of this general takes its cooldowns over as last read: no table read, nothing told.
    bool CopyTakesCooldowns() const;

    TezJson::JsonData GetJson(bool _isAllKey) const;
    // Reads the JSON form; a required key missing or of the wrong kind raises and nothing is
    // returned.
    static GenDataPtr GetGen(const TezJson::JsonData& _genJson, float _diffRatio, float _lifeRatio,
                             float _att0Ratio, float _att1Ratio, float _def0Ratio, float _def1Ratio);

    static void SetGenXY(TezJson::JsonData _genJson, int x, int y);
    static void SetGenSkill(TezJson::JsonData _genJson, const std::array<std::string, 4>& _skillIDArr,
                            const std::array<std::string, 4>& _skillAddIDArr,
                            const std::array<int, 4>& _skillLvArr, const std::array<int, 4>& _skillAddLvArr);
    static void JsonArrAddString(TezJson::JsonData _jsonData, const std::string& _str);

    float GetAtt0() const { return att0 * (1 + att0Ratio + att0RatioTmp) + (att0Add + att0AddTmp); }
    float GetAtt1() const { return att1 * (1 + att1Ratio + att1RatioTmp) + (att1Add + att1AddTmp); }
    float GetDef0() const { return def0 * (1 + def0Ratio + def0RatioTmp) + (def0Add + def0AddTmp); }
    float GetDef1() const { return def1 * (1 + def1Ratio + def1RatioTmp) + (def1Add + def1AddTmp); }
    std::string GetName() const;
};

}  // namespace tez
