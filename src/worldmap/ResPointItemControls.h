// The two items of the city resource-point window: a left tab (one level and type of the city,
// with the owned and held counts) and a right row (one point: its owner, its occupation or
// garrison count-down and its buttons). Both read the city cache by key whenever they redraw, so
// a point whose record is gone draws as free. Main thread only; changes redraw an item once, on
// the next frame (left) or fixed step (right).
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "roledata/DataProperty.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class CountDownCompStyle0TextControl;
class DataSyncListener;
class ImageGroupControl;
class PreRichText;
class TextButton;
struct IndexResPointVal;

class ResTabItemLeftControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "ResTabItemLeftControl";

    std::string city;
    std::string id;
    int lv = 0;
    bool selected = false;
    PreRichText* PreText_NameFull = nullptr;
    PreRichText* PreText_NameS = nullptr;
    bool rfNextFrame = false;
    NoticeSubscription kRpObjSub;

    // Stores the tab's point kind and redraws.
    void SetResItem(const std::string& city, const std::string& id, int lv, bool selected);
    void KRpObjChangedEvt(const std::string& evt, const std::any& data);

    void RefreshUi() override;
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void Update() override;
};

class ResInfoItemRightControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "ResInfoItemRightControl";

    std::string K;
    std::string map_id;
    std::string city;
    std::string id;
    int lv = 0;
    int index = 0;
    // The cached record as last read; re-read by key on every redraw.
    TezJson::JsonData rpObj{nullptr};
    TextButton* BtnTuntian = nullptr;
    TextButton* BtnDel = nullptr;
    TextButton* BtnATK = nullptr;
    ImageGroupControl* ImG_Back = nullptr;
    platform::SceneObject* GoNotMy = nullptr;
    platform::SceneObject* GoMy = nullptr;
    PreRichText* PreText_Owner = nullptr;
    CountDownCompStyle0TextControl* CD_Tt = nullptr;
    bool rfNextFrame = false;
    NoticeSubscription kRpObjSub;
    std::unique_ptr<DataSyncListener> ls_rpk;
    std::unique_ptr<DataSyncListener> ls_armys;

    ResInfoItemRightControl();
    ~ResInfoItemRightControl() override;

    // Stores the point, builds its key and redraws.
    void SetResInfoItem(const IndexResPointVal& val);

    void BtnATK_ClickFun(const std::any& eventData, const std::string& par);
    void BtnTuntian_ClickFun(const std::any& eventData, const std::string& par);
    void BtnDel_ClickFun(const std::any& eventData, const std::string& par);

    void KRpObjChangedEvt(const std::string& evt, const std::any& data);
    void RpItemRightChangeEvt(const DataValue& data);
    void ArmysDataChangeEvt(const DataValue& data);

    void RefreshUi() override;

    static void BindClickFuns(ClickFunBinder<ResInfoItemRightControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ResInfoItemRightControl>(); }
    static void BindListenerFuns(ListenerFunTable<ResInfoItemRightControl>& t);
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
    void ShowOwner(int64_t owner, bool mine);
};

}  // namespace tez
