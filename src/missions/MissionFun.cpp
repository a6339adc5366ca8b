/*
 * Answers whether a mission may show, start, close or finish, or a step may finish, by evaluating
 * a list of term keys against the ruleObj of its configuration. The terms are joined by AND in
 * list order; the first that does not hold ends the evaluation and is handed to MissionTermReport.
 * Show, close and start lists normally go through termLists, where keys are already looked up and
 * split and equal lists can share an answer. Finish and step lists are collected into a pooled
 * vector and go through MatchRules. On both paths clearCash drops the RID cache before the terms
 * run.
 */
#include "missions/MissionFun.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "app/GameTime.h"
#include "config/tables/EntryMemo.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGTerm.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/ListUtils.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissionTermReport.h"
#include "missions/MissionTimestamp.h"
#include "missions/base/MissionCondition.h"
#include "roledata/DataBase.h"
#include "roledata/MissDicCls.h"
#include "roledata/RDicValues.h"
#include "roledata/SrvWorld.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Zero stands for "now", so the timestamp 0 itself cannot be asked for.
int64_t EvalTime(int64_t inCustTs) {
    return inCustTs != 0 ? inCustTs : GameTime::GetTimestamp();
}

// Fills a pooled list with fill(list), evaluates it and gives the list back.
template <class Fill>
int EvalList(std::string_view Area, std::string_view MID, int64_t ts, bool clearCash, Fill fill) {
    std::vector<std::string> list = ListUtils::GetStringList();
    fill(list);
    // The list is passed by reference, so it goes back to the pool after the evaluation has
    // returned its code.
    const int code = MissionFun::CaseMatchTermList(Area, MID, list, ts, clearCash);
    ListUtils::DisStringList(std::move(list));
    return code;
}

// For checks where having no terms means consent. The error codes for a missing configuration,
// rule object or term key still count as a refusal.
bool HoldsOrEmpty(int code) {
    return code == CheckTermListResult::LEGAL_TERM_LIST || code == CheckTermListResult::TERM_LIST_EMPTY;
}

// The term's result, or -1 when its evaluation threw (the engine has logged and shown it).
int SafeTermResult(std::string_view Area, const JsonData& term, std::string_view MID, int64_t ts,
                   std::string_view realKey) {
    try {
        return MissionCondition::GetTermResult(Area, term, MID, ts, realKey);
    } catch (const std::exception&) {
        // Kept apart from 0 because callers negate: a "!" term that threw must not turn into a
        // term that holds. They test for -1 before computing 1 - result.
        return -1;
    }
}

// Declared ahead because EvalPrefixList needs it; the body follows in a later unnamed namespace,
// which is the same namespace within one source file.
int MatchRules(std::string_view Area, std::string_view MID, const JsonData& cfg,
               const std::vector<std::string>& TermList, int64_t inCustTs, bool clearCash);

// The member of that key, or nothing. A mission's rules have a handful of terms: one scan is
// cheaper there than a test and a read by hash.
std::optional<JsonData> FindMember(const JsonData& obj, std::string_view key) {
    // An object of 8 members is scanned, one of 9 is read by hash. In both cases a key that is
    // present with a JSON null value counts as found; an empty optional means that the key is
    // absent.
    if (obj.Count() <= 8) {
        for (const auto& member : obj.Members())
            if (member.key.View() == key) return member.value;
        return std::nullopt;
    }
    if (!obj.ContainsKey(key)) return std::nullopt;
    return obj[key];
}

// A mission's show, close and start lists, looked up and split once per configuration value: a
// loaded table is never changed in place (a reload or an update makes new values), so a list
// stays right while the mission's configuration is the same value. The entry holds that value,
// so its address cannot be taken by another one.
struct CachedTerm {
    // Kept beside realKey because a failing term is reported under the text of the list, while the
    // rule object is searched without the "!".
    std::string key;  // as listed, "!" included
    std::string realKey;
    bool negated = false;
    bool named = false;  // false: the key names no term (-103 when reached)
    MissionCondition::TermParts parts;
    int sharedId = -1;  // MissionCondition::SharedTermId
};
struct CachedList {
    JsonData cfg{nullptr};
    int code = 0;  // a code found before the list (no "ruleObj", empty list), else 0
    std::vector<CachedTerm> terms;
    // Names the list's content when every term is shared (MissionCondition::SharedTermId), else -1.
    int sharedId = -1;
};

