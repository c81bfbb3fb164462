// An effect fades every sprite of its shown subtree, including sprites that join it or show up
// after the fade has begun, and leaves hidden ones alone.
#include "game/projectiles/effect_animation.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace {

engine::SpriteRenderer& AddSprite(testing_support::EngineFixture& fx, engine::GameObject& parent, const char* name) {
    engine::GameObject& o = fx.engine.CreateObject(name, &parent.transform());
    return o.AddComponent<engine::SpriteRenderer>();
}

TEST(EffectAnimation, FadesTheSpritesShownNowIncludingOnesAddedOrShownLater) {
    testing_support::EngineFixture fx;
    engine::GameObject& effect = fx.engine.Instantiate(
        engine::Template{"Puff",
                         [](engine::GameObject& root) {
                             root.AddComponent<engine::SpriteRenderer>();
                             root.AddComponent<game::EffectAnimation>(
                                 game::EffectAnimationSettings{.length = 1, .startAlpha = 1, .endAlpha = 0});
                         }},
        {0, 0, 0});
    engine::SpriteRenderer& own = *effect.GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer& hidden = AddSprite(fx, effect, "Hidden");
    hidden.gameObject().SetActive(false);
    fx.Frames(15);
    const float quarter = own.Alpha();
    EXPECT_NEAR(quarter, 0.75f, 0.02f);
    EXPECT_EQ(hidden.Alpha(), 1.0f) << "a hidden part is left alone";

    engine::SpriteRenderer& added = AddSprite(fx, effect, "Added");
    hidden.gameObject().SetActive(true);
    fx.Frames(15);
    EXPECT_NEAR(own.Alpha(), 0.5f, 0.02f);
    EXPECT_EQ(added.Alpha(), own.Alpha()) << "a part added during the fade";
    EXPECT_EQ(hidden.Alpha(), own.Alpha()) << "a part shown during the fade";

    // A part that goes away is let go of: the fade carries on with the rest.
    fx.engine.Destroy(added.gameObject());
    fx.Frames(15);
    EXPECT_NEAR(own.Alpha(), 0.25f, 0.02f);
    EXPECT_EQ(hidden.Alpha(), own.Alpha());
}

}  // namespace
