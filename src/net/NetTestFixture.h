// Shared set-up of the HTTP tests: a stepped engine, no scene objects, fresh request layer.
#pragma once

#include <gtest/gtest.h>

#include "net/HttpNetworkManager.h"
#include "net/ShortConnection.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

class NetTest : public ::testing::Test {
  protected:
    NetTest() { Reset(); }
    ~NetTest() override { Reset(); }
    static void Reset() {
        platform::Engine::ResetForTests();
        platform::SceneObject::ResetForTests();
        HttpNetworkManager::ResetForTests();
        ShortConnection::ResetForTests();
    }
    LogCapture log;
};

}  // namespace tez::test
