// Fixed tuning numbers of the battle rules, the battle AI, the combat values of generals and the
// presentation of the battle board and the world map. They are part of the program, not of the
// synchronised configuration tables, and nothing changes them at run time.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tez {

// Holds constants only, and nearly all are constexpr, so they can be used in constant expressions
// and before any run-time initialisation. miniMapTxtAreaVal is the exception: it is a map built at
// program start, so static initialisers in other source files must not count on it being ready.
// Because it is const, it is read with at() or find(), and at() throws for a key that is not
// listed.
class WarBasicCfg {
  public:
    // No object can be made; every value is reached through the class name.
    WarBasicCfg() = delete;

    // ---- adaptation tables, indexed by a general's soldier type (adapt 0 to 3)
    static constexpr std::array<int, 4> adaptStepNum = {4, 4, 6, 4};
    // Valid indexes are 0 to 3, and operator[] does not check them. Type 0 trades attack for
    // defence (0.9 against 1.2), while type 1 has the weakest defence at 0.8.
    static constexpr std::array<float, 4> adaptAttRatio = {0.9f, 1.0f, 1.0f, 1.0f};
    static constexpr std::array<float, 4> adaptDefRatio = {1.2f, 0.8f, 1.0f, 0.9f};
    // Each row has exactly one entry above 1, and together they form a ring: 0 beats 3, 3 beats 2,
    // 2 beats 1 and 1 beats 0. Keep the ring when tuning a row. The table below stores pointers to
    // these rows, so a lookup dereferences first: (*adaptRestrainRatio[1])[0] is 1.2.
    static constexpr std::array<float, 4> adaptRestrainRatio0 = {1.0f, 1.0f, 1.0f, 1.3f};
    static constexpr std::array<float, 4> adaptRestrainRatio1 = {1.2f, 1.0f, 1.0f, 1.0f};
    static constexpr std::array<float, 4> adaptRestrainRatio2 = {1.0f, 1.4f, 1.0f, 1.0f};
    static constexpr std::array<float, 4> adaptRestrainRatio3 = {1.0f, 1.0f, 1.2f, 1.0f};
    // Row = attacker's soldier type, column = defender's; the rows are the arrays above.
    static constexpr std::array<const std::array<float, 4>*, 4> adaptRestrainRatio = {
        &adaptRestrainRatio0, &adaptRestrainRatio1, &adaptRestrainRatio2, &adaptRestrainRatio3};

    // ---- combat values of a general
    static constexpr float att0frcRatio = 1.25f;
    // The two att0 weights add up to 1.5, as do the two att1 weights. The weights for def0 and
    // def1 add up to 1 each, so changing one of a pair also shifts the overall level.
    static constexpr float att0cmdRatio = 0.25f;
    static constexpr float att1iqRatio = 1.25f;
    static constexpr float att1cmdRatio = 0.25f;
    static constexpr float def0cmdRatio = 0.3f;
    static constexpr float def0frcRatio = 0.7f;
    static constexpr float def1cmdRatio = 0.3f;
    static constexpr float def1iqRatio = 0.7f;
    static constexpr int basicBreakTimes = 5;
    static constexpr int topBreakTimes = 50;
    static constexpr float breakRatio = 0.8f;
    // A divisor, although its name says ratio: a king sign value of 500 becomes 500 / 10000 =
    // 0.05. Raising it weakens the bonus.
    static constexpr float kingSignAdditionRatio = 10000.0f;
    // Added flat on top of the quotient when the camps match, so 0.05 becomes 0.06.
    static constexpr float kingSignAdditionRatio_Camp = 0.01f;
    // Also a divisor, but for the sum of the doctor's four attack and defence values, hence larger
    // than the king sign's.
    static constexpr float doctorAdditionRatio = 30000.0f;
    static constexpr float doctorAdditionRatio_Camp = 0.01f;
    // Further civil generals in the same sub-team add nothing.
    static constexpr int civilMaxNum = 2;
    // Defence gained per counted civil general and per point of wenfangAdd: 2 generals x 2 points
    // x 0.01 raise it by 4 percent.
    static constexpr float civilDefRatio = 0.01f;
    // Size of the number range of one side. Side 0 has 0 to 999 and side 1 has 1000 to 1999, with
    // generals counting up from the bottom and support units down from 999. A smaller value brings
    // the two closer together and could make hashes collide.
    static constexpr int flagHashStartVal = 1000;

