// The test login of builds without a platform SDK: the player types any user id, which the login
// manager then uses as the account. The confirm button "BtnConfirm", or Enter in the input, hands
// {"uid": the typed id} to the record's call-back; an empty id gets the fly-up text instead.
// Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "login/ModPar_QDSDKClientEditorLogin.h"
#include "ui/framework/TezModExtend.h"

namespace tez::platform {
class InputField;
}

namespace tez {

class QDSDKClientEditorLoginMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "QDSDKClientEditorLoginMod";
    static constexpr const char* kEmptyUidMsg = "请随意输入一个uid！";

    QDSDKClientEditorLoginMod() : TezModExtend(kModName) {}

    // The input "uid_input"; null once the window is disposed.
    platform::InputField* uid_input = nullptr;
    std::shared_ptr<ModPar_QDSDKClientEditorLogin> editorPar;

    void SetPar(std::shared_ptr<ModPar> par) override;
    bool NeedFullFPS() override { return true; }
    // Once: the last account id, the end-of-edit listener, the focus, and the login main
    // screen's template released so that its next opening loads it afresh.
    void RefreshUi() override;
    void Activation() override;
    void Deactive(const std::string& newName, const std::string& opener) override;
    void Dispose() override;
    bool CanClose(int level) override { return level == -1 || level == 2; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }

    // The input's edit ended: an empty text gets the fly-up text while the window is on top and
    // has its record; an edit ended by Enter submits.
    void InputEnter(const std::string& str);
    void BtnConfirm_ClickFun(const std::any& eventData, const std::string& par);
    // Hands {"uid": uid} to the record's call-back; an empty id gets the fly-up text.
    void Submit(const std::string& uid);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string QDSDKClientEditorLoginMod::*>(&QDSDKClientEditorLoginMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<QDSDKClientEditorLoginMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<QDSDKClientEditorLoginMod>(); }

  protected:
    void Start() override;

  private:
    void AttachInput();
    void DetachInput();

    bool refreshed_ = false;
};

}  // namespace tez
