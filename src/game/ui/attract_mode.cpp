#include "game/ui/attract_mode.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/match/attract_pilot.h"
#include "game/ui/popup.h"

namespace game {

void AttractMode::Update() {
    if (_started) return;
    // Real time: the wait is the player's, whatever the game clock does.
    _idle += engine().time().UnscaledDeltaTime();
    if (engine().input().AnyPressedThisFrame() || engine().FindObjectOfType<Popup>() != nullptr) _idle = 0;
    if (_idle < kIdleSeconds || TransitionManager::Instance().Covering()) return;
    _started = true;
    AttractPilot::SetActive(true);
    // A match against the computer at the difficulty the player chose; the mode is what the
    // one-player control would set too.
    Manager::Instance().SetGameMode(GameMode::P1);
    TransitionManager::LoadGamePlayScene();
}

}  // namespace game