// Equal lists of several missions answered once per pass and second, as their terms are: the
// answer, the failing place and what the evaluation recorded. The ids are never given again.
struct SharedList {
    // 0 marks an answer that must not be reused: a look-up happens with a non-zero epoch only, so
    // a new or rejected entry never matches.
    uint64_t epoch = 0;
    int64_t ts = 0;
    int failAt = -1;  // the failing term's place, -1 when the list holds
    MissionCondition::Recorded recorded;
};
// Maps the text built by SharedListId to an index into sharedLists. The two grow together, one
// entry each, and have to be reset together or the indices would point at wrong or absent slots.
ProgramState<std::unordered_map<std::string, int>> sharedListIds{"MissionFun.sharedListIds"};
ProgramState<std::vector<SharedList>> sharedLists{"MissionFun.sharedLists"};
constexpr size_t kMaxSharedLists = 1 << 16;

// Builds the identity of a list from its term ids, signs and order. Terms 12 and 7, the second
// negated, give "12,7!,"; the commas keep the ids 1 and 2 apart from the id 12. Order has to count
// because failAt is a place in the list. One term that is unnamed or not shareable makes the whole
// list unshareable.
int SharedListId(const std::vector<CachedTerm>& terms) {
    std::string key;
    for (const CachedTerm& term : terms) {
        if (!term.named || term.sharedId < 0) return -1;
        key += std::to_string(term.sharedId);
        key += term.negated ? "!," : ",";
    }
    if (const auto it = sharedListIds.find(key); it != sharedListIds.end()) return it->second;
    // At 65536 lists no new ids are handed out. Lists already known keep theirs, and a further one
    // gets -1 and is evaluated without sharing its answer.
    if (sharedListIds.size() >= kMaxSharedLists) return -1;
    // The size before the insertion is the index of the slot that emplace_back adds below, so both
    // insertions have to stay paired.
    const int id = static_cast<int>(sharedListIds.size());
    sharedListIds.emplace(std::move(key), id);
    sharedLists.emplace_back();
    return id;
}
using ListCache = EntryMemo<std::shared_ptr<const CachedList>>;
// The position here selects the cache in termLists: show 0, close 1, start 2. A prefix added here
// needs a further ListCache there, or CacheOf would index past the array.
constexpr std::string_view kCachedPrefixes[] = {MissionCFGTerm::show_pre, MissionCFGTerm::close_pre,
                                                MissionCFGTerm::start_pre};
// The term ids its lists hold go with the shared results (MissionConditionTerms.cpp), which reset
// with it.
ProgramState<std::array<ListCache, 3>> termLists{"MissionFun.termLists",
                                                 {ListCache(8192), ListCache(8192), ListCache(8192)}};

// The cache of a prefix, or null for a prefix that is not cached.
ListCache* CacheOf(std::string_view prefix) {
    for (size_t i = 0; i < std::size(kCachedPrefixes); ++i)
        if (kCachedPrefixes[i] == prefix) return &termLists[i];
    return nullptr;
}

// Shared: a nested evaluation may clear the cache while a list is being evaluated.
std::shared_ptr<const CachedList> PrefixList(ListCache& cache, const JsonData& cfg, std::string_view prefix) {
    return cache.Find(cfg, [prefix](const JsonData& entryCfg) {
        auto made = std::make_shared<CachedList>();
        CachedList& entry = *made;
        entry.cfg = entryCfg;
        const JsonData rules = MissionFun::GetRuleObj(entryCfg);
        std::vector<std::string> list;
        // A missing rule object also leaves the list empty, so the code below tests for it first
        // and reports the more exact cause.
        if (!rules.IsNull()) MissionCFGTerm::GetTermKeyOneByOne(rules, prefix, &list);
        if (rules.IsNull())
            entry.code = CheckTermListResult::ERR_CFG_RULE_OBJ_NULL;
        else if (list.empty())
            entry.code = CheckTermListResult::TERM_LIST_EMPTY;
        for (const std::string& key : list) {
            CachedTerm term;
            term.key = key;
            // Null for an empty key only. The term then stays unnamed, just like a key that the
            // rule object does not contain.
            const MissionFun::SortedTermKeyVal* val = MissionFun::GetSortedTermKeyVal(key);
            if (val) {
                term.negated = val->not_ == 1;
                term.realKey = val->realTermKey;
                // Searched without the "!": the listed key "!a" finds the member "a".
                if (const std::optional<JsonData> obj = FindMember(rules, term.realKey)) {
                    term.named = true;
                    term.parts = MissionCondition::SplitTerm(*obj);
                    term.sharedId = MissionCondition::SharedTermId(term.parts);
                }
            }
            const bool named = term.named;
            entry.terms.push_back(std::move(term));
            // The unnamed term stays in as the last entry. With a, b, c listed and b absent, the
            // entry holds a and b: if a fails the answer is 0 for a, and if a holds it is
            // TERM_KEY_ILLEGAL for b.
            if (!named) break;  // evaluation stops here
        }
        // Skipped when a code was found, since all empty lists would otherwise share the identity
        // of the empty text.
        if (entry.code == 0) entry.sharedId = SharedListId(entry.terms);
        return std::shared_ptr<const CachedList>(std::move(made));
    });
}

