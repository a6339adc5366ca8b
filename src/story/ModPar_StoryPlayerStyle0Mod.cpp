/*
 * Picks each value of the window in a fixed order: "normalPar" of the paragraph first, then for
 * message and title a key of the paragraph itself, then the record's field. When extParJs is no
 * object, the field is returned at once.
 */
#include "story/ModPar_StoryPlayerStyle0Mod.h"

#include "core/json/JsonKinds.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonReads;

std::string ModPar_StoryPlayerStyle0Mod::GetMsg() const {
    if (!TezJson::IsObj(extParJs)) return msg;
    const std::string normal = JsonReads::TextForm(NormalPar(), "msg");
    if (!normal.empty()) return normal;
    // Presence counts, so an empty "Msg" gives an empty message; GetTitle, by contrast, passes
    // over an empty "sName".
    if (extParJs.ContainsKey("Msg")) return JsonReads::TextForm(extParJs, "Msg");
    return msg;
}

std::string ModPar_StoryPlayerStyle0Mod::GetTitle() const {
    if (!TezJson::IsObj(extParJs)) return title;
    const std::string normal = JsonReads::TextForm(NormalPar(), "title");
    if (!normal.empty()) return normal;
    const std::string name = JsonReads::TextForm(extParJs, "sName");
    return !name.empty() ? name : title;
}

std::string ModPar_StoryPlayerStyle0Mod::GetImageUrl() const {
    if (!TezJson::IsObj(extParJs)) return imageUrl;
    const std::string normal = JsonReads::TextForm(NormalPar(), "imageUrl");
    return !normal.empty() ? normal : imageUrl;
}

std::optional<std::string> ModPar_StoryPlayerStyle0Mod::GetVideoURL() const {
    if (!TezJson::IsObj(extParJs)) return videoUrl;
    const std::string normal = JsonReads::TextForm(NormalPar(), "videoUrl");
    if (!normal.empty()) return normal;
    return videoUrl;
}

}  // namespace tez
