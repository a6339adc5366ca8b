// The record the server list opens with: the page shown, the chosen server and role, and where
// the choice goes. Every selection on any page overwrites the choice. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_LoginServerListMod : public ModPar {
  public:
    // 0 roles, 1 recommended, 2 all servers; -1 before the first page is shown.
    int tabIndex = -1;
    // Empty: no role.
    std::string role_id;
    // -1: no server.
    int server_id = -1;
    // Called once, by "Enter".
    std::function<void(int server_id, const std::string& role_id)> selectCallFunc;

    void SetSelectedFinal(int _server_id, const std::string& _roleID) {
        server_id = _server_id;
        role_id = _roleID;
    }
    int GetServerID() const { return server_id; }
    const std::string& GetRoleID() const { return role_id; }

    void Dispose() override {
        ModPar::Dispose();
        selectCallFunc = nullptr;
    }
};

}  // namespace tez
