// The widget on a city's click area that owns what floats over the city: the city tip (campaign or
// PVP by play type) or a talk bubble of the city's king, never both at once. The map asks for the
// tip's look (ShowCityUI); the talk service's events say which city talks. An opened tip drops a
// talk; after a talk the tip comes back simple. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ListenerFunTable.h"
#include "worldmap/CityDialogueBubbleControl.h"

namespace tez {

class DataSyncListener;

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
    platform::SceneObject* dialoguage = nullptr;
    // The talk request held (level -1: none); made by binding.
    std::unique_ptr<CityDialogueBubbleControl::BubbleCityDiaValue> curDiaValue;
    std::unique_ptr<DataSyncListener> ls_armys;
    bool rfNextFrame = false;
    platform::RoutineHandle HideCor;
    platform::RoutineHandle showCityUICor;

    CityItemUIControl();
    ~CityItemUIControl() override;

    // Called by the map builder before SetCityItemUI.
    void SetPlayType(int playType, const TezJson::JsonData& cityData, bool isSelfCity);
    // Stores the city, refreshes at once and starts the talk service.
    void SetCityItemUI(const std::string& cityID);
    void EditorSetCity();
    // Asks for a tip change; with isMapMove it takes effect five frames later, and a newer change
    // replaces a pending one.
    void ShowCityUI(int style, int extStyle, bool showMoveBtn, bool showAttBtn, bool isMapMove);
    // The same on a city's widget; nothing without one.
    static void ShowCityUI(platform::Component* ctrl, int style, int extStyle, bool showMoveBtn,
                           bool showAttBtn, bool isMapMove);
    // The city of the player's current team, or empty.
    static std::string GetCurTeamCity();

    void ShowDialoguageEvt(const std::string& eventType, const std::any& data);
    void HideDialoguageEvt(const std::string& eventType, const std::any& data);
    void HideLevelDialoguageEvt(const std::string& eventType, const std::any& data);
    void ArmysDataChangeEvt(const DataValue& data);
    void CurTeamIndexChangeEvt(const std::string& eventType, const std::any& data);

    void ClearUICtrl() override;
    void RefreshUi() override;

    static void BindListenerFuns(ListenerFunTable<CityItemUIControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override;
    template <class Table>
    static void BindJsonFields(Table&) {}

    // City items that started the talk service and are not cleared yet.
    static inline ProgramState<int> serviceUsers{"CityItemUIControl.serviceUsers", 0};

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void FixedUpdate() override;

  private:
    void ShowTip();
    void ShowBubble();
    void GiveBackBubble();
    static platform::Routine ShowCityUIIE(std::weak_ptr<platform::SceneObject> item, int style, int extStyle,
                                          int showMoveBtn, int showAttBtn, bool isMapMove);
    static platform::Routine HideIE(CityItemUIControl* self, std::weak_ptr<platform::SceneObject> bubble,
                                    float waitSec);

    std::string ownerKey_;
    std::vector<NoticeSubscription> evtSubs_;
    bool usesService_ = false;
};

}  // namespace tez
