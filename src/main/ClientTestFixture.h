// For the tests that run the main job in process and start it again: the client's state as a new
// process has it, and the folders of a run.
#pragma once

#include <filesystem>
#include <string>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "main/Startup.h"
#include "platform/io/AppPaths.h"
#include "tests/support/StatesReset.h"
#include "ui/controls/MobileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {

// Every subsystem reset and every state that lists itself back to its default, as a new process has
// them, so that RegisterSubsystems can run again within a test; the folders of the run stay.
inline void ResetSubsystemsAndStatesForTests() {
    ResetStatesKeepingFolders([] {
        ResetSubsystemsForTests();
        // Again: what its configuration set-up read while the folders were the defaults goes too.
        ProgramStateBase::ResetAllForTests();
    });
    GameCFG::PrepareForTests();
}

// That, and the services the subsystems' reset leaves alone.
inline void ResetClientForTests() {
    ResetSubsystemsAndStatesForTests();
    ApplicationEvent::ResetForTests();
    ApplicationState::ResetForTests();
    MobileText::ResetForTests();
    UIClass::ResetForTests();
    BridgingClass::ResetForTests();
    UiConfig::Dispose();
}

// The data folder and the asset folder of the runs, set for the holder's life, the package as built
// (TEZ_SAMPLE_ASSET_DIR) copied into the latter; the folders before are put back.
class ClientFolders {
  public:
    ClientFolders(const std::string& data, const std::string& package)
        : savedData_(platform::AppPaths::PersistentDataPath()),
          savedAssets_(platform::AppPaths::StreamingAssetsPath()) {
        platform::AppPaths::SetPersistentDataPath(data);
        platform::AppPaths::SetStreamingAssetsPath(package);
        std::filesystem::copy(
            TEZ_SAMPLE_ASSET_DIR, package,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    ~ClientFolders() {
        platform::AppPaths::SetPersistentDataPath(savedData_);
        platform::AppPaths::SetStreamingAssetsPath(savedAssets_);
    }
    ClientFolders(const ClientFolders&) = delete;
    ClientFolders& operator=(const ClientFolders&) = delete;

  private:
    std::string savedData_;
    std::string savedAssets_;
};

}  // namespace tez::test
