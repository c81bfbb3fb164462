// A simulated minute of a fight between the computer opponent and a scripted human side,
// with fighters put back on the roof when they fall off (as a new round would). Also run
// under the sanitizer build.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/random.h"
#include "fight_arena.h"
#include "game/core/event_handler.h"

using fight_test::FightArena;

namespace {

int g_hits = 0;
void CountHit(game::Entity*) { ++g_hits; }

bool Finite(engine::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

TEST(FightSoak, AMinuteOfFightingStaysSaneAndLandsHits) {
    FightArena arena(7);
    game::GameManager::IsReadyP1 = true;
    game::GamePrefs::SetComputerMode(game::ComputerMode::Hard);
    g_hits = 0;
    game::EventHandler::onHpEntityChanged.Subscribe(&CountHit);
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {-3, 1, 0});
    game::Enemy& enemy = arena.SpawnEnemy(game::EntityType::P5, {3, 1, 0});
    enemy.transform().SetLocalScale({-1, 1, 1});
    engine::Random& random = *arena.services.random;

    int falls = 0;
    bool holding = false;
    const int frames = 60 * 60;
    for (int frame = 0; frame < frames; ++frame) {
        // The scripted side: jumps now and then, winds and releases its attack.
        if (random.Range(0, 40) == 0) game::EventHandler::OnButtonJump(game::ActionType::Jump);
        if (!holding && random.Range(0, 30) == 0) {
            game::EventHandler::OnButtonAttack(game::ActionType::Attack);
            holding = true;
        } else if (holding && random.Range(0, 20) == 0) {
            game::EventHandler::OnButtonAttack(game::ActionType::FinishAttack);
            holding = false;
        }
        arena.engine.Frame(1.0f / 60.0f);
        for (game::Entity* e : {static_cast<game::Entity*>(&player), static_cast<game::Entity*>(&enemy)}) {
            ASSERT_TRUE(Finite(e->transform().Position()));
            ASSERT_GE(e->HpCmp().Count(), 0);
            ASSERT_LE(e->HpCmp().Count(), e->HpCmp().Total());
            if (e->transform().Position().y < -8) {
                ++falls;
                e->transform().SetPosition({e == &player ? -3.0f : 3.0f, 1, 0});
                e->transform().SetRotation(0);
                e->Rigidbody()->SetVelocity({});
                e->Rigidbody()->SetAngularVelocity(0);
            }
        }
    }
    game::EventHandler::onHpEntityChanged.Unsubscribe(&CountHit);
    std::printf("soak: %d hits, %d falls, %d objects at the end\n", g_hits, falls, arena.engine.ObjectCount());
    EXPECT_GT(g_hits, 5);
    EXPECT_GT(arena.Plays(game::SoundID::Jump), 5);
    // Projectiles and effects clean up after themselves.
    EXPECT_LT(arena.engine.ObjectCount(), 150);
}
