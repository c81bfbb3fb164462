/*
 * Builds the same small physics world from a seed, runs it for a fixed number of frames and folds
 * the final pose of the boxes into one hash. A component on each box draws from the engine's
 * shared random source, so the result depends on the seed, on the order in which components run
 * and on the physics itself. Two runs with equal seeds must agree to the bit, and a run with
 * another seed must differ.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/services/services.h"
#include "support/engine_fixture.h"

namespace {

// Kicks its body at random moments, drawing from the run's one seeded random source.
struct RandomKicker : engine::Component {
    void FixedUpdate() override {
        engine::Random& random = *engine().services().random;
        // One draw is spent per box and step even when no kick follows. The braces below evaluate
        // left to right, so x is drawn before y.
        if (random.Value() < 0.05f)
            gameObject().GetComponent<engine::Rigidbody2D>()->AddForce(
                {random.Range(-300.0f, 300.0f), random.Range(0.0f, 600.0f)});
    }
};

// Positions and rotations of every body after a fixed number of frames, folded into one hash.
uint64_t RunAndHash(uint64_t seed) {
    testing_support::EngineFixture f(seed);
    auto& ground = f.engine.CreateObject("ground");
    ground.transform().SetPosition({0, -1, 0});
    ground.AddComponent<engine::BoxCollider2D>(engine::Vec2{20, 1});
    std::vector<engine::GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        auto& box = f.engine.CreateObject("box");
        box.transform().SetPosition({-6.0f + i, 1.0f + 0.3f * i, 0});
        box.AddComponent<engine::Rigidbody2D>();
        box.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 0.8f});
        box.AddComponent<RandomKicker>();
        boxes.push_back(&box);
    }
    // At 60 frames a second this is ten seconds.
    f.Frames(600);
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float v) {
        // Hashing the bits rather than a rounded value makes even a last-digit drift visible.
        hash ^= std::bit_cast<uint32_t>(v);
        hash *= 1099511628211ull;
    };
    for (auto* box : boxes) {
        mix(box->transform().Position().x);
        mix(box->transform().Position().y);
        mix(box->transform().Rotation());
    }
    return hash;
}

}  // namespace

TEST(Determinism, SameSeedAndInputsGiveTheSameWorldAfterTenSeconds) {
    EXPECT_EQ(RunAndHash(42), RunAndHash(42));
    EXPECT_NE(RunAndHash(42), RunAndHash(43)) << "the hash must see the random kicks";
}
