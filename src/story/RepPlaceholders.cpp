/*
 * Replaces bracketed placeholders in texts and whole JSON trees. The scanner cuts out each bracket
 * pair and sends its inner text either to the objects' text functions or to the JSON keys, and the
 * tree walk applies the scanner to each string value. A placeholder that no source resolves is put
 * back with its brackets, so it stays visible in the result.
 */
#include "story/RepPlaceholders.h"

#include "config/LanguageCFG.h"
#include "core/DictUtils.h"
#include "core/StringUtils.h"
#include "core/json/JsonReads.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/TextBase.h"

namespace tez {

using TezJson::JsonReads;

bool RepPlaceholders::IsFunPlaceholder(std::string_view inner) {
    // The search starts at index 1, so "a_fun" passes and "_funX" does not. The parameter is
    // searched too: "x|a_fun" also counts as a function.
    return inner.size() >= 5 && inner.find("_fun", 1) != std::string_view::npos;
}

std::string RepPlaceholders::GetReplacedStr(std::string_view str, RepObjList objArr, RepJsonList jsonArr) {
    std::string out;
    size_t pos = 0;
    while (true) {
        // With name = "Bo", "Hi [name]!" gives open 3, close 8 and pos 9, hence "Hi Bo!". An
        // unclosed "[" ends the loop and stays in the tail.
        const size_t open = str.find('[', pos);
        if (open == std::string_view::npos) break;
        const size_t close = str.find(']', open);
        if (close == std::string_view::npos) break;
        if (out.empty()) out.reserve(str.size() + 32);
        out.append(str.substr(pos, open - pos));
        const std::string_view inner = str.substr(open + 1, close - open - 1);
        out += IsFunPlaceholder(inner) ? GetStrByObj(inner, objArr) : GetStrByJson(inner, jsonArr);
        pos = close + 1;
    }
    // After a replacement pos is at least 2, so 0 means no bracket pair was found.
    if (pos == 0) return std::string(str);
    out.append(str.substr(pos));
    return out;
}

TezJson::JsonData RepPlaceholders::GetResortedJsonData(JsonData valJs, RepObjList objList,
                                                       RepJsonList jsonList) {
    if (valJs.IsNull()) return valJs;
    // A string yields a new value instead of changing in place, which is why the array and object
    // branches store the result back.
    if (valJs.IsString()) return JsonData(GetReplacedStr(valJs.GetString().View(), objList, jsonList));
    if (valJs.IsArray()) {
        const int n = valJs.Count();
        for (int i = 0; i < n; ++i) valJs.SetJsonData(i, GetResortedJsonData(valJs[i], objList, jsonList));
        return valJs;
    }
    if (valJs.IsObject()) {
        DictUtils::StringList keys = DictUtils::GetKeyList(valJs);
        for (const std::string& key : keys)
            valJs.SetJsonData(key, GetResortedJsonData(valJs[key], objList, jsonList));
        DictUtils::DisKeyList(std::move(keys));
    }
    return valJs;
}

std::string RepPlaceholders::GetStrByObj(std::string_view str, RepObjList objArr) {
    const auto pieces = StringUtils::GetSplitArr(str, "|", true);
    const std::string& name = (*pieces)[0];
    // Points into pieces, which must outlive the calls below. Parts after the second are ignored.
    const std::string* par = pieces->size() > 1 ? &(*pieces)[1] : nullptr;
    for (size_t i = objArr.size(); i-- > 0;) {
        if (objArr[i] == nullptr) continue;
        // An empty text still counts as an answer and ends the search; only nullopt moves on to
        // the next object.
        if (std::optional<std::string> text = objArr[i]->CallTextFun(name, par)) return std::move(*text);
    }
    return "[" + std::string(str) + "]";
}

std::string RepPlaceholders::GetStrByJson(std::string_view str, RepJsonList jsonArr) {
    for (size_t i = jsonArr.size(); i-- > 0;) {
        const JsonData& js = jsonArr[i];
        if (js.IsNull() || !js.IsObject() || !js.ContainsKey(str)) continue;
        return JsonReads::TextForm(js[str]);
    }
    return "[" + std::string(str) + "]";
}

std::string RepPlaceholders::GetRealObjText(std::string_view text, std::string_view objName) {
    if (objName.empty()) return std::string(text);
    const auto pieces = StringUtils::GetSplitArr(objName, "|", true);
    if (pieces->size() < 2) return std::string(text);
    const auto sideAndId = StringUtils::GetSplitArr((*pieces)[1], "&", true);
    if (sideAndId->size() < 2) return std::string(text);
    const std::string& side = (*sideAndId)[0];
    // "txt|0&12" puts the text of id "12" in front, "txt|1&12" behind.
    if (side == "0") return LanguageCFG::GetText((*sideAndId)[1]) + std::string(text);
    if (side == "1") return std::string(text) + LanguageCFG::GetText((*sideAndId)[1]);
    return std::string(text);
}

void RepPlaceholders::SetPuzzyMatchText(TextBase* textBase, std::string_view text) {
    if (textBase == nullptr) return;
    const platform::SceneObject* obj = textBase->Object();
    textBase->SetText(
        GetRealObjText(text, obj != nullptr ? std::string_view(obj->Name()) : std::string_view()), false);
}

}  // namespace tez
