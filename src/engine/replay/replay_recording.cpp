#include "engine/replay/replay_recording.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

namespace engine {

std::vector<BodyPose> SampleBodyPoses(const Engine& engine) { return BodySampler().Sample(engine); }

std::vector<BodyPose> BodySampler::Sample(const Engine& engine) {
    if (engine.HierarchyVersion() != version_) {
        version_ = engine.HierarchyVersion();
        const std::vector<Rigidbody2D*> found = engine.FindObjectsOfType<Rigidbody2D>();
        bodies_.assign(found.begin(), found.end());
    }
    std::vector<BodyPose> poses;
    poses.reserve(bodies_.size());
    for (const Rigidbody2D* body : bodies_) poses.push_back({body->Position(), body->Rotation()});
    return poses;
}

}  // namespace engine
