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
#include "game/match/score_helper.h"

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
        mix(std::bit_cast<uint32_t>(body.Position().x));
        mix(std::bit_cast<uint32_t>(body.Position().y));
        mix(std::bit_cast<uint32_t>(body.Rotation()));
    }
    return hash;
}

LockstepSession::LockstepSession(engine::Engine& engine, engine::net::NetLink& link, PlayerType local)
    : engine_(engine), link_(link), local_(local), inputs_(DelayForRoundTrip(link.RoundTripMs())), notice_(engine) {}

LockstepSession::~LockstepSession() {
    if (!installed_) return;
    for (int hook : hooks_) engine_.RemoveStageHook(hook);
    ControlRouting::Capture = nullptr;
    EventHandler::onGameOver.Unsubscribe(this, &LockstepSession::OnGameOver);
}

void LockstepSession::Install(uint64_t seed) {
    seed_ = seed;
    installed_ = true;
    lastHeard_ = std::chrono::steady_clock::now();
    ControlRouting::Capture = [this](PlayerType side, uint8_t bit) {
        // The other side's buttons on this screen belong to the other device.
        if (side == local_) pending_ = MergeInputs(pending_, bit);
    };
    EventHandler::onGameOver.Subscribe(this, &LockstepSession::OnGameOver);
    hooks_ = {engine_.AddStageHook(engine::FrameStage::Input, [this] { ReadKeys(); }),
              engine_.AddStageHook(engine::FrameStage::PreUpdate, [this] { BeforeUpdate(); }),
              engine_.AddStageHook(engine::FrameStage::PostUpdate, [this] { AfterUpdate(); })};
}

bool LockstepSession::StepAllowed() {
    Receive(0);
    if (end_ != End::None) return false;
    const auto now = std::chrono::steady_clock::now();
    if (matchOver_ || inputs_.CanSimulate()) {
        held_ = false;
        notice_.Update(0);
        return true;
    }
    if (!held_) heldSince_ = now;
    held_ = true;
    notice_.Update(std::chrono::duration<double>(now - heldSince_).count());
    if (peerLeft_) {
        Finish(End::PeerLeft);
        return false;
    }
    // Waiting: repeat our inputs (the last ones may be lost) and sleep on the socket meanwhile.
    ++report_.waitedFrames;
    Send();
    Receive(2);
    if (std::chrono::steady_clock::now() - lastHeard_ >= kSilentPeer) Finish(End::PeerLeft);
    return end_ == End::None && inputs_.CanSimulate();
}

void LockstepSession::Receive(int waitMs) {
    while (std::optional<engine::net::NetEvent> event = link_.Poll(waitMs)) {
        waitMs = 0;
        if (event->kind == engine::net::NetEvent::Kind::Disconnected) {
            peerLeft_ = true;
            continue;
        }
        if (event->kind != engine::net::NetEvent::Kind::Received) continue;
        lastHeard_ = std::chrono::steady_clock::now();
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
    if (matchOver_) return;
    const SideControls& controls = ControlsOf(local_);
    const engine::Input& input = engine_.input();
    uint8_t bits = 0;
    if (controls.JumpPressed(input)) bits |= kJump;
    if (controls.AttackPressed(input)) bits |= kAttackDown;
    if (controls.AttackReleased(input)) bits |= kAttackUp;
    pending_ = MergeInputs(pending_, bits);
}

void LockstepSession::BeforeUpdate() {
    if (matchOver_) return;
    notice_.Build();
    if (openMatch_) {
        // Both devices start the same match from the same random state.
        openMatch_ = false;
        matchOpened_ = true;
        engine_.services().random->Reseed(seed_);
        Manager::Instance().SetGameMode(GameMode::P2);
        TransitionManager::LoadGamePlayScene();
    }
    const LockstepInputs::Frame frame = inputs_.Advance();
    ++report_.frames;
    // Blue first on both devices.
    const bool localBlue = IsPlayer1(local_);
    ApplyControls(PlayerType::Player1, localBlue ? frame.local : frame.remote);
    ApplyControls(PlayerType::Player2, localBlue ? frame.remote : frame.local);
    if (nudgeAt_ != 0 && inputs_.Simulated() == nudgeAt_)
        if (Player* mine = ControlsOf(local_).player->Get())
            mine->transform().SetPosition(mine->transform().Position() + engine::Vec3{0.01f, 0, 0});
}

void LockstepSession::AfterUpdate() {
    if (matchOver_) return;
    if (!matchOpened_)
        openMatch_ = engine_.ActiveSceneName() == Configs::MenuScene && TransitionManager::Active() &&
                     !TransitionManager::Instance().Covering();
    const uint32_t frame = inputs_.Simulated();
    if (frame % kSyncEveryFrames == 0) {
        localHashes_[frame] = SimulationHash(frame);
        link_.Send(WritePacket(SyncHash{frame, localHashes_[frame]}), engine::net::Channel::Reliable);
        CompareHashes();
        inputs_.SetDelay(DelayForRoundTrip(link_.RoundTripMs()));
    }
    report_.delayMin = std::min(report_.delayMin, inputs_.Delay());
    report_.delayMax = std::max(report_.delayMax, inputs_.Delay());
    inputs_.AddLocal(pending_);
    pending_ = 0;
    Send();
}

void LockstepSession::Send() {
    link_.Send(WritePacket(inputs_.Outgoing()), engine::net::Channel::Unreliable);
    link_.Flush();
}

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
    std::erase_if(peerHashes_, [oldest](const auto& entry) { return entry.first < oldest; });
}

void LockstepSession::Finish(End end) {
    if (end_ != End::None) return;
    end_ = end;
    if (onEnd_) onEnd_(end);
    else engine_.RequestQuit();
}

void LockstepSession::OnGameOver() {
    if (!matchOpened_ || matchOver_) return;
    // The match is decided on both devices in this frame; what follows (the popup, the menu)
    // is each player's own.
    matchOver_ = true;
    ControlRouting::Capture = nullptr;
    SayGoodbye();
}

void LockstepSession::SayGoodbye() {
    if (!link_.Connected()) return;
    link_.Send(WritePacket(inputs_.Outgoing()), engine::net::Channel::Reliable);
    link_.Send(WritePacket(Bye{}), engine::net::Channel::Reliable);
    link_.Flush();
}

void LockstepSession::Leave() {
    if (!matchOver_) SayGoodbye();
    link_.Disconnect(1000);
}

}  // namespace game::online
