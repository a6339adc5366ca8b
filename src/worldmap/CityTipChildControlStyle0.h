// The tip that floats over a city of the campaign map: the name flag and the mission bubble
// always; once the city is opened also its mission cards, the attacker and defender icons and
// the action buttons (rank, resource points, attack, move), each taken from the component pool
// on demand and given back when no longer wanted. While one city is open the other tips fade.
// Refreshes caused by events wait for the next fixed step and are coalesced. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class ArrangeChildren;
class CityTipFlagNameLvControl;
class MissCacheValue;
class ModPar;
class PreText;
class TezUIBase;

class CityTipChildControlStyle0 : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipChildControlStyle0";
    static constexpr const char* kPath = "Prefab/Main/WorldMapPVE/CityTipChildStyle0.prefab";
    static constexpr const char* kBtnPath = "Prefab/Main/WorldMapPVE/AtvBtn/{0}.prefab";
    static constexpr const char* GenIconListPath = "Prefab/Main/WorldMapPVE/CityTipChildGenIconListUI.prefab";
    static constexpr const char* AtvCardListPath = "Prefab/Main/WorldMapPVE/CityTipChildAtvCardListUI.prefab";
    // The event that tells every campaign tip the open city changed (object: clickOpenCity).
    static constexpr const char* SetClickOpenCity = "SetClickOpenCityEvt";
    static constexpr float ALPHA_MID = 0.4f;
    static constexpr float ALPHA_FULL = 1.0f;
    // The city whose tip is open; empty when none.
    static inline ProgramState<std::string> clickOpenCity{"CityTipChildControlStyle0.clickOpenCity"};

    // ---- parameters
    std::string cityID;
    // 0 simple (flag and bubble), 1 normal (with buttons); other values touch only the fading.
    int uiStyle = 0;
    // 1 when the city is opened.
    int uiExtStyle = 0;
    int showMoveBtn = 0;
    int showAttBtn = 0;
    bool pmSetting = false;
    // ---- derived
    std::string cityName;
    bool caseMyCity = false;
    int cityLv = 0;
    // "self" for the player's own city, else the city king's general id.
    std::string kingID;
    MissCacheValue* missCache = nullptr;
    bool canAttack = false;
    bool rfNextFrame = false;
    // The tip's listeners (the PVP style's own miss-value listener takes the first).
    NoticeSubscription missValueSub;
    NoticeSubscription clickOpenCitySub;

    // ---- bound elements
    CityTipFlagNameLvControl* DownContainers = nullptr;
    platform::SceneObject* RightAtvCardListContainer = nullptr;
    platform::SceneObject* GenIconListUIContainer = nullptr;
    platform::SceneObject* BtnListUI = nullptr;
    platform::SceneObject* Bubble = nullptr;
    platform::SceneObject* BubbleContainer = nullptr;
    PreText* PreText_MissNum = nullptr;
    // The children made on demand from the pool: the icon pair and the card list.
    platform::SceneObject* GenIconListCtrl = nullptr;
    platform::SceneObject* RightAtvCardListCtrl = nullptr;

    // Button name -> its pooled instance (null while not wanted); keys in screen order.
    std::unique_ptr<std::vector<std::pair<std::string, platform::SceneObject*>>> btnDict;
    std::vector<std::string> cacheBtnNames;
    // Bubble template path -> its pooled instance.
    std::shared_ptr<std::map<std::string, platform::SceneObject*>> bubbleDict;

    // Stores the parameters and the derived values, then refreshes at once.
    virtual void SetCity(const std::string& cityID, int uiStyle, int uiExtStyle, int showMoveBtn,
                         int showAttBtn);
    bool CaseClickOpened() const { return uiStyle == 1 && uiExtStyle == 1; }
    void SetBtnListAdjustInfo(bool rankShow, bool resPointShow);
    // The general id, name, icon address and frame of the attacker (type 0: the current team's
    // first general) or the defender (1: the city's garrison main general).
    struct FightGenIconValues {
        std::string genID;
        std::string genName;
        std::string iconURL;
        std::string backPath;
    };
    static FightGenIconValues CalcFightGenIconValues(const std::string& cityID, int type);

    void ClearUICtrl() override;
    void RefreshUi() override;

    // ---- handlers by name
    void BtnMove_ClickFun(const std::any& eventData, const std::string& par);
    void BtnAttack_ClickFun(const std::any& eventData, const std::string& par);
    void BtnResPoint_ClickFun(const std::any& eventData, const std::string& par);
    void BtnRank_ClickFun(const std::any& eventData, const std::string& par);
    void Bubble_MouseDownFun(const std::any& eventData, const std::string& par);
    void Bubble_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<CityTipChildControlStyle0>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CityTipChildControlStyle0>(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The owner key of the tip's listeners.
    virtual const char* OwnerKey() const { return NAME; }
    // The simple and the normal refresh, and the fading after them.
    virtual void RefreshSimple();
    virtual void RefreshNormal();
    virtual void RefreshAlpha(bool fromEvent);
    void SetFlag();
    // The mission bubble.
    void RefreshBubbleNumText();
    // The top mission's index in the text list (-1: none) and its colour (0: none).
    void CalcMissBubbleInfo(int& topIndex, int& topColor) const;
    // The bubble template's instance at that path, at once when held, else when loaded.
    void AddBubblePrefab(const std::string& path, std::function<void(platform::SceneObject*)> callback);
    void DisBubbles();
    // The bubble image of a colour below 100, or the template of one from 100 on.
    static std::string TopColorPath(int topColor);
    void ShowBubbleImage(const std::string& path);
    void ShowBubbleText(bool show, int missNum);
    // Holder and widget: shown or hidden; a hidden widget goes back to the pool.
    void ShowGenIconList(bool show);
    void ShowCardList(bool show);
    // A button's label text under it.
    static void SetBtnLabel(platform::SceneObject* btn, const std::string& key);
    void OpenByName(const std::string& modName, std::shared_ptr<ModPar> par);
    // The player's current team stands in this city.
    bool CurTeamHere() const;

    // "MISS_VALUE_REFRESHED_Text" for this city: a refresh at the next fixed step.
    void OnMissValueRefreshed(const std::string& eventType, const std::any& data);

  private:
    void BtnListAdjust(bool rankShow, bool resPointShow);
    void DisButtons(bool dropMap);
    void OnClickOpenCity(const std::string& eventType, const std::any& data);
    void SetGlobalCityStyle();
    static platform::Routine RaiseClickOpenCityIE(std::string value);
};

}  // namespace tez
