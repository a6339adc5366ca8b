/*
 * Runs the player's calls in one sequence, checking that the numbers keep counting across a
 * dispose while running follows the start and stop calls.
 */
#include "ui/controls/EffectPlayer.h"

#include <gtest/gtest.h>

namespace tez::test {
namespace {

struct EffectPlayerTest : ::testing::Test {};

TEST_F(EffectPlayerTest, HandsOutNumbersAndTracksRunning) {
    // The expected numbers build on one another, so the order matters.
    EXPECT_EQ(EffectPlayer::PlayEffect("fx", nullptr), 100);
    EXPECT_TRUE(EffectPlayer::running);
    EXPECT_EQ(EffectPlayer::PlayEffect(EffectPlayPm{"fx", nullptr}), 101);
    EffectPlayer::DisposePlayer();
    EXPECT_FALSE(EffectPlayer::running);
    // Adding counts on without starting the player.
    EXPECT_EQ(EffectPlayer::AddEffect({}), 102);
    EXPECT_FALSE(EffectPlayer::running);
    EffectPlayer::InitPlayer();
    EXPECT_TRUE(EffectPlayer::running);
}

}  // namespace
}  // namespace tez::test
