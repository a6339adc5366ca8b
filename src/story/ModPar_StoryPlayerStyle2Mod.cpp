/*
 * Works out what the style-2 dialogue window shows, asking the paragraph first and the record's
 * own fields after it. The paragraph's icon text serves several answers: it is the speaker id, the
 * source of a name when none is given, or, if it contains ".mp4", the video itself. The getters
 * keep nothing between calls, so their order is free.
 */
#include "story/ModPar_StoryPlayerStyle2Mod.h"

#include "config/tables/GenCFG.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/readers/RBasic.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using TezJson::IsObj;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

constexpr std::string_view kMyIcon = "myIconID";

std::string ParText(const TezJson::JsonData& par, std::string_view key) {
    return JsonReads::TextIfText(par, key);
}

}  // namespace

void ModPar_StoryPlayerStyle2Mod::Dispose() {
    ModPar_StoryPlayerModExtend::Dispose();
    clickCustomBtnFunc = nullptr;
    clickCustomBtnFuncUniqueLicense = nullptr;
}

std::string ModPar_StoryPlayerStyle2Mod::GetMsg() const {
    if (IsObj(extParJs) && extParJs.ContainsKey("Msg")) return ParText(extParJs, "Msg");
    return msg;
}

std::string ModPar_StoryPlayerStyle2Mod::GetGenID(bool autoSorted) const {
    std::string id = ParText(extParJs, "sIcon");
    if (id.empty()) id = genID;
    if (id == kMyIcon && autoSorted) return RBasic::GetIcon();
    return id;
}

std::string ModPar_StoryPlayerStyle2Mod::GetName() const {
    if (std::string s = ParText(extParJs, "sName"); !s.empty()) return s;
    if (!name.empty()) return name;
    // Asked with false so that "myIconID" comes back as it stands; with true it would already be
    // the player's icon id and the nickname branch would never match.
    const std::string id = GetGenID(false);
    if (id == kMyIcon) return RBasic::GetNick();
    if (!id.empty() && GenCFG::GetGenCFG(id) != nullptr) return GenCFG::GetGenName(id, 1, 0);
    return name;
}

TezJson::JsonData ModPar_StoryPlayerStyle2Mod::GetVideoClone() const {
    const std::string icon = ParText(extParJs, "sIcon");
    if (icon.find(".mp4") != std::string::npos) {
        // "a.mp4|#0000ff" splits into the url part "a.mp4" and the colour "#0000ff". Without a
        // bar, substr(0, npos) keeps the whole text and the colour is "#00ff00".
        const size_t bar = icon.find('|');
        JsonData video = JsonData::NewObject();
        video.SetString("url", GetVideoUrl_H(icon.substr(0, bar)));
        video.SetInt("loop", 1);
        video.SetString("alphaColor",
                        bar == std::string::npos ? std::string("#00ff00") : icon.substr(bar + 1));
        return video;
    }
    const JsonData normalPar = NormalPar();
    if (IsObj(normalPar) && normalPar.ContainsKey(K_videoObj) && IsObj(normalPar[K_videoObj])) {
        // The url is rewritten on a clone, so the paragraph keeps its raw url and a second call
        // does not convert it twice.
        JsonData video = JsonObjectUtils::Clone(normalPar[K_videoObj]);
        if (video.ContainsKey("url")) video.SetString("url", GetVideoUrl_H(ParText(video, "url")));
        return video;
    }
    if (!skeletonUrl.empty()) {
        JsonData video = JsonData::NewObject();
        video.SetString("url", GetVideoUrl_H(skeletonUrl));
        video.SetInt("loop", 1);
        return video;
    }
    return JsonData(nullptr);
}

int ModPar_StoryPlayerStyle2Mod::GetBtnStyle() const {
    const JsonData normalPar = NormalPar();
    // The presence of "btnList" alone selects 3, even if the list is empty.
    return IsObj(normalPar) && normalPar.ContainsKey("btnList") ? 3 : btnStyle;
}

void ModPar_StoryPlayerStyle2Mod::CallClickFunc(TezModBase* modBase, const std::function<void()>& callFunc,
                                                bool closeSelf) {
    if (closeSelf && modBase != nullptr) modBase->ReleaseMe(true, false);
    if (callFunc) callFunc();
}

}  // namespace tez
