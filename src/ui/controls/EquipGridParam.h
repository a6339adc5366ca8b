// The record of an equipment cell: the item, the player's instance of it and the general the
// list is shown for; it never shows a count. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/controls/GridBaseParam.h"

namespace tez {

class EquipGridParam : public GridBaseParam {
  public:
    std::string id;
    std::string equipKey;
    std::string equipGenId;
    // Never show the wearer's head.
    bool hideGen = false;
    // 1 shows the second selection frame.
    int selectedType = 0;

    std::string GetDownNameStr() override;
    std::string GetNumStr() override { return ""; }
    std::string GetIconURL() override;
    int GetBackImageIndex() override;
    std::string GetItemPath(int itemStyle) override;

    static std::shared_ptr<EquipGridParam> GetParam(const std::string& id, const std::string& equipKey);
};

}  // namespace tez
