// The mission cards of an opened city tip: up to five of the city's missions (bubble colours,
// 100 and up, are never cards), the focused mission first when it would not be among the first
// five. Each card is named "AtvItem|<area>&<mission>", so a tap runs that mission. Main thread
// only.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class MissCacheMissListValue;
class MissCacheValue;

class CityTipChildAtvCardListUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipChildAtvCardListUIControl";
    static constexpr const char* ItemPath = "Prefab/Main/WorldMapPVE/CityTipChildAtvCardListUI.prefab";
    static constexpr int AtvItemButtonListLen = 5;

    std::string cityID;
    MissCacheValue* missCache = nullptr;
    // Told the number of cards placed, once.
    std::function<void(int)> callNumFunc;
    std::vector<platform::SceneObject*> AtvItemButtonList;

    // Stores them and refreshes at once.
    virtual void SetCityMissList(const std::string& city, MissCacheValue* cache,
                                 std::function<void(int)> numFunc);
    void RefreshUi() override;
    void ClearUICtrl() override;

    // The placement over these cards (the PVP tip's fixed ones too): the focus rule, the card
    // names and missions, the focus cleared, the unused cards hidden. The number placed.
    static int PlaceCards(const MissCacheMissListValue& text,
                          const std::vector<platform::SceneObject*>& cards);
    // Every card nameless and hidden.
    static void HideCards(const std::vector<platform::SceneObject*>& cards);

    void AtvItem_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<CityTipChildAtvCardListUIControl>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<CityTipChildAtvCardListUIControl>();
    }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void OnDisable() override;
};

}  // namespace tez
