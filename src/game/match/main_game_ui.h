// The root of the match interface: shows the control set for the mode, opens the pause popup
// and, at the end of the match, the game-over popup; links to the game's store page.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/ui/cancel_handler.h"

namespace engine {
class UiNavigator;
}  // namespace engine

namespace game {

class MainGameUI : public engine::Component, public engine::CancelHandler {
public:
    // Designer wiring: the controls of one player and of two players.
    void Wire(engine::GameObject* actionP1, engine::GameObject* actionP2) {
        _actionP1 = actionP1 ? actionP1->Handle() : engine::ObjectHandle{};
        _actionP2 = actionP2 ? actionP2->Handle() : engine::ObjectHandle{};
    }

    // Shows the one-player controls exactly when isActive, the two-player ones otherwise; of
    // those, online, only this device's side.
    void SetAction(bool isActive);
    void PauseGame();
    void MoreGame();
    void OnGameOver();
    // Builds the game-over popup ahead, hidden, so the end of the match only fills and opens
    // it. Called while the scene loads.
    void PrepareGameOverPopup();
    // Back with no popup open pauses the match.
    void OnCancel() override;

    // The window lost focus: a running match pauses, and stays paused when focus returns.
    void OnApplicationPause();
    // OnApplicationPause on the interface of the current match, if one is showing.
    static void PauseCurrentMatch(engine::Engine& engine);

    engine::GameObject* ActionP1() const { return engine().Resolve(_actionP1); }
    engine::GameObject* ActionP2() const { return engine().Resolve(_actionP2); }

protected:
    void Start() override;
    // While the match is in play its buttons are the fighters', not the menus'.
    void Update() override;
    void OnDestroy() override;

private:
    engine::ObjectHandle _actionP1;
    engine::ObjectHandle _actionP2;
    engine::ObjectHandle _gameOverPopup;  // prepared, not yet opened
    bool _subscribed = false;
    bool _over = false;
    engine::UiNavigator* _navigator = nullptr;  // the engine's, kept from Start for every frame's Update
};

}  // namespace game
