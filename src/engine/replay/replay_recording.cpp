#include "engine/replay/replay_recording.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <ranges>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

namespace engine {

std::vector<BodyPose> SampleBodyPoses(Engine& engine) {
    std::vector<BodyPose> poses;
    BodySampler::Of(engine).AppendTo(poses);
    return poses;
}

// Made with the first recording, at a round's build: room for more bodies than a round holds,
// so a shot's body joining in a fought frame does not grow the lists (a crowd beyond it would,
// once).
BodySampler::BodySampler(Engine& engine) : engine_(engine) {
    constexpr size_t kBodiesReserved = 128;
    found_.reserve(kBodiesReserved);
    bodies_.reserve(kBodiesReserved);
}

bool BodySampler::IsSampled(const Entry& entry) {
    return !entry.object->IsDestroyed() && entry.object->ActiveInHierarchy();
}

BodyPose BodySampler::PoseOf(const Entry& entry) {
    const b2Vec2 p = entry.body->GetPosition();
    return {{p.x, p.y}, entry.body->GetAngle() * kRadToDeg};  // as Rigidbody2D reads them
}

const std::vector<BodySampler::Entry>& BodySampler::Bodies() {
    const PhysicsWorld& world = engine_.physics();
    if (world.BodiesVersion() != version_) {
        version_ = world.BodiesVersion();
        world.FindRigidbodies(found_);
        bodies_.clear();
        for (const Rigidbody2D* rb : found_) bodies_.push_back({&rb->gameObject(), rb->Body()});
    }
    return bodies_;
}

void BodySampler::AppendTo(std::vector<BodyPose>& into) {
    const std::vector<Entry>& bodies = Bodies();
    // Written in place, then cut to those sampled: one size check a frame, not one a body.
    const size_t start = into.size();
    into.resize(start + bodies.size());
    BodyPose* out = into.data() + start;
    for (const Entry& entry : bodies)
        if (IsSampled(entry)) *out++ = PoseOf(entry);
    into.resize(static_cast<size_t>(out - into.data()));
}

bool BodySampler::Matches(std::span<const BodyPose> poses) {
    return std::ranges::equal(Bodies() | std::views::filter(IsSampled), poses,
                              [](const Entry& entry, const BodyPose& pose) { return PoseOf(entry) == pose; });
}

}  // namespace engine
