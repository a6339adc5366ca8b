// The name flag of a city tip: the city's name and its level mark (a "xian"/"zei" sign for a city
// of type 2, the support number on a side-story map, else the level digit); a tap shows the
// city's description. The role's "ints" are watched every second, a change redrawing at the next
// fixed step. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class ImageControlBase;
class PreText;

class CityTipFlagNameLvControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipFlagNameLvControl";
    static constexpr const char* mxSignItemPath = "Prefab/Main/WorldMapPVE/CityTipChildMxText.prefab";
    static constexpr const char* kNumAtlas = "Image/UI/Public/Common[{0}]";

    std::string cityID;
    std::string kingID;
    std::string cityName;
    // 0-based.
    int cityLv = 0;
    bool pmSetting = false;
    bool rfNextFrame = false;

    // ---- bound elements
    platform::SceneObject* NoFlag = nullptr;
    platform::SceneObject* NoFlagBack = nullptr;
    PreText* noFlag_PreText_Name = nullptr;
    ImageControlBase* NumImage = nullptr;
    platform::SceneObject* LvCanvas = nullptr;
    // The support sign, from the pool on demand.
    platform::SceneObject* mxSign = nullptr;
    std::unique_ptr<DataSyncListener> ls_ints;

    // Stores them and refreshes at once.
    void SetFlagNameLv(const std::string& city, const std::string& king, const std::string& name, int lv);
    // SetFlagNameLv again with the stored values.
    void SetDefault();
    void RefreshUi() override;
    void ClearUICtrl() override;
    // The city's description in a message box.
    void ShowCityInfo();

    void Flag_ClickFun(const std::any& eventData, const std::string& par);
    void NoFlag_ClickFun(const std::any& eventData, const std::string& par);
    // The map still pans from a press on the flag.
    void NoFlag_MouseDownFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<CityTipFlagNameLvControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CityTipFlagNameLvControl>(); }

    void CityMxIntsChgEvt(const DataValue& value);
    static void BindListenerFuns(ListenerFunTable<CityTipFlagNameLvControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    void RefreshLvSign();
    static platform::Routine RefreshIE(std::weak_ptr<platform::SceneObject> life,
                                       CityTipFlagNameLvControl* self);
    platform::RoutineHandle refreshCor_;
};

}  // namespace tez
