// The term members of MissionCondition (declared in missions/base/): they read the tables, the
// role data and the message box, so they live in the feature layer.
#include <charconv>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "app/GameTime.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/json/TypeUtils.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "missions/MissionConditionTuples.h"
#include "missions/MissionTermReport.h"
#include "missions/base/MissionCondition.h"
#include "missions/internal/TermReads.h"
#include "roledata/DataDictionary.h"
#include "roledata/RAny.h"
#include "roledata/RAnyFloat.h"
#include "roledata/RAnyPeriod.h"
#include "roledata/RDicValues.h"
#include "roledata/RLogin.h"
#include "roledata/RoleDataClass.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;

namespace {

using term_reads::Encode;
using term_reads::HasElements;
using term_reads::Hash;
using term_reads::IntText;
using term_reads::TextView;

// An element of a JSON number array, as a 32-bit integer (fractions cut off).
int32_t Num(const JsonData& arr, int i) {
    return arr[i].ToInt();
}

// Reads a real number from an element that may hold a number or its text. The whole text must be
// used up: "1.5" gives 1.5, while "1.5x" stops before the end and throws, as do an empty text and
// a leading blank. std::from_chars ignores the locale, so the decimal sign is a point on every
// machine.
double RealText(const JsonData& v) {
    const std::string text = v.ToText();
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw FormatException("Input string was not in a correct format.");
    return value;
}

// Each failure is logged, but the message box opens only the first time a given Area, MID and
// termKey fail together: emplace reports in `second` whether the triple was new. A term evaluated
// over and over therefore can't flood the player with boxes.
void ShowGuardError(std::string_view Area, std::string_view MID, std::string_view termKey,
                    const std::string& msg) {
    Logger::Error(msg);
    if (MissionCondition::shownTermErrors.emplace(std::string(Area), std::string(MID), std::string(termKey))
            .second)
        MessageManager::ShowMsg("MissionCondition", msg, {}, {}, {}, MessageManager::WindowType::Common);
}

}  // namespace

// The flag makes Init and Dispose idempotent and ties them together: a Dispose without an earlier
// Init returns at once and clears nothing.
void MissionCondition::Init() {
    if (running) return;
    running = true;
}

void MissionCondition::Dispose() {
    if (!running) return;
    running = false;
    DisposeRIDCache();
    // Forgetting the triples lets ShowGuardError open a box again for the same term after the next
    // Init.
    MissionCondition::shownTermErrors.clear();
}

// With no current role id the whole cache is emptied; otherwise only the entry of the current role
// goes and those of other roles stay. To drop one role's entry, call this while current_role_id
// still names that role.
void MissionCondition::DisposeRIDCache() {
    if (RST_CACHE.IsNull() || RST_CACHE.Count() == 0) return;
    if (AccountCls::current_role_id.empty()) {
        RST_CACHE.Clear();
    } else if (RST_CACHE.ContainsKey(AccountCls::current_role_id)) {
        RST_CACHE[AccountCls::current_role_id].Clear();
        RST_CACHE.Remove(AccountCls::current_role_id);
    }
}

// A null or non-object term comes back with isObject false, which GetTermResult turns into 0 and
// SharedTermId into -1. Members that are absent keep their default JsonData, unknown keys are
// ignored, and if a key occurs twice the later one wins.
MissionCondition::TermParts MissionCondition::SplitTerm(const JsonData& termObj) {
    TermParts parts;
    if (termObj.IsNull() || !termObj.IsObject()) return parts;
    parts.isObject = true;
    // One pass over the few members instead of a look-up per key.
    for (const auto& member : termObj.Members()) {
        const std::string_view key = member.key.View();
        if (key == "handleMode")
            parts.mode = member.value;
        else if (key == "mainPar")
            parts.mainPar = member.value;
        else if (key == "extPar")
            parts.extPar = member.value;
        else if (key == "handleData")
            parts.handleData = member.value;
        else if (key == "missId")
            parts.mid = member.value;
    }
    return parts;
}

int MissionCondition::GetTermResult(std::string_view Area, const JsonData& termObj, std::string_view missId,
                                    int64_t inCustTs, std::string_view termKey) {
    return GetTermResult(Area, SplitTerm(termObj), missId, inCustTs, termKey);
}

