// The player's own profile window: head, nickname, role id, VIP digits, server, version and the
// licence text, and the hub of the role windows (nickname and head, gift code, settings, phone
// binding, notices, the agreement pages, switching server, logout and quit). What a channel's
// configuration hides is hidden once at the start; the rest redraws on every change of the role's
// "basic" node, polled every 0.1 s while the window is on top. Opened by name without a record.
// Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class RoleInfoMod : public TezModBase {
  public:
    static constexpr const char* kModName = "RoleInfoMod";
    static constexpr float kSyncRate = 0.1f;

    RoleInfoMod() : TezModBase(kModName) {}

    // Set by other code: the logout button is hidden.
    static inline ProgramState<bool> hideLogoutBut{"RoleInfoMod.hideLogoutBut", false};

    std::unique_ptr<DataSyncListener> dataListener;
    platform::SceneObject* RawImage_User = nullptr;
    platform::SceneObject* PreText_Nick = nullptr;
    platform::SceneObject* PreText_ID = nullptr;
    platform::SceneObject* PreTextMesh_Ver = nullptr;
    platform::SceneObject* PreText_SrvIDName = nullptr;
    platform::SceneObject* Text_BeiAnHao = nullptr;
    platform::SceneObject* CanvasVip = nullptr;
    platform::SceneObject* ImG_Vip0 = nullptr;
    platform::SceneObject* ImG_Vip1 = nullptr;
    platform::SceneObject* Btn_PhoneBind = nullptr;
    platform::SceneObject* Btn_Logout = nullptr;
    platform::SceneObject* Btn_GongGao = nullptr;
    platform::SceneObject* BtnListContainer = nullptr;
    platform::SceneObject* Text_User = nullptr;
    platform::SceneObject* Text_Privace = nullptr;

    void Dispose() override;
    void RefreshUi();
    void dataListenerFun(const DataValue& value);

    // Only the role id reaches the clipboard, then the fly-up notice.
    static void CopyRoleID();
    // The key of the licence text for the launch configuration's source and logo type.
    static std::string BeiAnHaoKey();

    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Switch_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Logout_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Quit_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_GongGao_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_CopyID_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_CopyIDText_ClickFun(const std::any& eventData, const std::string& par);
    void BtnModify_ClickFun(const std::any& eventData, const std::string& par);
    void BtnModifyT_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_ChangeHead_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Gift_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Setting_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_PhoneBind_ClickFun(const std::any& eventData, const std::string& par);
    void Text_User_ClickFun(const std::any& eventData, const std::string& par);
    void Text_Privace_ClickFun(const std::any& eventData, const std::string& par);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string RoleInfoMod::*>(&RoleInfoMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<RoleInfoMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RoleInfoMod>(); }
    static void BindListenerFuns(ListenerFunTable<RoleInfoMod>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }

  protected:
    void Start() override;

  private:
    // A role window by name, single, with this window as its opener.
    void OpenRoleMod(const std::string& modName) const;
    // Hides the elements that the channel's "settingHide_" list names.
    void HideForChannel();
    void RefreshVip();
};

}  // namespace tez
