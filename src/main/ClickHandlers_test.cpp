#include <gtest/gtest.h>

#include "main/Startup.h"
#include "ui/framework/ClickRoutingTestFixture.h"

namespace tez {
namespace {

// Every window class that start-up registers, and every handler table they bring, resolves by
// the router's rules; nothing is skipped.
TEST(ClickHandlers, EveryRegisteredClassResolvesItsHandlers) {
    ResetSubsystemsForTests();
    RegisterSubsystems();
    test::ExpectEveryHandlerResolves();
    ResetSubsystemsForTests();
}

}  // namespace
}  // namespace tez
