// Placeholders in square brackets, resolved against object sources (objects whose named text
// functions a placeholder calls) and JSON sources (objects whose keys it reads). Both lists are
// searched from the last slot to the first, empty slots skipped. One left-to-right pass: text a
// replacement inserted is never scanned again. Outside texts can reach only the functions a
// class lists in its name table. Main thread only (the split cache has no lock).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class TextBase;

// An object whose text functions placeholders may call by name.
class RepTextObject {
  public:
    virtual ~RepTextObject() = default;
    // The text of the named function: with a parameter one that takes a text, without one one
    // that takes nothing. None when the class lists no such function.
    virtual std::optional<std::string> CallTextFun(std::string_view name, const std::string* par) = 0;
};

// A class's text functions, declared once: each takes the placeholder's parameter.
template <class T>
struct RepTextFun {
    std::string_view name;
    std::string (T::*fun)(const std::string& par);
};

template <class T, std::size_t N>
std::optional<std::string> CallRepTextFun(T& obj, const RepTextFun<T> (&table)[N], std::string_view name,
                                          const std::string* par) {
    for (const RepTextFun<T>& f : table) {
        if (f.name != name) continue;
        // Every listed function needs its parameter: without one the placeholder stays.
        if (par == nullptr) return std::nullopt;
        return (obj.*f.fun)(*par);
    }
    return std::nullopt;
}

using RepObjList = std::span<RepTextObject* const>;
using RepJsonList = std::span<const TezJson::JsonData>;

class RepPlaceholders {
  public:
    using JsonData = TezJson::JsonData;

    static std::string GetReplacedStr(std::string_view str, RepObjList objArr, RepJsonList jsonArr);
    // Strings resolved; arrays and objects in place (an object over a snapshot of its keys); other
    // values unchanged. Returns the value.
    static JsonData GetResortedJsonData(JsonData valJs, RepObjList objList, RepJsonList jsonList);
    // A function placeholder's inner text ("name" or "name|par").
    static std::string GetStrByObj(std::string_view str, RepObjList objArr);
    // A key placeholder's inner text.
    static std::string GetStrByJson(std::string_view str, RepJsonList jsonArr);
    // At least 5 characters with "_fun" after the first one.
    static bool IsFunPlaceholder(std::string_view inner);
    // objName "handle|side&textId": the text id's language text before (side "0") or after
    // (side "1") the text; otherwise the text unchanged.
    static std::string GetRealObjText(std::string_view text, std::string_view objName);
    // The element's text (a running step-wise reveal stopped), decorated by its name.
    static void SetPuzzyMatchText(TextBase* textBase, std::string_view text);
};

// The placeholder operations of a class that resolves texts, each class with its own slots (the
// two classes of the game share them by this base). Self names the states of its slots in
// kRepSlotNames (parObjArr, parJsonArr, repObjectList, repJsonList), names no other class uses.
template <class Self>
class RepPlaceholderOps {
  public:
    using JsonData = TezJson::JsonData;

    // Slots 0 and 1 are written by the five-argument GetReplacedStr; slot 2 stays empty.
    static inline ProgramState<std::array<RepTextObject*, 3>> parObjArr{Self::kRepSlotNames[0]};
    static inline ProgramState<std::array<JsonData, 3>> parJsonArr{Self::kRepSlotNames[1]};
    static inline ProgramState<std::array<RepTextObject*, 3>> repObjectList{Self::kRepSlotNames[2]};
    static inline ProgramState<std::array<JsonData, 3>> repJsonList{Self::kRepSlotNames[3]};

    static std::string GetReplacedStr(std::string_view str, RepObjList objArr, RepJsonList jsonArr) {
        return RepPlaceholders::GetReplacedStr(str, objArr, jsonArr);
    }
    // Through the shared slots, so a call allocates no lists.
    static std::string GetReplacedStr(std::string_view str, RepTextObject* obj0, RepTextObject* obj1,
                                      const JsonData& json0, const JsonData& json1) {
        parObjArr[0] = obj0;
        parObjArr[1] = obj1;
        parJsonArr[0] = json0;
        parJsonArr[1] = json1;
        return RepPlaceholders::GetReplacedStr(str, parObjArr, parJsonArr);
    }
    static JsonData GetResortedJsonData(JsonData valJs, RepObjList objList, RepJsonList jsonList) {
        return RepPlaceholders::GetResortedJsonData(std::move(valJs), objList, jsonList);
    }
    static JsonData GetResortedJsonData(JsonData valJs, RepTextObject* obj0, RepTextObject* obj1,
                                        const JsonData& json0, const JsonData& json1) {
        RepTextObject* const objs[2] = {obj0, obj1};
        const JsonData jsons[2] = {json0, json1};
        return RepPlaceholders::GetResortedJsonData(std::move(valJs), objs, jsons);
    }
    static std::string GetStrByObj(std::string_view str, RepObjList objArr) {
        return RepPlaceholders::GetStrByObj(str, objArr);
    }
    static std::string GetStrByJson(std::string_view str, RepJsonList jsonArr) {
        return RepPlaceholders::GetStrByJson(str, jsonArr);
    }
    static std::string GetRealObjText(std::string_view text, std::string_view objName) {
        return RepPlaceholders::GetRealObjText(text, objName);
    }
    static void SetPuzzyMatchText(TextBase* textBase, std::string_view text) {
        RepPlaceholders::SetPuzzyMatchText(textBase, text);
    }
    static void SetRepJsonList(const JsonData& js0, const JsonData& js1) {
        repJsonList[0] = js0;
        repJsonList[1] = js1;
    }
};

}  // namespace tez
