/*
 * Answers named text calls with text taken from mission terms, player and city data, and the
 * running battle. A call enters through CallTextFun, which passes kTextFuns to the lookup, and one
 * of three member functions produces the text. Names that getCustomRepVal_fun doesn't handle
 * itself go on to GetOtherMissVal as value expressions, which are split by regexes with cached
 * results. The mission functions read area, missId and termKey from the one shared object, so
 * GetRepContext has to run before them. A call without a usable context, or without a battle,
 * gives back its own bracketed placeholder, while an unsupported expression gives empty text and
 * an error line.
 */
#include "story/StoryRepContext.h"

#include <charconv>

#include "app/GameTime.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/WarData.h"
#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/TalkTextCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissionTermReport.h"
#include "missions/MissionTimestamp.h"
#include "roledata/readers/RBasic.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

using Match = StoryRepContext::Match;

// Returns a reference into the cache. Unordered map entries keep their address when others are
// added, so GetOtherMissVal can hold a result while its recursion adds to the same map. Erasing or
// clearing entries during a resolution would break that.
const Match& CachedMatch(std::unordered_map<std::string, Match>& cache, const std::regex& regex,
                         std::string_view text) {
    // The match results point into the searched string, so the search runs on this local copy,
    // which outlives them.
    const std::string key(text);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    Match match;
    std::smatch m;
    if (std::regex_search(key, m, regex)) match = std::array<std::string, 2>{m[1].str(), m[2].str()};
    // Failed matches are stored too, as an empty optional, so a text that doesn't fit is searched
    // only once.
    return cache.emplace(key, std::move(match)).first->second;
}

// A decimal 32-bit integer, blanks around it and one sign allowed.
std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at the "a" and gives none, as do empty text and
    // numbers beyond 32 bits.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string Text(bool v) {
    return v ? "True" : "False";
}
std::string Text(int32_t v) {
    return std::to_string(v);
}
std::string Text(int64_t v) {
    return std::to_string(v);
}
std::string Text(float v) {
    return TextFormat::FloatToText(v);
}
std::string Text(const std::string& v) {
    return v;
}

// The battle record's fields that texts may read, by name: nothing else of it is reachable.
struct WarField {
    std::string_view name;
    std::string (*text)(const WarData&);
};
// The field's name becomes both the lookup key and the member read, and its declared type picks
// the Text overload. The lambda captures nothing, so it converts to the plain function pointer
// that the constexpr table needs.
#define TEZ_WAR_FIELD(f)                               \
    WarField {                                         \
#f, [](const WarData& w) { return Text(w.f); } \
    }
constexpr WarField kWarFields[] = {
    TEZ_WAR_FIELD(cVer),
    TEZ_WAR_FIELD(hideBut),
    TEZ_WAR_FIELD(complexWizard),
    TEZ_WAR_FIELD(isDemoStage),
    TEZ_WAR_FIELD(warID),
    TEZ_WAR_FIELD(spaceID),
    TEZ_WAR_FIELD(storyListID),
    TEZ_WAR_FIELD(minX),
    TEZ_WAR_FIELD(maxX),
    TEZ_WAR_FIELD(minY),
    TEZ_WAR_FIELD(maxY),
    TEZ_WAR_FIELD(gridSize),
    TEZ_WAR_FIELD(minScale),
    TEZ_WAR_FIELD(maxScale),
    TEZ_WAR_FIELD(minCamDis),
    TEZ_WAR_FIELD(maxCamDis),
    TEZ_WAR_FIELD(noReplay),
    TEZ_WAR_FIELD(maxDisT),
    TEZ_WAR_FIELD(maxDisB),
    TEZ_WAR_FIELD(maxDisL),
    TEZ_WAR_FIELD(maxDisR),
    TEZ_WAR_FIELD(camAngle),
    TEZ_WAR_FIELD(rotAngle),
    TEZ_WAR_FIELD(userTeamIndex),
    TEZ_WAR_FIELD(nowRound),
    TEZ_WAR_FIELD(nowRoundStep),
    TEZ_WAR_FIELD(isEntrance),
    TEZ_WAR_FIELD(basicH),
    TEZ_WAR_FIELD(forceAutomatic),
    TEZ_WAR_FIELD(lStrength),
    TEZ_WAR_FIELD(lRotX),
    TEZ_WAR_FIELD(lRotY),
    TEZ_WAR_FIELD(lCR),
    TEZ_WAR_FIELD(lCG),
    TEZ_WAR_FIELD(lCB),
    TEZ_WAR_FIELD(lIntensity),
    TEZ_WAR_FIELD(isRePlay),
    TEZ_WAR_FIELD(winVal),
    TEZ_WAR_FIELD(failVal),
};
#undef TEZ_WAR_FIELD