// Gives 1 or 0 for one term. A term that is no object, or has no mode, counts as 0 without an
// error. A time of 0 means now, and a missId inside the term takes the place of the caller's.
int MissionCondition::GetTermResult(std::string_view Area, const TermParts& term, std::string_view missId,
                                    int64_t inCustTs, std::string_view termKey) {
    if (!term.isObject) return 0;
    const int64_t ts = inCustTs == 0 ? GameTime::GetTimestamp() : inCustTs;
    const JsonData& modeJs = term.mode;
    const JsonData& midJs = term.mid;
    const JsonData& mainPar = term.mainPar;
    const JsonData& extPar = term.extPar;
    const JsonData& handleData = term.handleData;
    // Declared outside the try because `mid` may be a view of it, and `mid` is still used in the
    // catch block and in the evaluation below.
    std::string midText;  // only for a term that names its mission
    std::string_view mid = missId;
    std::string_view mode;  // held by modeJs
    try {
        // If ToText throws, neither assignment has happened, so `mid` still holds the caller's
        // missId and the error text can name it.
        if (!midJs.IsNull()) mid = midText = midJs.ToText();
        if (!modeJs.IsNull()) {
            if (!modeJs.IsString()) (void)modeJs.ToText();  // raises the cast error
            mode = modeJs.GetString().View();
        }
    } catch (const std::exception& ex) {
        // Same guard as an evaluation error: logged, shown once, raised again.
        ShowGuardError(Area, mid, termKey,
                       "GetConditionResultErr " + std::string(Area) + " " + std::string(mid) + " " +
                           Encode(modeJs) + " " + Encode(mainPar) + " " + Encode(extPar) + " " +
                           Encode(handleData) + " " + std::string(termKey) + " ex = " + ex.what());
        throw;
    }
    // A missing or empty mode ends here silently, whereas an unknown mode name goes on to
    // GetConditionResult, which logs it and gives false.
    if (mode.empty()) return 0;
    return TryGetConditionResult(Area, mode, mainPar, extPar, handleData, mid, ts, termKey, true);
}

// Wraps GetConditionResult: turns its bool into 1 or 0, and on an exception reports the complete
// input before raising it again. Callers must expect the throw. When evaluations are nested, each
// level that passes through here adds its own report with its own termKey.
int MissionCondition::TryGetConditionResult(std::string_view Area, std::string_view HandleMode,
                                            const JsonData& MainPar, const JsonData& ExtPar,
                                            const JsonData& HandleData, std::string_view MID,
                                            int64_t inCustTs, std::string_view termKey,
                                            bool clearTermsCache) {
    // A nested evaluation sets its own key; the outer one is back once it returns or throws.
    struct KeyScope {
        // Must be read before the new key is assigned below, or the destructor would put back the
        // inner key instead of the outer one.
        std::string_view saved = term_reads::evaluatingTermKey;
        ~KeyScope() { term_reads::evaluatingTermKey = saved; }
    } keyScope;
    term_reads::evaluatingTermKey = termKey;
    try {
        return GetConditionResult(Area, HandleMode, MainPar, ExtPar, HandleData, MID, inCustTs,
                                  clearTermsCache)
                   ? 1
                   : 0;
    } catch (const std::exception& ex) {
        const std::string msg = TextFormat::Format(
            "GetConditionResultErr {0} {1} {2} {3} {4} {5} {6} ex = {7}", std::string(Area), std::string(MID),
            std::string(HandleMode), Encode(MainPar), Encode(ExtPar), Encode(HandleData),
            std::string(termKey), std::string(ex.what()));
        ShowGuardError(Area, MID, termKey, msg);
        throw;
    }
}

