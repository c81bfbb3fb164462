#include "engine/replay/replay_recorder.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace engine {

namespace {

// A long round: 30 s at 60 frames a second (99 autoplay rounds in 100 are shorter), with a
// dozen bodies a frame and a press every few frames. Reserved while the round is built, so its
// fought frames append without allocating; a longer or more crowded round grows the lists once,
// and its storage serves the rounds after it (about 0.4 MB, which a long round reached anyway).
constexpr size_t kFramesReserved = 1800;
constexpr size_t kPosesReserved = kFramesReserved * 12;
constexpr size_t kEventsReserved = 512;

}  // namespace

ReplayRecorder::ReplayRecorder(Engine& engine, ReplayRecording reused)
    : engine_(engine),
      sampler_(BodySampler::Of(engine)),
      canvases_(engine.GetSubsystem<CanvasSystem>()),
      recording_(std::move(reused)) {
    recording_.ClearFrames();
    recording_.frames.reserve(kFramesReserved);
    recording_.poses.reserve(kPosesReserved);
    recording_.events.reserve(kEventsReserved);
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
    const Time& time = engine_.time();
    const uint32_t firstEvent =
        recording_.frames.empty() ? 0 : recording_.frames.back().firstEvent + recording_.frames.back().eventCount;
    RecordedFrame& frame = recording_.frames.emplace_back(
        RecordedFrame{time.UnscaledDeltaTime(), time.DeltaTime(), time.Frozen(), canvases_.CurrentView()});
    frame.view.outputSize = canvases_.OutputSize();
    frame.firstEvent = firstEvent;
    frame.eventCount = static_cast<uint32_t>(recording_.events.size()) - firstEvent;
    frame.firstPose = static_cast<uint32_t>(recording_.poses.size());
    sampler_.AppendTo(recording_.poses);
    frame.poseCount = static_cast<uint32_t>(recording_.poses.size()) - frame.firstPose;
}

}  // namespace engine
