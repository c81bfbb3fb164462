/*
 * Runs an online duel in lockstep: a frame is simulated only when both devices' inputs for it are
 * here. StepAllowed receives packets and decides whether the frame may run; ReadKeys collects
 * presses, BeforeUpdate applies the inputs due now, and AfterUpdate schedules the collected
 * presses and sends them. Local presses gather in pending_ and do not act directly, so they take
 * effect in the same numbered frame on both devices. Hashes exchanged at intervals reveal a split.
 * The duel ends through OnGameOver, after which each device runs alone, or through Finish, which
 * freezes the match and shows why.
 */
#include "game/online/lockstep_session.h"

#include <bit>
#include <chrono>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/services/random.h"
#include "engine/services/services.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/fighters/control_capture.h"
#include "game/fighters/player.h"
#include "game/fighters/side_controls.h"
#include "game/match/game_over_popup.h"
#include "game/match/main_game_ui.h"
#include "game/match/pause_popup.h"
#include "game/match/score_helper.h"
#include "game/online/loadout.h"
#include "game/ui/popup_helper.h"

namespace game::online {
namespace {

constexpr int kLoggedDrops = 10;

}  // namespace

uint64_t SimulationHash(uint32_t frame) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (v >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    mix(frame);
    mix(static_cast<uint64_t>(ScoreHelper::ScorePlayer1()));
    mix(static_cast<uint64_t>(ScoreHelper::ScorePlayer2()));
    for (Player* player : {GameManager::MainPlayer.Get(), GameManager::MainPlayer2.Get()}) {
        if (!player) {
            mix(0);
            continue;
        }
        const engine::Transform& body = player->transform();
        // The exact float bits are hashed, with no tolerance: the smallest drift between the
        // devices counts.
        mix(std::bit_cast<uint32_t>(body.Position().x));
        mix(std::bit_cast<uint32_t>(body.Position().y));
        mix(std::bit_cast<uint32_t>(body.Rotation()));
    }
    return hash;
}

LockstepSession::LockstepSession(engine::Engine& engine, engine::net::NetLink& link, PlayerType local, Clock now)
    : engine_(engine),
      link_(link),
      now_(std::move(now)),
      local_(local),
      inputs_(DelayForRoundTrip(link.RoundTripMs())),
      notice_(engine),
      interruption_(engine) {}

// The hooks and callbacks hold a pointer to this session, so they have to go before it does;
// without Install there is nothing to undo.
LockstepSession::~LockstepSession() {
    if (!installed_) return;
    for (int hook : hooks_) engine_.RemoveStageHook(hook);
    ReleaseControls();
    EventHandler::onGameOver.Unsubscribe(this, &LockstepSession::OnGameOver);
}

void LockstepSession::Install(uint64_t seed, const Loadout& blue, const Loadout& red) {
    seed_ = seed;
    installed_ = true;
    UseLoadouts(blue, red);
    ControlRouting::Pause = [this] { RequestPause(); };
    ControlRouting::LocalSide = local_;
    lastHeard_ = now_();
    ControlRouting::Capture = [this](PlayerType side, uint8_t bit) {
        // The other side's buttons on this screen belong to the other device.
        if (side == local_) pending_ = MergeInputs(pending_, bit);
    };
    EventHandler::onGameOver.Subscribe(this, &LockstepSession::OnGameOver);
    hooks_ = {engine_.AddStageHook(engine::FrameStage::Input, [this] { ReadKeys(); }),
              engine_.AddStageHook(engine::FrameStage::PreUpdate, [this] { BeforeUpdate(); }),
              engine_.AddStageHook(engine::FrameStage::PostUpdate, [this] { AfterUpdate(); })};
}

double LockstepSession::SecondsSince(std::chrono::steady_clock::time_point then) const {
    return std::chrono::duration<double>(now_() - then).count();
}

bool LockstepSession::StepAllowed() {
    if (end_ != End::None) return AfterEnd();
    Receive(0);
    if (end_ != End::None) return AfterEnd();
    // A decided match is not held back. This test also comes before peerLeft_, so inputs that
    // arrived ahead of the peer's goodbye are still played out.
    if (matchOver_ || inputs_.CanSimulate()) {
        held_ = false;
        notice_.Update(0);
        interruption_.Hide();
        return true;
    }
    if (!held_) heldSince_ = now_();
    held_ = true;
    if (peerLeft_) {
        Finish(End::PeerLeft);
        return false;
    }
    // Waiting: repeat our inputs (the last ones may be lost) and sleep on the socket meanwhile.
    ++report_.waitedFrames;
    Send();
    Receive(2);
    if (end_ != End::None) return false;
    if (inputs_.CanSimulate()) {
        notice_.Update(0);
        interruption_.Hide();
        return true;
    }
    // Packets of any kind reset lastHeard_, so this measures the connection and not the peer's
    // progress. If the limit were 10 s, 4 s of silence would leave 6 on the countdown.
    const double silent = SecondsSince(lastHeard_);
    const double silentLimit = std::chrono::duration<double>(kSilentPeer).count();
    if (silent >= silentLimit) {
        Finish(End::PeerLeft);
    } else if (silent >= kLostNoticeSeconds) {
        notice_.Update(0);  // the popup says more
        interruption_.ShowCountdown(silentLimit - silent);
    } else {
        notice_.Update(SecondsSince(heldSince_));
    }
    return false;
}

// Frames keep running after the end so the message can be drawn; time is stopped and the hooks
// return early. Once the message has been up long enough the exit is requested a single time,
// guarded by endHandled_.
bool LockstepSession::AfterEnd() {
    if (endHandled_ || SecondsSince(endedAt_) < kEndedMessageSeconds) return true;
    endHandled_ = true;
    if (quitWhenEnded_) {
        engine_.RequestQuit();
    } else {
        TransitionManager::LoadMainMenuSnece();
    }
    return true;
}

void LockstepSession::Receive(int waitMs) {
    while (std::optional<engine::net::NetEvent> event = link_.Poll(waitMs)) {
        waitMs = 0;
        if (event->kind == engine::net::NetEvent::Kind::Disconnected) {
            peerLeft_ = true;
            continue;
        }
        if (event->kind != engine::net::NetEvent::Kind::Received) continue;
        // Even a packet that is dropped below proves the peer is still there.
        lastHeard_ = now_();
        const ReadResult read = ReadPacket(event->data, inputs_.Window());
        if (read.packet) {
            OnPacket(*read.packet);
            continue;
        }
        if (++report_.dropped <= kLoggedDrops)
            engine::log::Info(std::string("online: dropped a packet (") + DropName(read.drop) + ")");
    }
}

void LockstepSession::OnPacket(const Packet& packet) {
    if (const Inputs* inputs = std::get_if<Inputs>(&packet)) {
        inputs_.Receive(*inputs);
    } else if (const SyncHash* sync = std::get_if<SyncHash>(&packet)) {
        // AfterUpdate hashes only multiples of kSyncEveryFrames, so a hash for another frame would
        // never find its partner.
        if (sync->frame % kSyncEveryFrames != 0) {
            ++report_.dropped;
            return;
        }
        peerHashes_[sync->frame] = sync->hash;
        CompareHashes();
    } else if (std::holds_alternative<Bye>(packet)) {
        peerLeft_ = true;
    } else {
        ++report_.dropped;  // handshake packets have no business in a match
    }
}

void LockstepSession::ReadKeys() {
    if (matchOver_ || end_ != End::None) return;
    const SideControls& controls = ControlsOf(local_);
    const engine::Input& input = engine_.input();
    uint8_t bits = 0;
    if (controls.JumpPressed(input)) bits |= kJump;
    if (controls.AttackPressed(input)) bits |= kAttackDown;
    if (controls.AttackReleased(input)) bits |= kAttackUp;
    // pending_ may already hold on-screen button presses, and merging keeps the order of a release
    // followed by a press.
    pending_ = MergeInputs(pending_, bits);
}

void LockstepSession::BeforeUpdate() {
    if (matchOver_ || end_ != End::None) return;
    notice_.Build();
    interruption_.Build();
    // StepAllowed must have let this frame through: Advance reads both queues without checking
    // that they hold it.
    const LockstepInputs::Frame frame = inputs_.Advance();
    // Readiness is latched because the two bits can come in different frames. The later one opens
    // the match, in the same numbered frame on both devices.
    localReady_ = localReady_ || (frame.local & kReady);
    remoteReady_ = remoteReady_ || (frame.remote & kReady);
    if (!matchOpened_ && localReady_ && remoteReady_) {
        // Both devices start the same match in the same frame from the same random state.
        matchOpened_ = true;
        engine_.services().random->Reseed(seed_);
        Manager::Instance().SetGameMode(GameMode::P2);
        TransitionManager::LoadGamePlayScene();
    }
    ++report_.frames;
    // Blue first on both devices.
    const bool localBlue = IsPlayer1(local_);
    const uint8_t blue = localBlue ? frame.local : frame.remote, red = localBlue ? frame.remote : frame.local;
    ApplyControls(PlayerType::Player1, blue);
    ApplyControls(PlayerType::Player2, red);
    // Blue's pause is handled first, so if both press in one frame and blue's popup opens, red's
    // request is ignored.
    ApplyPause(PlayerType::Player1, blue);
    ApplyPause(PlayerType::Player2, red);
    // The shift happens on this device alone, so the two simulations part at this frame and the
    // position hash can expose it; 0 turns it off.
    if (nudgeAt_ != 0 && inputs_.Simulated() == nudgeAt_)
        if (Player* mine = ControlsOf(local_).player->Get())
            mine->transform().SetPosition(mine->transform().Position() + engine::Vec3{0.01f, 0, 0});
}

void LockstepSession::AfterUpdate() {
    if (matchOver_ || end_ != End::None) return;
    // Ready is sent once, when the menu is loaded and no longer covered, and it travels through
    // the delay like any press.
    if (!matchOpened_ && !readySent_ && engine_.ActiveSceneName() == Configs::MenuScene &&
        TransitionManager::Active() && !TransitionManager::Instance().Covering()) {
        readySent_ = true;
        pending_ |= kReady;
    }
    const uint32_t frame = inputs_.Simulated();
    if (frame % kSyncEveryFrames == 0) {
        localHashes_[frame] = SimulationHash(frame);
        link_.Send(WritePacket(SyncHash{frame, localHashes_[frame]}), engine::net::Channel::Reliable);
        CompareHashes();
        // Each device sets its own delay, since it only decides how far ahead its own presses are
        // scheduled. A round trip of 80 ms is 2.4 frames one way, rounded up to 3 plus 1, so 4.
        inputs_.SetDelay(DelayForRoundTrip(link_.RoundTripMs()));
    }
    if (pauseAt_ != 0 && frame == pauseAt_) RequestPause();
    report_.delayMin = std::min(report_.delayMin, inputs_.Delay());
    report_.delayMax = std::max(report_.delayMax, inputs_.Delay());
    // AddLocal comes before Send so the packet carries the newly filled frame. If the delay has
    // shrunk, LockstepInputs keeps the presses for a later frame, so clearing pending_ loses
    // nothing.
    inputs_.AddLocal(pending_);
    pending_ = 0;
    Send();
}

// This only queues a bit; the pause opens in ApplyPause when the frame carrying it is simulated,
// which is the same frame on both devices.
void LockstepSession::RequestPause() {
    if (matchOpened_ && !matchOver_ && end_ == End::None && !pausedBy_) pending_ |= kPause;
}

void LockstepSession::RequestResume() {
    if (pausedBy_ == local_ && end_ == End::None) pending_ |= kResume;
}

void LockstepSession::ApplyPause(PlayerType side, uint8_t bits) {
    // A pause whose popup went with its scene (a round reloaded while it opened) is over.
    PausePopup* popup = engine_.FindObjectOfType<PausePopup>();
    if (pausedBy_ && (!popup || popup->IsClosing())) pausedBy_.reset();
    // Only the side that paused can resume. popup is not null here, because a missing one has just
    // cleared pausedBy_.
    if ((bits & kResume) && pausedBy_ == side) {
        pausedBy_.reset();
        popup->Resume();
        engine::log::Info("online: resumed at frame " + std::to_string(inputs_.Simulated()));
    }
    if ((bits & kPause) && !pausedBy_) OpenPause(side);
}

void LockstepSession::OpenPause(PlayerType side) {
    // Only a match in play pauses; both devices see the same scene, so both decide alike.
    MainGameUI* ui = engine_.FindObjectOfType<MainGameUI>();
    if (!ui || GameManager::IsPause || engine_.FindObjectOfType<GameOverPopup>()) return;
    PausePopup* popup = PopupHelper::CreatePausePopup(ui->transform());
    if (!popup) return;
    GameManager::IsPause = true;
    pausedBy_ = side;
    popup->MakeOnline(side == local_, [this] { RequestResume(); });
    engine::log::Info(std::string("online: paused by ") + (IsPlayer1(side) ? "blue" : "red") + " at frame " +
                      std::to_string(inputs_.Simulated()));
}

void LockstepSession::Send() {
    // Unreliable is enough, since Outgoing repeats unconfirmed frames and a later packet makes up
    // for a lost one.
    link_.Send(WritePacket(inputs_.Outgoing()), engine::net::Channel::Unreliable);
    link_.Flush();
}

// The devices reach a sync frame at different times, so whichever hash comes first waits in its
// map. This runs after either side adds one, and matching pairs are removed from both maps.
void LockstepSession::CompareHashes() {
    for (auto mine = localHashes_.begin(); mine != localHashes_.end();) {
        auto theirs = peerHashes_.find(mine->first);
        if (theirs == peerHashes_.end()) {
            ++mine;
            continue;
        }
        if (theirs->second != mine->second) {
            report_.desyncFrame = mine->first;
            engine::log::Error("online: out of sync, first differing frame " + std::to_string(mine->first));
            Finish(End::OutOfSync);
            return;
        }
        peerHashes_.erase(theirs);
        mine = localHashes_.erase(mine);
    }
    // A peer cannot make us keep hashes of frames long gone.
    const uint32_t oldest = inputs_.Window().low;
    // With 1000 frames simulated the window starts at 400, so peer hashes for earlier frames are
    // dropped.
    std::erase_if(peerHashes_, [oldest](const auto& entry) { return entry.first < oldest; });
}

void LockstepSession::Finish(End end) {
    // The first cause wins; later ones do not restart the message time.
    if (end_ != End::None) return;
    end_ = end;
    endedAt_ = now_();
    // The match stops where it stands on this device: no more presses, no more time.
    ReleaseControls();
    GameManager::IsPause = true;
    engine_.time().SetTimeScale(0);
    notice_.Update(0);
    if (end == End::OutOfSync) {
        interruption_.ShowEnded("OUT OF SYNC", "The two devices no longer play the same match");
    } else {
        interruption_.ShowEnded("CONNECTION LOST", peerLeft_ ? "Your opponent left the match"
                                                             : "Your opponent's connection did not come back");
    }
    // A peer that comes back later learns the duel is over.
    SayGoodbye();
}

void LockstepSession::OnGameOver() {
    if (!matchOpened_ || matchOver_ || end_ != End::None) return;
    // The match is decided on both devices in this frame; what follows (the popup, the menu)
    // is each player's own.
    matchOver_ = true;
    ReleaseControls();
    // Its RESTART would start a match on this device alone.
    if (auto* popup = engine_.FindObjectOfType<GameOverPopup>(true)) popup->MakeOnline();
    SayGoodbye();
}

void LockstepSession::ReleaseControls() {
    ControlRouting::Capture = nullptr;
    ControlRouting::Pause = nullptr;
    ControlRouting::LocalSide.reset();
    ForgetLoadouts();  // a match started afterwards is this device's own
}

void LockstepSession::SayGoodbye() {
    if (!link_.Connected()) return;
    // The peer may still lack the frames that led here, so the unconfirmed inputs go reliably
    // ahead of the goodbye.
    link_.Send(WritePacket(inputs_.Outgoing()), engine::net::Channel::Reliable);
    link_.Send(WritePacket(Bye{}), engine::net::Channel::Reliable);
    link_.Flush();
}

void LockstepSession::Leave() {
    // After a decided match OnGameOver has already said goodbye.
    if (!matchOver_) SayGoodbye();
    link_.Disconnect(1000);
}

}  // namespace game::online
