// Hits made readable in a real match: the flash, the axe's burst, the shake of heavy hits,
// the calm setting, and the banner of the side that scored.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/event_handler.h"
#include "game/fighters/entity.h"
#include "game/match/camera_shake.h"
#include "game/match/hit_flash.h"
#include "game/match/score_banner.h"
#include "game/persistence/game_prefs.h"
#include "game/projectiles/fighter_hits.h"
#include "match_fixture.h"

namespace {

using match_test::MatchFixture;

bool Alive(const engine::Engine& engine, std::string_view name) {
    for (engine::Component* c : engine.AllComponents())
        if (!c->gameObject().IsDestroyed() && c->gameObject().Name() == name) return true;
    return false;
}

TEST(HitFeedback, FlashBurstAndShakeByKindAndCalmSetting) {
    struct Case {
        game::HitKind kind;
        bool reducedMotion;
        bool flash, burst, shake;
    } cases[] = {
        {game::HitKind::Shot, false, true, false, false},       {game::HitKind::CannonBall, false, true, false, true},
        {game::HitKind::Axe, false, true, true, true},          {game::HitKind::Axe, true, false, true, false},
        {game::HitKind::CannonBall, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << (c.reducedMotion ? " calm" : ""));
        MatchFixture f;
        game::GamePrefs::SetReducedMotion(c.reducedMotion);
        f.StartPlaying(game::GameMode::P1);
        game::Entity* red = f.Red();
        ASSERT_NE(red, nullptr);
        auto* body = red->gameObject().GetComponent<engine::SpriteRenderer>();
        const engine::Color before = body->GetColor();
        // The second hit comes once both ended and rest out of the frame passes: it must wake them.
        for (int hit = 1; hit <= 2; ++hit) {
            SCOPED_TRACE(hit);
            game::FighterHits::onHit.Raise(red, red->transform().Position(), c.kind);
            f.Frames(2);
            const game::HitFlash* flash = red->gameObject().GetComponent<game::HitFlash>();
            EXPECT_EQ(flash && flash->Flashing(), c.flash);
            EXPECT_EQ(body->GetColor().g < before.g, c.flash);
            // An axe has no impact effect of its own: the burst is the thrower's (blue) spark.
            EXPECT_EQ(Alive(f.engine, "ShotImpactBlue"), c.burst);
            const engine::Vec2 offset = f.Camera().ViewOffset();
            EXPECT_EQ(offset.x != 0 || offset.y != 0, c.shake);
            // Both end by themselves and give back what they changed.
            f.Seconds(0.6f);
            EXPECT_EQ(body->GetColor().g, before.g);
            EXPECT_EQ(f.Camera().ViewOffset().x, 0);
        }
    }
}

// The flash keeps the fighter's sprites between hits: what the fighter gained, lost or hid
// since the last hit must count at the next one.
TEST(HitFeedback, FlashFollowsSpritesGainedLostOrHiddenSinceTheLastHit) {
    MatchFixture f;
    game::GamePrefs::SetReducedMotion(false);
    f.StartPlaying(game::GameMode::P1);
    game::Entity& red = *f.Red();
    auto hit = [&] {
        game::FighterHits::onHit.Raise(&red, red.transform().Position(), game::HitKind::Shot);
        f.Frames(1);
    };
    auto tinted = [](const engine::SpriteRenderer& s) { return s.GetColor().g < 1.0f; };
    auto addSprite = [&](const char* name) -> engine::SpriteRenderer& {
        engine::GameObject& o = f.engine.CreateObject(name, &red.transform());
        return o.AddComponent<engine::SpriteRenderer>(engine::Sprite{});
    };
    engine::SpriteRenderer& kept = addSprite("Kept");
    engine::SpriteRenderer& hidden = addSprite("Hidden");
    engine::SpriteRenderer& lost = addSprite("Lost");
    hit();
    EXPECT_TRUE(tinted(kept) && tinted(hidden) && tinted(lost));
    f.Seconds(0.3f);  // the flash is over
    ASSERT_FALSE(tinted(kept));

    engine::SpriteRenderer& gained = addSprite("Gained");
    hidden.gameObject().SetActive(false);
    f.engine.Destroy(lost.gameObject());
    f.Frames(1);  // the lost one is gone from memory before the next hit
    hit();
    EXPECT_TRUE(tinted(kept));
    EXPECT_TRUE(tinted(gained));
    EXPECT_FALSE(tinted(hidden));
}

// The feedback keeps the flash and the shake it found: a fighter spawned in place of the one
// hit, or another camera become the main one, must get them at the next hit.
TEST(HitFeedback, KeptFlashAndShakeFollowANewFighterAndANewMainCamera) {
    MatchFixture f;
    game::GamePrefs::SetReducedMotion(false);
    f.StartPlaying(game::GameMode::P1);
    game::Entity& first = *f.Red();
    engine::Camera& firstCamera = f.Camera();
    auto axeHit = [&](game::Entity& victim) {
        game::FighterHits::onHit.Raise(&victim, victim.transform().Position(), game::HitKind::Axe);
        f.Frames(2);
    };
    auto flashing = [](game::Entity& fighter) {
        return fighter.gameObject().GetComponent<game::HitFlash>()->Flashing();
    };
    auto shaking = [](const engine::Camera& camera) {
        return camera.ViewOffset().x != 0 || camera.ViewOffset().y != 0;
    };
    axeHit(first);
    ASSERT_TRUE(flashing(first) && shaking(firstCamera));
    f.Seconds(0.6f);

    engine::GameObject& spawned = game::PrefabsFactory::Instance()->GetEnemy(game::EntityType::P2, {4, -10, 0});
    game::Entity& second = *spawned.GetComponent<game::Entity>();
    engine::GameObject& cameraObject = f.engine.CreateObject("Other Camera");
    cameraObject.SetTag("MainCamera");
    engine::Camera& secondCamera = cameraObject.AddComponent<engine::Camera>();
    firstCamera.SetEnabled(false);
    f.Frames(1);
    ASSERT_EQ(&f.Camera(), &secondCamera);
    axeHit(second);
    EXPECT_TRUE(flashing(second));
    EXPECT_FALSE(flashing(first));
    EXPECT_TRUE(shaking(secondCamera));
    EXPECT_FALSE(shaking(firstCamera));
}

TEST(HitFeedback, BannerNamesTheSideThatScoredAndGoes) {
    MatchFixture f;
    f.StartPlaying(game::GameMode::P1);
    game::EventHandler::ChangeScore(game::PlayerType::Player2, 1);
    f.Frames(1);
    engine::GameObject* banner = f.engine.FindObject("ScoreBanner");
    ASSERT_NE(banner, nullptr);
    const auto* label = banner->transform().Find("Label")->gameObject().GetComponent<engine::UiText>();
    EXPECT_EQ(label->Text(), game::ScoreBanner::RedText);
    f.Seconds(2.0f);
    EXPECT_EQ(f.engine.FindObject("ScoreBanner"), nullptr);
}

}  // namespace