constexpr RepTextFun<StoryRepContext> kTextFuns[] = {
    {"getMissTermVal_fun", &StoryRepContext::getMissTermVal_fun},
    {"getCustomRepVal_fun", &StoryRepContext::getCustomRepVal_fun},
    {"getWarRepVal_fun", &StoryRepContext::getWarRepVal_fun},
};

void LogUnsupported(std::string_view repKey) {
    Logger::Error("没支持的的替换符号 " + std::string(repKey));
}

}  // namespace

StoryRepContext& StoryRepContext::Instance() {
    static ProgramState<StoryRepContext> instance{"StoryRepContext.instance"};
    return instance;
}

// Overwrites the shared object, so a pointer returned by an earlier call shows the new values as
// well.
StoryRepContext* StoryRepContext::GetRepContext(std::string_view area, std::string_view missId,
                                                std::string_view termKey) {
    StoryRepContext& ctx = Instance();
    ctx.area.assign(area);
    ctx.missId.assign(missId);
    ctx.termKey.assign(termKey);
    return &ctx;
}

// The area "force" passes even with an empty mission id; any other area needs both to be
// non-empty. The term key isn't checked.
bool StoryRepContext::CaseMissExist() const {
    if (area == "force") return true;
    if (area.empty()) return false;
    return !missId.empty();
}

std::optional<std::string> StoryRepContext::CallTextFun(std::string_view name, const std::string* par) {
    return CallRepTextFun(*this, kTextFuns, name, par);
}

void StoryRepContext::SetRepObjList(RepTextObject* m0, RepTextObject* m1) {
    repObjectList[0] = m0;
    repObjectList[1] = m1;
    repObjectList[2] = &Instance();
}

// ---- the text functions

std::string StoryRepContext::getMissTermVal_fun(const std::string& termKeyPmStr) {
    // Outside a mission the placeholder is echoed, so "k&3" gives "[getMissTermVal_fun|k&3]".
    if (!CaseMissExist()) return "[getMissTermVal_fun|" + termKeyPmStr + "]";
    const auto pieces = StringUtils::GetSplitArr(termKeyPmStr, "&", true);
    const std::vector<std::string>& p = *pieces;
    // Copies: the term's evaluation may set another context.
    std::string a = area, m = missId, t = termKey, value;
    // Pieces are read from the right, and whatever is left out comes from the context: "k&3" asks
    // for term k with value 3 in the current area and mission, and "m1&k&3" also replaces the
    // mission. No pieces, or more than four, give empty text.
    switch (p.size()) {
        case 1:
            value = p[0];
            break;
        case 2:
            t = p[0];
            value = p[1];
            break;
        case 3:
            m = p[0];
            t = p[1];
            value = p[2];
            break;
        case 4:
            // The first of four pieces is a key that is translated to an area; an unknown key
            // leaves the area empty.
            a = MissionCFGInfo::GetAreaFromK(p[0]).value_or("");
            m = p[1];
            t = p[2];
            value = p[3];
            break;
        default:
            return {};
    }
    return MissionTermReport::ValueText(MissionTermReport::GetMissTermValue(a, m, t, value));
}

