// One online duel in lockstep, run inside the engine: both devices apply the same presses in the
// same frame and so simulate the same match. Installed before the engine's first frame, it
// starts the two-player match once the menu shows,
// holds every frame back until both sides' inputs for it are here (StepAllowed, asked by the
// loop before each frame), sends this device's presses redundantly on the unreliable channel,
// fits the input delay to the round trip, and compares a hash of the simulation every second.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/net/net_link.h"
#include "game/core/enums.h"
#include "game/online/lockstep_inputs.h"
#include "game/online/waiting_notice.h"

namespace engine {
class Engine;
}  // namespace engine

namespace game::online {

inline constexpr uint32_t kSyncEveryFrames = 60;
// Every device plays the same fixed 60 Hz frames, or the two simulations drift apart.
inline constexpr float kLockstepFrameSeconds = 1.0f / 60.0f;
// A peer silent this long while we wait for it has left.
inline constexpr std::chrono::seconds kSilentPeer{15};

uint64_t SimulationHash(uint32_t frame);

class LockstepSession {
public:
    enum class End { None, OutOfSync, PeerLeft };
    struct Report {
        int delayMin = kMaxDelay, delayMax = kMinDelay;
        long waitedFrames = 0;  // loop frames held back for the peer's inputs
        long dropped = 0;       // malformed or unexpected packets
        uint32_t frames = 0;    // lockstep frames simulated
        uint32_t desyncFrame = 0;
    };

    LockstepSession(engine::Engine& engine, engine::net::NetLink& link, PlayerType local);
    ~LockstepSession();
    LockstepSession(const LockstepSession&) = delete;
    LockstepSession& operator=(const LockstepSession&) = delete;

    // Hooks into the engine's frame; presses of this device are captured from now on.
    void Install(uint64_t seed);
    // Networking, then whether the next frame may run. False while waiting for the peer.
    bool StepAllowed();
    // Sends what the peer may still need, says goodbye and disconnects.
    void Leave();

    End Ended() const { return end_; }
    // The game over was reached: the lockstep is done and each device goes its own way.
    bool MatchOver() const { return matchOver_; }
    // Called once when the duel breaks off (out of sync, the peer left); unset, the run quits,
    // as the command line's duel wants.
    void OnEnd(std::function<void(End)> handler) { onEnd_ = std::move(handler); }
    const Report& GetReport() const { return report_; }
    // A test build's nudge of this side's simulation, to show a desync is caught.
    void NudgeAtFrame(uint32_t frame) { nudgeAt_ = frame; }

private:
    // Handles what has arrived, waiting up to `waitMs` for the first event.
    void Receive(int waitMs);
    void OnPacket(const Packet& packet);
    void BeforeUpdate();
    void AfterUpdate();
    void ReadKeys();
    void Send();
    void CompareHashes();
    void Finish(End end);
    void OnGameOver();
    // Our last inputs on the reliable channel, then goodbye: the peer may be a few frames behind.
    void SayGoodbye();

    engine::Engine& engine_;
    engine::net::NetLink& link_;
    PlayerType local_;
    uint64_t seed_ = 0;
    bool installed_ = false;
    std::array<int, 3> hooks_{};
    std::function<void(End)> onEnd_;
    // Every frame from the engine's first is in lockstep, so the clocks and the physics step
    // of both devices stay in phase; the match opens once the menu shows.
    bool openMatch_ = false;
    bool matchOpened_ = false;
    bool peerLeft_ = false;
    bool matchOver_ = false;  // after the game over each device goes its own way
    End end_ = End::None;
    LockstepInputs inputs_;
    uint8_t pending_ = 0;  // this device's presses during the current frame
    std::chrono::steady_clock::time_point lastHeard_;
    std::chrono::steady_clock::time_point heldSince_;  // set while the game is held
    bool held_ = false;
    WaitingNotice notice_;
    uint32_t nudgeAt_ = 0;
    std::map<uint32_t, uint64_t> localHashes_, peerHashes_;
    Report report_;
};

}  // namespace game::online
