// The development login window's record: the call-back that takes the login record it makes
// (which holds "uid").
#pragma once

#include <functional>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_QDSDKClientEditorLogin : public ModPar {
  public:
    std::function<void(const TezJson::JsonData& record)> callBack;

    void Dispose() override { callBack = nullptr; }
};

}  // namespace tez
