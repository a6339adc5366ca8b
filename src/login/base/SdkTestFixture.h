// Shared set-up of the SDK layer's tests: the platform, the layer and every hook back to their
// start, before the log capture begins (the platform's reset drops its listeners).
#pragma once

#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "platform/PlatformRegistration.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

class SdkTest : public ::testing::Test {
  protected:
    void TearDown() override { Reset(); }
    // Also mid-test: every state of the program (the layer's, every hook) as after a test, and the
    // platform.
    static void Reset() {
        ProgramStateBase::ResetAllForTests();
        IsolatedFolders::Apply();
    }

  private:
    struct ResetFirst {
        ResetFirst() { Reset(); }
    } resetFirst_;

  protected:
    LogCapture log;
};

}  // namespace tez::test
