// Shared set-up of the launch tests: a stepped engine, fresh shell and SDK layer with the
// shell's registration in place, a package folder and a data folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/AppRegistration.h"
#include "app/LaunchManager.h"
#include "core/ServiceHook.h"
#include "login/base/LoginBaseRegistration.h"
#include "net/NetRegistration.h"
#include "platform/PlatformRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StatesReset.h"
#include "tests/support/TempDir.h"

namespace tez::test {

class LaunchTest : public ::testing::Test {
  protected:
    LaunchTest() {
        savedData_ = platform::AppPaths::PersistentDataPath();
        savedAssets_ = platform::AppPaths::StreamingAssetsPath();
        platform::AppPaths::SetPersistentDataPath(data.Path());
        platform::AppPaths::SetStreamingAssetsPath(package.Path());
        RegisterApp();
        platform::Engine::UseManualClock();
    }
    ~LaunchTest() override {
        Reset();
        platform::AppPaths::SetPersistentDataPath(savedData_);
        platform::AppPaths::SetStreamingAssetsPath(savedAssets_);
    }
    static void Reset() {
        // The hooks a test installed too.
        for (ServiceHookBase* hook : ServiceHookBase::All()) hook->ResetForTests();
        ResetStatesKeepingFolders();
    }
    // Writes the launch configuration where the package keeps it.
    void WriteLaunchFile(const std::string& text) const {
        const std::string folder = package.Path() + "/aa/Android";
        std::filesystem::create_directories(folder);
        WriteFileText(folder + "/" + std::string(LaunchManager::configFileName), text);
    }
    // Steps frames (with a little real time for background work) until done, at most `frames`:
    // for work of the main thread. What waits on a server or a worker thread waits in real time
    // (test::PumpFramesUntil).
    static bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            platform::Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Before the capture: the platform's reset drops the log's listeners.
    struct ResetFirst {
        ResetFirst() { Reset(); }
    } resetFirst_;
    TempDir data;
    TempDir package;
    LogCapture log;

  private:
    std::string savedData_;
    std::string savedAssets_;
};

}  // namespace tez::test