namespace {

// The modes whose result is a function of the term, the time and the role data alone.
bool SharedMode(std::string_view mode) {
    // The hash only picks the candidate; the text is compared afterwards, so a foreign name with
    // the same hash still gives false. Two listed names with equal hashes would be duplicate case
    // labels and fail to compile. GetConditionResult and GetValFromKeyPath use the same pattern.
    switch (Hash(mode)) {
        case Hash("nowTimeComp"):
            return mode == "nowTimeComp";
        case Hash("dateJudge"):
            return mode == "dateJudge";
        case Hash("dateJudgeFalse"):
            return mode == "dateJudgeFalse";
        case Hash("weekJudge"):
            return mode == "weekJudge";
        case Hash("monthAndDateJudge"):
            return mode == "monthAndDateJudge";
        case Hash("monthAndDateJudgeFalse"):
            return mode == "monthAndDateJudgeFalse";
        case Hash("rndPeriodJudge"):
            return mode == "rndPeriodJudge";
        case Hash("dataComp"):
            return mode == "dataComp";
        default:
            return false;
    }
}

// The role-value roots read through a counter; "fun" and a path of the role tree are not shared
// (a data function may read the mission, a path read fills the shared path arrays).
bool SharedRoot(std::string_view root) {
    // These are the roots that GetValFromKeyPath serves through its `counter` helper. A root added
    // there but not here still works; its terms are just evaluated each time instead of shared.
    constexpr std::string_view roots[] = {"any",       "day_any",       "week_any",       "month_any",
                                          "any_float", "day_any_float", "week_any_float", "month_any_float",
                                          "ints"};
    for (std::string_view r : roots)
        if (r == root) return true;
    return false;
}

// The content of a value with the kind of every part: 1 and 1.0 are read differently.
void AppendTagged(std::string& out, const JsonData& v) {
    // Null is a bare 'n' with no kind letter, so an absent part of a term still takes a definite
    // place in the key.
    if (v.IsNull()) {
        out += 'n';
        return;
    }
    if (v.IsArray()) {
        out += '[';
        // Every element ends with a comma and the brackets show the nesting, so [[1],2] and
        // [1,[2]] give different keys.
        for (const JsonData& element : v.Elements()) {
            AppendTagged(out, element);
            out += ',';
        }
        out += ']';
        return;
    }
    // The kind letter is what separates an int 1 from a double 1.0, because to_chars writes both
    // as "1".
    out += static_cast<char>('A' + static_cast<int>(v.GetJsonType()));
    // 32 characters are enough for both uses: a 64-bit integer takes at most 20 and the shortest
    // form of a double at most 24, so the error code of to_chars needs no check.
    char buf[32];
    if (v.IsInt() || v.IsLong()) {
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v.ToLong()).ptr);
    } else if (v.IsDouble()) {
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v.ToDouble()).ptr);
    } else if (v.IsBoolean()) {
        out += v.ToBool() ? 't' : 'f';
    } else if (v.IsString()) {
        const std::string_view text = v.GetString().View();
        // The length comes before the text, so "ab" is written as 2:ab after its kind letter.
        // Commas, brackets or '|' inside a string can't then be taken for the separators of the
        // key.
        out.append(buf, std::to_chars(buf, buf + sizeof buf, text.size()).ptr);
        out += ':';
        out += text;
    } else {
        out += v.ToJson();
    }
}

struct SharedResult {
    // 0 marks an entry with nothing to reuse, either new or not repeatable. The mark works only as
    // long as callers pass epochs other than 0.
    uint64_t epoch = 0;
    int64_t ts = 0;
    int result = 0;
    MissionCondition::Recorded recorded;
};
// By id; the ids are never given again, so a list keeps its term's id for as long as it lives.
// Reset together with the lists that hold their ids (MissionFun.cpp).
ProgramState<std::unordered_map<std::string, int>> sharedIds{"MissionConditionTerms.sharedIds"};
// Indexed by the ids in sharedIds. Both grow by one entry together, so clearing only one of them
// would leave ids pointing at wrong or absent slots.
ProgramState<std::vector<SharedResult>> sharedResults{"MissionConditionTerms.sharedResults"};
// At 65536 distinct terms no new ids are given out. Terms already known keep theirs, and further
// ones get -1.
constexpr size_t kMaxSharedIds = 1 << 16;

}  // namespace

// Gives equal terms one id, so that their result can be kept once, or -1 for a term that can't be
// shared. Terms that name their own mission are refused. Area and missId aren't part of the key:
// the modes let through here use them for error texts, not for the result.
int MissionCondition::SharedTermId(const TermParts& term) {
    if (!term.isObject || !term.mid.IsNull() || term.mode.IsNull() || !term.mode.IsString()) return -1;
    const std::string_view mode = term.mode.GetString().View();
    if (!SharedMode(mode)) return -1;
    // For dataComp the first element of handleData decides where the value comes from, so it has
    // to be a text naming one of the shared roots.
    if (mode == "dataComp") {
        const JsonData& data = term.handleData;
        if (data.IsNull() || !data.IsArray() || data.Count() < 1 || !data[0].IsString() ||
            !SharedRoot(data[0].GetString().View()))
            return -1;
    }
    // The key is the mode and the three parts, split by '|'. A weekJudge with mainPar [1,2] and no
    // other parts becomes weekJudge|[X1,X2,]|n|n, where X is the kind letter of the numbers.
    std::string key(mode);
    for (const JsonData* part : {&term.mainPar, &term.extPar, &term.handleData}) {
        key += '|';
        AppendTagged(key, *part);
    }
    if (const auto it = sharedIds.find(key); it != sharedIds.end()) return it->second;
    if (sharedIds.size() >= kMaxSharedIds) return -1;
    // The size before the insertion is the next free index, which is also where the new entry of
    // sharedResults lands two lines further on.
    const int id = static_cast<int>(sharedIds.size());
    sharedIds.emplace(std::move(key), id);
    sharedResults.emplace_back();
    return id;
}

