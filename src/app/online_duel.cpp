#include "app/online_duel.h"

#include <cstdio>
#include <cstdlib>

#include "app/online_options.h"
#include "engine/platform/game_loop.h"
#include "engine/prefs/preferences_store.h"
#include "game/online/loadout.h"
#include "game/persistence/keys.h"
#include "game/persistence/user_data_json.h"

namespace app {
namespace {

// Tests set these to act on one side at a lockstep frame: nudge its simulation (a desync must be
// caught) or pause it as if its window lost focus.
uint32_t FrameFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 0;
}

// The fighter equipped in the stored progress, read before the game opens the store: the duel
// itself writes nothing there (a store recovering from its backup would be put right anyway).
game::online::Loadout StoredLoadout(const std::string& dataDir) {
    const engine::PreferencesStore store(dataDir);
    const game::UserDataReadResult read = game::UserDataFromJson(store.GetString(game::Keys::UserData()));
    return game::online::SavedLoadout(read.record.get());
}

}  // namespace

std::unique_ptr<OnlineDuel> OnlineDuel::Connect(const Options& options, const std::string& dataDir,
                                                uint64_t proposedSeed, std::string& error) {
    OnlineStart start =
        Handshake(options.online, game::online::LocalHello(StoredLoadout(dataDir)), proposedSeed, error);
    if (!start.link) return nullptr;
    const game::PlayerType side =
        options.online.role == OnlineOptions::Role::Host ? game::PlayerType::Player1 : game::PlayerType::Player2;
    return std::unique_ptr<OnlineDuel>(new OnlineDuel(std::move(start), side, options.autoplay));
}

void OnlineDuel::Attach(engine::Engine& engine, engine::RunOptions& run) {
    session_ = std::make_unique<game::online::LockstepSession>(engine, *start_.link, side_);
    session_->Install(start_.seed, start_.blue, start_.red);
    if (const uint32_t nudge = FrameFromEnvironment("HH_ONLINE_NUDGE_FRAME")) session_->NudgeAtFrame(nudge);
    if (const uint32_t pause = FrameFromEnvironment("HH_ONLINE_PAUSE_FRAME")) session_->PauseAtFrame(pause);
    // Nobody is there to read an ended duel's message and go on from the menu.
    if (autoplay_) session_->QuitWhenEnded();
    // A device in the background pauses both (the caller's handler still runs first).
    run.onFocusLost = [previous = run.onFocusLost, this] {
        if (previous) previous();
        session_->RequestPause();
    };
    run.stepAllowed = [this] { return session_->StepAllowed(); };
    run.fixedFrameTime = game::online::kLockstepFrameSeconds;
    run.runInBackground = true;
}

int OnlineDuel::Finish() {
    session_->Leave();
    const game::online::LockstepSession::Report& report = session_->GetReport();
    using End = game::online::LockstepSession::End;
    const End end = session_->Ended();
    if (end == End::OutOfSync) std::printf("out of sync at frame %u\n", report.desyncFrame);
    if (end == End::PeerLeft) std::printf("opponent left\n");
    std::printf("online: %u frames, input delay %d..%d frames, waited %ld frames, dropped %ld packets\n", report.frames,
                report.delayMin, report.delayMax, report.waitedFrames, report.dropped);
    std::fflush(stdout);
    // Now, while the engine it hooked into is still there (this duel outlives it).
    session_.reset();
    return end == End::None ? 0 : 3;
}

}  // namespace app
