// The buff ids that the battle rules test by name; every other buff is known only through the
// battle skill table.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tez {

class BuffID {
  public:
    BuffID() = delete;

    static constexpr std::string_view DongChaBuffID = "buffA_DC";
    static constexpr std::string_view WuDiBuffID = "buffA_WD";
    static constexpr std::string_view BiLeiBuffID = "buffA_BL";
    static constexpr std::string_view PingZhangBuffID = "buffA_PZ";
    static constexpr std::string_view MianSiBuffID = "buffA_MS";
    static constexpr std::string_view JiJiuBuffID = "buffA_JJ";
    static constexpr std::string_view DaoGeBuffID = "buffA_DG";
    static constexpr std::string_view GongXinBuffID = "buffA_GX";
    static constexpr std::string_view LianJiBuffID = "buffA_LJ";
    static constexpr std::string_view JiFengBuffID = "buffA_JF";
    static constexpr std::string_view BuDongBuffID = "buffA_BD";
    static constexpr std::string_view ChiZhiBuffID = "buffB_CZ";
    static constexpr std::string_view ZhuoShaoBuffID = "buffB_ZS";
    static constexpr std::string_view XuanYunBuffID = "buffB_XY";
    static constexpr std::string_view DingShenBuffID = "buffB_DS";
    static constexpr std::string_view EYunBuffID = "buffB_EY";
    static constexpr std::string_view LiuXueBuffID = "buffB_LX";
    static constexpr std::string_view ZDBuffID = "buffB_ZD";
    static constexpr std::string_view PJBuffID = "buffB_PJ";
    static constexpr std::string_view JingLiaoBuffID = "buffB_JL";
    static constexpr std::string_view JiQiongBuffID = "buffB_JQ";
    static constexpr std::string_view XRBuffID = "buffB_XR";
    static constexpr std::string_view CFBuffID = "buffB_CF";

    // Every named buff, in the order above.
    static constexpr std::array<std::string_view, 23> kAll = {
        DongChaBuffID,  WuDiBuffID,     BiLeiBuffID,    PingZhangBuffID, MianSiBuffID, JiJiuBuffID,
        DaoGeBuffID,    GongXinBuffID,  LianJiBuffID,   JiFengBuffID,    BuDongBuffID, ChiZhiBuffID,
        ZhuoShaoBuffID, XuanYunBuffID,  DingShenBuffID, EYunBuffID,      LiuXueBuffID, ZDBuffID,
        PJBuffID,       JingLiaoBuffID, JiQiongBuffID,  XRBuffID,        CFBuffID};

    // The help text of all named buffs: each one's brief from the skill table, one per line.
    static std::string GetAllBuffBrief();
};

}  // namespace tez
