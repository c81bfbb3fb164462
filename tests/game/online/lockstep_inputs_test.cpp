#include "game/online/lockstep_inputs.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace game::online;

TEST(LockstepDelay, FollowsTheRoundTripWithinItsBounds) {
    const std::pair<int, int> cases[] = {{0, 2}, {16, 2}, {40, 3}, {100, 4}, {300, 10}, {2000, 10}, {-5, 2}};
    for (auto [rtt, delay] : cases) EXPECT_EQ(DelayForRoundTrip(rtt), delay) << rtt << " ms";
}

TEST(LockstepInputs, MergingKeepsAReleaseBeforeANewPress) {
    EXPECT_EQ(MergeInputs(kAttackUp, kAttackDown), kAttackUp | kAttackDown | kReleaseFirst);
    EXPECT_EQ(MergeInputs(kAttackDown, kAttackUp), kAttackDown | kAttackUp);
    EXPECT_EQ(MergeInputs(kJump, 0), kJump);
}

TEST(LockstepInputs, WaitsForThePeersFrame) {
    LockstepInputs mine(2);
    EXPECT_FALSE(mine.CanSimulate()) << "nothing from the peer yet";
    mine.Receive(Inputs{0, 0, {kJump}});
    ASSERT_TRUE(mine.CanSimulate());
    EXPECT_EQ(mine.Advance().remote, kJump);
    EXPECT_FALSE(mine.CanSimulate());
    mine.Receive(Inputs{5, 0, {0}});  // past a gap: kept for a packet that fills it
    EXPECT_FALSE(mine.CanSimulate());
}

TEST(LockstepInputs, WhatIsSentIsAlwaysAValidPacketEvenWithEverythingConfirmed) {
    LockstepInputs mine(2);
    mine.Receive(Inputs{0, 2, {0, 0, 0}});  // the peer holds both our frames
    const Inputs out = mine.Outgoing();
    EXPECT_EQ(out.received, 3u);
    ASSERT_TRUE(ReadPacket(WritePacket(out), mine.Window()).packet) << "a packet without frames is dropped";
    EXPECT_EQ(out.first, 1u);
    EXPECT_EQ(out.bits.size(), 1u);
}

// Two devices over a lossy link, each pressing at random, the delay changing on both during
// the run: every frame both simulate sees the same presses, and no press is lost.
TEST(LockstepInputs, TwoDevicesAgreeOnEveryFrameThroughLossAndDelayChanges) {
    std::mt19937 random(99);
    LockstepInputs a(2), b(4);
    std::vector<LockstepInputs::Frame> framesA, framesB;
    int pressedA = 0, pressedB = 0;
    for (int tick = 0; tick < 4000 && (framesA.size() < 1500 || framesB.size() < 1500); ++tick) {
        if (tick == 500) a.SetDelay(8), b.SetDelay(2);
        if (tick == 1000) a.SetDelay(3), b.SetDelay(10);
        for (auto [self, frames, pressed] :
             {std::tuple{&a, &framesA, &pressedA}, std::tuple{&b, &framesB, &pressedB}}) {
            if (!self->CanSimulate() || random() % 5 == 0) continue;  // waiting, or just slower
            frames->push_back(self->Advance());
            const uint8_t bits = random() % 3 == 0 ? kJump : 0;
            *pressed += bits ? 1 : 0;
            self->AddLocal(bits);
        }
        if (random() % 3) b.Receive(a.Outgoing());  // a third of the packets are lost
        if (random() % 3) a.Receive(b.Outgoing());
    }
    const size_t common = std::min(framesA.size(), framesB.size());
    ASSERT_GT(common, 1000u);
    int seenA = 0;
    for (size_t f = 0; f < common; ++f) {
        ASSERT_EQ(framesA[f].local, framesB[f].remote) << "frame " << f;
        ASSERT_EQ(framesA[f].remote, framesB[f].local) << "frame " << f;
        seenA += framesA[f].local ? 1 : 0;
    }
    // Presses of the last few frames may still be scheduled ahead of what was simulated.
    EXPECT_GE(seenA, pressedA - 12);
    EXPECT_LE(seenA, pressedA);
    EXPECT_GT(pressedB, 0);
}

}  // namespace
