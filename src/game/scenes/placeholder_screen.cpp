/*
 * Builds a minimal screen from a name: a camera, a canvas with the name as title, and a button
 * that asks the transition manager for the main menu.
 */
#include "game/scenes/placeholder_screen.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/core/transition_manager.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

void BuildPlaceholderScreen(engine::Engine& engine, const std::string& sceneName) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(ui::kInk);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    ui::MakeText(canvas.transform(), "Title", sceneName, {{0.5f, 0.8f}, {1400, 140}, {}}, 96);
    ui::MakeButton(canvas.transform(), "Menu", "ui/button_blue", "MENU", {{0.5f, 0.3f}, {360, 130}, {}},
                   [] { TransitionManager::LoadMainMenuSnece(); });
}

}  // namespace

engine::SceneBuilder PlaceholderScreen(std::string sceneName) {
    // The builder keeps its own copy of the name, because it runs after this function has
    // returned. It only reads that copy, so the same builder can be run repeatedly.
    return [sceneName = std::move(sceneName)](engine::Engine& engine) { BuildPlaceholderScreen(engine, sceneName); };
}

}  // namespace game
