// Rule functions that the in-process rules, the board, the AI and the skill windows must answer
// the same way: the cached parts of the battle skill table, step points, board bounds and work
// grids, areas of skills, facings, placement of generals, general lookups, attack and defence,
// a few VIP values (BasicDataLogic.cpp, BasicDataLogicGrid.cpp), and the skill and buff texts
// (BasicDataLogicText.cpp). Main thread only; the cached table parts are static.
//
// Work grids are indexed [x - minX][y - minY]; -99999 marks a blocked cell. Area lists are
// offsets from the area's origin, except whole-board areas, which list board cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/GenData.h"
#include "battle/engine/GridCell.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class WarData;

class BasicDataLogic {
  public:
    using JsonData = TezJson::JsonData;
    using WorkGrid = std::vector<std::vector<int>>;
    using CellList = std::vector<GridCell>;

    // ---- cached table parts (null until InitCFG finds the tables)
    // The whole "warChessSkill" table and its parts.
    static inline ProgramState<JsonData> warChessSkill{"BasicDataLogic.warChessSkill", nullptr};
    static inline ProgramState<JsonData> skillCfg{"BasicDataLogic.skillCfg", nullptr};
    static inline ProgramState<JsonData> areaCfg{"BasicDataLogic.areaCfg", nullptr};
    static inline ProgramState<JsonData> effectCfg{"BasicDataLogic.effectCfg", nullptr};
    static inline ProgramState<JsonData> effectiveCfg{"BasicDataLogic.effectiveCfg", nullptr};
    static inline ProgramState<JsonData> effectivePointCfg{"BasicDataLogic.effectivePointCfg", nullptr};
    static inline ProgramState<JsonData> aniCfg{"BasicDataLogic.aniCfg", nullptr};
    static inline ProgramState<JsonData> summonCfg{"BasicDataLogic.summonCfg", nullptr};
    // The skill-shop table and its "skills" and "group" parts.
    static inline ProgramState<JsonData> skillShop{"BasicDataLogic.skillShop", nullptr};
    static inline ProgramState<JsonData> skillShop_skills{"BasicDataLogic.skillShop_skills", nullptr};
    static inline ProgramState<JsonData> skillShop_group{"BasicDataLogic.skillShop_group", nullptr};
    // Counts the changes of the cached parts, so that what is read from them is read again. A reset
    // counts as a change: the count never goes back, or a cache could take a stale read for new.
    static inline uint64_t cfgVersion = 0;  // kept: a change count that only grows

    // The stage id that means: resume the battle from the stored copy.
    static constexpr std::string_view ResumeWarData = "ResumeWarData";
    // Skills whose "uniqueID" lies in 1 to this are basic attacks.
    static constexpr int uniqueIDPuGong_Max = 10;
    // Text keys that skill texts give a help link.
    static constexpr std::array<std::string_view, 1> spRepKey = {"JiShaLv"};
    // The search order of GetCoincideXY around a taken cell.
    static constexpr std::array<GridCell, 24> nearXYArr = {{
        {1, 0}, {0, 1},  {-1, 0}, {0, -1},  {-1, -1}, {-1, 1}, {1, 1},  {1, -1},
        {2, 0}, {0, 2},  {-2, 0}, {0, -2},  {2, 1},   {2, -1}, {-2, 1}, {-2, -1},
        {1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 2},   {-2, 2}, {2, -2}, {-2, -2},
    }};
    static constexpr int blockedCell = -99999;
    // The attack grids key a cell as column × 0x10000 + row in an int: a stage's gridXNum (half
    // the columns) and gridYNum (half the rows) beyond these cannot be keyed and are refused.
    static constexpr int maxGridXNum = 0x4000;
    static constexpr int maxGridYNum = 0x8000;