// Takes a snapshot of the write counters. Comparing counters rather than values also catches a
// write that stored the value already there.
MissionCondition::Recorded::Marks MissionCondition::Recorded::Now() {
    return {leftWrites, rightWrites, boundWrites, MissionTermReport::compWrites, MissionTermReport::pmWrites};
}

// Compares the counters with the snapshot and keeps the state that the evaluation wrote. The
// result is false when pmWrites has moved: Recorded holds no copy of that state, so Replay
// couldn't restore it and the result mustn't be reused.
bool MissionCondition::Recorded::Since(const Marks& before) {
    if (MissionTermReport::pmWrites != before.pm) return false;
    left = leftWrites != before.left;
    right = rightWrites != before.right;
    bound = boundWrites != before.bound;
    comp = MissionTermReport::compWrites != before.comp;
    // Copied whether or not they were written; Replay looks at the flags above and uses only the
    // copies whose flag is set.
    leftArr = LeftIntArr;
    rightArr = RightIntArr;
    rt0 = RT0;
    rt1 = RT1;
    if (comp) {
        cur = MissionTermReport::CurValue.value;
        tar = MissionTermReport::TarValue.value;
        relation = MissionTermReport::Relation;
    }
    return true;
}

// Puts back the static state that the real evaluation left behind, so code that reads the windows
// or the report after a reused result finds the same values. State the term never wrote is left as
// an earlier term set it, just as in a real run.
void MissionCondition::Recorded::Replay() const {
    // Counted as the evaluation's own writes, so an outer record sees them.
    if (left) {
        LeftIntArr = leftArr;
        ++leftWrites;
    }
    if (right) {
        RightIntArr = rightArr;
        ++rightWrites;
    }
    if (bound) {
        RT0 = rt0;
        RT1 = rt1;
        ++boundWrites;
    }
    if (comp) MissionTermReport::RepeatDataCompNumVal(cur, relation, tar);
}

// Reuses the kept result when epoch and time both match, and otherwise evaluates the term and
// records it. `id` must come from SharedTermId for this same term and must not be -1, since it is
// used as an index unchecked. If the evaluation throws, the entry isn't touched and the next call
// evaluates again.
int MissionCondition::GetSharedTermResult(int id, std::string_view Area, const TermParts& term,
                                          std::string_view missId, int64_t ts, std::string_view termKey,
                                          uint64_t epoch) {
    if (const SharedResult& kept = sharedResults[static_cast<size_t>(id)];
        kept.epoch == epoch && kept.ts == ts) {
        kept.recorded.Replay();
        return kept.result;
    }
    const Recorded::Marks before = Recorded::Now();
    const int result = GetTermResult(Area, term, missId, ts, termKey);
    // A nested evaluation may have grown the table.
    SharedResult& made = sharedResults[static_cast<size_t>(id)];
    // Epoch 0 keeps an evaluation that can't be replayed from ever matching a later call with a
    // real epoch.
    made.epoch = made.recorded.Since(before) ? epoch : 0;
    made.ts = ts;
    made.result = result;
    return result;
}

// Picks the evaluation by mode name. Most modes read ExtPar as an integer option; weekJudge
// ignores it, and dataComp takes it as the relation text.
bool MissionCondition::GetConditionResult(std::string_view Area, std::string_view HandleMode,
                                          const JsonData& MainPar, const JsonData& ExtPar,
                                          const JsonData& HandleData, std::string_view MID, int64_t Ts,
                                          bool ClearTermsCache) {
    switch (Hash(HandleMode)) {
        case Hash("nowTimeComp"):
            if (HandleMode == "nowTimeComp") return CompNowTime(MainPar, ExtPar.ToInt(), Ts);
            break;
        case Hash("dateJudge"):
            if (HandleMode == "dateJudge") return InDateTime(MainPar, ExtPar.ToInt(), Ts);
            break;
        case Hash("dateJudgeFalse"):
            if (HandleMode == "dateJudgeFalse") return !InDateTime(MainPar, ExtPar.ToInt(), Ts);
            break;
        case Hash("weekJudge"):
            if (HandleMode == "weekJudge") return IsCustomWeekDayIndex(MainPar, Ts);
            break;
        case Hash("monthAndDateJudge"):
            if (HandleMode == "monthAndDateJudge") return IsMonthAndDateJudge(MainPar, ExtPar.ToInt(), Ts);
            break;
        case Hash("monthAndDateJudgeFalse"):
            if (HandleMode == "monthAndDateJudgeFalse")
                return !IsMonthAndDateJudge(MainPar, ExtPar.ToInt(), Ts);
            break;
        case Hash("rndPeriodJudge"):
            if (HandleMode == "rndPeriodJudge") return RndPeriodJudge(MainPar, ExtPar.ToInt(), Ts);
            break;
        case Hash("dataComp"):
            if (HandleMode == "dataComp")
                return DataNumberComp(Area, HandleData, MainPar, ExtPar, MID, Ts, ClearTermsCache);
            break;
        default:
            break;
    }
    // Reached by a hash without a case and by a hash that matches while the text differs. This is
    // only logged: no exception is raised, so ShowGuardError isn't involved and the term simply
    // counts as false.
    Logger::Error(" 还未支持的条件判断类型 " + std::string(Area) + " " + std::string(MID) + " " +
                  std::string(HandleMode));
    return false;
}

