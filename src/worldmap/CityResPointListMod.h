// The resource points of one city of the current campaign map, opened from the city tip: one
// left tab per level and type the city offers (highest level first); on the right the free
// points of the selected tab (up to the configured number, plus the point under attack) or the
// occupied ones (the player's first). The window asks the server for the city once, then follows
// the refresh pushes of its city and the role data; without an answer within 5 s it says so.
// Main thread only; every rebuild waits for the next frame, so several changes make one.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

namespace platform {
class RectTransform;
}

class DataSyncListener;
class PreRichText;
class TabListBase;
class TezUIBase;

class ModPar_CityResPointListMod : public ModPar {
  public:
    std::string city;
    int tabIndex = 0;
    // 0 the free points, any other the occupied ones.
    int rightTabIndex = 0;
    // The point under attack; emptied at the end of every rebuild of the right list.
    std::string selectK;
    std::string select_city;
    std::string select_id;
    int select_lv = 0;
    int select_index = 0;

    // Called by the attack while the window is open: the next free list still shows the point.
    void SetFightingRP(const std::string& city, const std::string& id, int lv, int index);
};

// A left item's parameter.
struct ResPointLeftVal {
    std::string id;
    bool selected = false;
    int lv = 0;
};

// A right item's parameter.
struct IndexResPointVal {
    int i = 0;
    std::string id;
    int lv = 0;
    std::string city;
    std::string map_id;
    TezJson::JsonData rpJs{nullptr};
};

class CityResPointListMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "CityResPointListMod";
    static constexpr const char* kLockText = "加载中...";
    static constexpr const char* kErrorKey = "resPoint_getCityRpInfoErrorV1";
    static constexpr const char* kTopText = "{0}资源 占领：{1}/{2}";
    static constexpr double kAnswerWaitSec = 5.0;
    static constexpr float kPollSec = 0.2f;

    CityResPointListMod();
    ~CityResPointListMod() override;

    std::shared_ptr<ModPar_CityResPointListMod> curPar;
    static constexpr const char* LeftItemPath = "Prefab/Main/ResPoint/Comp/ResTabItemLeft.prefab";
    static constexpr const char* RightItemPath = "Prefab/Main/ResPoint/Comp/ResInfoItemRight.prefab";
    PreRichText* PreText_CityName = nullptr;
    ScrollViewControl* Scroll_Left = nullptr;
    platform::RectTransform* Scroll_Left_cRtf = nullptr;
    ScrollViewControl* Scroll_Right = nullptr;
    platform::RectTransform* Scroll_Right_cRtf = nullptr;
    std::shared_ptr<ScrollItemList> itemListLeft;
    std::shared_ptr<ScrollItemList> itemListRight;
    static constexpr float Scroll_Left_Item_HdivW = 0.44797688722610474f;
    static constexpr float Scroll_Right_Item_HdivW = 0.22207079827785492f;
    TabListBase* TypeTabList = nullptr;
    std::unique_ptr<DataSyncListener> ls_rp;
    bool rfRightNextFrame = false;
    bool cityInfoGet = false;
    bool isFirst = true;
    // The city's levels, reused between openings.
    static inline ProgramState<std::vector<int>> resPointLv{"CityResPointListMod.resPointLv"};

    // Both item templates, for preloading.
    static std::vector<std::string> GetResPathList(const std::string& modname);

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

    void RefreshUIReal();
    void RefreshTopText();
    void RefreshLeftScroll();
    void SetLeftTabIndex(int index, bool force);
    void RefreshLeftTabItem(TezUIBase& item, const std::any& parameter);
    void RefreshRightScroll(int index, bool force);
    void RefreshRightTabItem(TezUIBase& item, const std::any& parameter);

    void KRpRefreshedEvt(const std::string& evt, const std::any& data);
    void GetRpInfoBack(const std::string& evt, const std::any& data);
    void ResPointDataChgEvt(const DataValue& data);

    void RpTab_ClickFun(const std::any& eventData, const std::string& pKey);
    bool TypeTabList_TabClickFun(const std::any& eventData, const std::string& par, int tabIndex);
    void MaskBack_ClickFun(const std::any& eventData, const std::string& par);

    // The point indexes of the right list as built, in order (for the checks of the lists).
    std::vector<int> RightIndexes() const;

    static void BindClickFuns(ClickFunBinder<CityResPointListMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CityResPointListMod>(); }
    static void BindListenerFuns(ListenerFunTable<CityResPointListMod>& t);
    ListenerFun FindListenerFun(std::string_view name) override;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string CityResPointListMod::*>(&CityResPointListMod::MODNAME));
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine StartLater();
    platform::Routine WaitCityInfo();
    void StopWaitListening();
    bool waitListening_ = false;
    NoticeSubscription waitSub_;
    NoticeSubscription kRpRefreshedSub_;
};

}  // namespace tez
