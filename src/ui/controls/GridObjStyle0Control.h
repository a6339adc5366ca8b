// The composite cell: one prop, one resource and one general cell, of which it shows the one that
// fits the object (props and equipment in the prop cell). Generals and resources show count 1.
// Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GridObjStyle0Control : public TezCtrlExtend {
  public:
    // A custom icon shown as a prop.
    static constexpr const char* CUSTOM_IMG_QLT = "customImgQlt";

    int type = 0;
    std::string id;
    int num = 0;
    int cardStyle = 0;
    int qlt_force = -1;
    std::string iconUrl_force;

    void SetObjJs(const TezJson::JsonData& js, int _cardStyle);
    void SetObj(int _type, const std::string& _id, int _num, int _cardStyle);
    void SetCustomProp(const std::string& iconUrl, int qlt, int _cardStyle);

    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;

  private:
    platform::SceneObject* GridProp = nullptr;
    platform::SceneObject* GridMoney = nullptr;
    platform::SceneObject* GridGen = nullptr;
};

}  // namespace tez
