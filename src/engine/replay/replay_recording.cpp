/*
 * Reads body poses in the order the engine's search returns them, so two samples compare element
 * by element and by count.
 */
#include "engine/replay/replay_recording.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

namespace engine {

std::vector<BodyPose> SampleBodyPoses(const Engine& engine) {
    std::vector<BodyPose> poses;
    for (const Rigidbody2D* body : engine.FindObjectsOfType<Rigidbody2D>())
        poses.push_back({body->Position(), body->Rotation()});
    return poses;
}

}  // namespace engine
