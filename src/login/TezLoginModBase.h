// The base of the login flow's windows: a window base that adds nothing of its own yet, so that
// the login windows share one place to grow. LoginWebMod (the desktop web login's page) and
// WebMod show only what their templates carry. Main thread only.
#pragma once

#include <string>

#include "ui/framework/TezModBase.h"

namespace tez {

class TezLoginModBase : public TezModBase {
  public:
    using TezModBase::TezModBase;

    static void BindClickFuns(ClickFunBinder<TezLoginModBase>& t) {
        t.Class("TezLoginModBase").Inherit<TezModBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TezLoginModBase>(); }
};

class LoginWebMod : public TezLoginModBase {
  public:
    static constexpr const char* kModName = "LoginWebMod";
    LoginWebMod() : TezLoginModBase(kModName) {}

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string LoginWebMod::*>(&LoginWebMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginWebMod>& t) {
        t.Class("LoginWebMod").Inherit<TezLoginModBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginWebMod>(); }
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
