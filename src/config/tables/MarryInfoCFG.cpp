/*
 * Reads marriage data for one general from the marryInfo table. The readers that take a general id
 * go through GeneralMember: the partner lists are returned as the JSON found, while both texts
 * pass through Msg, which turns a missing member into an empty string.
 */
#include "config/tables/MarryInfoCFG.h"

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/internal/TableReads.h"

namespace tez {

using TezJson::JsonData;

namespace {

std::string Msg(std::string_view genID, std::string_view key) {
    const JsonData msg = config::internal::GeneralMember(ExcelCfgInfo::marryInfo, genID, key);
    // Null is caught before ToText is asked.
    return msg.IsNull() ? std::string() : msg.ToText();
}

}  // namespace

JsonData MarryInfoCFG::totalCfg() {
    return GameCFG::GetConfig(ExcelCfgInfo::marryInfo);
}

JsonData MarryInfoCFG::GetWifeList(std::string_view genID) {
    return config::internal::GeneralMember(ExcelCfgInfo::marryInfo, genID, "wifeId");
}

JsonData MarryInfoCFG::GetQieList(std::string_view genID) {
    return config::internal::GeneralMember(ExcelCfgInfo::marryInfo, genID, "qieId");
}

std::string MarryInfoCFG::GetWifeMsg(std::string_view genID) {
    return Msg(genID, "msg0");
}

std::string MarryInfoCFG::GetQieMsg(std::string_view genID) {
    return Msg(genID, "msg1");
}

}  // namespace tez
