// Small helpers for the physics tests: an engine, objects with bodies and colliders, and a
// component that writes down every contact notification it gets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/engine_fixture.h"

namespace physics_test {

// One line per notification: "<receiver> <Kind> <other>", with the step it came in.
struct Note {
    std::string line;
    int step;
};

// Recorders take the list by reference, so several of them on different objects can write into one
// list, where the lines stand in the order the notifications arrived.
class ContactRecorder : public engine::Component {
public:
    explicit ContactRecorder(std::vector<Note>& notes) : notes_(notes) {}
    std::function<void(const engine::Collision2D&)> onCollisionEnter;
    engine::Collision2D lastEnter;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        // Both the stored collision and the note are in place before the hook runs, so a hook can
        // rely on them. With no hook set the empty std::function is skipped, since calling it
        // would throw.
        lastEnter = c;
        Write("CollisionEnter", c.gameObject->Name());
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Write("CollisionStay", c.gameObject->Name()); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Write("CollisionExit", c.gameObject->Name()); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("TriggerEnter", other.gameObject().Name()); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Write("TriggerStay", other.gameObject().Name()); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("TriggerExit", other.gameObject().Name()); }

private:
    void Write(const char* kind, const std::string& other) {
        // The step is the world's count at the moment of the call, so a test can tell in which
        // step a line was written.
        notes_.push_back({gameObject().Name() + " " + kind + " " + other, engine().physics().StepCount()});
    }
    std::vector<Note>& notes_;
};

// GoogleTest constructs a new fixture object for each test, so neither the engine's objects nor
// the notes carry over from one test to the next.
class PhysicsTest : public ::testing::Test {
protected:
    engine::Engine& Eng() { return fx_.engine; }
    engine::PhysicsWorld& Physics() { return fx_.engine.physics(); }
    // Drives the physics world directly instead of through engine frames; at the default step of
    // 0.02, fifty steps make one simulated second.
    void Steps(int count, float step = 0.02f) {
        for (int i = 0; i < count; ++i) Physics().Step(step);
    }
    void Frames(int count) { fx_.Frames(count); }

    engine::GameObject& Object(const std::string& name, engine::Vec2 position) {
        engine::GameObject& o = fx_.engine.CreateObject(name);
        // Placed before the caller adds a body or collider, so those start out where the object
        // stands.
        o.transform().SetPosition({position, 0});
        return o;
    }
    // A static box with no rigidbody, optionally a trigger, optionally tagged.
    engine::GameObject& StaticBox(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                  bool trigger = false, const std::string& tag = "Untagged") {
        engine::GameObject& o = Object(name, position);
        o.SetTag(tag);
        o.AddComponent<engine::BoxCollider2D>(size).SetTrigger(trigger);
        return o;
    }
    engine::GameObject& DynamicBox(const std::string& name, engine::Vec2 position, engine::Vec2 size) {
        engine::GameObject& o = Object(name, position);
        o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::BoxCollider2D>(size);
        return o;
    }
    std::vector<Note> LinesOf(const std::string& receiver) const {
        std::vector<Note> out;
        // Searching backwards from position 0 tests only the start of the line, and the added
        // space ends the name: "box" picks "box CollisionEnter ground" but neither "ground
        // CollisionExit box" nor a line of "box2".
        for (const Note& n : notes)
            if (n.line.rfind(receiver + " ", 0) == 0) out.push_back(n);
        return out;
    }
    int Count(const std::string& line) const {
        int c = 0;
        // The whole line has to match, and the comparison adds 1 or 0; the step number plays no
        // part.
        for (const Note& n : notes) c += n.line == line;
        return c;
    }

    testing_support::EngineFixture fx_;
    std::vector<Note> notes;
};

}  // namespace physics_test
