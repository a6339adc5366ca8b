#include "generals/roster/GeneralsRosterRegistration.h"

#include <gtest/gtest.h>

namespace tez::test {
namespace {

TEST(GeneralsRosterRegistration, RegistersTwiceWithoutHarm) {
    RegisterGeneralsRoster();
    RegisterGeneralsRoster();
}

}  // namespace
}  // namespace tez::test
