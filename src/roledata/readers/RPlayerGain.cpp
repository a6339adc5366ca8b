/*
 * Works out the player's caps, outputs, rates and unlock levels by adding up gains. For most keys
 * the total is the start value from PlayerInitCFG, plus the key in the player_gain root, plus the
 * same key with the prefix "build_". The GetAllValue functions do this sum, and most of the others
 * only choose the key. Percentages are stored in hundredths, so the Float form divides by 100
 * while the FloatPercent form gives the plain sum. Nothing is cached, so a changed gain shows at
 * the next call.
 */
#include "roledata/readers/RPlayerGain.h"

#include <string>

#include "app/GameTime.h"
#include "city/base/RBuilds.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/BuildCFG.h"
#include "config/tables/PlayerInitCFG.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/FloatDicCls.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RRedifs.h"
#include "worldmap/base/RResPoints.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonReads;

// A missing root and a missing key both give the default, so callers can add the result without
// checking.
float ValueIn(const std::shared_ptr<DataDictionary>& root, std::string_view key, float defaultValue) {
    const auto node = root ? root->Get<FloatDicCls>(key) : nullptr;
    return node ? node->value : defaultValue;
}

std::string Cat(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

bool IsResource(std::string_view id) {
    return id == "food" || id == "iron" || id == "stone" || id == "wood";
}

}  // namespace

float RPlayerGain::GetValue(std::string_view key, float defaultValue) {
    return ValueIn(RoleDataClass::Instance().player_gain, key, defaultValue);
}

float RPlayerGain::GetGenValue(std::string_view key, float defaultValue) {
    return ValueIn(RoleDataClass::Instance().gen_gain, key, defaultValue);
}

// The undivided sum, used for amounts as well as percentages: 10 + 5 + 2.5 gives 17.5 here and
// 0.175 from GetAllValueFloat.
float RPlayerGain::GetAllValueFloatPercent(std::string_view key) {
    return PlayerInitCFG::GetValueFloat(key) + GetValue(key) + GetValue(Cat("build_", key));
}

float RPlayerGain::GetAllValueFloat(std::string_view key) {
    return GetAllValueFloatPercent(key) / 100.0f;
}

// Rounds to whole hundredths for display: 0.176 becomes 0.18.
float RPlayerGain::GetAllValueFloatShow(std::string_view key) {
    return NumberUtils::RoundHalfAwayFromZero(GetAllValueFloat(key) * 100.0f) / 100.0f;
}

// Each part is cut to an integer before adding, so gains of 1.6 and 1.6 add 2 and not 3.
int32_t RPlayerGain::GetAllValueInt(std::string_view key) {
    return PlayerInitCFG::GetValueInt(key) + NumberUtils::TruncToInt(GetValue(key)) +
           NumberUtils::TruncToInt(GetValue(Cat("build_", key)));
}

// Reads the gen_gain root under "gain_" plus the node, with no "build_" part.
int32_t RPlayerGain::GetGenAllValueInt(std::string_view node) {
    return PlayerInitCFG::GetValueInt(node) + NumberUtils::TruncToInt(GetGenValue(Cat("gain_", node)));
}

// Has no start value from the table: without a gain the result is 0.
int32_t RPlayerGain::GetGenWorkValueInt(std::string_view node) {
    return NumberUtils::TruncToInt(GetGenValue(Cat(Cat("gain_", node), "bwork")));
}

int32_t RPlayerGain::GetOpenArmyTop() {
    return GetAllValueInt(MAX_ARMY);
}
int32_t RPlayerGain::GetOpenArmyGenNum() {
    return GetAllValueInt(MAX_ARMY_GEN);
}
int32_t RPlayerGain::GetPowerTop() {
    return GetAllValueInt("actionPowerTop");
}

