// An online duel started from the menu while the game runs: the handshake one step per frame,
// then the same lockstep session the command line uses, until the match is over.
//
// It lives as long as the engine (a subsystem), because the duel outlives the popup that
// started it and the menu it was started from. Once the handshake succeeds it becomes the
// engine's frame gate: from the next frame on, every frame is a lockstep frame of fixed length.
// When the match is over, or the duel breaks off, it lets the link go and the game runs free
// again; a duel that broke off returns to the menu, which tells the player why (TakeNotice).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/net/net_link.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/online/handshake.h"
#include "game/online/lockstep_session.h"

namespace game::online {

inline constexpr uint16_t kDefaultPort = 7777;

class OnlineMatchStarter final : public engine::Subsystem, public engine::FrameGate {
public:
    enum class Status {
        Idle,
        WaitingForFriend,  // hosting, nobody has connected yet
        Connecting,        // a device is connecting, or the handshake is under way
        Failed,            // Error() says why
        Playing,           // the lockstep match is on
    };

    explicit OnlineMatchStarter(engine::Engine& engine);
    ~OnlineMatchStarter() override;
    static OnlineMatchStarter& Of(engine::Engine& engine) { return engine.GetSubsystem<OnlineMatchStarter>(); }

    // Each replaces any attempt under way. Hosting fails at once when the port cannot be had.
    void Host(uint16_t port);
    void Join(const std::string& host, uint16_t port);
    // Drops the attempt under way (not a match already on); the port is free again.
    void Cancel();

    Status GetStatus() const { return status_; }
    const std::string& Error() const { return error_; }
    // This device's side once the handshake succeeded (the host plays blue), and the seed.
    PlayerType Side() const { return side_; }
    uint64_t Seed() const { return seed_; }
    // Why the last duel broke off, for the menu to show once; empty when it did not.
    std::string TakeNotice() { return std::exchange(notice_, {}); }

    bool StepAllowed() override;
    float FrameTime() const override { return kLockstepFrameSeconds; }

    // The port the host popup hosts on.
    uint16_t HostPort() const { return hostPort_; }
    // Seams for tests: another port (parallel runs must not meet), how long the handshake waits.
    void SetHostPort(uint16_t port) { hostPort_ = port; }
    void SetTimeouts(HandshakeTimeouts timeouts) { timeouts_ = timeouts; }

private:
    using Clock = std::chrono::steady_clock;

    void Start(std::unique_ptr<Handshake> handshake);
    // Every frame: the handshake's next step and the closing link's goodbye.
    void Tick();
    void OpenSession();
    // Lets the session and the link go; `notice` non-empty: the duel broke off.
    void Close(std::string notice);

    engine::Engine& engine_;
    int hook_ = 0;
    uint16_t hostPort_ = kDefaultPort;
    HandshakeTimeouts timeouts_;
    Status status_ = Status::Idle;
    std::string error_, notice_;
    std::unique_ptr<Handshake> handshake_;
    PlayerType side_ = PlayerType::Player1;
    uint64_t seed_ = 0;
    Loadout blue_, red_;
    std::unique_ptr<engine::net::NetLink> link_;
    std::unique_ptr<LockstepSession> session_;
    bool sessionInstalled_ = false;
    // A link that said goodbye is served a moment longer, so the goodbye and the last inputs
    // reach a peer a few frames behind.
    std::unique_ptr<engine::net::NetLink> closing_;
    Clock::time_point closingUntil_;
};

}  // namespace game::online