// MatchRules over a cached list.
int MatchCachedList(ListCache& cache, std::string_view Area, std::string_view MID, const JsonData& cfg,
                    std::string_view prefix, int64_t inCustTs, bool clearCash) {
    const std::shared_ptr<const CachedList> held = PrefixList(cache, cfg, prefix);
    const CachedList& list = *held;
    // The order of these exits matches MatchRules: a missing rule object returns before the RID
    // cache is dropped, an empty list after it. Both paths thus leave the same state behind.
    if (list.code == CheckTermListResult::ERR_CFG_RULE_OBJ_NULL) return list.code;
    if (clearCash) MissionCondition::DisposeRIDCache();
    if (list.code != 0) return list.code;
    const int64_t ts = EvalTime(inCustTs);
    // Shared within a pass, at the current second only.
    const uint64_t listEpoch = list.sharedId >= 0 && inCustTs == 0 ? MissionCFG::PassEpoch() : 0;
    // Epoch 0 means no sharing: the list has no id, a custom time was given, or PassEpoch itself
    // returned 0.
    if (listEpoch != 0) {
        const SharedList& kept = sharedLists[static_cast<size_t>(list.sharedId)];
        // The second is compared as well as the pass, so a pass that runs from second 100 into 101
        // evaluates the list again.
        if (kept.epoch == listEpoch && kept.ts == ts) {
            // Skipping the evaluation also skips what it would have recorded, so that is replayed
            // before either answer is returned.
            kept.recorded.Replay();
            if (kept.failAt < 0) return CheckTermListResult::LEGAL_TERM_LIST;
            // The kept answer stores a place and no key, since equal ids say nothing about the key
            // texts. The failure is therefore reported with this list's key and this mission's
            // Area and MID.
            MissionTermReport::SetErrorMissTerm(Area, MID, list.terms[static_cast<size_t>(kept.failAt)].key);
            return 0;
        }
    }
    // Taken before the first term runs, so that Since(before) covers what the whole list recorded.
    const MissionCondition::Recorded::Marks before = MissionCondition::Recorded::Now();
    bool threw = false;
    int failAt = -1;
    for (size_t i = 0; i < list.terms.size() && failAt < 0; ++i) {
        const CachedTerm& term = list.terms[i];
        // Returns without storing an answer or reporting a term. Such a list has no shared id in
        // any case.
        if (!term.named) return CheckTermListResult::TERM_KEY_ILLEGAL;
        int result = -1;
        // Read again for each term, because evaluating an earlier one may have changed the pass
        // since listEpoch was taken.
        const uint64_t epoch = term.sharedId >= 0 && inCustTs == 0 ? MissionCFG::PassEpoch() : 0;
        try {
            result = epoch != 0 ? MissionCondition::GetSharedTermResult(term.sharedId, Area, term.parts, MID,
                                                                        ts, term.realKey, epoch)
                                : MissionCondition::GetTermResult(Area, term.parts, MID, ts, term.realKey);
        } catch (const std::exception&) {
            // The result stays -1, so the term counts as failing and is reported like one that
            // does not hold; the flag keeps this answer from being shared.
            threw = true;
        }
        // Swaps 1 and 0. A -1 stays as it is, since 1 - (-1) would give 2.
        if (term.negated && result != -1) result = 1 - result;
        if (result != 1) failAt = static_cast<int>(i);
    }
    // Kept only when the whole list ran in the same pass and nothing threw (a throw is shown).
    if (listEpoch != 0 && !threw && MissionCFG::PassEpoch() == listEpoch) {
        // Indexed anew at this point: a nested evaluation may have added a list, and growth of the
        // vector would invalidate a reference taken before the loop.
        SharedList& made = sharedLists[static_cast<size_t>(list.sharedId)];
        // When Since reports false the entry gets epoch 0, so the next equal list is evaluated and
        // not answered from an incomplete record.
        made.epoch = made.recorded.Since(before) ? listEpoch : 0;
        made.ts = ts;
        made.failAt = failAt;
    }
    if (failAt < 0) return CheckTermListResult::LEGAL_TERM_LIST;
    MissionTermReport::SetErrorMissTerm(Area, MID, list.terms[static_cast<size_t>(failAt)].key);
    return 0;
}

