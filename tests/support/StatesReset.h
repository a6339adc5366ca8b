// Every program state and hook back to its default, as the next test finds it, while the folders a
// test pointed the program at stay: for a test that starts a case over within itself.
#pragma once

#include <functional>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/io/AppPaths.h"

namespace tez::test {

// `reset` runs between the folders' saving and their return; by default it resets every state.
inline void ResetStatesKeepingFolders(
    const std::function<void()>& reset = &ProgramStateBase::ResetAllForTests) {
    const std::string data = platform::AppPaths::PersistentDataPath();
    const std::string assets = platform::AppPaths::StreamingAssetsPath();
    reset();
    platform::AppPaths::SetPersistentDataPath(data);
    platform::AppPaths::SetStreamingAssetsPath(assets);
}

}  // namespace tez::test
