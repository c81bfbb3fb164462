/*
 * Carries an online duel from the first handshake step to the link's goodbye. The Input stage hook
 * runs Tick each frame, which advances the handshake and, on success, moves its link into a
 * LockstepSession and makes this object the frame gate. From then on StepAllowed installs the
 * session once, passes on its verdict and closes the duel when the session reports it done. Tick
 * then serves the closing link until it disconnects or its second runs out.
 */
#include "game/online/online_match_starter.h"

#include <random>

#include "engine/core/log.h"
#include "game/online/loadout.h"
#include "game/persistence/user_data_helper.h"

namespace game::online {
namespace {

// A friend may take a while to type the address in; the player can cancel at any time.
constexpr int kWaitForFriendMs = 10 * 60 * 1000;
constexpr std::chrono::milliseconds kGoodbyeTime{1000};

// Two draws fill the 64 bits: the first is shifted into the upper half, the second lands in the
// lower.
uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

OnlineMatchStarter::OnlineMatchStarter(engine::Engine& engine) : engine_(engine) {
    timeouts_.waitForJoinerMs = kWaitForFriendMs;
    hook_ = engine_.AddStageHook(engine::FrameStage::Input, [this] { Tick(); });
}

OnlineMatchStarter::~OnlineMatchStarter() {
    engine_.RemoveStageHook(hook_);
    // The gate is cleared only if it is still this object, so another gate set meanwhile stays in
    // place.
    if (engine_.Gate() == this) engine_.SetFrameGate(nullptr);
    if (session_) session_->Leave();
}

void OnlineMatchStarter::Host(uint16_t port) {
    side_ = PlayerType::Player1;
    Start(Handshake::Host(port, LocalHello(SavedLoadout(&UserDataHelper::UserData())), FreshSeed(), timeouts_));
}

void OnlineMatchStarter::Join(const std::string& host, uint16_t port) {
    side_ = PlayerType::Player2;
    Start(Handshake::Join(host, port, LocalHello(SavedLoadout(&UserDataHelper::UserData())), timeouts_));
}

void OnlineMatchStarter::Start(std::unique_ptr<Handshake> handshake) {
    if (session_) return;  // a match is on
    handshake_ = std::move(handshake);
    error_.clear();
    status_ = Status::Connecting;
    // The first step runs at once, so an immediate failure shows in the status before the caller
    // reads it.
    Tick();
}

void OnlineMatchStarter::Cancel() {
    if (session_) return;
    handshake_.reset();
    status_ = Status::Idle;
}

void OnlineMatchStarter::Tick() {
    if (closing_) {
        while (std::optional<engine::net::NetEvent> event = closing_->Poll(0))
            if (event->kind == engine::net::NetEvent::Kind::Disconnected) break;
        if (!closing_->Connected() || Clock::now() >= closingUntil_) closing_.reset();
    }
    if (!handshake_) return;
    switch (handshake_->Step(0)) {
        case Handshake::State::Working:
            status_ = handshake_->WaitingForPeer() ? Status::WaitingForFriend : Status::Connecting;
            break;
        case Handshake::State::Failed:
            error_ = handshake_->Error();
            engine::log::Info("online: " + error_);
            status_ = Status::Failed;
            handshake_.reset();
            break;
        case Handshake::State::Succeeded: OpenSession(); break;
    }
}

void OnlineMatchStarter::OpenSession() {
    // Seed, loadouts and link must be taken out before the handshake is destroyed.
    seed_ = handshake_->Seed();
    blue_ = handshake_->Blue();
    red_ = handshake_->Red();
    link_ = handshake_->TakeLink();
    handshake_.reset();
    session_ = std::make_unique<LockstepSession>(engine_, *link_, side_);
    sessionInstalled_ = false;
    status_ = Status::Playing;
    // From the next frame on every frame waits for both devices.
    engine_.SetFrameGate(this);
}

bool OnlineMatchStarter::StepAllowed() {
    if (!session_) {
        engine_.SetFrameGate(nullptr);
        return true;
    }
    if (!sessionInstalled_) {
        // Between frames, so the lockstep's first frame is a whole one on both devices.
        sessionInstalled_ = true;
        session_->Install(seed_, blue_, red_);
    }
    // The session must run before its state is read, since this call can end the match.
    const bool allowed = session_->StepAllowed();
    if (session_->MatchOver()) {
        Close({});
        return true;
    }
    // A duel that broke off shows why over the match, then the session takes the player home.
    if (session_->Ended() == LockstepSession::End::None || !session_->EndHandled()) return allowed;
    Close(session_->Ended() == LockstepSession::End::OutOfSync ? "The match went out of sync and was stopped."
                                                               : "Your friend left the match.");
    return true;
}

void OnlineMatchStarter::Close(std::string notice) {
    notice_ = std::move(notice);
    // The session holds a reference to the link, so it goes first; the link is then disconnected
    // and parked in closing_, where Tick keeps polling it.
    session_.reset();
    sessionInstalled_ = false;
    engine_.SetFrameGate(nullptr);
    status_ = Status::Idle;
    link_->Disconnect(0);
    closing_ = std::move(link_);
    closingUntil_ = Clock::now() + kGoodbyeTime;
}

}  // namespace game::online