// Tests the time of day against a window from ValArr[0] to ValArr[1], in seconds since midnight.
// ExtPar is a lead in minutes that moves the start earlier. With 3600, 7200 and a lead of 30 the
// window is 1800 to 7200.
bool MissionCondition::CompNowTime(const JsonData& ValArr, int ExtPar, int64_t Ts) {
    const int32_t s = Num(ValArr, 0), e = Num(ValArr, 1);
    if (s < e) {
        const int64_t lead = int64_t{s} - int64_t{60} * ExtPar;
        if (lead >= 1) {
            LeftIntArr = {static_cast<int32_t>(lead), e};
            ++leftWrites;
            return InDayTime(LeftIntArr, Ts);
        }
        // The lead reaches back to midnight or past it, so the window splits in two. With 3600,
        // 7200 and a lead of 90, `lead` is -1800, which gives 0 to 7200 and 84600 to 86400.
        LeftIntArr = {0, e};
        // Below 0 the window covers the whole day anyway; the clamp keeps it in 32 bits.
        RightIntArr = {static_cast<int32_t>(std::max<int64_t>(lead + 86400, 0)), 86400};
    } else {
        // A start at or after the end means a window across midnight: 79200 and 7200 give 0 to
        // 7200 and 79200 to 86400. Equal values cover the whole day. The lead isn't applied in
        // this case.
        LeftIntArr = {0, e};
        RightIntArr = {s, 86400};
    }
    ++leftWrites;
    ++rightWrites;
    // The second window is tested only if the first fails, so RT0, RT1 and the report hold the
    // window tested last.
    return InDayTime(LeftIntArr, Ts) || InDayTime(RightIntArr, Ts);
}

// Both ends belong to the window, and their order in ValArr doesn't matter. Besides the result it
// leaves the bounds in RT0 and RT1 and a report of the form "seconds >= lower bound"; the upper
// bound isn't reported.
bool MissionCondition::InDayTime(const std::array<int32_t, 2>& ValArr, int64_t Ts) {
    const int32_t d = static_cast<int32_t>(Ts - GameTime::GetMidNightTimestamp(Ts));
    RT0 = std::min(ValArr[0], ValArr[1]);
    RT1 = std::max(ValArr[0], ValArr[1]);
    ++boundWrites;
    MissionTermReport::SetDataCompNumVal(d, ">=", RT0.Get());
    return RT0 <= d && d <= RT1;
}

// True if the month or day picked by _Type is in the list; an empty list gives false. Types 0 and
// 1 take month and day from GetLdDate, types 2 and 3 from the Tm calendar, where 1 is added
// because those indexes start at 0.
bool MissionCondition::InDateTime(const JsonData& ValIndexArr, int _Type, int64_t Ts) {
    int value = 0;
    switch (_Type) {
        case 0:
            value = GameTimeLdDate::GetLdDate(Ts)[1];
            break;
        case 1:
            value = GameTimeLdDate::GetLdDate(Ts)[2];
            break;
        case 2:
            value = GameTime::GetTmMonthIndex(Ts) + 1;
            break;
        case 3:
            value = GameTime::GetTmMonthDayIndex(Ts) + 1;
            break;
        default:
            // Equals no month or day, so with an ordinary list an unknown _Type makes dateJudge
            // false and dateJudgeFalse true.
            value = -100;
            break;
    }
    if (ValIndexArr.IsArray()) {
        // Read in place: an element handle a read made cost more than the comparison.
        const auto elements = ValIndexArr.Elements();
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (it->ToInt() == value) return true;
        return false;
    }
    for (int i = ValIndexArr.Count() - 1; i >= 0; --i)
        if (Num(ValIndexArr, i) == value) return true;
    return false;
}

