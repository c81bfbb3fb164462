#include "engine/replay/replay_recorder.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace engine {

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {
    recording_.randomAtStart = *engine.services().random;
    recording_.timeScaleAtStart = engine.time().TimeScale();
    recording_.fixedDeltaAtStart = engine.time().FixedDeltaTime();
    recording_.physicsAccumulatorAtStart = engine.PhysicsAccumulator();
    recording_.inputAtStart = engine.input().HeldState();
    engine.input().SetEventTap([this](const Input::Event& e) { frameEvents_.push_back(e); });
}

ReplayRecorder::~ReplayRecorder() { engine_.input().SetEventTap({}); }

void ReplayRecorder::CaptureFrame() {
    recording_.frames.push_back({engine_.time().UnscaledDeltaTime(), engine_.time().DeltaTime(),
                                 engine_.time().Frozen(), std::exchange(frameEvents_, {}), sampler_.Sample(engine_)});
}

}  // namespace engine
