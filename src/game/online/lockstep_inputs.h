// The inputs of both sides of a lockstep duel, frame by frame. Frame N may be simulated once
// both sides' inputs for N are here. A device's own presses are scheduled `delay` frames ahead,
// so they have time to cross the network before either device needs them; the delay may change
// during a match, and the schedule never leaves a gap or takes back a frame already sent.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "game/online/online_packet.h"

namespace game::online {

// How far ahead of the local frame a peer's frame numbers may lie before the packet is dropped.
inline constexpr uint32_t kFrameWindow = 600;
inline constexpr int kMinDelay = 2, kMaxDelay = 10;

// The input delay for a measured round trip: the one-way time in 60 Hz frames, plus one.
int DelayForRoundTrip(int roundTripMs);
// Two frames' worth of presses as one: an attack released and then pressed again keeps its order.
uint8_t MergeInputs(uint8_t earlier, uint8_t later);

class LockstepInputs {
public:
    explicit LockstepInputs(int delay = kMinDelay);

    int Delay() const { return delay_; }
    void SetDelay(int delay);

    // Frames simulated so far; the next one to simulate is this number.
    uint32_t Simulated() const { return simulated_; }
    bool CanSimulate() const;
    // Both sides' inputs for the next frame, then counts it as simulated. Only when CanSimulate.
    struct Frame {
        uint8_t local = 0, remote = 0;
    };
    Frame Advance();

    // Presses of this device since the last call, scheduled for the frame `Delay` ahead.
    void AddLocal(uint8_t bits);
    // What to send: every local frame the peer has not confirmed, at most a packet's worth, and
    // never nothing.
    Inputs Outgoing() const;
    void Receive(const Inputs& inputs);
    FrameWindow Window() const {
        return {simulated_ > kFrameWindow ? simulated_ - kFrameWindow : 0, simulated_ + kFrameWindow};
    }

private:
    int delay_;
    uint32_t simulated_ = 0;
    // Local frames from localBase_ on (older ones are confirmed by the peer and dropped).
    std::deque<uint8_t> local_;
    uint32_t localBase_ = 0;
    uint8_t pending_ = 0;
    // Remote frames from remoteBase_ on, without gaps (older ones are simulated and dropped).
    std::deque<uint8_t> remote_;
    uint32_t remoteBase_ = 0;
    uint32_t peerHas_ = 0;  // how many of our frames the peer holds
};

}  // namespace game::online
