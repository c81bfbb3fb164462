// Runs a recorded stretch of play again in an engine whose world was rebuilt by the same code
// as the recorded one, frame by frame, and checks every frame's bodies against the recording.
//
// The runner puts back the random stream, the time settings, the physics accumulator and the
// held input of the start, then each Step() queues one recorded frame's events and runs that
// frame with its recorded frame time and clock freeze. A
// presenter shows the re-run at any speed by calling Step() less often than once per frame:
// the simulated frames stay the recorded ones, so slowing the replay cannot change it.
//
// When the runner goes, the engine gets back what it had before (random stream, time settings,
// accumulator, held input), so a replay shown between rounds leaves the next round alone.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/replay/replay_recording.h"

namespace engine {

class ReplayRunner {
public:
    ReplayRunner(Engine& engine, const ReplayRecording& recording);
    ~ReplayRunner();
    ReplayRunner(const ReplayRunner&) = delete;
    ReplayRunner& operator=(const ReplayRunner&) = delete;

    // Runs the next recorded frame; false (and nothing run) once every frame has run.
    bool Step();
    bool Done() const { return next_ >= recording_.frames.size(); }
    size_t FramesRun() const { return next_; }
    // The first frame whose bodies differ from the recorded ones, if any so far.
    std::optional<size_t> FirstMismatch() const { return firstMismatch_; }

private:
    Engine& engine_;
    BodySampler& sampler_;
    const ReplayRecording& recording_;
    size_t next_ = 0;
    std::optional<size_t> firstMismatch_;
    Random randomBefore_;
    float timeScaleBefore_;
    float fixedDeltaBefore_;
    double accumulatorBefore_;
    bool frozenBefore_;
    Input inputBefore_;
};

}  // namespace engine
