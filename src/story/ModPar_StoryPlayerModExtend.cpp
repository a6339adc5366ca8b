/*
 * Reads the paragraph in extParJs, chiefly its "normalPar" member, and turns it into plain values
 * or JSON for the story windows. Member does the lookups and gives null for a non-object or a
 * missing key, so they can be chained without checks in between. The two reward readings are
 * static and take the paragraph as an argument, so they need no record.
 */
#include "story/ModPar_StoryPlayerModExtend.h"

#include "bag/base/RPay.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "roledata/RwdList.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

JsonData Member(const JsonData& obj, std::string_view key) {
    if (!TezJson::IsObj(obj) || !obj.ContainsKey(key)) return JsonData(nullptr);
    return obj[key];
}

}  // namespace

JsonData ModPar_StoryPlayerModExtend::NormalPar() const {
    return Member(extParJs, "normalPar");
}

float ModPar_StoryPlayerModExtend::GetModLockingDelay() const {
    // The field wins over the paragraph here, the reverse of the mask object below.
    if (modLockingDelay > 0) return modLockingDelay;
    return JsonReads::FloatIfNumber(Member(NormalPar(), "modLockingDelay"), 0);
}

JsonData ModPar_StoryPlayerModExtend::GetMaskBackJsonClone() const {
    JsonData back = Member(NormalPar(), K_backObj);
    JsonData obj;
    if (!back.IsNull()) {
        // Cloned because "style" and the video address are written into it below. On the
        // paragraph's own object a second call would start from the changed address, "a_h.mp4"
        // instead of "a.mp4".
        obj = JsonObjectUtils::Clone(back);
    } else {
        obj = JsonData::NewObject();
        obj.SetInt("style", maskBackStyle);
        obj.SetString("imageUrl", maskBackImageUrl);
    }
    if (!TezJson::IsObj(obj)) return obj;
    if (!obj.ContainsKey("style")) obj.SetInt("style", 0);
    // A handle on the object inside obj: the new address reaches the returned value through it and
    // is not put back separately.
    JsonData video = Member(obj, K_videoObj);
    if (TezJson::IsObj(video) && video.ContainsKey("url"))
        video.SetString("url", GetVideoUrl_H(JsonReads::TextForm(video, "url")));
    return obj;
}

std::string ModPar_StoryPlayerModExtend::GetVideoUrl_H(const std::string& url) {
    if (TezSceneBase::screenWidth <= TezSceneBase::screenHeight) return url;
    std::string landscape;
    size_t from = 0;
    // Replaces each ".mp4" and keeps the text around it: "a.mp4|#00ff00" becomes
    // "a_h.mp4|#00ff00". from stands just behind the last match, and the append after the loop
    // adds the rest.
    for (size_t at = url.find(".mp4"); at != std::string::npos; at = url.find(".mp4", from)) {
        landscape.append(url, from, at - from).append("_h.mp4");
        from = at + 4;
    }
    landscape.append(url, from);
    return VideoControl::VideoExists(landscape) ? landscape : url;
}

JsonData ModPar_StoryPlayerModExtend::GetVideoJsonClone() const {
    const JsonData normal = NormalPar();
    if (!TezJson::IsObj(normal)) return JsonData(nullptr);
    // The presence of the key decides, so a "videoObj" of whatever kind hides "videoUrl".
    if (normal.ContainsKey(K_videoObj)) return JsonObjectUtils::Clone(normal[K_videoObj]);
    if (!normal.ContainsKey("videoUrl")) return JsonData(nullptr);
    JsonData obj = JsonData::NewObject();
    obj.SetJsonData("url", JsonObjectUtils::Clone(normal["videoUrl"]));
    return obj;
}

JsonData ModPar_StoryPlayerModExtend::GetAutoJumpObjJsonClone() const {
    const JsonData jump = Member(NormalPar(), K_autoJumpObj);
    return jump.IsNull() ? JsonData(nullptr) : JsonObjectUtils::Clone(jump);
}

JsonData ModPar_StoryPlayerModExtend::GetRwdObjShowCloneFromExtraJs(const JsonData& paragraph) {
    // The paragraph goes along to supply the area and mission id that a style 1 object may leave
    // out.
    return GetRwdDataArrCloneFromObj(Member(Member(paragraph, "normalPar"), "costObj"), paragraph);
}

JsonData ModPar_StoryPlayerModExtend::GetRwdDataArrCloneFromObj(const JsonData& rwdObj,
                                                                const JsonData& paragraph) {
    if (!TezJson::IsObj(rwdObj)) return JsonData(nullptr);
    // A missing "style" counts as 0, so an object with just an "id" is read as a reward id.
    switch (JsonReads::IntIfNumber(rwdObj, "style", 0)) {
        case 0: {
            const std::string id = JsonReads::TextForm(rwdObj, "id");
            return id.empty() ? JsonData(nullptr) : RwdList::GetRealRwdList(id, true);
        }
        case 1: {
            const std::string areaK = JsonReads::TextForm(rwdObj, "areaK");
            // An "areaK" that resolves to nothing gives an empty area; the paragraph's area is
            // used only when "areaK" itself is empty.
            const std::string area = !areaK.empty() ? MissionCFGInfo::GetAreaFromK(areaK).value_or("")
                                                    : JsonReads::TextForm(paragraph, "area");
            // Presence decides here, so an empty "missId" is not replaced by the paragraph's.
            const std::string missId = rwdObj.ContainsKey("missId")
                                           ? JsonReads::TextForm(rwdObj, "missId")
                                           : JsonReads::TextForm(paragraph, "missId");
            return AreaMissions::GetMissRwdDataArr(area, missId, true);
        }
        case 3: {
            const std::string payId = JsonReads::TextForm(rwdObj, "payId");
            return payId.empty() ? JsonData(nullptr) : RPay::GetPayRwdArrClone(payId);
        }
        default: {
            const JsonData literal = Member(rwdObj, "rwdDataArr");
            return literal.IsNull() ? JsonData(nullptr) : JsonObjectUtils::Clone(literal);
        }
    }
}

}  // namespace tez
