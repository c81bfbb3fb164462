// Every screen the game registers opens the way `--scene` opens it: the loading scene first,
// then the transition to that screen; a stand-in screen leads back to the menu.
#include "game/scenes/game_scenes.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/manager.h"
#include "game/ui/ui_scenario.h"
#include "support/game_fixture.h"

TEST(GameScenes, EveryScreenOpensThroughTheLoadingSceneAndStandInsLeadBackToTheMenu) {
    const struct {
        const char* name;
        bool standIn;
    } scenes[] = {
        {"Menu", false},      {"SelectHero", true}, {"ShopScene", true}, {"PrizeWheel", true},
        {"GamePlay", false},  {"GamePlay2", false}, {"GamePlay3", false}, {"Demo", false},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        testing_support::GameFixture f(1, scene.name);
        ASSERT_TRUE(f.RunUntilScene(scene.name));
        EXPECT_TRUE(game::Manager::Active()) << "the manager of the loading scene lives on";
        if (!scene.standIn) continue;
        engine::GameObject* canvas = f.engine.FindObject("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::GameObject* menu = ui_scenario::Child(canvas->transform(), {"Menu"});
        ASSERT_NE(menu, nullptr);
        ui_scenario::Tap(f.engine, *menu);
        EXPECT_TRUE(f.RunUntilScene("Menu"));
    }
}