// The list of prefix evaluated for the record given, in a pooled list. When the record's
// configured id is the mission id (the usual case) the list and the terms come from one
// configuration read; otherwise the list is the configuration service's, as in EvalList.
int EvalPrefixList(std::string_view Area, std::string_view MID, const MissDicCls* record,
                   std::string_view prefix, int64_t ts, bool clearCash, const JsonData* known = nullptr) {
    ListCache* cache = CacheOf(prefix);
    if ((!record || record->cfgMissId == MID) && cache != nullptr) {
        // A configuration passed in as known saves the read. It is used on this branch only; the
        // branches below read their own.
        const JsonData cfg = known != nullptr ? *known : MissionCFG::GetMissCFG(Area, MID);
        // Returns before the cache is touched, so PrefixList is given nothing but objects, and
        // clearCash has no effect on this exit.
        if (cfg.IsNull() || !cfg.IsObject()) return CheckTermListResult::ERR_CFG_NULL;
        return MatchCachedList(*cache, Area, MID, cfg, prefix, ts, clearCash);
    }
    std::vector<std::string> list = ListUtils::GetStringList();
    int code = 0;
    if (!record || record->cfgMissId == MID) {
        const JsonData cfg = MissionCFG::GetMissCFG(Area, MID);
        const JsonData rules = MissionFun::GetRuleObj(cfg);
        // With no rule object the list stays empty and MatchRules finds the cause itself, so no
        // code is set here.
        if (!rules.IsNull()) MissionCFGTerm::GetTermKeyOneByOne(rules, prefix, &list);
        code = MatchRules(Area, MID, cfg, list, ts, clearCash);
    } else {
        MissionCFGTerm::GetTermListFromPreKey(Area, MID, prefix, &list);
        // The configuration is read through the record, and the listed keys must exist in its rule
        // object: the first one reached that does not gives TERM_KEY_ILLEGAL.
        code = MatchRules(Area, MID, MissionCFG::GetMissCFG(Area, MID, record), list, ts, clearCash);
    }
    ListUtils::DisStringList(std::move(list));
    return code;
}

}  // namespace

// The record handle is held in a local while its raw pointer is in use. The pointer may be null,
// which the other functions here treat as a mission without a record.
JsonData MissionFun::GetRecordCFG(std::string_view Area, std::string_view MID) {
    const AreaMissions::Record record = AreaMissions::GetMissObj(Area, MID);
    return MissionCFG::GetMissCFG(Area, MID, record.get());
}

// Folds four cases into one JSON null: no configuration, a configuration that is no object, no
// "ruleObj" member, and a "ruleObj" that is no object. Callers therefore need to test IsNull only.
JsonData MissionFun::GetRuleObj(const JsonData& cfg) {
    if (cfg.IsNull() || !cfg.IsObject() || !cfg.ContainsKey("ruleObj")) return nullptr;
    JsonData rules = cfg["ruleObj"];
    return !rules.IsNull() && rules.IsObject() ? rules : JsonData(nullptr);
}

