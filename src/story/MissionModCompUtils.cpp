/*
 * Walks the UI elements under a root and gives each one a value looked up by its object name in
 * two JSON objects. SetNormalInfo stores both objects in shared static state, builds the sets of
 * names to hide and to show, then passes the elements one by one to SetChildValue, which reads
 * through GetString or GetInt. Those two answer from the stored state, so a call outside a fill
 * reads the objects of the last one. SetRepObjList has to come before the fill, since texts are
 * resolved during it.
 */
#include "story/MissionModCompUtils.h"

#include "core/json/JsonReads.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RawImageGroupControl.h"
#include "ui/controls/SkeletonControl.h"
#include "ui/controls/TextBase.h"
#include "ui/controls/TextButton.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonReads;

void MissionModCompUtils::SetRepObjList(RepTextObject* m0, RepTextObject* m1) {
    repObjectList[0] = m0;
    repObjectList[1] = m1;
}

TezJson::JsonData MissionModCompUtils::GetInfoValue(std::string_view k) {
    // The first object that has the key decides, even when it holds a null there, so a null in
    // extraCfg hides infoCfg's value.
    for (const JsonData& cfg : {extraCfg.Get(), infoCfg.Get()})
        if (!cfg.IsNull() && cfg.IsObject() && cfg.ContainsKey(k)) return cfg[k];
    return JsonData(nullptr);
}

std::string MissionModCompUtils::GetRealK(std::string_view k) {
    return std::string(k.substr(0, k.find('|')));
}

std::optional<std::string> MissionModCompUtils::GetString(std::string_view k) {
    const JsonData value = GetInfoValue(GetRealK(k));
    if (value.IsNull()) return std::nullopt;
    // Placeholders are resolved first, then the full k decorates the result: 3 under "Count" with
    // the name "Count|1&unit" becomes "3个" when the language text "unit" is "个".
    std::string text =
        RepPlaceholders::GetReplacedStr(JsonReads::TextForm(value), repObjectList, repJsonList);
    if (k.find('|') != std::string_view::npos) text = RepPlaceholders::GetRealObjText(text, k);
    return text;
}

int32_t MissionModCompUtils::GetInt(std::string_view k, int32_t defVal) {
    const std::string key = GetRealK(k);
    // A value that is no integer counts as not configured.
    for (const JsonData& cfg : {extraCfg.Get(), infoCfg.Get()})
        if (!cfg.IsNull() && cfg.IsObject() && cfg.ContainsKey(key))
            return JsonReads::IntOrNumberText(cfg, key, defVal);
    return defVal;
}

void MissionModCompUtils::SetNormalInfo(platform::SceneObject* root, const JsonData& infoObj,
                                        const JsonData& extInfoObj) {
    // Stored before the root check, so GetString and GetInt answer from these objects even when
    // root is null.
    infoCfg = infoObj;
    extraCfg = extInfoObj;
    repJsonList[0] = infoObj;
    repJsonList[1] = extInfoObj;
    if (root == nullptr) return;
    // With true, elements on inactive objects are returned too; otherwise those in "showObjList"
    // could not be reached.
    const std::vector<TezUIBase*> elements = root->GetComponentsInChildren<TezUIBase>(true);
    hideObjKeys = JsonData::NewObject();
    showObjKeys = JsonData::NewObject();
    for (auto [list, keys] :
         {std::pair{"hideObjList", &hideObjKeys}, std::pair{"showObjList", &showObjKeys}}) {
        // A list in extraCfg replaces infoCfg's list whole; the two are not merged.
        const JsonData names = GetInfoValue(list);
        if (names.IsNull() || !names.IsArray()) continue;
        for (const JsonData& name : names.Elements()) keys->SetBool(JsonReads::TextForm(name), true);
    }
    for (size_t i = 0; i < elements.size(); ++i) SetChildValue(elements[i], static_cast<int>(i));
}

void MissionModCompUtils::SetChildValue(TezUIBase* element, int /*index*/) {
    if (element == nullptr || element->Object() == nullptr) return;
    platform::SceneObject* obj = element->Object();
    const std::string name = obj->Name();
    if (name.empty()) return;
    // Hiding is tested first and returns, so a name in both lists ends up hidden and a hidden
    // element gets no value.
    if (hideObjKeys.ContainsKey(name)) {
        if (obj->ActiveSelf()) obj->SetActive(false);
        return;
    }
    if (showObjKeys.ContainsKey(name) && !obj->ActiveSelf()) obj->SetActive(true);
    // A missing or empty text leaves the element with what it had.
    if (auto* text = dynamic_cast<TextBase*>(element)) {
        if (std::optional<std::string> s = GetString(name); s && !s->empty()) text->SetTextKey(*s);
    } else if (auto* rich = dynamic_cast<PreRichText*>(element)) {
        if (std::optional<std::string> s = GetString(name); s && !s->empty()) rich->SetText(*s);
    } else if (auto* skeleton = dynamic_cast<SkeletonControl*>(element)) {
        if (std::optional<std::string> s = GetString(name); s && !s->empty()) skeleton->SetSkeletonName(*s);
    } else if (auto* button = dynamic_cast<TextButton*>(element)) {
        if (std::optional<std::string> s = GetString(name); s && !s->empty()) button->SetTextKey(*s);
    } else if (auto* group = dynamic_cast<ImageGroupBase*>(element);
               group != nullptr && (dynamic_cast<ImageGroupControl*>(element) != nullptr ||
                                    dynamic_cast<RawImageGroupControl*>(element) != nullptr)) {
        // -1000 marks "not configured", so a configured -1000 leaves the image alone too.
        const int32_t index = GetInt(name, -1000);
        if (index != -1000) group->SetImageIndex(index, false, true);
    }
}

}  // namespace tez
