/*
 * Checks that the physics world repeats itself exactly for the same seed, and that a world started
 * afresh behaves like one never used. RunAndHash builds a yard of boxes, lets seeded kicks push
 * them for 600 frames and folds their final poses into one number. The tests compare those numbers
 * across seeds and across what the world held before.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/services/services.h"
#include "support/engine_fixture.h"

namespace {

// Kicks its body at random moments, drawing from the run's one seeded random source.
struct RandomKicker : engine::Component {
    // Each call draws one number, and a kick draws two more, from a stream shared by all the
    // boxes. A change in the order components are stepped therefore shifts every later draw.
    void FixedUpdate() override {
        engine::Random& random = *engine().services().random;
        if (random.Value() < 0.05f)
            gameObject().GetComponent<engine::Rigidbody2D>()->AddForce(
                {random.Range(-300.0f, 300.0f), random.Range(0.0f, 600.0f)});
    }
};

enum class Past { None, Played, PlayedThenAfresh };

// Positions and rotations of every body after a fixed number of frames, folded into one hash.
// With a past, bodies came and went in the world before.
uint64_t RunAndHash(uint64_t seed, Past past = Past::None) {
    testing_support::EngineFixture f(seed);
    // The earlier boxes carry no RandomKicker, so they take nothing from the random stream through
    // it and the kicks below start from the same draw with or without a past.
    if (past != Past::None) {
        std::vector<engine::GameObject*> earlier;
        for (int i = 0; i < 30; ++i) {
            auto& box = f.engine.CreateObject("earlier");
            box.transform().SetPosition({-8.0f + 0.5f * i, 3.0f + 0.1f * i, 0});
            box.AddComponent<engine::Rigidbody2D>();
            box.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.4f, 0.4f});
            earlier.push_back(&box);
        }
        f.Frames(30);
        // Even boxes go first and odd ones a frame later, so bodies leave in another order than
        // they came. All must be gone before StartAfresh, which refuses a world that holds bodies.
        for (size_t i = 0; i < earlier.size(); i += 2) f.engine.Destroy(*earlier[i]);
        f.Frames(1);
        for (size_t i = 1; i < earlier.size(); i += 2) f.engine.Destroy(*earlier[i]);
        f.Frames(1);
        if (past == Past::PlayedThenAfresh) {
            EXPECT_TRUE(f.engine.physics().StartAfresh());
        }
    }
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
    f.Frames(600);
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float v) {
        // Hashes the exact bits, with no tolerance: a difference in the last bit of one coordinate
        // is meant to change the result.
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

// A lockstep match started on a device that has played before must step like one on a device
// that has not.
TEST(Determinism, AWorldStartedAfreshForgetsTheBodiesItHeldBefore) {
    EXPECT_EQ(RunAndHash(42, Past::PlayedThenAfresh), RunAndHash(42));
    // Guards the check above: if a past left no trace by itself, that equality would prove nothing
    // about StartAfresh.
    EXPECT_NE(RunAndHash(42, Past::Played), RunAndHash(42)) << "the history shows without a fresh start";
}

TEST(Determinism, AWorldWithBodiesIsNotStartedAfresh) {
    testing_support::EngineFixture f;
    auto& box = f.engine.CreateObject("box");
    box.AddComponent<engine::Rigidbody2D>();
    box.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
    f.Frames(1);
    // A refusal must also leave the world as it was, which the fall below confirms.
    EXPECT_FALSE(f.engine.physics().StartAfresh());
    f.Frames(30);
    EXPECT_LT(box.transform().Position().y, 0) << "the body still falls";
}
