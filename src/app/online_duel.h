// The command line's online duel: the handshake before the engine exists (the seed comes from
// it), the lockstep session inside the run, and the closing report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/online_handshake.h"
#include "app/options.h"
#include "game/core/enums.h"
#include "game/online/lockstep_session.h"

namespace engine {
class Engine;
struct RunOptions;
struct RunResult;
}  // namespace engine

namespace app {

class OnlineDuel {
public:
    // Null with `error` set when no duel came about. This device's fighter is the one equipped
    // in the saved progress of `dataDir`, which is only read.
    static std::unique_ptr<OnlineDuel> Connect(const Options& options, const std::string& dataDir,
                                               uint64_t proposedSeed, std::string& error);

    uint64_t Seed() const { return start_.seed; }
    // The host plays blue.
    game::PlayerType Side() const { return side_; }
    // Starts the session in `engine` and makes the loop wait for it.
    void Attach(engine::Engine& engine, engine::RunOptions& run);
    // Leaves the peer, prints how the duel went and lets the session go (before the engine
    // goes); the process exit code.
    int Finish();

private:
    OnlineDuel(OnlineStart start, game::PlayerType side, bool autoplay)
        : start_(std::move(start)), side_(side), autoplay_(autoplay) {}

    OnlineStart start_;
    game::PlayerType side_;
    bool autoplay_;
    std::unique_ptr<game::online::LockstepSession> session_;
};

}  // namespace app
