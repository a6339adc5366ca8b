// The record the server list opens with: the choice it starts from and where the choice goes.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_LoginServerListMod : public ModPar {
  public:
    std::string role_id;
    int server_id = -1;
    std::function<void(int server_id, const std::string& role_id)> selectCallFunc;

    void Dispose() override { selectCallFunc = nullptr; }
};

}  // namespace tez
