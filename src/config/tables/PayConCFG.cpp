/*
 * Reads paid goods from the "payCon" table and decides which goods and reward packages a player
 * gets to see. A condition text is split into key, comparison and value; IsSkipCondition fetches
 * the current value for the key and hands both sides to CompareInt or CompareString. GetRwdJson
 * uses the outcome to leave out packages, and IsValidId uses it to hide a whole good. The outcome
 * depends on state held elsewhere (launch configuration, current server, purchase counters), so
 * the same id can give different answers over time.
 */
#include "config/tables/PayConCFG.h"

#include <sys/utsname.h>

#include <charconv>
#include <optional>
#include <vector>

#include "app/LaunchManager.h"
#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "login/base/AccountCls.h"
#include "roledata/RAny.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;
using TezJson::StpKeys;

namespace {

JsonData Pay(std::string_view payId) {
    return PayConCFG::GetCfgJson("pays", payId);
}

// The fields of a condition text, or none when it has fewer than three.
std::optional<std::vector<std::string>> Fields(std::string_view rule) {
    if (rule.empty()) return std::nullopt;
    auto parts = StringUtils::GetSplitArr(rule, ",", false);
    if (parts->size() < 3) return std::nullopt;
    // Fields after the third are dropped, so "server,==,3,x" is read as "server,==,3".
    return std::vector<std::string>(parts->begin(), parts->begin() + 3);
}

// The whole text must be a base-10 integer that fits in 64 bits. "3" and "-3" pass; "", "x3", "+3"
// and " 3" fail in from_chars, and "3x" fails because parsing stops before the end.
std::optional<int64_t> Decimal(std::string_view s) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The member pointer lets one helper serve both launch fields. Without a launch configuration the
// text is empty, so "==" against a non-empty value fails and "!=" holds.
std::string LaunchText(std::string LaunchBaseConfig::*field) {
    return LaunchManager::config ? (*LaunchManager::config).*field : std::string();
}

// The engine's operating-system description: system name and release.
std::string OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return {};
    // The release is part of the text, so an "==" condition must give the system name, a space and
    // the exact release; the system name alone does not match.
    return std::string(u.sysname) + " " + u.release;
}

bool CompareCount(int64_t left, std::string_view compareType, std::string_view value,
                  std::string_view nodeKey) {
    // A value that is no whole number is logged and counts as a condition that does not hold. The
    // caller still applies ruleType to that, so a non-zero ruleType turns it into true.
    const std::optional<int64_t> right = Decimal(value);
    if (!right) {
        Logger::Error("payCon: condition {0} {1} {2}: the value is not a whole number", nodeKey, compareType,
                      value);
        return false;
    }
    return PayConCFG::CompareInt(left, *right, compareType);
}

// Mixes the rewards of one reward id into the result so far.
JsonData AddRewards(const JsonData& result, std::string_view rwdId) {
    return RwdPm::GetMixedObjs(result, RwdList::GetRealRwdList(rwdId), true, false);
}

}  // namespace

JsonData PayConCFG::allCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::payCon);
}

JsonData PayConCFG::GetCfgJson(std::string_view tbName, std::string_view key) {
    return CFGUtils::GetStpChild(ExcelCfgInfo::payCon, StpKeys::GetKeys(tbName, key));
}

int PayConCFG::GetCfgJsonInt(std::string_view tbName, std::string_view key, int defaultValue) {
    return CFGUtils::GetStpInt(ExcelCfgInfo::payCon, StpKeys::GetKeys(tbName, key), defaultValue);
}

std::string PayConCFG::GetChargeName(std::string_view payId) {
    return JsonObjectUtils::GetString(Pay(payId), "name", "");
}

int PayConCFG::GetChargePrice(std::string_view payId) {
    return JsonObjectUtils::GetInt(Pay(payId), "price", 0);
}

int PayConCFG::GetChargeIcon(std::string_view payId) {
    return JsonObjectUtils::GetInt(Pay(payId), "icon", 0);
}

JsonData PayConCFG::GetRwdJson(std::string_view payId) {
    // Stays null until a package adds something, which is how a good without any reward is
    // reported.
    JsonData result(nullptr);
    const JsonData bagIds = JsonObjectUtils::GetChild(Pay(payId), "bags");
    if (bagIds.IsNull() || !bagIds.IsArray()) return result;
    for (const JsonData& bagId : bagIds.Elements()) {
        const JsonData bag = GetCfgJson("bags", JsonReads::TextForm(bagId));
        // An unknown bag id is passed over, and the remaining bags still count.
        if (bag.IsNull()) continue;
        const JsonData rules = JsonObjectUtils::GetChild(bag, "ruleList");
        bool skip = false;
        if (!rules.IsNull() && rules.IsArray()) {
            const int ruleType = JsonObjectUtils::GetInt(bag, "ruleType", 0);
            for (const JsonData& rule : rules.Elements()) {
                const auto f = Fields(JsonObjectUtils::GetString(rule, "item", ""));
                // One hit is enough to drop the bag. With ruleType 0, any rule that holds drops
                // it; with another ruleType, any rule that fails does, so all of them must hold. A
                // rule with fewer than three fields is ignored for either type.
                if (f && IsSkipCondition(ruleType, payId, (*f)[0], (*f)[1], (*f)[2])) {
                    skip = true;
                    break;
                }
            }
        }
        // A bag without a "ruleList" array has nothing to exclude it and is given unconditionally.
        if (!skip) result = AddRewards(result, JsonReads::TextForm(bag, "packId"));
    }
    return result;
}

