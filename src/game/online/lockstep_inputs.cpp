#include "game/online/lockstep_inputs.h"

#include <algorithm>
#include <cmath>

namespace game::online {

int DelayForRoundTrip(int roundTripMs) {
    const int oneWayFrames = static_cast<int>(std::ceil(std::max(roundTripMs, 0) / 2.0 / (1000.0 / 60.0)));
    return std::clamp(oneWayFrames + 1, kMinDelay, kMaxDelay);
}

uint8_t MergeInputs(uint8_t earlier, uint8_t later) {
    uint8_t merged = earlier | later;
    if ((earlier & kAttackUp) && !(earlier & kAttackDown) && (later & kAttackDown)) merged |= kReleaseFirst;
    return merged;
}

LockstepInputs::LockstepInputs(int delay) : delay_(std::clamp(delay, kMinDelay, kMaxDelay)) {
    local_.assign(static_cast<size_t>(delay_), 0);  // the first frames carry no presses
}

void LockstepInputs::SetDelay(int delay) { delay_ = std::clamp(delay, kMinDelay, kMaxDelay); }

bool LockstepInputs::CanSimulate() const {
    return localBase_ + local_.size() > simulated_ && remoteBase_ + remote_.size() > simulated_;
}

LockstepInputs::Frame LockstepInputs::Advance() {
    Frame frame{local_[simulated_ - localBase_], remote_[simulated_ - remoteBase_]};
    ++simulated_;
    while (remoteBase_ < simulated_ && !remote_.empty()) {
        remote_.pop_front();
        ++remoteBase_;
    }
    return frame;
}

void LockstepInputs::AddLocal(uint8_t bits) {
    pending_ = MergeInputs(pending_, bits);
    const uint32_t target = simulated_ + static_cast<uint32_t>(delay_) - 1;  // the last frame to fill now
    uint32_t next = localBase_ + static_cast<uint32_t>(local_.size());
    // A shrunken delay: that frame is already sent, so the presses wait for a later one.
    if (next > target) return;
    for (; next < target; ++next) local_.push_back(0);
    local_.push_back(pending_);
    pending_ = 0;
}

Inputs LockstepInputs::Outgoing() const {
    Inputs out;
    const uint32_t end = localBase_ + static_cast<uint32_t>(local_.size());
    // With everything confirmed the newest frame goes again: a packet needs one, and the
    // count of the peer's frames we hold must still reach it.
    out.first = std::min(std::max(localBase_, peerHas_), end - 1);
    out.received = remoteBase_ + static_cast<uint32_t>(remote_.size());
    for (uint32_t f = out.first; f < end && out.bits.size() < kMaxInputsPerPacket; ++f)
        out.bits.push_back(local_[f - localBase_]);
    return out;
}

void LockstepInputs::Receive(const Inputs& inputs) {
    // Confirmed local frames are no longer needed once simulated.
    peerHas_ = std::max(peerHas_, std::min(inputs.received, localBase_ + static_cast<uint32_t>(local_.size())));
    while (localBase_ < std::min(peerHas_, simulated_) && !local_.empty()) {
        local_.pop_front();
        ++localBase_;
    }
    uint32_t next = remoteBase_ + static_cast<uint32_t>(remote_.size());
    // A packet past a gap is left for a later one that fills it (every packet repeats from the
    // first frame we lack).
    if (inputs.first > next) return;
    for (uint32_t f = next; f < inputs.first + inputs.bits.size(); ++f)
        remote_.push_back(inputs.bits[f - inputs.first]);
}

}  // namespace game::online
