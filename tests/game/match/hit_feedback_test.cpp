// Hits made readable in a real match: the flash, the axe's burst, the shake of heavy hits,
// the calm setting, and the banner of the side that scored.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/core/event_handler.h"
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
