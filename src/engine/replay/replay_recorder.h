// Records a stretch of play as it happens, for a replay to run it again.
//
// Construct it between frames, when the stretch's scene is about to be built or right after:
// it copies the random stream, the time settings, the physics accumulator and the held input,
// and starts listening to the input. Call CaptureFrame() after
// every Engine::Frame(). Listening stops when the recorder is destroyed. The engine's input has
// one listener: one recorder per engine at a time.
#pragma once

#include <utility>

#include "engine/replay/replay_recording.h"

namespace engine {

class ReplayRecorder {
public:
    // Records into the storage of `reused` (an earlier recording, its frames dropped), grown
    // at once to hold a long round: recording a stretch no longer than that, or than one
    // recorded before, allocates nothing.
    explicit ReplayRecorder(Engine& engine, ReplayRecording reused = {});
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Closes the frame that just ran: its frame time, the events it applied, the bodies' poses.
    void CaptureFrame();

    const ReplayRecording& Recording() const { return recording_; }
    // Hands the recording over; the recorder is only to be destroyed after it.
    ReplayRecording TakeRecording() { return std::move(recording_); }

private:
    Engine& engine_;
    BodySampler& sampler_;
    const CanvasSystem& canvases_;
    ReplayRecording recording_;
};

}  // namespace engine
