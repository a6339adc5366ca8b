// The base of the login flow's windows, with their request log line. LoginWebMod fronts the
// desktop web login, which this build does not have: its template says so and it ends the account
// login at once; WebMod shows only what its template carries. Main thread only.
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class TezLoginModBase : public TezModBase {
  public:
    using TezModBase::TezModBase;

    // The log line of a login-server request: "<request> request: " and the body with the named
    // members read "***". The label is no key of its own, so the logger masks member by member
    // (a label holding "Pwd" before a colon would hide the whole body).
    static std::string RequestLogLine(std::string_view request, const TezJson::JsonData& body,
                                      std::initializer_list<const char*> secrets);

    static void BindClickFuns(ClickFunBinder<TezLoginModBase>& t) {
        t.Class("TezLoginModBase").Inherit<TezModBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TezLoginModBase>(); }
};

class LoginWebMod : public TezLoginModBase {
  public:
    static constexpr const char* kModName = "LoginWebMod";
    LoginWebMod() : TezLoginModBase(kModName) {}

    void BtnClose_ClickFun(const std::any& eventData, const std::string& par);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string LoginWebMod::*>(&LoginWebMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginWebMod>& t) {
        t.Class("LoginWebMod")
            .Inherit<TezLoginModBase>()
            .Fun("BtnClose_ClickFun", &LoginWebMod::BtnClose_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginWebMod>(); }

  protected:
    // No web page opens on this build: the account login ends failed, which lifts the account
    // window's veil.
    void Start() override;
};

class WebMod : public TezLoginModBase {
  public:
    static constexpr const char* kModName = "WebMod";
    WebMod() : TezLoginModBase(kModName) {}

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string WebMod::*>(&WebMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<WebMod>& t) { t.Class("WebMod").Inherit<TezLoginModBase>(); }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WebMod>(); }
};

}  // namespace tez