    // ---- damage, healing and injury
    static constexpr float basicAttRatio = 0.6f;
    static constexpr float hundredLifeAttSP = 10000.0f;
    static constexpr float hundredLifeAttRatioA = 0.003f;
    static constexpr float hundredLifeAttRatioB = 0.0025f;
    static constexpr float fullDamageLifeMax = 20000.0f;
    static constexpr float fullDamageLife = 10000.0f;
    static constexpr float minDamagePercent = 0.9f;
    static constexpr float minDamageAdjust = 0.382f;
    static constexpr float maxDamageAdjust = 6.18f;
    static constexpr float injuredDefaultRatio = 0.5f;
    // Upper limit that belongs with the default above; the default should stay at or below it.
    static constexpr float injuredMaxRatio = 0.8f;
    static constexpr float fightShareLifeMinVal = 20.0f;
    static constexpr float healIQRatio = 2.5f;
    static constexpr float soldiersSwapInjuredRatio = 2.0f;

    // ---- battle AI and whole-battle evaluation
    static constexpr int buffChangeScore = 200;
    static constexpr int enemyDieScore = 100000;
    // Zero is a real setting: a score term built on it contributes nothing.
    static constexpr int selfDieScore = 0;
    static constexpr float enemyLifeScore = 16.0f;
    static constexpr float selfLifeScore = 1.0f;
    static constexpr float selfLifeScoreScaleMin = 0.0f;
    // Together with the minimum of 0 this spans a factor that can cancel the term entirely or
    // triple it.
    static constexpr float selfLifeScoreScaleMax = 3.0f;
    static constexpr int canRunGenScore = 60000;
    static constexpr int selfStayScore = 10;
    static constexpr int decScoreDis = 3;
    // Negative on purpose: it is added to a score and thereby lowers it, so code must not subtract
    // it.
    static constexpr int decScoreDis_Val = -2;
    static constexpr int fightAICaseStep = 128;
    // Weight per point of life. A listed general with 400 life brings 100 x 400 = 40000.
    static constexpr float fightAIAddScoreRatio = 100.0f;
    // The same weight for a holder of the CF buff, kept apart so that either can be tuned alone. A
    // fallen holder has life 0 and brings nothing.
    static constexpr float fightChaoFenBuffRatio = 100.0f;
    static constexpr float fightAIStayStopTime = 0.5f;
    static constexpr float fightAIMoveStopTime = 0.2f;
    static constexpr float CombatEvaluationMaxTime = 2.0f;

    // ---- arena
    static constexpr int YWTMinDiff_ai = 2;
    static constexpr int YWTMaxDiff_ai = 15;
    static constexpr int YWTRankNum = 1000;
    static constexpr float YWT_BZ_GridXNum = 6.8f;