// The list holds weekday numbers one higher than GetTmWeekDayIndex gives. An empty list matches no
// day.
bool MissionCondition::IsCustomWeekDayIndex(const JsonData& ValArr, int64_t Ts) {
    const int weekday = GameTime::GetTmWeekDayIndex(Ts) + 1;
    if (ValArr.IsArray()) {
        for (const JsonData& element : ValArr.Elements())
            if (element.ToInt() == weekday) return true;
        return false;
    }
    const int n = ValArr.Count();
    for (int i = 0; i < n; ++i)
        if (Num(ValArr, i) == weekday) return true;
    return false;
}

// ValArr is a flat list of month and day pairs: [1,15,10,1] means 15 January and 1 October. An
// ExtPar other than 0 compares with the date from GetLdDate instead of the Tm calendar.
bool MissionCondition::IsMonthAndDateJudge(const JsonData& ValArr, int ExtPar, int64_t Ts) {
    const int n = ValArr.Count();
    // A list with an incomplete pair matches nothing, which makes monthAndDateJudgeFalse true for
    // it. An empty list passes this test but has no pair to match, with the same outcome.
    if (n % 2 != 0) return false;
    int month = 0, day = 0;
    if (ExtPar != 0) {
        const std::vector<int>& ld = GameTimeLdDate::GetLdDate(Ts);
        month = ld[1];
        day = ld[2];
    } else {
        month = GameTime::GetTmMonthIndex(Ts) + 1;
        day = GameTime::GetTmMonthDayIndex(Ts) + 1;
    }
    for (int i = 0; i + 1 < n; i += 2)
        if (Num(ValArr, i) == month && Num(ValArr, i + 1) == day) return true;
    return false;
}

// Splits the time since login into repeating cycles of `on` seconds followed by `off` seconds.
// With 60 and 30, 100 seconds after login is phase 10, in the on part; 70 seconds is phase 70, in
// the off part. ExtPar 1 asks for the on part, any other value for the off part.
bool MissionCondition::RndPeriodJudge(const JsonData& ValArr, int ExtPar, int64_t Ts) {
    const int64_t on = Num(ValArr, 0), off = Num(ValArr, 1);
    const int64_t sinceLogin = Ts - RLogin::login_timestamp();
    // Added as 64-bit values, so two large 32-bit lengths can't overflow.
    const int64_t period = on + off;
    // C++ % truncates, so the phase keeps the sign of the time since login.
    const int64_t x = period == 0 ? sinceLogin : sinceLogin % period;
    return ExtPar == 1 ? x < on : x >= on;
}

// Compares a value of the role with MainPar by the relation text in ExtPar. The first element of
// HandleData names the source: "fun" hands everything to FunDataComp, and other roots are read by
// GetValFromKeyPath.
bool MissionCondition::DataNumberComp(std::string_view Area, const JsonData& HandleData,
                                      const JsonData& MainPar, const JsonData& ExtPar, std::string_view MID,
                                      int64_t Ts, bool ClearTermsCache) {
    const JsonData first = HandleData[0];
    const std::string_view root = TextView(first);
    if (root == "fun") return FunDataComp(Area, HandleData, MainPar, ExtPar, MID, Ts, ClearTermsCache);
    const std::any cur = GetValFromKeyPath(root, HandleData);
    const std::string_view relation = TextView(ExtPar);
    const std::any target = MainPar;
    // One real number on either side makes both sides doubles, so a target of 3.5 isn't forced
    // into an integer. Otherwise both go on as int64, and it is in that form that the report
    // receives them.
    if (cur.type() == typeid(double) || cur.type() == typeid(float) ||
        (!MainPar.IsNull() && MainPar.IsDouble()))
        return DataCompNumVal(GetDouble(cur), relation, GetDouble(target));
    return DataCompNumVal(GetLong(cur), relation, GetLong(target));
}

