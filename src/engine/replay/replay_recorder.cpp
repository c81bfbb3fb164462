#include "engine/replay/replay_recorder.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace engine {

ReplayRecorder::ReplayRecorder(Engine& engine, ReplayRecording reused)
    : engine_(engine), sampler_(BodySampler::Of(engine)), recording_(std::move(reused)) {
    recording_.ClearFrames();
    recording_.randomAtStart = *engine.services().random;
    recording_.timeScaleAtStart = engine.time().TimeScale();
    recording_.fixedDeltaAtStart = engine.time().FixedDeltaTime();
    recording_.physicsAccumulatorAtStart = engine.PhysicsAccumulator();
    recording_.inputAtStart = engine.input().HeldState();
    // The events after the last captured frame's belong to the next captured one.
    engine.input().SetEventTap([this](const Input::Event& e) { recording_.events.push_back(e); });
}

ReplayRecorder::~ReplayRecorder() { engine_.input().SetEventTap({}); }

void ReplayRecorder::CaptureFrame() {
    const CanvasSystem& canvases = engine_.GetSubsystem<CanvasSystem>();
    RecordedFrame frame{engine_.time().UnscaledDeltaTime(), engine_.time().DeltaTime(), engine_.time().Frozen(),
                        canvases.CurrentView()};
    frame.view.outputSize = canvases.OutputSize();
    if (!recording_.frames.empty()) {
        const RecordedFrame& last = recording_.frames.back();
        frame.firstEvent = last.firstEvent + last.eventCount;
    }
    frame.eventCount = static_cast<uint32_t>(recording_.events.size()) - frame.firstEvent;
    frame.firstPose = static_cast<uint32_t>(recording_.poses.size());
    sampler_.AppendTo(recording_.poses);
    frame.poseCount = static_cast<uint32_t>(recording_.poses.size()) - frame.firstPose;
    recording_.frames.push_back(frame);
}

}  // namespace engine