    // ---- battle board and battle window presentation
    static constexpr std::array<float, 3> fightPlaySpeed = {0.9f, 1.5f, 2.2f};
    static constexpr float aniPlayScale = 1.25f;
    // The texts in this class are views of literals, valid for the whole run. Before C++26 a
    // string_view cannot be joined to a std::string with the plus operator, so convert it first or
    // use append.
    static constexpr std::string_view fightWinSound = "battle_win";
    static constexpr std::string_view fightLoseSound = "battle_lose";
    static constexpr float fightMinCamDisScale = 0.98f;
    static constexpr float fightMaxCamDisScale = 1.18f;
    static constexpr float fightCamCenterMoveY = 0.25f;
    static constexpr float fightGenCaseDelay = 0.25f;
    static constexpr float fightAlphaInGridDelayTime = 0.08f;
    static constexpr float fightAlphaInGridShowTime = 0.12f;
    static constexpr float fightAlphaInGridHideTime = 0.1f;
    static constexpr float fightAlphaInGridMoveTime = 1.5f;
    static constexpr float fightGenDragMoveTime = 0.025f;
    static constexpr float fightJoinGenFxTime = 0.3f;
    static constexpr std::string_view fightJoinGenFxName = "fx6";
    // Colours are six hexadecimal digits without a leading mark; code that needs one adds it.
    static constexpr std::string_view fightFriendNickColor = "17A7FD";
    static constexpr float fightCamDisNearVal = 5.2f;
    static constexpr float fightCamAngleNearVal = 5.0f;
    static constexpr bool fightMoveOnlyStandbyBut = true;
    static constexpr float fightDarkDelay = 0.618f;
    // Equal to fightDarkDelay today but independent of it, so a change to one does not move the
    // other.
    static constexpr float fightLifeDarkDelay = 0.618f;
    static constexpr float fightGenScale = 2.12f;
    static constexpr float fightGenScaleEnlarge = 1.12f;
    static constexpr int fightMoveGridFps = 10;
    static constexpr float fightMoveDoneTime = 0.3f;
    static constexpr float fight_roundPlayDelay = 1.0f;
    static constexpr float fight_mouseDownSkillDelay = 0.5f;
    static constexpr float fightScaleSpeed = 8.0f;
    static constexpr float fightFingerScaleSpeed = 30.0f;
    static constexpr float sprintTime = 0.14f;
    static constexpr float sprintBackTime = 0.1f;
    static constexpr float sprintDis = 0.6f;
    static constexpr float lifeNumStartY = 2.5f;
    static constexpr float lifeNumEndY = 3.8f;
    static constexpr float lifeNumFlyTime = 0.8f;
    static constexpr float lifeNumKeepTime = 0.75f;
    static constexpr float lifeNumScale = 0.2f;
    static constexpr float lifeNumSpaceTime = 0.6f;
    static constexpr float horizontalCamMinCmH = 10.8f;
    static constexpr float warChessTipHeightScale = 0.8f;
    static constexpr float warChessTipHeightScale_adapt1 = 0.75f;
    static constexpr float warChessTipHeightScale_adapt2 = 0.98f;
    static constexpr float warChessClickRectScale = 0.5f;
    static constexpr float helpTip_mouseDownDelay = 0.01f;
    static constexpr std::string_view skillTxtDefColor = "B1976B";
    static constexpr std::string_view skillNumDefColor = "F0C033";
    static constexpr std::string_view skillNumNextColor = "33E033";
    static constexpr float fight_gen_dialogue_def_show_time = 2.0f;

    // ---- world map and other windows
    static inline const std::unordered_map<std::string, float> miniMapTxtAreaVal = {
        {"root0", 1.28f}, {"root1", 1.48f}, {"root2", 1.4f}, {"root3", 1.36f}};
    static constexpr int teamNum = 5;
    // Equal to teamNum but a separate constant; changing one leaves the other at 5.
    static constexpr int teamNumEx = 5;
    static constexpr float mapScaleSpeed = 50.0f;
    static constexpr float mapFingerScaleSpeed = 100.0f;
    static constexpr float moveMapTime = 0.3f;
    static constexpr float mapFollowMoveStopTime = 0.16f;
    // Each step doubles the one before.
    static constexpr std::array<int, 4> mapVertexCountArr = {32, 64, 128, 256};
    static constexpr float mapHorseRotSpeed = 0.12f;
    static constexpr float mapRouteMoveSpeed = 0.62f;
    // Ten entries, so valid indexes are 0 to 9. The values never fall as the index grows.
    static constexpr std::array<float, 10> mapCityTipHeightScaleArr = {0.9f,  1.1f,  1.1f,  1.1f,  1.2f,
                                                                       1.22f, 1.25f, 1.28f, 1.38f, 1.6f};
    // Has four entries against ten above, so an index valid for that table may run past the end of
    // this one.
    static constexpr std::array<float, 4> mapCityT1TipHeightScaleArr = {0.9f, 1.1f, 1.15f, 1.28f};
    static constexpr float mapTeamTipHeightScale = 0.75f;
    static constexpr float cityClickRectScale = 4.2f;
    static constexpr float cityMoveTimeBasic = 0.08f;
    static constexpr float cityRouteAddY = 0.5f;
    // Lower bound first, upper bound second.
    static constexpr std::array<float, 2> map_dialogue_interval = {12.0f, 20.0f};
    static constexpr float map_city_dialogue_show_time = 5.0f;
    static constexpr float map_dialogue_show_time = 2.0f;
    static constexpr float equipMoveTime = 0.18f;
    static constexpr float equipCreatTime = 0.36f;
    // A percentage, not a fraction.
    static constexpr float equipOtherRatio = 75.0f;
};

}  // namespace tez
