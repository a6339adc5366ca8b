// The start window: it runs the account login as soon as it starts and, on success, opens the
// login main screen; a failure shows the reason in a confirm box whose two buttons both retry,
// as often as the player asks. It stays until the framework closes it (levels -1 and 2).
// Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class LoginStartMod : public TezModBase {
  public:
    static constexpr const char* kModName = "LoginStartMod";
    static constexpr const char* kMainScreen = "LoginMainbtnListMod";

    LoginStartMod() : TezModBase(kModName) {}

    bool NeedFullFPS() override { return true; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    bool CanClose(int level) override { return level == -1 || level == 2; }

    // The account login, with ___LoginComplete as its completion.
    void GotoLogin();
    // The retry.
    void ___RunCurrentModule();
    void ___LoginComplete(bool success, const TezJson::JsonData& msgJson);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string LoginStartMod::*>(&LoginStartMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginStartMod>& t) {
        t.Class("LoginStartMod").Inherit<TezModBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginStartMod>(); }

  protected:
    void Start() override;
};

}  // namespace tez
