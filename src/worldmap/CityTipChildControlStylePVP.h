// The city tip of the PVP map: the campaign tip's design with its buttons, general icons and five
// mission cards built into the template, the city's name and level from the server's city record,
// and no fading or open-city claim. Main thread only.
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "worldmap/CityTipChildControlStyle0.h"

namespace tez {

class CityTipChildControlStylePVP : public CityTipChildControlStyle0 {
  public:
    static constexpr const char* NAME = "CityTipChildControlStylePVP";
    static constexpr const char* kPath = "Prefab/Main/WorldMapPVE/CityTipChildStylePVP.prefab";
    static constexpr int AtvItemButtonListLen = 5;
    // The rank, resource-point and attack buttons and whether each is wanted, shared by every PVP
    // tip for one layout at a time.
    static inline ProgramState<std::array<bool, 3>> butBolList{"CityTipChildControlStylePVP.butBolList"};
    static inline ProgramState<std::array<platform::SceneObject*, 3>> butList{
        "CityTipChildControlStylePVP.butList"};

    TezJson::JsonData cityData;
    bool isSelfCity = false;

    // ---- fixed elements
    platform::SceneObject* RightAtvCardList = nullptr;
    std::vector<platform::SceneObject*> AtvItemButtonList;
    platform::SceneObject* BtnAttack = nullptr;
    platform::SceneObject* BtnMove = nullptr;
    platform::SceneObject* BtnResPoint = nullptr;
    platform::SceneObject* BtnRank = nullptr;
    platform::SceneObject* GenIconListUI = nullptr;
    platform::SceneObject* LeftIcon = nullptr;
    platform::SceneObject* RightIcon = nullptr;
    platform::SceneObject* AttIconPlayerName = nullptr;
    platform::SceneObject* DefIconPlayerName = nullptr;

    // Name ("cityName") and level ("cityLv") from the server's city record.
    void SetCity(const std::string& cityID, int uiStyle, int uiExtStyle, int showMoveBtn, int showAttBtn,
                 const TezJson::JsonData& cityData, bool isSelfCity);
    void SetCity(const std::string& cityID, int uiStyle, int uiExtStyle, int showMoveBtn,
                 int showAttBtn) override;
    void RefreshUi() override;

    // A card: area and mission id joined by "&".
    void AtvItem_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<CityTipChildControlStylePVP>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<CityTipChildControlStylePVP>();
    }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    const char* OwnerKey() const override { return NAME; }
    void RefreshSimple() override;
    void RefreshNormal() override;
    void RefreshAlpha(bool) override {}

  private:
    void ShowGenIcons(const std::string& attackerID);
    void PlaceCards();
    void HideCards();
    void ButtonLayout(bool rankShow, bool resPointShow);
    static platform::Routine AdjustLaterIE(std::weak_ptr<platform::SceneObject> tip, bool rankShow);
};

}  // namespace tez