// Splits a listed key into sign and name once and keeps the result by its full text. One leading
// "!" is removed: "!a" gives not_ 1 and "a", while "!!a" gives not_ 1 and "!a". The result points
// into cacheNotTerms and is null for an empty key only.
const MissionFun::SortedTermKeyVal* MissionFun::GetSortedTermKeyVal(std::string_view termKey) {
    if (termKey.empty()) return nullptr;
    auto it = cacheNotTerms.find(termKey);
    if (it == cacheNotTerms.end()) {
        SortedTermKeyVal val;
        if (termKey.front() == '!') {
            val.not_ = 1;
            val.realTermKey = termKey.substr(1);
        } else {
            val.realTermKey = termKey;
        }
        it = cacheNotTerms.emplace(std::string(termKey), std::move(val)).first;
    }
    return &it->second;
}

// Resolves the keys against the configuration read through the mission's record, so TermList
// should have been taken from that same configuration.
int MissionFun::CaseMatchTermList(std::string_view Area, std::string_view MID,
                                  const std::vector<std::string>& TermList, int64_t inCustTs,
                                  bool clearCash) {
    return MatchRules(Area, MID, GetRecordCFG(Area, MID), TermList, inCustTs, clearCash);
}

namespace {

int MatchRules(std::string_view Area, std::string_view MID, const JsonData& cfg,
               const std::vector<std::string>& TermList, int64_t inCustTs, bool clearCash) {
    using MF = MissionFun;
    // The codes are tested from the outside in: configuration, rule object, list, then the single
    // keys. An unknown key is noticed when it is reached, so an earlier failing term gives 0
    // first.
    if (cfg.IsNull() || !cfg.IsObject()) return CheckTermListResult::ERR_CFG_NULL;
    const JsonData rules = MF::GetRuleObj(cfg);
    if (rules.IsNull()) return CheckTermListResult::ERR_CFG_RULE_OBJ_NULL;
    if (clearCash) MissionCondition::DisposeRIDCache();
    if (TermList.empty()) return CheckTermListResult::TERM_LIST_EMPTY;
    const int64_t ts = EvalTime(inCustTs);  // one clock read for the whole list
    for (const std::string& key : TermList) {
        const MF::SortedTermKeyVal* val = MF::GetSortedTermKeyVal(key);
        if (!val) return CheckTermListResult::TERM_KEY_ILLEGAL;
        const std::optional<JsonData> term = FindMember(rules, val->realTermKey);
        if (!term) return CheckTermListResult::TERM_KEY_ILLEGAL;
        // Read the key's parts before evaluating: a nested list may grow the cache.
        const bool negated = val->not_ == 1;
        const std::string realKey = val->realTermKey;
        int result = SafeTermResult(Area, *term, MID, ts, realKey);
        if (negated && result != -1) result = 1 - result;
        if (result != 1) {
            // Reports the key as listed, with its "!", so that a failed negation can be told from
            // a failed plain term.
            MissionTermReport::SetErrorMissTerm(Area, MID, key);
            return 0;
        }
    }
    return CheckTermListResult::LEGAL_TERM_LIST;
}

}  // namespace

bool MissionFun::CanMissShow(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    // One record look-up for the short cut and the list: this runs for every mission of a window.
    return CanMissShow(Area, MID, AreaMissions::GetMissObj(Area, MID).get(), inCustTs, clearCash);
}

namespace {

// Joins the record's start time and the show terms. With show_start_ts 1000, time 999 is refused
// without looking at the terms, and time 1000 goes on to them. A start time of 0, or no record,
// sets no limit.
bool ShowHolds(std::string_view Area, std::string_view MID, const MissDicCls* record, const JsonData* cfg,
               int64_t inCustTs, bool clearCash) {
    const int64_t showStart = record ? RDicValues::GetDictInt(record->ints, "show_start_ts", 0) : 0;
    if (showStart != 0 && EvalTime(inCustTs) < showStart) return false;
    // inCustTs goes on as given and not as the resolved time: a non-zero value counts as a custom
    // time and would switch off the sharing of answers.
    return HoldsOrEmpty(
        EvalPrefixList(Area, MID, record, MissionCFGTerm::show_pre, inCustTs, clearCash, cfg));
}

}  // namespace

bool MissionFun::CanMissShow(std::string_view Area, std::string_view MID, const MissDicCls* record,
                             int64_t inCustTs, bool clearCash) {
    return ShowHolds(Area, MID, record, nullptr, inCustTs, clearCash);
}

