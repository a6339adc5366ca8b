// Rewards or costs on one rich-text line ("item|0"): each entry as its inline item sign and a
// count that can compare with what the player owns. pmStyle 0 shows the reward array, 1 a
// forced text, 2 the one item of the template's fields. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/controls/RwdCompBaseControl.h"

namespace tez {

class RichTextControl;

class ObjItemTextControlStyle0 : public RwdCompBaseControl {
  public:
    static constexpr const char* kTextName = "item|0";

    // --- template fields
    // 0 the count; 1 the count, red when the player owns fewer (never for "gold"); 2 the count
    // and "rwd_cost_yongyou" with what is owned; 3 owned over needed, owned red when short.
    int numTextFormatStyle = 0;
    int numSortStyle = 0;
    std::string preTextKey;
    int pmStyle = 0;
    std::string pmStyle1_forceStr;
    int pmStyle2_type = 9;
    std::string pmStyle2_id;
    int pmStyle2_num = 0;

    RichTextControl* itemText = nullptr;

    bool SetDefault() override;
    void SetForceText(const std::string& text);
    void RefreshUi() override;
    // The line as it is shown.
    std::string GetLineText() const;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("InputDefRwdID",
                static_cast<std::string ObjItemTextControlStyle0::*>(&RwdCompBaseControl::InputDefRwdID))
            .Field("InputDefRwdJsonStr", static_cast<std::string ObjItemTextControlStyle0::*>(
                                             &RwdCompBaseControl::InputDefRwdJsonStr))
            .Field("numTextFormatStyle", &ObjItemTextControlStyle0::numTextFormatStyle)
            .Field("numSortStyle", &ObjItemTextControlStyle0::numSortStyle)
            .Field("preTextKey", &ObjItemTextControlStyle0::preTextKey)
            .Field("pmStyle", &ObjItemTextControlStyle0::pmStyle)
            .Field("pmStyle1_forceStr", &ObjItemTextControlStyle0::pmStyle1_forceStr)
            .Field("pmStyle2_type", &ObjItemTextControlStyle0::pmStyle2_type)
            .Field("pmStyle2_id", &ObjItemTextControlStyle0::pmStyle2_id)
            .Field("pmStyle2_num", &ObjItemTextControlStyle0::pmStyle2_num);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override { itemText = nullptr; }

  private:
    std::string CountText(int32_t type, const std::string& id, int64_t num) const;
};

}  // namespace tez
