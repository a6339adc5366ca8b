/*
 * Reads affair rows and VIP additions out of the configuration tables without keeping a copy of
 * them. A row lookup takes the "affairs" child of the table, checks the position and refills the
 * one value object, from whose type the video and image names are then built. VIP additions take a
 * separate path through "basic" and leave that object alone.
 */
#include "config/tables/GenCFGAffair.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

GenCFGAffair::GenAffairCFGValue& GenCFGAffair::GenAffairCFGValue::Set(const JsonData& js) {
    auto text = [&js](std::string_view key) { return JsonObjectUtils::GetString(js, key, ""); };
    auto number = [&js](std::string_view key) { return JsonObjectUtils::GetInt(js, key, 0); };
    type = number("type");
    tl = number("tl");
    name = text("name");
    name_s = text("name_s");
    intro_s = text("intro_s");
    build = text("build");
    gen_style_lmt_str = text("gen_style_lmt_str");
    cond = text("cond");
    add_exp = number("add_exp");
    return *this;
}

std::string GenCFGAffair::GenAffairCFGValue::GetVideoUrl() const {
    return TextFormat::Format("AffairType{0}.mp4", type);
}

std::string GenCFGAffair::GenAffairCFGValue::GetNameImageAtlasPath() const {
    return TextFormat::Format("Image/UI/Other/Team[text_pq{0}]", type);
}

JsonData GenCFGAffair::affairsTotalCFG() {
    return GameCFG::GetConfig(ExcelCfgInfo::affairs);
}

JsonData GenCFGAffair::others() {
    return JsonObjectUtils::GetChild(affairsTotalCFG(), "others");
}

JsonData GenCFGAffair::GetAffairs() {
    return JsonObjectUtils::GetChild(affairsTotalCFG(), "affairs");
}

GenCFGAffair::GenAffairCFGValue& GenCFGAffair::GetAffairCFGValue(int AffairType) {
    const JsonData affairs = GetAffairs();
    // AffairType is a position in the array and is not matched against a row's own "type". With
    // two rows, 0 and 1 are known, while 2 and -1 are not.
    const bool known =
        !affairs.IsNull() && affairs.IsArray() && AffairType >= 0 && AffairType < affairs.Count();
    return GenAffairCFGValue::instance.Set(known ? affairs[AffairType] : JsonData(nullptr));
}

int GenCFGAffair::GetAffairGenNumAdd(int AffairType, int VipLv) {
    const JsonData adds =
        BasicCFG::GetCfgJson("public", TextFormat::Format("vip_affair_genNum_once_type{0}", AffairType));
    // An absent, non-array or empty list ends here, so GetVipIndexInt is handed an array with at
    // least one entry.
    if (adds.IsNull() || !adds.IsArray() || adds.Count() == 0) return 0;
    return BasicCFG::GetVipIndexInt(adds, VipLv);
}

}  // namespace tez
