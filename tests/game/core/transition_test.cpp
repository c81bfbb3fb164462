/*
 * Runs the game frame by frame up to the menu, starts scene changes through the transition
 * manager's static calls and follows its progress value from 0 to 1 and back. Times are taken from
 * the unscaled clock, so a stopped game time does not affect them. The map test runs no frames
 * while it draws: each load call picks its map at once, and the manager is asked for it straight
 * after.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "support/game_fixture.h"

using game::TransitionManager;
using testing_support::GameFixture;

TEST(Transition, CompletesOnUnscaledTimeEvenWhenPaused) {
    GameFixture f;
    ASSERT_TRUE(f.RunUntilScene("Menu"));
    f.engine.time().SetTimeScale(0);  // the pause popup's setting

    const double start = f.engine.time().UnscaledNow();
    TransitionManager::LoadScene("ShopScene");
    double coveredAt = -1;
    // The scene name alone is not enough: the cover still has to be lifted once the new scene is
    // active.
    while (f.engine.ActiveSceneName() != "ShopScene" || TransitionManager::Instance().Covering()) {
        f.engine.Frame(1.0f / 60.0f);
        if (coveredAt < 0 && TransitionManager::Instance().Progress() >= 1.0f)
            coveredAt = f.engine.time().UnscaledNow() - start;
        ASSERT_LT(f.engine.time().UnscaledNow() - start, 3.0) << "transition never finished";
    }
    const double total = f.engine.time().UnscaledNow() - start;
    EXPECT_NEAR(coveredAt, 0.1 + 0.5, 0.06);
    EXPECT_NEAR(total, 0.1 + 0.5 + 0.5, 0.1);
    EXPECT_FLOAT_EQ(TransitionManager::Instance().Progress(), 0.0f);
}

TEST(Transition, AFrameLongerThanTheCoverJumpsStraightToCovered) {
    GameFixture f;
    ASSERT_TRUE(f.RunUntilScene("Menu"));
    // The cap must exceed the 1.0 s frame below, or that frame would be cut short.
    f.engine.time().SetMaximumDeltaTime(2.0f);
    TransitionManager::LoadScene("ShopScene");
    f.engine.Frame(0.2f);  // delay over
    f.engine.Frame(0.0f);  // enable and set progress to 0
    f.engine.Frame(1.0f);  // longer than the 0.5 s cover
    EXPECT_FLOAT_EQ(TransitionManager::Instance().Progress(), 1.0f);
}

TEST(Transition, GamePlayPicksTheThreeMapsEquallyAndCareerAlwaysTheFirst) {
    GameFixture f(7);
    ASSERT_TRUE(f.RunUntilScene("Menu"));
    game::Manager& manager = game::Manager::Instance();
    std::array<int, 4> counts{};
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = true;
        TransitionManager::LoadGamePlayScene();
        EXPECT_FALSE(game::GameManager::IsReadyP1 || game::GameManager::IsReadyP2);
        ++counts[static_cast<size_t>(manager.IdSceneCurrnet())];
    }
    // About 1000 draws are expected per map, give or take 120; the seed given to the fixture keeps
    // the sequence the same from run to run.
    for (int map = 1; map <= 3; ++map) EXPECT_NEAR(counts[map], kDraws / 3, kDraws * 0.04) << map;

    manager.SetGameMode(game::GameMode::Career);
    for (int i = 0; i < 50; ++i) {
        TransitionManager::LoadGamePlayScene();
        EXPECT_EQ(manager.IdSceneCurrnet(), 1);
    }
    ASSERT_TRUE(f.RunUntilScene("GamePlay"));
}