// The named cases must come before the last line, which builds a key from the id, such as
// "goldTop" for "gold". The four resources share the single cap "resourceTop".
int32_t RPlayerGain::GetMaterialsTopNum(std::string_view materialsId) {
    if (IsResource(materialsId)) return GetAllValueInt("resourceTop");
    if (materialsId == "copper") return getCopperNumLimit();
    if (materialsId == "book") return GetAllValueInt("bookTopNum");
    if (materialsId == "redifAll") return GetRedifTopAll();
    return GetAllValueInt(Cat(materialsId, "Top"));
}

// Covers types -1 to 3, the same range as RMaterials::GetRedifAll, so count and cap describe the
// same soldiers. Change both together.
int32_t RPlayerGain::GetRedifTopAll() {
    int32_t sum = 0;
    for (int type = -1; type <= 3; ++type) sum += GetRedifTop(type);
    return sum;
}

// Output per hour. The percentage shares are added to each other and then applied once: food
// output 100 with a common output of 50, and shares of 25 and 25, gives 150 * 1.5 = 225.
int32_t RPlayerGain::GetMaterialsOut(std::string_view materialsId) {
    float perHour = 0;
    if (materialsId == "copper") {
        perHour = static_cast<float>(GetAllValueInt(Cat(materialsId, "Output"))) *
                  (1.0f + GetAllValueFloat(Cat(materialsId, "OutputP")));
    } else if (IsResource(materialsId)) {
        const float base =
            GetAllValueFloatPercent(Cat(materialsId, "Output")) + GetAllValueFloatPercent("resourceOutput");
        const float share =
            1 + GetAllValueFloat(Cat(materialsId, "OutputP")) + GetAllValueFloat("resourceOutputP");
        perHour = base * share;
    } else {
        // Leaves before the map points are asked, so an id outside these five yields 0.
        return 0;
    }
    // The yield of the map's resource points is added after the cut and is not raised by the
    // shares.
    return NumberUtils::TruncToInt(perHour) + RResPoints::instance().GetIDOutputPerHour(materialsId);
}

// The base before any percentage share and without the map points: 150 in the example of
// GetMaterialsOut.
int32_t RPlayerGain::GetMaterialsOutBase(std::string_view materialsId) {
    if (materialsId == "copper")
        return NumberUtils::TruncToInt(GetAllValueFloatPercent(Cat(materialsId, "Output")));
    if (IsResource(materialsId)) {
        return NumberUtils::TruncToInt(GetAllValueFloatPercent(Cat(materialsId, "Output")) +
                                       GetAllValueFloatPercent("resourceOutput"));
    }
    return 0;
}

int32_t RPlayerGain::GetResPointNumTop() {
    // The VIP list is optional: if it is null, empty or no array, the bonus is 0 and the list is
    // never indexed.
    const JsonData plus = BasicCFG::GetCfgJson("public", "vip_ResPointNumPlus");
    const int32_t vipPlus = plus.IsNull() || !plus.IsArray() || plus.Count() == 0
                                ? 0
                                : BasicCFG::GetVipIndexInt(plus, RBasic::GetVip());
    return GetAllValueInt("resourcePointsTop") + vipPlus;
}

int32_t RPlayerGain::GetBuildWorkTop() {
    return GetAllValueInt("buildWorkTopNum");
}
int32_t RPlayerGain::GetRedifTop(int type) {
    return GetAllValueInt(RRedifs::GetTypeKey("redifTop", type));
}
int32_t RPlayerGain::GetRedifOut(int type) {
    return GetAllValueInt(RRedifs::GetTypeKey("redifOutPut", type));
}
float RPlayerGain::GetRedifOutPercent(int type) {
    return GetAllValueFloat(RRedifs::GetTypeKey("redifCostREDP", type));
}

// A saving p stretches the output by 1 / (1 - p): output 100 with p 0.5 gives 200, and 400 while a
// speed-up of 2 runs.
float RPlayerGain::GetReidfOutSecond(int type) {
    const int32_t out = GetRedifOut(type);
    const float p = GetRedifOutPercent(type);
    // At p = 1 the formula would divide by zero, and above that turn negative. Such data is logged
    // and the plain output returned, without the speed-up.
    if (p >= 1) {
        Logger::Error("异常的征兵时间减少数据：{0}", p);
        return static_cast<float>(out);
    }
    return 1.0f / (1.0f - p) * static_cast<float>(out) * GetRedifSpeedUp();
}

