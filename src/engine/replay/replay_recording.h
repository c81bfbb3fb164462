// What a replay needs to run a stretch of play again: the random stream, the time settings,
// the physics accumulator and the held input as they stood at the start, and per frame the
// frame time (and the game time it made), whether the clock was frozen (the window in the background), the input events
// the frame applied and the poses of the bodies after it (the reference a re-run is checked against).
//
// Recorded from the start of a stretch (a scene load), never from its middle: the world is
// rebuilt by the same code, then the same random draws and inputs make the same frames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/services/random.h"

namespace engine {

class Engine;

struct BodyPose {
    Vec2 position;
    float rotation = 0;  // degrees
    bool operator==(const BodyPose&) const = default;
};

class Rigidbody2D;

// The stepped pose of every active body, in creation order.
std::vector<BodyPose> SampleBodyPoses(const Engine& engine);

// The same, sampled every frame: the bodies are looked up again only when the engine's
// objects have changed (a search of every component each frame doubled a match frame).
class BodySampler {
public:
    std::vector<BodyPose> Sample(const Engine& engine);

private:
    uint64_t version_ = ~uint64_t{0};
    std::vector<const Rigidbody2D*> bodies_;
};

struct RecordedFrame {
    float unscaledDelta = 0;
    float scaledDelta = 0;  // the game time it moved on (what a slow-motion show paces by)
    bool frozen = false;
    std::vector<Input::Event> events;
    std::vector<BodyPose> poses;
};

struct ReplayRecording {
    Random randomAtStart{0};
    float timeScaleAtStart = 1;
    float fixedDeltaAtStart = 0.02f;
    double physicsAccumulatorAtStart = 0;
    Input inputAtStart;
    std::vector<RecordedFrame> frames;
};

}  // namespace engine