// For callers that already hold the configuration. It has to be the one of MID: it is used in
// place of a read when the record's configured id equals MID, and ignored otherwise.
bool MissionFun::CanMissShow(std::string_view Area, std::string_view MID, const MissDicCls* record,
                             const JsonData& cfg, int64_t inCustTs, bool clearCash) {
    return ShowHolds(Area, MID, record, &cfg, inCustTs, clearCash);
}

bool MissionFun::CanMissStart(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    const AreaMissions::Record record = AreaMissions::GetMissObj(Area, MID);
    // Unlike showing, starting needs terms that hold: an empty start list gives false.
    return EvalPrefixList(Area, MID, record.get(), MissionCFGTerm::start_pre, inCustTs, clearCash) ==
           CheckTermListResult::LEGAL_TERM_LIST;
}

bool MissionFun::CanMissFinish(std::string_view Area, std::string_view MID, int64_t inCustTs,
                               bool clearCash) {
    // An empty finish list counts as finished, unlike an empty step list in CanMissStepFinish.
    return HoldsOrEmpty(EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
        MissionCFGTerm::GetFinishTermList(Area, MID, &l);
    }));
}

bool MissionFun::CanMissClose(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash) {
    // One record look-up for the short cut and the list: the timer asks this for every record.
    return CanMissClose(Area, MID, AreaMissions::GetMissObj(Area, MID).get(), inCustTs, clearCash);
}

bool MissionFun::CanMissClose(std::string_view Area, std::string_view MID, const MissDicCls* record,
                              int64_t inCustTs, bool clearCash) {
    const int64_t autoClose = record ? RDicValues::GetDictInt(record->ints, "auto_close_ts", 0) : 0;
    // The time alone is enough to close: with auto_close_ts 1000, time 1000 closes without
    // evaluating a term. Before that the close terms may still close the mission, and an empty
    // close list does not.
    if (autoClose != 0 && EvalTime(inCustTs) >= autoClose) return true;
    return EvalPrefixList(Area, MID, record, MissionCFGTerm::close_pre, inCustTs, clearCash) ==
           CheckTermListResult::LEGAL_TERM_LIST;
}

bool MissionFun::CanMissStepFinish(std::string_view Area, std::string_view MID, int stpIndex,
                                   int64_t inCustTs, bool clearCash) {
    // A step without terms gives TERM_LIST_EMPTY and so does not count as finished.
    return EvalList(Area, MID, inCustTs, clearCash, [&](std::vector<std::string>& l) {
               MissionCFGTerm::GetIndexStpTermList(Area, MID, stpIndex, &l);
           }) == CheckTermListResult::LEGAL_TERM_LIST;
}

bool MissionFun::CanMissCurrentStepFinish(std::string_view Area, std::string_view MID, int64_t inCustTs,
                                          bool clearCash) {
    return CanMissStepFinish(Area, MID, static_cast<int>(AreaMissions::GetStpIndex(Area, MID)), inCustTs,
                             clearCash);
}

// Gives the result of one key with its "!" applied: 1 holds, 0 does not, -1 the evaluation threw.
// An empty key gives 0. The configuration is read without the mission's record, unlike in
// GetMissTermKeyResult.
int MissionFun::GetTermResult(std::string_view Area, std::string_view MID, std::string_view termKey,
                              int64_t inCustTs) {
    const SortedTermKeyVal* val = GetSortedTermKeyVal(termKey);
    if (!val) return 0;
    const bool negated = val->not_ == 1;
    const std::string realKey = val->realTermKey;
    const JsonData rules = GetRuleObj(MissionCFG::GetMissCFG(Area, MID));
    // An absent term is handed to the evaluator as JSON null; no list code such as
    // TERM_KEY_ILLEGAL is returned from here.
    const JsonData term = !rules.IsNull() && rules.ContainsKey(realKey) ? rules[realKey] : JsonData(nullptr);
    const int result = SafeTermResult(Area, term, MID, inCustTs, realKey);
    if (!negated || result == -1) return result;
    return 1 - result;
}

bool MissionFun::GetMissTermKeyResult(std::string_view Area, std::string_view MID, std::string_view termKey,
                                      int64_t inCustTs) {
    const JsonData rules = GetRuleObj(GetRecordCFG(Area, MID));
    // The key is looked up literally, so a leading "!" is not taken as a negation. An absent key,
    // a term that does not hold and one that threw all give false.
    if (rules.IsNull() || !rules.ContainsKey(termKey)) return false;
    return SafeTermResult(Area, rules[termKey], MID, inCustTs, termKey) == 1;
}