float RPlayerGain::GetRedifSpeedUp() {
    // The stored time is the end of the speed-up and is already outside it. A role without one
    // reads 0, so the factor is 1.
    if (GameTime::GetTimestamp() >= RDicValues::GetTimestamp("zhengbinglingTime", 0)) return 1;
    const JsonData speedUp = BasicCFG::GetCfgJson("public", "recruitSpeedUp");
    // The factor falls back to 2 when the table holds no number.
    return JsonReads::IsNumber(speedUp) ? static_cast<float>(JsonReads::ToNumber(speedUp)) : 2.0f;
}

float RPlayerGain::GetRedifOutTimePercent(int type) {
    return GetAllValueFloat(RRedifs::GetTypeKey("redifTimeREDP", type));
}
float RPlayerGain::GetRedifReturn(int type) {
    return GetAllValueFloat(RRedifs::GetTypeKey("redifReturn", type));
}
int32_t RPlayerGain::GetTradeLmt() {
    return GetAllValueInt("tradeDayLmt");
}
int32_t RPlayerGain::GetTechStageTop() {
    return GetAllValueInt("techStageTop");
}
float RPlayerGain::GetTradeRate() {
    return GetAllValueFloat("tradeRatio");
}
float RPlayerGain::GetTradeRateShow() {
    return GetAllValueFloatShow("tradeRatio");
}

float RPlayerGain::GetBuildTimeDelP(std::string_view buildId) {
    const JsonData self = RBuilds::GetGenBuildSelfAbility(buildId);
    const float own = static_cast<float>(JsonReads::ToLongIfPresent(self, "buildSpeedupP", 0));
    // A non-zero work type takes the tech speed-up in place of the building one; the two are never
    // combined.
    const bool tech = BuildCFG::GetBuildWorkType(buildId) != 0;
    return own + GetAllValueFloat(tech ? "techSpeedupP" : "buildSpeedupP");
}

// The same attribute name is looked up in the building's own ability and in the player's gains; a
// missing entry adds 0.
float RPlayerGain::GetBuildGenAtr(std::string_view buildId, std::string_view atrNode) {
    const JsonData self = RBuilds::GetGenBuildSelfAbility(buildId);
    return static_cast<float>(JsonReads::ToLongIfPresent(self, atrNode, 0)) + GetAllValueFloat(atrNode);
}

// Any positive total opens it, whichever of the three parts it comes from.
bool RPlayerGain::IsKingOpen() {
    return GetAllValueFloat("kingOpen") > 0;
}
bool RPlayerGain::IsDoctorOpen() {
    return GetAllValueFloat("doctorOpen") > 0;
}
int32_t RPlayerGain::GetWuqiOpenLv() {
    return GetAllValueInt("wuqiOpenLv");
}
int32_t RPlayerGain::GetFangjuOpenLv() {
    return GetAllValueInt("fangjuOpenLv");
}
int32_t RPlayerGain::GetMapiOpenLv() {
    return GetAllValueInt("mapiOpenLv");
}
int32_t RPlayerGain::GetGongnuOpenLv() {
    return GetAllValueInt("gongnuOpenLv");
}
int32_t RPlayerGain::GetJunxieOpen() {
    return GetAllValueInt("junxieOpenNum");
}
int32_t RPlayerGain::GetWenfangOpenLv() {
    return GetAllValueInt("wenfangAdd");
}

int32_t RPlayerGain::GetTroopTopLv(int pos) {
    // A negative pos has to be caught before the cast to size_t, which would turn it into a huge
    // index.
    if (pos < 0 || pos >= static_cast<int>(troopTopLvNameArr.size())) {
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return GetAllValueInt(troopTopLvNameArr[static_cast<size_t>(pos)]);
}

}  // namespace tez