std::string StoryRepContext::getCustomRepVal_fun(const std::string& termKeyPmStr) {
    if (!CaseMissExist()) return "[getCustomRepVal_fun|" + termKeyPmStr + "]";
    // Only the part before the first "&" selects a case; without one, it is the whole parameter.
    const std::string_view name = std::string_view(termKeyPmStr).substr(0, termKeyPmStr.find('&'));
    if (name == "endCDName") {
        const int64_t end = MissionTimestamp::GetEndTimestamp(area, missId);
        // An end of 0 gives "$" instead of a duration; otherwise the time left is formatted, so an
        // end of 1000 at time 400 formats 600.
        if (end == 0) return "$";
        return TimeFormatUtils::GetDurFormat(end - GameTime::GetTimestamp(), "time_dur_cchar_auto_d1");
    }
    if (name == "nick") return RBasic::GetNick();
    if (name == "missCityName") {
        const std::optional<std::string> city = AreaMissions::GetMissCity(area, missId);
        if (!city) return {};
        // A city without a configuration entry is shown by its id.
        return RCurMapInfo::GetCityCFG(*city).IsNull() ? *city : RCurMapInfo::GetCityName(*city);
    }
    if (name == "equPowPerHour")
        return std::to_string(EquipCFG::GetVip_equip_conf_add_times_per_hour(RBasic::GetVip()));
    if (name == "equPowTop") return std::to_string(EquipCFG::GetVip_equip_conf_times_tops(RBasic::GetVip()));
    // Copied because GetOtherMissVal takes views, and evaluating a term may rewrite the shared
    // context beneath them. The full parameter is passed on, not just the name.
    const std::string a = area, m = missId;
    return GetOtherMissVal(termKeyPmStr, a, m, {});
}

std::string StoryRepContext::getWarRepVal_fun(const std::string& termKeyPmStr) {
    const WarDataPtr war = MapLogic::warData;
    if (war == nullptr) {
#ifndef NDEBUG
        Logger::Error("getWarRepVal_fun MapLogic.warData Null ============ " + termKeyPmStr);
#endif
        return "[getWarRepVal_fun|" + termKeyPmStr + "]";
    }
    // The name must match a table entry exactly, including case; an unknown one is echoed in
    // brackets below, and logged only in debug builds.
    for (const WarField& field : kWarFields)
        if (field.name == termKeyPmStr) return field.text(*war);
#ifndef NDEBUG
    Logger::Error("getWarRepVal_fun FieldInfo Null ============ " + termKeyPmStr);
#endif
    return "[getWarRepVal_fun|" + termKeyPmStr + "]";
}

// ---- value expressions

std::string StoryRepContext::GetOtherMissVal(std::string_view repKey, std::string_view area,
                                             std::string_view missID, std::string_view termKey) {
    // Take "reduce(termVal(a,1),termVal(b,2))": the name is "reduce" and the argument is
    // everything up to the last bracket. RegexPar2 splits that into the two termVal calls, each
    // resolved by recursion, where RegexTermVal splits "a,1" into term and value. With results 7
    // and 10 the text is "-3".
    const Match& expr = CachedMatch(cacheMatchMissDict, RegexMissVal, repKey);
    if (expr) {
        const std::string& name = (*expr)[0];
        const std::string& arg = (*expr)[1];
        if (name == "termVal" || name == "genVal") {
            const Match& pair = CachedMatch(cacheTermValDic, RegexTermVal, arg);
            if (pair && name == "termVal")
                return MissionTermReport::ValueText(
                    MissionTermReport::GetMissTermValue(area, missID, (*pair)[0], (*pair)[1]));
            if (pair) return GetGenVal((*pair)[0], (*pair)[1]);
        } else if (name == "reduce") {
            const Match& operands = CachedMatch(cachePar2Dic, RegexPar2, arg);
            if (operands) {
                const std::optional<int32_t> a =
                    ParseInt32(GetOtherMissVal((*operands)[0], area, missID, termKey));
                const std::optional<int32_t> b =
                    ParseInt32(GetOtherMissVal((*operands)[1], area, missID, termKey));
                // In 64 bits: the difference of two 32-bit values may not fit in 32.
                if (a && b) return std::to_string(int64_t{*a} - int64_t{*b});
            }
        }
    }
    // Also reached when the name is known but its argument doesn't split, or when an operand of
    // reduce isn't an integer.
    LogUnsupported(repKey);
    return {};
}

std::string StoryRepContext::GetGenVal(std::string_view keyName, std::string_view genID) {
    if (keyName == "name") return GenCFG::GetGenName(genID, 0, 0);
    if (keyName == "zi") {
        std::string zi = GenCFG::GetGenName(genID, 2, 0);
        // An empty result falls back to the plain name, the same text that the kind "name" gives.
        return zi.empty() ? GenCFG::GetGenName(genID, 0, 0) : zi;
    }
    if (keyName == "nameSelf") return TalkTextCFG::GetGenCallSelf(genID);
    return std::string(keyName);
}

}  // namespace tez
