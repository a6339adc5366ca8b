// The programs' wait for the configuration store from the built-in pack: the cache check (and
// rebuild) and then the one completion event of the first sync, without a configuration server.
// The store's cache goes to the persistent data folder in force. Main thread only.
#pragma once

#include <any>
#include <string>

#include "core/Notice.h"

namespace tez {

class ConfigStart {
  public:
    enum class State { Waiting, Ready, Failed };

    // Installs the game's bridge and starts the store; frames bring it to Ready or Failed.
    void Begin();
    void End();

    State state() const { return state_; }

  private:
    void OnRefreshed(const std::string&, const std::any&);

    State state_ = State::Waiting;
    NoticeSubscription refreshedSub_;
};

}  // namespace tez
