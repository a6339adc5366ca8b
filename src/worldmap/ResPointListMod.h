// The list of every resource point the player holds on the current map: the count against the
// cap, the hourly output per type, and a row per point (its city, a tap centring the map on it;
// its name and output; its occupation or garrison count-down; its garrison and release
// buttons). Sorted by type, city distance or level through the column titles and filtered
// through the filter window over this window's own filter object. Rebuilds wait for the next
// fixed step (rfNextFrame), row redraws likewise (uiChanged). Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "roledata/ResPointDicCls.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class CountDownCompStyle0TextControl;
class DataSyncListener;
class TitleArrowControl;

class ModPar_ResPointListMod : public ModPar {
  public:
    using PointList = std::vector<std::shared_ptr<ResPointDicCls>>;

    // "type", "city" or "def"; empty sorts as "def".
    std::string sortKey;
    // 1 reverses the natural order; the title clicks toggle it between 1 and -1.
    int sortDesc = 0;
    std::shared_ptr<PointList> resPointList;

    // Every node of the role's "resPoints", highest sort values first by the core's exchange
    // sort (ascending by type index, distance or level), reversed when sortDesc is 1.
    void SortList();
    void Dispose() override;
};

class ResPointListMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "ResPointListMod";
    static constexpr const char* RES_POINT_LIST_CHANGED = "RES_POINT_LIST_CHANGED";
    static constexpr const char* ItemPath = "Prefab/Main/ResPoint/Comp/RoleResInfoItem.prefab";
    static constexpr double Scroll_Item_HdivW = 0.18909509479999542;
    static constexpr int outputListLen = 6;
    // The sort keys, each with an empty array.
    static inline const std::map<std::string, std::vector<int>> cacheTitleSortDict = {
        {"type", {}}, {"city", {}}, {"def", {}}};

    ResPointListMod() : TezModExtend(kModName) {}

    static std::vector<std::string> GetResPathList(const std::string& modname);

    std::shared_ptr<ModPar_ResPointListMod> curPar;
    ScrollViewControl* RpListScroll = nullptr;
    platform::RectTransform* RpListScrollRtf = nullptr;
    std::shared_ptr<ScrollItemList> itemParList;
    platform::SceneObject* Empty = nullptr;
    // Null slots for missing labels.
    std::vector<platform::SceneObject*> outputSpeedList;
    // Created empty with the UI, emptied and dropped with it; the filter window edits it in place.
    TezJson::JsonData filterJs{nullptr};
    std::map<std::string, TitleArrowControl*> titleSortDict;
    bool rfNextFrame = false;

    void Canvas_Title0_ClickFun(const std::any& evt, const std::string& sortKey);
    void Btn_Close_ClickFun(const std::any& evt, const std::string& par);
    void BtnFilter_ClickFun(const std::any& evt, const std::string& par);
    void resPointListChangedEvt(const std::string& eventType, const std::any& data);

    void RefreshTopTitleUI();
    void RefreshRightScroll();
    void RefreshOutputSpeedList();

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

    static void BindClickFuns(ClickFunBinder<ResPointListMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ResPointListMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string ResPointListMod::*>(&ResPointListMod::MODNAME));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, ResPointListMod* self);
    void DisposeItems();
    platform::RoutineHandle startCor_;
    NoticeSubscription listChangedSub_;
};

class RoleResInfoItemControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "RoleResInfoItemControl";

    std::shared_ptr<ResPointDicCls> rpCls;
    std::string K;
    std::string map_id;
    std::string city;
    std::string id;
    int lv = 0;
    int index = 0;
    platform::SceneObject* GoNotMy = nullptr;
    platform::SceneObject* GoMy = nullptr;
    platform::SceneObject* BtnATK = nullptr;
    platform::SceneObject* BtnTuntian = nullptr;
    platform::SceneObject* Go_CD_Tt = nullptr;
    CountDownCompStyle0TextControl* CD_Tt = nullptr;
    std::unique_ptr<DataSyncListener> ls_rpk;
    std::unique_ptr<DataSyncListener> ls_armys;
    bool uiChanged = false;
    int lastDataVal = -1;

    RoleResInfoItemControl();
    ~RoleResInfoItemControl() override;

    void SetResPoint(std::shared_ptr<ResPointDicCls> node);
    void SetResPoint(const std::string& map_id, const std::string& city, const std::string& id, int lv,
                     int i);

    void Pre_CityName_ClickFun(const std::any& evt, const std::string& par);
    void BtnTuntian_ClickFun(const std::any& evt, const std::string& par);
    void BtnDel_ClickFun(const std::any& evt, const std::string& par);
    void ResPointChangeEvt(const DataValue& data);
    void ArmysDataChangeEvt(const DataValue& data);

    void ClearUICtrl() override;
    void RefreshUi() override;

    static void BindClickFuns(ClickFunBinder<RoleResInfoItemControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RoleResInfoItemControl>(); }
    static void BindListenerFuns(ListenerFunTable<RoleResInfoItemControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override;
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void FixedUpdate() override;

  private:
    platform::SceneObject* Go_CD_Atk = nullptr;
    CountDownCompStyle0TextControl* CD_Occupy = nullptr;
};

}  // namespace tez