// Writes the state of a mission as text for reading. The terms and the three can-checks use
// inCustTs, while the lines marked 当前 use the current state. The two unnamed parameters have no
// effect.
std::string MissionFun::GetMissTermsResult(std::string_view Area, std::string_view MID, std::string_view,
                                           std::string_view, int64_t inCustTs) {
    const JsonData cfg = GetRecordCFG(Area, MID);
    if (cfg.IsNull() || !cfg.IsObject()) return "missCfg Null.";
    const JsonData rules = GetRuleObj(cfg);
    if (rules.IsNull()) return "ruleObj null.";
    auto truth = [](bool b) { return std::string(b ? "True" : "False"); };
    std::string out = " 传入时间 = " + std::to_string(inCustTs);
    for (const auto& member : rules.Members()) {
        const std::string key(member.key.View());
        // Terms are evaluated as they stand in the rule object, so no negation applies here; a
        // list that names one with "!" sees the opposite result.
        const int r = SafeTermResult(Area, member.value, MID, inCustTs, key);
        if (r == 1)
            out += " " + key + "(传入时间) = true \n";
        else if (r == 0)
            out += " " + key + "(传入时间) = false \n";
        else if (r == -1)
            out += " " + key + "(传入时间) 判定出错了 \n";
    }
    // These run the ordinary checks with clearCash set, so a failing term is reported to
    // MissionTermReport here too, and the last report replaces nothing in this text.
    out += " canStart(传入时间) = " + truth(CanMissStart(Area, MID, inCustTs, true)) + "\n";
    out += " canClose(传入时间) = " + truth(CanMissClose(Area, MID, inCustTs, true)) + "\n";
    out += " canComplete(传入时间) = " + truth(CanMissFinish(Area, MID, inCustTs, true)) + "\n";
    out += " isComplete(当前) = " + truth(AreaMissions::IsMissComplete(Area, MID)) + "\n";
    // Read once, so that the time chosen below and its label agree: the close time for a running
    // mission, the start time otherwise.
    const bool running = AreaMissions::IsMissRunning(Area, MID);
    out += " IsRunning(当前) = " + truth(running) + "\n";
    const int64_t ts = running ? MissionTimestamp::GetCloseTimestamp(Area, MID)
                               : MissionTimestamp::GetStartTimestamp(Area, MID);
    out += (running ? "isRunning & checkEndTs(当前) = " : "notRunning & checkStartTs(当前) = ") +
           std::to_string(ts) + " " +
           TimeFormatUtils::GetTimestampFormat(ts, "time_yyNianMYuedRi_hhShimmFenssMiao") + "\n";
    out += " srvInfo\n       timestamp = " + std::to_string(GameTime::GetTimestamp());
    out += "\n \t\topen_time = " + std::to_string(SrvWorld::openTime);
    out += "\n \t\topen_timeReal = " + std::to_string(SrvWorld::openTimeReal);
    out += "\n       GetDayIndex = " + std::to_string(SrvWorld::GetDayIndex());
    out += "\n       GetDayIndexReal = " + std::to_string(SrvWorld::GetDayIndexReal());
    out += "\n       GetWeakIndex = " + std::to_string(SrvWorld::GetWeakIndex());
    out += "\n       GetWeakIndexReal = " + std::to_string(SrvWorld::GetWeakIndexReal());
    out += "\n       get_map_id = " + RCurMapInfo::GetMapID();
    out += "\n       get_map_index = " + std::to_string(RCurMapInfo::GetMapIndex());
    out += "\n       get_map_time = " + std::to_string(RCurMapInfo::GetMapTime());
    out += "\n       get_map_dayIndex = " + std::to_string(RCurMapInfo::GetMapDayIndex()) + "\n";
    const AreaMissions::Record record = AreaMissions::GetMissObj(Area, MID);
    // The record may be null, for which the word null is written, so the report also works for a
    // mission without a record.
    out +=
        " missObj = " + (record ? DataBase::GetDataBaseJson(*record).ToJson() : std::string("null")) + "\n";
    out += " missCfg = " + cfg.ToJson() + "\n";
    return out;
}

}  // namespace tez
