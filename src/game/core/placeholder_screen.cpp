/*
 * Builds a camera, a title and navigation buttons from nothing but the scene name, which serves
 * both as the title text and as the choice of buttons. The buttons change scene through
 * TransitionManager, so leaving is covered like any other scene change.
 */
#include "game/core/placeholder_screen.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/core/configs.h"
#include "game/core/transition_manager.h"
#include "game/ui/ui_builder.h"

namespace game {

void BuildPlaceholderScreen(engine::Engine& engine, const std::string& sceneName) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(ui::kInk);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    ui::MakeText(canvas.transform(), "Title", sceneName, {{0.5f, 0.8f}, {1400, 140}, {}}, 96);
    if (sceneName != Configs::MenuScene) {
        ui::MakeButton(canvas.transform(), "Menu", "ui/button_blue", "MENU", {{0.5f, 0.3f}, {360, 130}, {}},
                       [] { TransitionManager::LoadMainMenuSnece(); });
        return;
    }
    // The lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* label;
        void (*go)();
    } targets[] = {
        {"PLAY", [] { TransitionManager::LoadGamePlayScene(); }},
        {"CAREER", [] { TransitionManager::LoadSelectHeroScene(); }},
        {"SHOP", [] { TransitionManager::LoadShopScene(); }},
    };
    // Offsets run -420, 0, 420; with buttons 360 wide that leaves gaps of 60.
    float x = -420;
    for (const auto& t : targets) {
        ui::MakeButton(canvas.transform(), t.label, "ui/button_green", t.label, {{0.5f, 0.4f}, {360, 130}, {x, 0}},
                       t.go);
        x += 420;
    }
}

}  // namespace game
