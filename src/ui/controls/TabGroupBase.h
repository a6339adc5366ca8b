// One tab of a tab strip: an image group that shows its unselected (0) or selected (1) picture;
// text tabs add a label whose type and style can follow the state. A click asks the strip to
// select the tab. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/EventHandlers.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

class TabListBase;
class TextBase;

class TabGroupBase : public TezUIBase {
  public:
    std::string GroupInfo;
    int GroupIndex = 0;
    TabListBase* tabList = nullptr;
    int tabIndex = 0;

    // -1: the strip's TabWidth (TabHeight) decides.
    virtual float GetSelfWidth() { return -1; }
    virtual float GetSelfHeight() { return -1; }
    virtual void SetIndex(int index);
    virtual void SetTextID(const std::string& /*id*/) {}
    virtual void SetImage(const std::string& names);

    void OnPointerClick(platform::PointerEventData& eventData) override;
    // Only the shared pressed flag: tabs have no down or up routing and no long press.
    void OnPointerDown(platform::PointerEventData& /*eventData*/) override { isDown = true; }
    void OnPointerUp(platform::PointerEventData& /*eventData*/) override { isDown = false; }
    void AdjustOtherInfo() override;
};

class TabTextGroup : public TabGroupBase {
  public:
    // The label's language key.
    std::string GroupTextID;
    // Per state, joined by ",": the label's style ids and type ids.
    std::string GroupTextStyleID;
    std::string GroupTextTypeID;

    // The label: the first text element below, found once.
    TextBase* textCon();
    std::string GetText() const;
    void SetTextID(const std::string& id) override;
    void SetIndex(int index) override;
    void AdjustOtherInfo() override;

  private:
    TextBase* textCon_ = nullptr;
};

// Shows its child "ObjSelected" only while selected.
class TabTextGroup1 : public TabTextGroup {
  public:
    // The sample tab the windows' tab lists instantiate.
    static constexpr const char* prefabUrl = "Prefab/Control/Component/Tabs/TabTextGroup1.prefab";
    void SetIndex(int index) override;
};

// Has a lock mark, its child "Lock".
class TabTextGroup5 : public TabTextGroup {
  public:
    // The child "Lock", looked up again once it has gone.
    std::weak_ptr<platform::SceneObject> lockObj;
    // Nothing when the tab has no lock mark.
    void SetLockVis(bool visible);
};

}  // namespace tez
