// One online duel in lockstep, run inside the engine: both devices apply the same presses in the
// same frame and so simulate the same match. Installed before the engine's first frame, it
// starts the two-player match once the menu shows,
// holds every frame back until both sides' inputs for it are here (StepAllowed, asked by the
// loop before each frame), sends this device's presses redundantly on the unreliable channel,
// fits the input delay to the round trip, and compares a hash of the simulation every second.
//
// A pause is a press like the others: it travels in the pauser's inputs, so both devices open
// the pause popup in the same frame, and only the pauser's resume (agreed the same way) closes
// it. A peer silent for a moment shows the interruption popup with the seconds it has left;
// when the duel ends (silent too long, gone, or out of sync) the popup says why, the match
// stays frozen, and a few seconds later the game returns to the menu (or quits, for autoplay).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/net/net_link.h"
#include "game/core/enums.h"
#include "game/online/interruption_popup.h"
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
// Silent this long, the peer is shown as lost, with the countdown.
inline constexpr double kLostNoticeSeconds = 1.0;
// How long the reason an ended duel gives stays on screen.
inline constexpr double kEndedMessageSeconds = 4.0;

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

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // `now` tells how long the peer has been silent (tests make it step by hand).
    LockstepSession(engine::Engine& engine, engine::net::NetLink& link, PlayerType local,
                    Clock now = &std::chrono::steady_clock::now);
    ~LockstepSession();
    LockstepSession(const LockstepSession&) = delete;
    LockstepSession& operator=(const LockstepSession&) = delete;

    // Hooks into the engine's frame; presses of this device are captured from now on. The
    // fighters are built from the agreed loadouts.
    void Install(uint64_t seed, const Loadout& blue, const Loadout& red);
    // Networking, then whether the next frame may run. False while waiting for the peer.
    bool StepAllowed();
    // Sends what the peer may still need, says goodbye and disconnects.
    void Leave();

    // This device's pause control (or its window losing focus): both devices pause in the
    // frame that carries it. Nothing while paused already or outside the match.
    void RequestPause();
    // Only the device that paused may resume.
    void RequestResume();
    // The side whose pause is showing, if any.
    std::optional<PlayerType> PausedBy() const { return pausedBy_; }
    // After an ended duel's message: quit instead of returning to the menu.
    void QuitWhenEnded() { quitWhenEnded_ = true; }

    // Lockstep frames simulated so far.
    uint32_t Simulated() const { return inputs_.Simulated(); }
    End Ended() const { return end_; }
    // The game over was reached: the lockstep is done and each device goes its own way.
    bool MatchOver() const { return matchOver_; }
    // A broken-off duel's message has been shown and the game has left the match (to the menu,
    // or quitting): whoever owns the session may let it go.
    bool EndHandled() const { return endHandled_; }
    const Report& GetReport() const { return report_; }
    // A test build's nudge of this side's simulation, to show a desync is caught.
    void NudgeAtFrame(uint32_t frame) { nudgeAt_ = frame; }
    // A test build's pause of this side at a frame, as if its window lost focus.
    void PauseAtFrame(uint32_t frame) { pauseAt_ = frame; }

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
    // The engine runs on its own after the end; the message, then the menu.
    bool AfterEnd();
    // A side's pause and resume bits of the frame being simulated, the same on both devices.
    void ApplyPause(PlayerType side, uint8_t bits);
    void OpenPause(PlayerType side);
    void OnGameOver();
    // This device's controls act at once again, on its own match.
    void ReleaseControls();
    // Our last inputs on the reliable channel, then goodbye: the peer may be a few frames behind.
    void SayGoodbye();

    double SecondsSince(std::chrono::steady_clock::time_point then) const;

    engine::Engine& engine_;
    engine::net::NetLink& link_;
    Clock now_;
    PlayerType local_;
    uint64_t seed_ = 0;
    bool installed_ = false;
    std::array<int, 3> hooks_{};
    // Every frame from the engine's first is in lockstep, so the clocks and the physics step
    // of both devices stay in phase; the match opens once the menu shows.
    // This device has said it is ready to open the match; either side's ready has arrived.
    bool readySent_ = false;
    bool localReady_ = false, remoteReady_ = false;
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
    InterruptionPopup interruption_;
    std::optional<PlayerType> pausedBy_;
    bool quitWhenEnded_ = false;
    bool endHandled_ = false;  // the menu (or the quit) is on its way
    std::chrono::steady_clock::time_point endedAt_;
    uint32_t nudgeAt_ = 0;
    uint32_t pauseAt_ = 0;
    std::map<uint32_t, uint64_t> localHashes_, peerHashes_;
    Report report_;
};

}  // namespace game::online
