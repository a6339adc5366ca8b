// The record of a general cell (the general or its shards): count, the new sign, the hidden
// count background, the second selection mark and the position of the style-2 cell. Main thread
// only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/GridBaseParam.h"

namespace tez {

class GenGridParam : public GridBaseParam {
  public:
    static constexpr const char* kStyle2Path = "Prefab/Control/CommonComp/Grid/GridGenStyle2.prefab";

    std::string id;
    int num = 0;
    bool caseNew = false;
    bool hideNum = false;
    bool isSelected1 = false;
    int index = 0;
    // Replaces the general's name as caption.
    std::string downName;

    std::string GetDownNameStr() override;
    bool GetDownTextVisible() override { return !id.empty() && cardStyle == 1; }
    std::string GetNumStr() override;
    std::string GetIconURL() override;
    int GetBackImageIndex() override;
    // 0 the style-0 template, any other style the style-1 one.
    std::string GetItemPath(int itemStyle) override;

    // With ext, the count is ext's "num" (0 when absent) and "new" and "hideNum" are read.
    static std::shared_ptr<GenGridParam> GetPiecePm(const std::string& id, int num, const JsonData& ext);
};

}  // namespace tez
