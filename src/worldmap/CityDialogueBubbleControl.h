// The kings' talk bubbles over the world map's cities. The statics are the talk service: a timer
// that now and then lets the king of a city the player does not hold say a line of his, and the
// calls by which the map and the story show or hide a talk. The service only raises events; each
// city item decides what its city shows. An instance is the bubble widget a city item takes from
// the pool. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GenCircleIconControl;

class CityDialogueBubbleControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityDialogueBubbleControl";

    // Data: a const BubbleCityDiaValue* to the shared request.
    static constexpr std::string_view SHOW = "CityDialogueBubbleControl_SHOW";
    static constexpr std::string_view HIDE_IF_NOT = "CityDialogueBubbleControl_HIDE_IF_NOT";
    // Data: the level as an int.
    static constexpr std::string_view HIDE_LEVEL = "CityDialogueBubbleControl_HIDE_LEVEL";

    // A talk request. Level 0 is the ambient talk, 1 a talk of the story; -1 none.
    class BubbleCityDiaValue {
      public:
        std::string msg;
        std::string genID;
        std::string genName;
        std::string city;
        int level = -1;
        // Seconds the bubble stays.
        float waitSec = 0;

        void CopyFrom(const BubbleCityDiaValue& other);
        // The one record every request is raised with: receivers copy it during the event.
        static ProgramState<BubbleCityDiaValue> instance;
    };

    // ---- the talk service. (evtExist hides the widget base's flag of the same name on purpose:
    // here it says whether the service runs.)
    static inline ProgramState<bool> evtExist{"CityDialogueBubbleControl.evtExist", false};
    static inline ProgramState<uint32_t> timeFrameID{"CityDialogueBubbleControl.timeFrameID", 0};
    static constexpr uint32_t AUTO_RUN_INTERVAL = 50;
    // Seconds of real time since start-up; 0 = not set.
    static inline ProgramState<float> dia_lastTime{"CityDialogueBubbleControl.dia_lastTime", 0};
    // 0 = not drawn.
    static inline ProgramState<float> dia_interval{"CityDialogueBubbleControl.dia_interval", 0};
    static inline ProgramState<std::string> dia_city{"CityDialogueBubbleControl.dia_city"};
    static inline ProgramState<std::vector<std::string>> dia_cacheCityList{
        "CityDialogueBubbleControl.dia_cacheCityList"};
    // Reused between calls; starts with eight entries and only grows.
    static inline ProgramState<std::vector<std::string>> cacheMsgList{
        "CityDialogueBubbleControl.cacheMsgList", std::vector<std::string>(8)};
    static inline ProgramState<int> cacheMsgListLen{"CityDialogueBubbleControl.cacheMsgListLen", 0};

    // Both idempotent.
    static void StartDialoguage();
    static void DisDialoguage();
    // A waitSec of 0 is the default show time; level 0 also closes the ambient bubbles of the
    // other cities.
    static void ShowCityDialogue(int level, const std::string& city, const std::string& genID,
                                 const std::string& msg, float waitSec, const std::string& genName);
    static void HideDialogue(int level);
    // A random line of that king for that city ("near" beside one of the player's cities, else
    // "away"), or empty.
    static std::string GetRandomKingMsg(const std::string& genID, const std::string& cityID);
    // One tick of the timer.
    static void MainFrameFunc();
    static void ShowDialoguageNormal();

    // ---- the bubble
    std::string genID;
    std::string genMsg;
    std::string cityID;
    std::string genName;
    GenCircleIconControl* GenCircleIcon = nullptr;
    platform::SceneObject* Text_Msg = nullptr;

    void SetDialoguage(const std::string& genID, const std::string& msg, const std::string& cityID,
                       const std::string& genName);
    void SetDefault();
    void ClearUICtrl() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static void InitMainEvt();
    static void DisMainEvt();

    // Made after the service's states, so it runs before they go back: the timer comes off.
    static inline StateReset stopService{"CityDialogueBubbleControl.DisDialoguage", [] { DisDialoguage(); }};
};

}  // namespace tez
