// The test login window's record: the call-back that takes the login record the window makes
// ({"uid": the typed id}).
#pragma once

#include <functional>
#include <memory>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_QDSDKClientEditorLogin : public ModPar {
  public:
    using CallBack = std::function<void(const TezJson::JsonData& record)>;

    CallBack callBackFunc;

    static std::shared_ptr<ModPar_QDSDKClientEditorLogin> CreatePar(CallBack callBackFunc) {
        auto par = std::make_shared<ModPar_QDSDKClientEditorLogin>();
        par->callBackFunc = std::move(callBackFunc);
        return par;
    }

    void Dispose() override { callBackFunc = nullptr; }
};

}  // namespace tez
