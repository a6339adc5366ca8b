// The record of a money, food or other resource cell; its frame is always 5. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/GridBaseParam.h"

namespace tez {

class MoneyFoodEtcGridParam : public GridBaseParam {
  public:
    std::string id;
    int num = 0;

    std::string GetDownNameStr() override;
    std::string GetNumStr() override;
    std::string GetIconURL() override;
    int GetBackImageIndex() override { return 5; }
    std::string GetItemPath(int itemStyle) override;

    static std::shared_ptr<MoneyFoodEtcGridParam> GetPm(const std::string& id, int num, JsonData ext);
};

}  // namespace tez
