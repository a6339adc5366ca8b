// A tab strip: tabs built from a template into the content of the scroll area below it, in a row
// (HVType 0) or a column with a gap, one of them selected. A click changes the selection only
// when the window's `<strip>_TabClickFun` agrees; the selected tab eases into view, 0.382 of the
// remaining way per fixed step. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "platform/scene/Vector.h"
#include "platform/ui/EventData.h"
#include "ui/framework/CanvasControl.h"

namespace tez::platform {
class ScrollRect;
class RectTransform;
}  // namespace tez::platform

namespace tez {

class TabGroupBase;

class TabListBase : public CanvasControl {
  public:
    // The click router's TabClick: the window's (else the nearest control's) handler named
    // after the strip with "_TabClickFun", behind the window and tutorial gates. Default: false
    // (no handler).
    static inline ServiceHook<bool(TabListBase&, platform::PointerEventData* eventData, int index)> tabClick{
        "TabListBase.tabClick", [](TabListBase&, platform::PointerEventData*, int) { return false; }};

    std::string PrefabName = "TabTextGroup";
    std::string nowPrefabName;
    std::string TabPrefabDir = "Prefab/Control/Component/Tabs/";
    std::string TabLableList;
    std::string TabImageDir;
    std::string TabImageList;
    int HVType = 0;
    bool AlwaysScroll = true;
    int TabLength = 0;
    float SpacePercent = 0.05f;
    int SelTabIndex = 0;
    int nowSelTabIndex = -1;
    ValType TabWidth{2, SetType::CM};
    ValType TabHeight{1, SetType::CM};
    std::string clickSouID;

    // Without an event (a window preselecting) and with forceRefresh the handler is not asked.
    void TabSelect(platform::PointerEventData* eventData, int index, bool forceRefresh);
    void SetTabList();
    void SetTabSelect();
    // Null at or beyond the number of tabs.
    platform::SceneObject* GetTabGameObject(int index) const;
    std::string GetTabText(int index) const;
    void SetTabGray(int index, bool gray);
    // "" for "noVoice", "click" for none, else clickSouID.
    std::string GetClickSoundID() const;
    bool NeedAutoMove() const { return needAutoMove_; }
    platform::Vector2 DestPoint() const { return destPoint_; }

    using CanvasControl::AdjustInfo;
    // The element's pass twice: a column reads each tab's height that the first pass set.
    void AdjustInfo(bool includeChildren, bool delayPreAdjust) override;
    void InitOtherVal() override {
        CanvasControl::InitOtherVal();
        nowPrefabName = PrefabName;
    }
    void AdjustOtherInfo() override {
        CanvasControl::AdjustOtherInfo();
        SetTabList();
    }

  protected:
    void FixedUpdate() override;

  private:
    void FindReferences();
    TabGroupBase* Tab(int index) const;

    bool needAutoMove_ = false;
    platform::Vector2 destPoint_;
    platform::ScrollRect* scroll_ = nullptr;
    platform::RectTransform* content_ = nullptr;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        CanvasControl::BindJsonFields(t);
        t.Field("PrefabName", &TabListBase::PrefabName)
            .Field("TabPrefabDir", &TabListBase::TabPrefabDir)
            .Field("TabLableList", &TabListBase::TabLableList)
            .Field("TabImageDir", &TabListBase::TabImageDir)
            .Field("TabImageList", &TabListBase::TabImageList)
            .Field("HVType", &TabListBase::HVType)
            .Field("AlwaysScroll", &TabListBase::AlwaysScroll)
            .Field("TabLength", &TabListBase::TabLength)
            .Field("SpacePercent", &TabListBase::SpacePercent)
            .Field("SelTabIndex", &TabListBase::SelTabIndex)
            .Field("TabWidth", &TabListBase::TabWidth)
            .Field("TabHeight", &TabListBase::TabHeight)
            .Field("clickSouID", &TabListBase::clickSouID);
    }
};

}  // namespace tez
