// What a replay needs to run a stretch of play again: the random stream, the time settings,
// the physics accumulator and the held input as they stood at the start, and per frame the
// frame time (and the game time it made), whether the clock was frozen (the window in the background), the input events
// the frame applied, the view its pointers were routed in, and the poses of the bodies
// after it (the reference a re-run is checked against).
//
// Recorded from the start of a stretch (a scene load), never from its middle: the world is
// rebuilt by the same code, then the same random draws and inputs make the same frames.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/services/random.h"
#include "engine/ui/canvas_system.h"

class b2Body;

namespace engine {

class GameObject;
class Rigidbody2D;

struct BodyPose {
    Vec2 position;
    float rotation = 0;  // degrees
    bool operator==(const BodyPose&) const = default;
};

// The stepped pose of every active body (a rigidbody with a body, on an object active in the
// hierarchy and not being destroyed), in the order the rigidbodies were attached.
std::vector<BodyPose> SampleBodyPoses(Engine& engine);

// The same, sampled every frame. The rigidbodies of the physics world are kept and asked for
// again only when a body joins or leaves it (a search of every component whenever any object
// came or went was the largest part of a fought frame's logic); which of them are active is
// read at each sample, so (de)activation needs no invalidation. One per engine, so the list is
// kept from one recorded stretch to the next.
class BodySampler : public Subsystem {
public:
    explicit BodySampler(Engine& engine);
    static BodySampler& Of(Engine& engine) { return engine.GetSubsystem<BodySampler>(); }

    // Appends the poses to `into`.
    void AppendTo(std::vector<BodyPose>& into);
    // Whether the bodies stand exactly at `poses`.
    bool Matches(std::span<const BodyPose> poses);

private:
    // A sampled body read straight from its object and its Box2D body: a body joins or leaves
    // the world with a new version of its list, so both stay valid until the list changes.
    struct Entry {
        const GameObject* object;
        const b2Body* body;
    };
    const std::vector<Entry>& Bodies();
    static bool IsSampled(const Entry& entry);
    static BodyPose PoseOf(const Entry& entry);

    Engine& engine_;
    uint64_t version_ = ~uint64_t{0};
    std::vector<Rigidbody2D*> found_;  // the world's answer, kept for its storage
    std::vector<Entry> bodies_;
};

// A frame's events and poses are the ranges it names in the recording's lists.
struct RecordedFrame {
    float unscaledDelta = 0;
    float scaledDelta = 0;  // the game time it moved on (what a slow-motion show paces by)
    bool frozen = false;
    // Pointer positions are window pixels: after a resize the same press lands elsewhere, so a
    // re-run routes them in the view they were made in (its output size made definite).
    CanvasSystem::View view;
    uint32_t firstEvent = 0, eventCount = 0;
    uint32_t firstPose = 0, poseCount = 0;
};

struct ReplayRecording {
    Random randomAtStart{0};
    float timeScaleAtStart = 1;
    float fixedDeltaAtStart = 0.02f;
    double physicsAccumulatorAtStart = 0;
    Input inputAtStart;
    std::vector<RecordedFrame> frames;
    // Every frame's events and poses end to end: recording a frame appends to lists that a
    // recorder can take over from the last recording, instead of making two vectors a frame.
    std::vector<Input::Event> events;
    std::vector<BodyPose> poses;

    std::span<const Input::Event> Events(const RecordedFrame& frame) const {
        return std::span(events).subspan(frame.firstEvent, frame.eventCount);
    }
    std::span<const BodyPose> Poses(const RecordedFrame& frame) const {
        return std::span(poses).subspan(frame.firstPose, frame.poseCount);
    }
    // Drops the frames, keeping the lists' storage.
    void ClearFrames() {
        frames.clear();
        events.clear();
        poses.clear();
    }
};

}  // namespace engine
