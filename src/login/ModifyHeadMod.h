// The head-picture window, opened from the role information window: a grid of the configured
// heads of two lists (a tab each), one of them chosen, sent on "Enter". Any "s2c_rid_basic"
// answer closes it, whatever the server decided. The grid's geometry is computed once, from the
// list content's size at the first drawing. Opened by name without a record. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class TabListBase;

class ModifyHeadMod : public TezModBase {
  public:
    static constexpr const char* kModName = "ModifyHeadMod";
    static constexpr const char* kItemPrefabSize = "headIconItem";
    static constexpr const char* kRidBasic = "s2c_rid_basic";
    static constexpr const char* kTabTemplate = TabTextGroup1::prefabUrl;

    ModifyHeadMod() : TezModBase(kModName) {}

    static std::vector<std::string> GetResPathList(const std::string& name);

    // 0 or 1: the list shown.
    int tabIndex = 0;
    // The chosen head; the role's current one at the start.
    std::string iconId;
    TezJson::JsonData headIconArr0{nullptr};
    TezJson::JsonData headIconArr1{nullptr};
    TabListBase* Tab_List = nullptr;
    ScrollViewControl* scrollViewCtrl = nullptr;
    platform::RectTransform* scrollContent = nullptr;
    std::shared_ptr<ScrollItemList> itemParList;
    float itemWidth = 0;
    float itemHeight = 0;
    float gapX = 0;
    float gapY = 0;
    int ColNum = 1;
    bool isInit = false;

    bool TabList_Sex_TabClickFun(const std::any& eventData, const std::string& par, int tabIndex);
    // par: the item's position in the list shown.
    void HeadItem_ClickFun(const std::any& eventData, const std::string& par);
    void EnterBtn_ClickFun(const std::any& eventData, const std::string& par);
    void CancelBtn_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void OnRidBasic(const std::string& cmdType, const std::any& o);

    // The ids of the list shown, as texts.
    std::vector<std::string> ShownIds() const;

    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string ModifyHeadMod::*>(&ModifyHeadMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<ModifyHeadMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ModifyHeadMod>(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void InitItemVals();
    void ShowList();
    void RemoveListener();
    bool listening_ = false;
    NoticeSubscription ridBasicSub_;
};

}  // namespace tez