    // ---- table cache
    // With _force the cache is dropped first. A missing "warChessSkill" table leaves the cache as
    // it is; a table that lacks one of its seven parts raises KeyNotFoundException and leaves the
    // cache as it is too. The skill-shop table and its parts may be missing (null).
    static void InitCFG(bool _force);
    // The skill-table entry of the id (loading the table first when needed); an id without an
    // entry raises KeyNotFoundException.
    static JsonData GetSkillObj(const std::string& skillId);
    // What every copy of a general, every score of the AI and every trigger scan reads of a
    // skill entry, read once per id and table: its "type" (-1 when not a number), "MP" (0) and
    // "mode" (-1); whether it is an object, and its "effectiveID" when that is a text; and its
    // passive companion (the id + "_PS") when the table holds one.
    struct SkillFacts {
        bool found = false;
        bool isObject = false;
        int type = -1;
        int mp = 0;
        int mode = -1;
        int uniqueID = 0;
        bool effectiveIsText = false;
        std::string effectiveID;
        bool hasPassive = false;
        std::string passive;
        // The id itself, as the facts keep it (the same text for as long as the facts last).
        const std::string* id = nullptr;
    };
    // The facts of the id (loading the table first when needed); `found` false when the skill
    // table has no entry for it.
    static const SkillFacts& GetSkillFacts(const std::string& skillId);
    // The facts' generation, never 0: it changes whenever the facts read so far are dropped (a
    // new, changed or emptied table); facts and ids got in one generation last through it.
    static uint64_t SkillFactsStamp();
    // While one lives (an AI decision's tries, an order run: nothing in them replaces or empties a
    // table), the facts' check of the table they were read from is made at the first read
    // only; the reads of every try and every copy of a general skip it.
    struct SteadyTables {
        SteadyTables();
        ~SteadyTables();
        SteadyTables(const SteadyTables&) = delete;
        SteadyTables& operator=(const SteadyTables&) = delete;
    };
    // The outermost steady scope alive, a number no other scope had; 0 when none is.
    static uint64_t SteadyScope();

    // ---- steps and buffs
    // Step points of a general for its move; a soldier type outside 0 to 3 raises.
    static int GetStepNum(const GenData& _genData);
    // 2 inside the board, 10000 outside.
    static int GetUseStepNum(const WarData& _warData, int _x, int _y);
    // The first buff slot holding this id, else -1.
    static int CaseGenBuff_Index(const GenData& _genData, std::string_view _buffName);
    static bool CaseGenBuff(const GenData& _genData, std::string_view _buffName);
    // The general is stunned.
    static bool CaseGenVertigo(const GenData& _genData);

    // ---- board and work grids
    static bool CaseInArea(int _x, int _y, const WarData& _warData);
    // The cell is in the battle's blockGrid.
    static bool CaseBlock(const WarData& _warData, int _x, int _y);
    // A grid of the battle's size filled with _val, blocked cells marked.
    static WorkGrid GetSelGrid(const WarData& _warData, int _val);
    // GetSelGrid into a grid that keeps its room, for the checks every tried order runs.
    static void FillSelGrid(const WarData& _warData, int _val, WorkGrid& _grid);
    // GetSelGrid with every general's cell set to side index x 0x10000 + hash; a general off the
    // board raises ArgumentOutOfRangeException.
    static WorkGrid GetBasicGrid(const WarData& _warData, int _val);
    // GetBasicGrid into a grid that keeps its room; on a raise the grid is left part filled.
    static void FillBasicGrid(const WarData& _warData, int _val, WorkGrid& _grid);
    // Marks the blocked cells and the blocking special objects; cells outside the grid are
    // skipped.
    static void SetBlock(const WarData& _warData, WorkGrid& _tmpGridRoute);

    // ---- areas
    // An empty id: the single cell (_x, _y) with target 2; otherwise GetAreaListFull facing
    // _toward, with the area's "target".
    static void GetAreaList(const std::string& _areaID, CellList& _areaList, int _x, int _y, int _toward,
                            const WarData& _warData, bool& _isAllArea, int& _targetVal,
                            const GridCell* _selfXY, const WorkGrid* _tmpGrid, int _selfFlag);
    // The expansion below with the battle's bounds.
    static void GetAreaListFull(CellList& _areaList, const std::string& _areaID, int _direction,
                                const WarData& _warData, bool& _isAllArea, const GridCell* _selfXY,
                                const WorkGrid* _tmpGrid, int _selfFlag);
    // Appends the cells of one area id facing _direction (de-duplicated). A whole-board area
    // ([-1]) lists board cells; unless its target has all of 8, 4, 2 and 1 (or there is no
    // battle) it lists generals' cells and needs _selfXY, else ArgumentException. An unknown id
    // raises KeyNotFoundException.
    static void GetAreaList(CellList& _areaList, const std::string& _areaID, int _direction, int _minX,
                            int _maxX, int _minY, int _maxY, bool& _isAllArea, const WarData* _warData,
                            const GridCell* _selfXY, const WorkGrid* _tmpGrid, int _selfFlag);
    // The union of several area ids (a JSON array of ids); a whole-board id alone is the result.
    static CellList GetAreaArrList(const JsonData& _effAreaArr, int _direction, const WarData& _warData,
                                   bool& _isAllArea, const GridCell* _selfXY, int _selfFlag);
    // The paths of an area's "area" array walked from the cell in front for the facing.
    static void GetAreaListByDirection(CellList& _areaList, const JsonData& area, int _direction);
    // Marks in an attack grid the cells that the general at work-grid entry (_x, _y) reaches;
    // with a near point (both >= 0) the source closest to it wins a cell.
    static void SetAttArea(const WarData& _warData, WorkGrid& _tmpAttGrid, const CellList& _areaList, int _x,
                           int _y, bool _force, bool _isAllArea, int _nearX, int _nearY);

