#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    world_->Step(seconds, 8, 3);
    ++stepCount_;
}

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity({gravity.x, gravity.y}); }

}  // namespace engine