JsonData PayConCFG::GetMonthCardDayRwd(std::string_view payId) {
    const JsonData dayRwd = JsonObjectUtils::GetChild(GetCfgJson("cardPay", payId), "dayRwd");
    // An unknown card also ends here. An empty "dayRwd" array passes this check and leaves the
    // result null instead.
    if (dayRwd.IsNull() || !dayRwd.IsArray()) return RwdPm::GetEmptyObjs();
    JsonData result(nullptr);
    for (const JsonData& id : dayRwd.Elements()) result = AddRewards(result, JsonReads::TextForm(id));
    return result;
}

// Despite the name, true means hidden. The black list is an OR of rules, and each rule is an AND
// of its three items, so a good disappears as soon as one rule holds completely.
bool PayConCFG::IsValidId(std::string_view payId) {
    if (payId.empty()) return false;
    const JsonData rules = JsonObjectUtils::GetChild(Pay(payId), "blackList");
    if (rules.IsNull() || !rules.IsArray()) return false;
    for (const JsonData& rule : rules.Elements()) {
        const std::string items[] = {JsonReads::TextForm(rule, "item0"), JsonReads::TextForm(rule, "item1"),
                                     JsonReads::TextForm(rule, "item2")};
        // A blank item counts as true in IsValidCondition, so without this check an entirely blank
        // rule would hide the good. A partly filled rule is decided by its filled items.
        if (items[0].empty() && items[1].empty() && items[2].empty()) continue;
        bool all = true;
        // Once an item fails, the short circuit keeps later items from being evaluated.
        for (const std::string& item : items) all = all && IsValidCondition(payId, item);
        if (all) return true;
    }
    return false;
}

bool PayConCFG::IsValidCondition(std::string_view payId, std::string_view ruleStr) {
    const auto f = Fields(ruleStr);
    if (!f) return true;
    // ruleType 0 asks for the plain result, because black-list items are never negated.
    return IsSkipCondition(0, payId, (*f)[0], (*f)[1], (*f)[2]);
}

// The key selects the current value and how it is compared: "source", "gameType" and "deviceType"
// as text, "server" and the two purchase counts as integers. An unknown key leaves c false, which
// gives false for ruleType 0 and true for any other.
bool PayConCFG::IsSkipCondition(int ruleType, std::string_view payId, std::string_view nodeKey,
                                std::string_view compareType, std::string_view value) {
    bool c = false;
    if (nodeKey == "source") {
        c = CompareString(LaunchText(&LaunchBaseConfig::source), value, compareType);
    } else if (nodeKey == "gameType") {
        c = CompareString(LaunchText(&LaunchBaseConfig::gameType), value, compareType);
    } else if (nodeKey == "deviceType") {
        c = CompareString(OperatingSystem(), value, compareType);
    } else if (nodeKey == "server") {
        c = CompareCount(AccountCls::current_srv_index, compareType, value, nodeKey);
    } else if (nodeKey == "paytime") {
        // The counters are looked up under the pay id itself, so each good has its own count.
        c = CompareCount(RAny::GetNormalAny(payId), compareType, value, nodeKey);
    } else if (nodeKey == "paytime_day") {
        c = CompareCount(RAny::GetDayAny(payId), compareType, value, nodeKey);
    }
    // For "paytime > 0" on a good never bought, c is false: ruleType 0 keeps the package and
    // ruleType 1 skips it.
    return ruleType == 0 ? c : !c;
}

bool PayConCFG::CompareInt(int64_t nodeValue0, int64_t nodeValue1, std::string_view compareType) {
    if (compareType == ">") return nodeValue0 > nodeValue1;
    if (compareType == ">=") return nodeValue0 >= nodeValue1;
    if (compareType == "<") return nodeValue0 < nodeValue1;
    if (compareType == "<=") return nodeValue0 <= nodeValue1;
    if (compareType == "==") return nodeValue0 == nodeValue1;
    if (compareType == "!=") return nodeValue0 != nodeValue1;
    // An unknown operator such as "=>" does not hold, whatever the numbers are.
    return false;
}

// Text has no ordering here, so ">" or "<=" gives false even for equal texts.
bool PayConCFG::CompareString(std::string_view nodeValue0, std::string_view nodeValue1,
                              std::string_view compareType) {
    if (compareType == "==") return nodeValue0 == nodeValue1;
    if (compareType == "!=") return nodeValue0 != nodeValue1;
    return false;
}

}  // namespace tez
