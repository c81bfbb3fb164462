// The 2D physics world of one engine, on Box2D.
#pragma once

#include <memory>

#include "engine/core/math.h"

class b2World;

namespace engine {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of `seconds`; contact notifications of the step are dispatched after it.
    void Step(float seconds);
    int StepCount() const { return stepCount_; }

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    b2World& World() { return *world_; }

private:
    Engine& engine_;
    std::unique_ptr<b2World> world_;
    int stepCount_ = 0;
};

}  // namespace engine
