/*
 * Answers from one process-wide record that is empty until a test fills it; the VIP level is
 * always 0.
 */
#include "roledata/RBasic.h"

namespace tez {

namespace {

struct TestBasic {
    std::string nick;
    std::string iconId;
};

TestBasic& Basic() {
    // Shared by all calls, so values last until set again or reset.
    static TestBasic basic;
    return basic;
}

}  // namespace

int RBasic::GetVip() {
    return 0;
}

std::string RBasic::GetNick() {
    return Basic().nick;
}

std::string RBasic::GetIcon() {
    return Basic().iconId;
}

void RBasic::SetBasicForTests(std::string nick, std::string iconId) {
    Basic() = TestBasic{std::move(nick), std::move(iconId)};
}

void RBasic::ResetForTests() {
    Basic() = TestBasic{};
}

}  // namespace tez
