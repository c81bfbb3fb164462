#include "engine/replay/replay_recording.h"

#include <algorithm>

#include "engine/physics/rigidbody_2d.h"

namespace engine {

std::vector<BodyPose> SampleBodyPoses(Engine& engine) {
    std::vector<BodyPose> poses;
    BodySampler::Of(engine).AppendTo(poses);
    return poses;
}

const std::vector<Rigidbody2D*>& BodySampler::Bodies() {
    if (engine_.HierarchyVersion() != version_) {
        version_ = engine_.HierarchyVersion();
        engine_.FindObjectsOfType<Rigidbody2D>(bodies_);
    }
    return bodies_;
}

void BodySampler::AppendTo(std::vector<BodyPose>& into) {
    for (const Rigidbody2D* body : Bodies()) into.push_back({body->Position(), body->Rotation()});
}

bool BodySampler::Matches(std::span<const BodyPose> poses) {
    return std::ranges::equal(Bodies(), poses, [](const Rigidbody2D* body, const BodyPose& pose) {
        return BodyPose{body->Position(), body->Rotation()} == pose;
    });
}

}  // namespace engine
