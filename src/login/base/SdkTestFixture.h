// Shared set-up of the SDK layer's tests: the platform, the layer and every hook back to their
// start, before the log capture begins (the platform's reset drops its listeners).
#pragma once

#include <gtest/gtest.h>

#include "core/ServiceHook.h"
#include "login/base/LoginBaseRegistration.h"
#include "platform/PlatformRegistration.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

class SdkTest : public ::testing::Test {
  protected:
    void TearDown() override { Reset(); }
    static void Reset() {
        ResetLoginBaseForTests();
        platform::ResetPlatformForTests();
        for (ServiceHookBase* hook : ServiceHookBase::All()) hook->ResetForTests();
    }

  private:
    struct ResetFirst {
        ResetFirst() { Reset(); }
    } resetFirst_;

  protected:
    LogCapture log;
};

}  // namespace tez::test
