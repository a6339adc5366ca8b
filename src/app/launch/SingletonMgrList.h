// Starts the input-manager singleton. Nothing calls it. The input manager (the click router by
// name) is not built yet, so there is nothing to start until it is.
#pragma once

namespace tez {

class SingletonMgrList {
  public:
    static void StartUp() {}
};

}  // namespace tez
