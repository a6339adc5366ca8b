// Starts the managers that live for the whole run as singleton components: the input manager.
#pragma once

#include "ui/framework/InputManager.h"

namespace tez {

class SingletonMgrList {
  public:
    static void StartUp() { InputManager::instance(); }
};

}  // namespace tez
