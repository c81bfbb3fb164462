#include "engine/replay/replay_recording.h"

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

namespace {

bool IsSampled(const Rigidbody2D* body) {
    const GameObject& object = body->gameObject();
    return !object.IsDestroyed() && object.ActiveInHierarchy();
}

BodyPose PoseOf(const Rigidbody2D* body) { return {body->Position(), body->Rotation()}; }

}  // namespace

const std::vector<Rigidbody2D*>& BodySampler::Bodies() {
    const PhysicsWorld& world = engine_.physics();
    if (world.BodiesVersion() != version_) {
        version_ = world.BodiesVersion();
        world.FindRigidbodies(bodies_);
    }
    return bodies_;
}

void BodySampler::AppendTo(std::vector<BodyPose>& into) {
    for (const Rigidbody2D* body : Bodies())
        if (IsSampled(body)) into.push_back(PoseOf(body));
}

bool BodySampler::Matches(std::span<const BodyPose> poses) {
    return std::ranges::equal(Bodies() | std::views::filter(IsSampled), poses,
                              [](const Rigidbody2D* body, const BodyPose& pose) { return PoseOf(body) == pose; });
}

}  // namespace engine
