// The fight's sparks and puffs carry their picture on their own object, beside their particles:
// the pop scales and fades that object, which a burst of world-space particles never feels. A
// looping or local-space emitter there would grow and shrink with the pop.
#include "game/projectiles/effect_templates.h"

#include <gtest/gtest.h>

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/projectiles/effect_animation.h"
#include "support/engine_fixture.h"

namespace {

TEST(EffectTemplates, APictureBesideItsParticlesPopsWithoutThem) {
    const engine::Template made[] = {game::effects::ShotImpact(true),
                                     game::effects::ShotImpact(false),
                                     game::effects::CannonImpact(true),
                                     game::effects::CannonImpact(false),
                                     game::effects::HitGroundDie(),
                                     game::effects::MuzzleFlash(),
                                     game::effects::Hit(),
                                     game::effects::HitCannon(),
                                     game::effects::Spawn()};
    for (const engine::Template& t : made) {
        SCOPED_TRACE(testing::Message() << t.name);
        testing_support::EngineFixture fx;
        engine::GameObject& effect = fx.engine.Instantiate(t, engine::Vec3{2, 3, 0});
        ASSERT_NE(effect.GetComponent<game::EffectAnimation>(), nullptr);
        ASSERT_NE(effect.GetComponent<engine::SpriteRenderer>(), nullptr);
        const auto* emitter = effect.GetComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->Settings().space, engine::SimulationSpace::World);
        EXPECT_FALSE(emitter->Settings().loop);
        EXPECT_EQ(emitter->Settings().emissionRate, 0.0f);
        // Born where the effect stands, at its full size whatever the pop's scale.
        fx.Frames(1);
        ASSERT_GT(emitter->LiveCount(), 0);
        EXPECT_NE(effect.transform().LocalScale().x, 1.0f) << "the pop is under way";
        const engine::Vec2 first = emitter->Particles()[0].position;
        EXPECT_NEAR(first.x, 2.0f, 0.5f);
        EXPECT_NEAR(first.y, 3.0f, 0.5f);
    }
}

}  // namespace
