#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/replay/replay_recording.h"
#include "support/engine_fixture.h"

namespace {

engine::GameObject& AddBox(engine::Engine& e, float x, engine::Transform* parent = nullptr, bool active = true) {
    engine::GameObject& box = e.CreateObject("box", parent);
    box.SetActive(active);
    box.transform().SetPosition({x, 0, 0});
    box.AddComponent<engine::Rigidbody2D>();
    box.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
    return box;
}

std::vector<float> SampledXs(engine::BodySampler& sampler) {
    std::vector<engine::BodyPose> poses;
    sampler.AppendTo(poses);
    std::vector<float> xs;
    for (const engine::BodyPose& pose : poses) xs.push_back(pose.position.x);
    return xs;
}

}  // namespace

// The sampler keeps its list of bodies from sample to sample: a body created, deactivated or
// destroyed in between must show in the next sample, not the list of the last one.
TEST(BodySampler, SeesBodiesComeAndGoBetweenSamples) {
    testing_support::EngineFixture f;
    engine::BodySampler& sampler = engine::BodySampler::Of(f.engine);
    const auto sample = [&sampler] {
        std::vector<engine::BodyPose> poses;
        sampler.AppendTo(poses);
        return poses;
    };
    engine::GameObject& first = AddBox(f.engine, 0);
    f.Frames(1);
    ASSERT_EQ(sample().size(), 1u);

    engine::GameObject& second = AddBox(f.engine, 5);
    f.Frames(1);
    const std::vector<engine::BodyPose> both = sample();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].position.x, 5) << "in creation order";
    EXPECT_TRUE(sampler.Matches(both));
    EXPECT_FALSE(sampler.Matches(std::span(both).first(1))) << "a body missing from the poses";
    std::vector<engine::BodyPose> turned = both;
    turned[0].rotation += 1;
    EXPECT_FALSE(sampler.Matches(turned));

    second.SetActive(false);
    EXPECT_EQ(sample().size(), 1u) << "an inactive body is left out";
    EXPECT_TRUE(sampler.Matches(sample())) << "and left out of the comparison too";
    f.engine.Destroy(first);
    EXPECT_TRUE(sample().empty()) << "a body being destroyed is left out before it leaves the world";
    f.Frames(1);
    EXPECT_TRUE(sample().empty());
    second.SetActive(true);
    EXPECT_EQ(sample().size(), 1u);

    // A disabled rigidbody keeps its body (out of the simulation) and is still sampled; one
    // under a deactivated parent is not.
    second.GetComponent<engine::Rigidbody2D>()->SetEnabled(false);
    EXPECT_EQ(sample().size(), 1u);
    engine::GameObject& parent = f.engine.CreateObject("parent");
    AddBox(f.engine, 7, &parent.transform());
    f.Frames(1);
    EXPECT_EQ(SampledXs(sampler), (std::vector<float>{5, 7}));
    parent.SetActive(false);
    EXPECT_EQ(SampledXs(sampler), (std::vector<float>{5}));
}

// Bodies are sampled in the order their rigidbodies were attached, whatever order they woke
// in or where they hang: the physics world keeps them by depth and waking.
TEST(BodySampler, SamplesInAttachmentOrder) {
    testing_support::EngineFixture f;
    engine::BodySampler& sampler = engine::BodySampler::Of(f.engine);
    engine::GameObject& parent = f.engine.CreateObject("parent");
    AddBox(f.engine, 1, &parent.transform());                        // under a parent: deeper in the world
    engine::GameObject& late = AddBox(f.engine, 2, nullptr, false);  // wakes when activated
    AddBox(f.engine, 3);
    f.Frames(1);
    EXPECT_EQ(SampledXs(sampler), (std::vector<float>{1, 3}));
    late.SetActive(true);
    EXPECT_EQ(SampledXs(sampler), (std::vector<float>{1, 2, 3}));
}