// Returns the value with its type kept in the std::any, because DataNumberComp chooses between
// integer and real by that type. Known roots take their key from HandleData[1]; any other root is
// treated as the start of a path through the role data.
std::any MissionCondition::GetValFromKeyPath(std::string_view rootKey, const JsonData& HandleData) {
    const int n = HandleData.Count();
    auto counter = [&](auto read) -> std::any {
        // A known root without a key reads as integer 0, also for the float roots.
        if (n < 2) return int64_t{0};
        const JsonData key = HandleData[1];
        return read(TextView(key));
    };
    switch (Hash(rootKey)) {
        case Hash("any"):
            if (rootKey == "any") return counter([](std::string_view k) { return RAny::GetNormalAny(k); });
            break;
        case Hash("day_any"):
            if (rootKey == "day_any") return counter([](std::string_view k) { return RAny::GetDayAny(k); });
            break;
        case Hash("week_any"):
            if (rootKey == "week_any")
                return counter([](std::string_view k) { return RAnyPeriod::GetWeekAny(k, 0); });
            break;
        case Hash("month_any"):
            if (rootKey == "month_any")
                return counter([](std::string_view k) { return RAnyPeriod::GetMonthAny(k, 0); });
            break;
        case Hash("any_float"):
            if (rootKey == "any_float")
                return counter([](std::string_view k) { return double{RAnyFloat::GetNormalAny(k)}; });
            break;
        case Hash("day_any_float"):
            if (rootKey == "day_any_float")
                return counter([](std::string_view k) { return double{RAnyFloat::GetDayAny(k)}; });
            break;
        case Hash("week_any_float"):
            if (rootKey == "week_any_float")
                return counter([](std::string_view k) { return double{RAnyPeriod::GetWeekAnyFloat(k, 0)}; });
            break;
        case Hash("month_any_float"):
            if (rootKey == "month_any_float")
                return counter([](std::string_view k) { return double{RAnyPeriod::GetMonthAnyFloat(k, 0)}; });
            break;
        case Hash("ints"):
            if (rootKey == "ints")
                return counter([](std::string_view k) { return RDicValues::GetInt(k, 0); });
            break;
        default:
            break;
    }
    // One buffer per path length is kept and reused between calls, so the strings needn't be
    // allocated each time. Its content is valid only until the next path of the same length is
    // read.
    std::vector<std::string>& path = pathKeyArrDict[n];
    path.resize(n);
    // The root is part of the path, so element 0 is copied as well.
    for (int i = 0; i < n; ++i) path[i] = HandleData[i].ToText();
    const DataValue value = RoleDataClass::Instance().Get_ItemByArray(path);
    if (const auto* v = std::get_if<int32_t>(&value)) return *v;
    if (const auto* v = std::get_if<int64_t>(&value)) return *v;
    if (const auto* v = std::get_if<float>(&value)) return double{*v};
    if (const auto* v = std::get_if<bool>(&value)) return *v;
    // Wrapped as JsonData, because GetLong and GetDouble convert that type but refuse a
    // std::string.
    if (const auto* v = std::get_if<std::string>(&value)) return JsonData(*v);
    // Nothing stored at the path counts as 0, so the comparison still runs instead of raising an
    // error.
    if (std::holds_alternative<std::monostate>(value)) return int32_t{0};
    // A node or a map reached: not a number (the comparison raises the cast error).
    return std::string("node");
}

// std::any_cast matches the exact type and never converts, so each accepted type needs its own
// line. Anything else, bool and std::string included, raises the cast error.
double MissionCondition::GetDouble(const std::any& val) {
    if (const auto* v = std::any_cast<int32_t>(&val)) return *v;
    if (const auto* v = std::any_cast<int64_t>(&val)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<double>(&val)) return *v;
    if (const auto* v = std::any_cast<float>(&val)) return *v;
    if (const auto* v = std::any_cast<JsonData>(&val)) return v->ToDouble();
    throw InvalidCastException("Specified cast is not valid.");
}

// Takes no float or double: DataNumberComp sends those to GetDouble, and a direct call with one
// raises the cast error.
int64_t MissionCondition::GetLong(const std::any& val) {
    if (const auto* v = std::any_cast<int32_t>(&val)) return *v;
    if (const auto* v = std::any_cast<int64_t>(&val)) return *v;
    if (const auto* v = std::any_cast<JsonData>(&val)) return v->IsInt() ? v->ToInt() : v->ToLong();
    throw InvalidCastException("Specified cast is not valid.");
}

// The report is written first, so it already holds both values if GetDouble then throws. The
// comparison itself is always made in double, which represents integers exactly up to 2^53.
bool MissionCondition::DataCompNumVal(const std::any& CurValue, std::string_view Relation,
                                      const std::any& TarValue) {
    MissionTermReport::SetDataCompNumVal(CurValue, Relation, TarValue);
    return DataCompNumValCase(GetDouble(CurValue), Relation, GetDouble(TarValue));
}

bool MissionCondition::DataCompEqualBool(bool v0, bool v1) {
    const bool r = v0 == v1;
    // Reports the outcome, not the two inputs: equal values appear as 1 == 1, different ones as 0
    // == 1.
    MissionTermReport::SetDataCompNumVal(int32_t{r ? 1 : 0}, "==", int32_t{1});
    return r;
}

