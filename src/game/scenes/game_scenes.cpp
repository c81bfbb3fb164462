/*
 * Pairs scene names with builder functions in a table and hands each pair to the engine. No scene
 * is built here; the builders are only passed on. The three match scenes share one builder and
 * differ in the number given to it, 1 to 3.
 */
#include "game/scenes/game_scenes.h"

#include "engine/scene/engine.h"
#include "game/core/configs.h"
#include "game/match/match_scenes.h"
#include "game/rewards/prize_wheel_scene.h"
#include "game/scenes/demo_interface.h"
#include "game/scenes/demo_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/shop/select_hero_scene.h"
#include "game/shop/shop_scene.h"
#include "game/ui/main_menu_scene.h"

namespace game {

void RegisterGameScenes(engine::Engine& engine) {
    // One line per scene.
    const struct {
        const char* name;
        engine::SceneBuilder build;
    } scenes[] = {
        {Configs::Loading, BuildLoadingScene},
        {Configs::MenuScene, BuildMenuScene},
        {Configs::SelectHero, BuildSelectHeroScene},
        {Configs::Shop, BuildShopScene},
        {"PrizeWheel", BuildPrizeWheelScene},
        {Configs::GamePlayScene, [](engine::Engine& e) { BuildGamePlayScene(e, 1); }},
        {Configs::GamePlay2Scene, [](engine::Engine& e) { BuildGamePlayScene(e, 2); }},
        {Configs::GamePlay3Scene, [](engine::Engine& e) { BuildGamePlayScene(e, 3); }},
        {"Demo",
         [](engine::Engine& e) {
             // The order matters: this creates the camera and the world, and the interface is then
             // added to the same scene.
             BuildDemoScene(e);
             BuildDemoInterface(e);
         }},
    };
    for (const auto& scene : scenes) engine.RegisterScene(scene.name, scene.build);
}

}  // namespace game
