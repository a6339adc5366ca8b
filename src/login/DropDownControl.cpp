#include "login/DropDownControl.h"

#include "app/GameTime.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/json/JsonReads.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/TezModBase.h"

namespace tez {

platform::SceneObject* DropDownControl::List() {
    if (ScrollView_List == nullptr) ScrollView_List = GetObjByName("ScrollView_List");
    return ScrollView_List;
}

void DropDownControl::ShowDropList(const std::vector<TezJson::JsonData>& list) {
    dataList = list;
    if (dataList.empty()) return;
    platform::SceneObject* shown = List();
    if (shown == nullptr || !shown->ActiveSelf()) {
        SetCaptionText(dataList.front());
        return;
    }
    bool listed = false;
    for (const TezJson::JsonData& entry : dataList)
        listed = listed || TezJson::JsonReads::TextIfText(entry, "account") == captionText;
    if (!listed) SetCaptionText(dataList.front());
}

void DropDownControl::SetCaptionText(const TezJson::JsonData& entry) {
    captionText = TezJson::JsonReads::TextIfText(entry, "account");
    int64_t time = 0;
    if (entry.IsObject() && entry.ContainsKey("time") && TezJson::JsonReads::IsNumber(entry["time"]))
        time = entry["time"].ToLong();
    if (platform::SceneObject* text = GetObjByName("PreText_Item0")) TezModBase::SetText(text, captionText);
    if (platform::SceneObject* since = GetObjByName("PreText_Item1"))
        TezModBase::SetText(since, TimeFormatUtils::GetTsDisNameFromNow(time, GameTime::GetTimestamp()));
}

void DropDownControl::HideScroll() {
    if (platform::SceneObject* shown = List()) shown->SetActive(false);
}

}  // namespace tez