// Texts know only "==" and "!=". Any other relation gives false, though the report has been
// written by then.
bool MissionCondition::DataCompStrVal(std::string_view CurValue, std::string_view Relation,
                                      std::string_view TarValue) {
    MissionTermReport::SetDataCompNumVal(std::string(CurValue), Relation, std::string(TarValue));
    if (Relation == "==") return CurValue == TarValue;
    if (Relation == "!=") return CurValue != TarValue;
    return false;
}

// Splits a reference of the form K|MID. "k1|205" gives the area found for k1 and mission 205, with
// an empty area if k1 is unknown. "205" alone gives DefArea and 205. Three or more parts also fall
// back to DefArea and the first part, and an empty split gives an empty mission.
void MissionCondition::GetRealAreaAndMIDFromKAndMID(std::string_view AreaKAndMID, std::string_view DefArea,
                                                    std::string& rtnArea, std::string& rtnMID) {
    const auto parts = StringUtils::GetSplitArr(AreaKAndMID, "|", true);
    if (parts->size() == 2) {
        rtnArea = MissionCFGInfo::GetAreaFromK((*parts)[0]).value_or("");
        rtnMID = (*parts)[1];
    } else {
        rtnArea = DefArea;
        rtnMID = parts->empty() ? std::string() : (*parts)[0];
    }
}

// Like the builders below, returns null when HasElements refuses the array, so callers must test
// the pointer. The tuple belongs to Instance(), not to the caller: don't delete it, and take its
// values out before building another of the same type.
Tuple2IntInt* MissionCondition::GetTuple2IntIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 2)) return nullptr;
    return Tuple2IntInt::Instance().SetVals(Num(js, 0), Num(js, 1));
}
Tuple2StrStr* MissionCondition::GetTuple2StrStrFromJsArr(const JsonData& js) {
    if (!HasElements(js, 2)) return nullptr;
    return Tuple2StrStr::Instance().SetVals(js[0].ToText(), js[1].ToText());
}
Tuple2StrInt* MissionCondition::GetTuple2StrIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 2)) return nullptr;
    // The mixed tuples read their integers through IntText, while the tuples made only of integers
    // use Num, which cuts off fractions.
    return Tuple2StrInt::Instance().SetVals(js[0].ToText(), IntText(js[1]));
}
Tuple2StrFloat* MissionCondition::GetTuple2StrFloatFromJsArr(const JsonData& js) {
    if (!HasElements(js, 2)) return nullptr;
    // RealText throws FormatException if the second element isn't entirely a number, so this
    // builder can fail even for an array of the right size.
    return Tuple2StrFloat::Instance().SetVals(js[0].ToText(), RealText(js[1]));
}
Tuple3IntStrInt* MissionCondition::GetTuple3IntStrIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 3)) return nullptr;
    return Tuple3IntStrInt::Instance().SetVals(IntText(js[0]), js[1].ToText(), IntText(js[2]));
}
Tuple3StrStrInt* MissionCondition::GetTuple3StrStrIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 3)) return nullptr;
    return Tuple3StrStrInt::Instance().SetVals(js[0].ToText(), js[1].ToText(), IntText(js[2]));
}
Tuple4StrStrStrInt* MissionCondition::GetTuple4StrStrStrIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 4)) return nullptr;
    return Tuple4StrStrStrInt::Instance().SetVals(js[0].ToText(), js[1].ToText(), js[2].ToText(),
                                                  IntText(js[3]));
}
Tuple3StrStrFloat* MissionCondition::GetTuple3StrStrFloatFromJsArr(const JsonData& js) {
    if (!HasElements(js, 3)) return nullptr;
    // As in the two-part version, a last element that isn't a number raises FormatException
    // instead of giving null.
    return Tuple3StrStrFloat::Instance().SetVals(js[0].ToText(), js[1].ToText(), RealText(js[2]));
}
Tuple3StrStrStr* MissionCondition::GetTuple3StrStrStrFromJsArr(const JsonData& js) {
    if (!HasElements(js, 3)) return nullptr;
    return Tuple3StrStrStr::Instance().SetVals(js[0].ToText(), js[1].ToText(), js[2].ToText());
}
Tuple3StrIntInt* MissionCondition::GetTuple3StrIntIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 3)) return nullptr;
    return Tuple3StrIntInt::Instance().SetVals(js[0].ToText(), IntText(js[1]), IntText(js[2]));
}
Tuple3IntIntInt* MissionCondition::GetTuple3IntIntIntFromJsArr(const JsonData& js) {
    if (!HasElements(js, 3)) return nullptr;
    return Tuple3IntIntInt::Instance().SetVals(Num(js, 0), Num(js, 1), Num(js, 2));
}

}  // namespace tez
