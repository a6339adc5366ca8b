// The widget on a city's click area that owns what floats over the city. So far it holds the city
// tip alone, in the campaign or the PVP variant by play type, and passes it the tip parameters the
// map asks for; the kings' talk bubbles and the armies' listener come with the city item.
// Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class CityItemUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityItemUIControl";

    std::string cityID;
    // 0 the campaign map, any other value the PVP map.
    int playType = 0;
    // The play type of the tip held; -1 before the first.
    int playTypeNear = -1;
    TezJson::JsonData cityData;
    bool isSelfCity = false;
    int uiStyle = 0;
    int uiExtStyle = 0;
    int showMoveBtn = 0;
    int showAttBtn = 0;
    platform::SceneObject* ItemTipStyle0 = nullptr;
    bool rfNextFrame = false;
    platform::RoutineHandle showCityUICor;

    void SetPlayType(int playType, const TezJson::JsonData& cityData, bool isSelfCity);
    // Stores the city and refreshes at once.
    void SetCityItemUI(const std::string& cityID);
    // Asks for a tip change; with isMapMove it takes effect five frames later, and a newer change
    // replaces a pending one.
    void ShowCityUI(int style, int extStyle, bool showMoveBtn, bool showAttBtn, bool isMapMove);
    // The same on a city's widget; nothing without one.
    static void ShowCityUI(platform::Component* ctrl, int style, int extStyle, bool showMoveBtn, bool showAttBtn,
                           bool isMapMove);
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void DisUiFunc() override;
    void FixedUpdate() override;

  private:
    static platform::Routine ShowCityUIIE(std::weak_ptr<platform::SceneObject> item, int style, int extStyle,
                                          int showMoveBtn, int showAttBtn, bool isMapMove);
};

}  // namespace tez
