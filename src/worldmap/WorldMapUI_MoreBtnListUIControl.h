// The world map's side button list (equipment merging, talent visits, talent search) and the two
// countdown badges on the search and visit buttons. The badges poll their role data while the
// list is shown and refresh on the next frame after a change; a badge's container shows only
// while at least a second of cooldown is left. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roledata/DataProperty.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class CountDownCompStyle0TextControl;

class WorldMapUI_MoreBtnListUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "WorldMapUI_MoreBtnListUIControl";
    static constexpr const char* kSearchStory = "modNotOpen_xunfang";

    std::vector<std::string> BtnNames{"BtnEquipConflate", "BtnVisit", "BtnSearch"};

    // Lays out again each button of BtnNames that exists.
    void RefBtns();
    // RefBtns of the list's control on that object (the map window's "Canvas_MoreList").
    static void RefBtns(platform::SceneObject* list);

    void BtnEquipConflate_ClickFun(const std::any& eventData, const std::string& par);
    void BtnVisit_ClickFun(const std::any& eventData, const std::string& par);
    void BtnSearch_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<WorldMapUI_MoreBtnListUIControl>& t);
    const ClickFunTable& ClickFuns() const override {
        return ClickFunTable::Of<WorldMapUI_MoreBtnListUIControl>();
    }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;
};

// What both badges share: the listener's life, the next-frame refresh and the countdown.
class WorldMapUI_ButMiCaiBadgeControl : public TezCtrlExtend {
  public:
    bool rfNextFrame = false;
    CountDownCompStyle0TextControl* PreText_CountDown = nullptr;
    platform::SceneObject* CountDownContainer = nullptr;

    void SetUI() { RefreshUi(); }
    void RefreshUi() override;
    void RefreshCoundDownUI();

  protected:
    // The badge's seconds left, and what its countdown's end does before the next refresh.
    virtual int64_t SecondsLeft() const = 0;
    virtual void OnCountDownEnd() {}
    // The role data watched: path, handler and period.
    virtual std::unique_ptr<DataSyncListener> NewListener() = 0;

    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::unique_ptr<DataSyncListener> listener_;
};

class WorldMapUI_ButMiCaiSearchControl : public WorldMapUI_ButMiCaiBadgeControl {
  public:
    static constexpr const char* NAME = "WorldMapUI_ButMiCaiSearchControl";

    void LastSearchTsChanged(const DataValue& value);
    static void BindListenerFuns(ListenerFunTable<WorldMapUI_ButMiCaiSearchControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    int64_t SecondsLeft() const override;
    std::unique_ptr<DataSyncListener> NewListener() override;
};

class WorldMapUI_ButMiCaiVisitControl : public WorldMapUI_ButMiCaiBadgeControl {
  public:
    static constexpr const char* NAME = "WorldMapUI_ButMiCaiVisitControl";

    void PveVisitMissChgEvt(const DataValue& value);
    static void BindListenerFuns(ListenerFunTable<WorldMapUI_ButMiCaiVisitControl>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    int64_t SecondsLeft() const override;
    // The visit that became due is listed: the missions' group states refresh next frame.
    void OnCountDownEnd() override;
    std::unique_ptr<DataSyncListener> NewListener() override;
};

}  // namespace tez
