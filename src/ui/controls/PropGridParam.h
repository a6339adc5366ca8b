// The record of a prop cell: count, validity window, the player's prop instance (for its red
// point) and forced icon, frame, count text and caption. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/controls/GridBaseParam.h"

namespace tez {

class PropGridParam : public GridBaseParam {
  public:
    std::string id;
    int num = 0;
    // Unix seconds, 0 none: valid from the start, expired at the end.
    int64_t validStartTime = 0;
    int64_t validEndTime = 0;
    std::string propKey;
    std::string numStrForce;
    // 1 exclusive sign on, 0 off, -1 from "ext"."genId".
    int zhuan = -1;
    std::string iconUrl_force;
    // Forced frame; also caches the looked-up one.
    int backIndex_force = -1;
    // Forced caption; also caches the computed one.
    std::string downNameStr_force;

    std::string GetDownNameStr() override;
    std::string GetNumStr() override;
    std::string GetIconURL() override;
    int GetBackImageIndex() override;
    std::string GetItemPath(int itemStyle) override;

    // The exclusive sign: forced by zhuan, else a known general in "ext"."genId".
    bool CaseZhanShu() const;

    static std::shared_ptr<PropGridParam> GetPropPm(const std::string& id, int num, JsonData ext);
};

}  // namespace tez