    // ---- facings
    static int GetDirection(bool _reDirection, GridCell _xy);
    // Faces away from the nearest edge of the grid; ties go left, right, bottom, top.
    static int GetInitToward(const WarData& _warData, GridCell _XY);

    // ---- placement
    static int GetXYGenNum(int _x, int _y, const WarData& _warData);
    // The cell when usable, else the first usable cell around it: the 24 cells of nearXYArr in
    // order, then ring after ring further out. None when no cell of the board is usable.
    static std::optional<GridCell> GetCoincideXY(int _x, int _y, const WarData& _warData,
                                                 bool _caseEntranceGrid);
    static bool CaseEntranceGrid(int _x, int _y, const JsonData& _entranceGrid);
    // The rules' side of the "entranceDone" order.
    static void EntranceDone(const JsonData& _jsonData, WarData& _warData);
    // Places the opponent's generals one after the other on free cells; a general for which no
    // cell is free keeps its cell and is logged.
    static void EntranceDoneCase(WarData& _warData);

    // ---- lookups
    static GenDataPtr GetGenData(int _hash, const WarData& _warData);
    // Codes in _x: 99998 kingSign, 99996 kingSign1, 99999 doctor, 99997 doctor1 of side _y;
    // otherwise the general standing on (_x, _y).
    static GenDataPtr GetGenData(int _x, int _y, const WarData& _warData);
    static int GetNewHash(const WarData& _warData, int _teamIndex);

    // ---- combat values, in single precision
    static void CaseAttDefVal(float _frc, float _iq, float _cmd, int _breakTimes, float _attributeBonus,
                              float _defenseBonus, int _lv, float& _att0, float& _att1, float& _def0,
                              float& _def1);
    static float GetDoctorRatio(float _att0, float _att1, float _def0, float _def1);
    static float GetKingSignAdditionRatio(float _val);

    // ---- VIP values ("public" arrays of the basic table by VIP level; an absent array raises)
    static int GetVIPLv();
    static float GetCityMoveTimeBasic();
    static int GetCopperRecruitLimit();
    static int GetCopperNumLimit();
    // The player's VIP level reaches "public"."vip_SmartAI".
    static bool GetIsSamrtAI();
    // 1 on a screen at least horizontalCamMinCmH high, else its height over that.
    static float GetHorizontalCamNearScale();

    // ---- skill and buff texts (rich text; colours are six hex digits without "#")
    static std::string GetSkillBrief(const std::string& _skillID, bool _needName, bool _needLimit,
                                     std::string_view _numColor, bool _needRepBuffStr, bool _underline);
    static std::string GetSkillTypeStr(const std::string& _skillId, bool _needLimit, bool _needRepBuffStr);
    static std::string GetSkillTypeAndLimitStr(const JsonData& skillData, int& skillType,
                                               std::string_view _suffix, bool _needLimit,
                                               bool _needRepBuffStr);
    static std::string GetSkillTypeName(int skillType, bool _needRepBuffStr);
    // _lv is the 0-based level; _showNextLv 0 current values, 1 with arrows to the next level, 2
    // the "lvAdd" placeholders at the top level.
    static std::string GetSkillIntro(const std::string& _skillID, int _lv, int _showNextLv, bool _needName,
                                     std::string_view _txtColor, std::string_view _numColor, bool _needLimit,
                                     std::string_view _numNextColor, std::string_view _suffix);
    static std::string RepSkillIntroEffArr(const std::string& intro, const JsonData& effArr, int skillType,
                                           int _lv, int _showNextLv, std::string_view _repPre,
                                           std::string_view _numColor, std::string_view _numNextColor);
    static std::string RepSkillIntro(const std::string& _intro, int _lv, const JsonData& _lvArr,
                                     const JsonData& _hitRateArr, int _index, std::string_view _repStr,
                                     std::string_view _numColor, int _skillType, int _lvArrStartIndex);
    static std::string RepBuffStr(const std::string& _intro, std::string_view _buffColor);
    // A general's id from its name or its id; _name becomes the full name, or "" for neither.
    static std::string GetGenIDAndName(std::string& _name);

    // The cached parts dropped, as a change of the tables; a test may call it to have them read
    // again.
    static void ResetForTests();

  private:
    static inline StateReset resetForTests{"BasicDataLogic.ResetForTests", [] { ResetForTests(); }};
};

}  // namespace tez
