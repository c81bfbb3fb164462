/*
 * Lends the engine to a recording: construction swaps the recorded start state in, Step() plays
 * the frame at next_ and compares poses, destruction swaps the earlier state back. Engine and
 * recording are held by reference, so both must outlive the runner.
 */
#include "engine/replay/replay_runner.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace engine {

// The initialisers copy the engine's state before the body overwrites it; the destructor depends
// on those copies.
ReplayRunner::ReplayRunner(Engine& engine, const ReplayRecording& recording)
    : engine_(engine),
      sampler_(BodySampler::Of(engine)),
      recording_(recording),
      randomBefore_(*engine.services().random),
      timeScaleBefore_(engine.time().TimeScale()),
      fixedDeltaBefore_(engine.time().FixedDeltaTime()),
      accumulatorBefore_(engine.PhysicsAccumulator()),
      frozenBefore_(engine.time().Frozen()),
      inputBefore_(engine.input().HeldState()) {
    *engine.services().random = recording.randomAtStart;
    engine.time().SetTimeScale(recording.timeScaleAtStart);
    engine.time().SetFixedDeltaTime(recording.fixedDeltaAtStart);
    engine.SetPhysicsAccumulator(recording.physicsAccumulatorAtStart);
    engine.input().SetHeldState(recording.inputAtStart);
}

ReplayRunner::~ReplayRunner() {
    *engine_.services().random = randomBefore_;
    engine_.time().SetTimeScale(timeScaleBefore_);
    engine_.time().SetFixedDeltaTime(fixedDeltaBefore_);
    // The constructor leaves the freeze alone, but each Step() sets it, so it is put back too.
    engine_.time().SetFrozen(frozenBefore_);
    engine_.SetPhysicsAccumulator(accumulatorBefore_);
    engine_.input().SetHeldState(inputBefore_);
}

bool ReplayRunner::Step() {
    if (Done()) return false;
    const RecordedFrame& frame = recording_.frames[next_];
    for (const Input::Event& e : recording_.Events(frame)) engine_.input().QueueEvent(e);
    engine_.time().SetFrozen(frame.frozen);
    // Routed in the recorded view; the show itself is drawn in the window as it is now.
    CanvasSystem& canvases = engine_.GetSubsystem<CanvasSystem>();
    const CanvasSystem::View now = canvases.CurrentView();
    canvases.SetView(frame.view);
    engine_.Frame(frame.unscaledDelta);
    canvases.SetView(now);
    // Compared right after the frame, while next_ still names it; once a mismatch is stored, later
    // frames skip the comparison.
    if (!firstMismatch_ && !sampler_.Matches(recording_.Poses(frame))) firstMismatch_ = next_;
    ++next_;
    return true;
}

}  // namespace engine
