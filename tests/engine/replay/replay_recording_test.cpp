#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/replay/replay_recording.h"
#include "support/engine_fixture.h"

namespace {

engine::GameObject& AddBox(engine::Engine& e, float x) {
    engine::GameObject& box = e.CreateObject("box");
    box.transform().SetPosition({x, 0, 0});
    box.AddComponent<engine::Rigidbody2D>();
    box.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
    return box;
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
    f.engine.Destroy(first);
    f.Frames(1);
    EXPECT_TRUE(sample().empty());
    second.SetActive(true);
    EXPECT_EQ(sample().size(), 1u);
}
