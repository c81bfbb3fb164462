#include "app/online_duel.h"

#include <cstdio>
#include <cstdlib>

#include "app/online_options.h"
#include "engine/platform/game_loop.h"

namespace app {
namespace {

// A test build sets this to nudge one side's simulation at a frame and show the desync is caught.
uint32_t NudgeFrame() {
    const char* text = std::getenv("HH_ONLINE_NUDGE_FRAME");
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 0;
}

}  // namespace

std::unique_ptr<OnlineDuel> OnlineDuel::Connect(const Options& options, uint64_t proposedSeed, std::string& error) {
    OnlineStart start = Handshake(options.online, game::online::LocalHello(), proposedSeed, error);
    if (!start.link) return nullptr;
    const game::PlayerType side =
        options.online.role == OnlineOptions::Role::Host ? game::PlayerType::Player1 : game::PlayerType::Player2;
    return std::unique_ptr<OnlineDuel>(new OnlineDuel(std::move(start), side));
}

void OnlineDuel::Attach(engine::Engine& engine, engine::RunOptions& run) {
    session_ = std::make_unique<game::online::LockstepSession>(engine, *start_.link, side_);
    session_->Install(start_.seed);
    if (const uint32_t nudge = NudgeFrame()) session_->NudgeAtFrame(nudge);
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
