// Placeholder maps for localised texts: "[key]" in a text is replaced by the key's value.
// GetRep hands out one of 20 pooled maps round-robin, emptied and refilled: a map is reused by
// the twentieth following call, so use it at once (as the argument of LanguageCFG::GetText or
// GetTextDirect) and never keep it. Main thread only.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/TextFormat.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

// Keys that many callers share, each equal to its own name.
class RepKey {
  public:
    static constexpr std::string_view name = "name";
    static constexpr std::string_view num = "num";
    static constexpr std::string_view num0 = "num0";
    static constexpr std::string_view num1 = "num1";
    static constexpr std::string_view maxNum = "maxNum";
    static constexpr std::string_view costNames = "costNames";
    static constexpr std::string_view rwdNames = "rwdNames";
    static constexpr std::string_view index = "index";
    static constexpr std::string_view type = "type";
    static constexpr std::string_view id = "id";
};

// A placeholder value as GetRep takes it: the text form of a number, text, bool, JSON value or
// anything with a ToString(); none (nullptr, a null text or an absent JSON value) reads "null".
class RepVal {
  public:
    RepVal() = default;
    RepVal(std::nullptr_t) {}
    RepVal(const char* v) {
        if (v != nullptr) text_ = v;
    }
    RepVal(const TezJson::JsonData& v) {
        if (!v.IsNull()) text_ = v.ToString();
    }
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, RepVal> && std::constructible_from<FormatArg, const T&>)
        RepVal(const T& v)
        : text_(FormatArg(v).ToText()) {}

    bool IsNone() const { return !text_.has_value(); }
    // The value's text, "null" for none.
    std::string Text() const { return text_ ? *text_ : std::string("null"); }

  private:
    std::optional<std::string> text_;
};

class Rep {
  public:
    static constexpr int maxRepNum = 20;
    // Pairs GetRep reads; the scratch slots have room for maxRepNum.
    static constexpr int maxPairNum = 15;

    // The pool, made on first use.
    static inline ProgramState<std::vector<std::unique_ptr<Rep>>> cacheRepList{"Rep.cacheRepList"};
    // Which map the last GetRep handed out. Kept below maxRepNum, so it never overflows.
    static inline ProgramState<int> repIndex{"Rep.repIndex", 0};
    // Scratch slots of GetRep: keys (none = end of the pairs) and values.
    static inline ProgramState<std::array<std::optional<std::string>, maxRepNum>> cacheKeyList{
        "Rep.cacheKeyList"};
    static inline ProgramState<std::array<RepVal, maxRepNum>> cacheObjList{"Rep.cacheObjList"};

    // Up to 15 pairs key0, val0, key1, val1, ...: keys are texts; a missing value reads "null".
    // The pairs end at the first key that is none or empty; a later duplicate key replaces the
    // earlier value in its place.
    template <class... Args>
    static Rep* GetRep(const Args&... args) {
        static_assert(sizeof...(Args) <= 2 * maxPairNum, "GetRep takes at most 15 key-value pairs");
        return FillSlots(std::index_sequence_for<Args...>{}, args...);
    }

    // Sets K to the value's text, adding or replacing.
    void AddKeyVal(std::string_view K, const FormatArg& v);

    // The map's side: entries in the order they were first added.
    using Entry = std::pair<std::string, std::string>;
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // The value of the key, or null.
    const std::string* TryGetValue(std::string_view key) const { return Find(key); }
    void Clear() { entries_.clear(); }

    static void ResetForTests();

  private:
    static std::optional<std::string> KeyText(std::nullptr_t) { return std::nullopt; }
    static std::optional<std::string> KeyText(const char* k) {
        return k ? std::optional<std::string>(k) : std::nullopt;
    }
    static std::optional<std::string> KeyText(std::string_view k) { return std::string(k); }

    template <std::size_t... I, class... Args>
    static Rep* FillSlots(std::index_sequence<I...>, const Args&... args) {
        cacheKeyList.fill(std::nullopt);
        cacheObjList.fill(RepVal());
        (PutSlot<I>(args), ...);
        return TakeFilled();
    }
    template <std::size_t I, class T>
    static void PutSlot(const T& arg) {
        if constexpr (I % 2 == 0) {
            cacheKeyList[I / 2] = KeyText(arg);
        } else {
            cacheObjList[I / 2] = RepVal(arg);
        }
    }
    // Takes the next pooled map, empties it and copies the slots in (steps 1 to 4).
    static Rep* TakeFilled();

    void Set(std::string_view key, std::string value);
    const std::string* Find(std::string_view key) const;

    std::vector<Entry> entries_;
};

}  // namespace tez
