// Every screen the game registers opens the way `--scene` opens it: the loading scene first,
// then the transition to that screen.
#include "game/scenes/game_scenes.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/manager.h"
#include "support/game_fixture.h"

TEST(GameScenes, EveryScreenOpensThroughTheLoadingScene) {
    for (const char* scene :
         {"Menu", "SelectHero", "ShopScene", "PrizeWheel", "GamePlay", "GamePlay2", "GamePlay3", "Demo"}) {
        SCOPED_TRACE(scene);
        testing_support::GameFixture f(1, scene);
        ASSERT_TRUE(f.RunUntilScene(scene));
        EXPECT_TRUE(game::Manager::Active()) << "the manager of the loading scene lives on";
    }
}
