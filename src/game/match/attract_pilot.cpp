/*
 * Plays the blue side by raising its jump and attack events on timers, and returns to the main
 * menu on any input, a score change or the time limit. Start subscribes to the score and readies
 * the side; Update checks for a reason to leave before it lets Drive act. The _leaving flag makes
 * the exit happen once, even when several reasons arrive together.
 */
#include "game/match/attract_pilot.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/ui_text.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/transition_manager.h"
#include "game/fighters/button_jump.h"
#include "game/fighters/side_controls.h"
#include "game/match/main_game_ui.h"
#include "game/ui/main_menu_scene.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

// Above the match interface, below the scene transition's cover.
constexpr int kTitleCanvasOrder = 50;

}  // namespace

void AttractPilot::AddTo(engine::Engine& engine) {
    engine.CreateObject("AttractPilot").AddComponent<AttractPilot>();
    engine::GameObject& canvas = ui::MakeCanvas(engine, "AttractCanvas", kTitleCanvasOrder);
    MakeMenuLogo(canvas.transform());
    auto& hint = ui::MakeText(canvas.transform(), "Hint", "PRESS ANY KEY OR TAP TO PLAY",
                              {{0.5f, 0.0f}, {1200, 90}, {0, 240}}, 56);
    // The hint is only for show and must not catch pointer events.
    hint.SetRaycastTarget(false);
}

void AttractPilot::Start() {
    EventHandler::onChangeScore.Subscribe(this, &AttractPilot::OnPoint);
    // Lets OnDestroy skip the unsubscribing when Start never ran.
    _subscribed = true;
    // The blue side's first press readies it, as a player's would.
    if (ButtonJump* jump = engine().FindObjectOfType<ButtonJump>()) jump->OnPointerDown({});
}

void AttractPilot::OnDestroy() {
    if (_subscribed) EventHandler::onChangeScore.Unsubscribe(this, &AttractPilot::OnPoint);
    _subscribed = false;
}

void AttractPilot::OnPoint(PlayerType, int) { Leave(); }

void AttractPilot::Update() {
    if (_leaving) return;
    // The elapsed time is still zero on the first Update, which makes this a first-frame step.
    if (_elapsed == 0) HideTouchControls();
    // Unscaled time keeps the limit running whatever the game's time scale is.
    const float dt = engine().time().UnscaledDeltaTime();
    _elapsed += dt;
    if (engine().input().AnyPressedThisFrame() || _elapsed >= kLongestSeconds) {
        Leave();
        return;
    }
    Drive(dt);
}

void AttractPilot::HideTouchControls() {
    // Nobody touches them here; after every Start, so the interface has shown its set first.
    if (MainGameUI* ui = engine().FindObjectOfType<MainGameUI>())
        for (engine::GameObject* set : {ui->ActionP1(), ui->ActionP2()})
            if (set) set->SetActive(false);
}

void AttractPilot::Drive(float dt) {
    // Both timers stand still while paused or before every side is ready, though the time limit in
    // Update goes on counting. The first jump thus comes about 0.8 s after play begins.
    if (GameManager::IsPause || !GameManager::IsReadyAll()) return;
    const SideControls& blue = ControlsOf(PlayerType::Player1);
    engine::Random& random = *engine().services().random;
    // Jump now and then; wind an attack up for a moment, then let it fly.
    if ((_nextJump -= dt) <= 0) {
        blue.onJump->Raise(ActionType::Jump);
        _nextJump = random.Range(0.6f, 1.6f);
    }
    if ((_attackTimer -= dt) <= 0) {
        blue.onAttack->Raise(_holding ? ActionType::FinishAttack : ActionType::Attack);
        // The flag still has its old value here: after a release this picks the rest before the
        // next wind-up, 0.3 to 1.0 s, and after a press the time to hold, 0.25 to 0.7 s. Flipping
        // it earlier would swap the two ranges.
        _attackTimer = _holding ? random.Range(0.3f, 1.0f) : random.Range(0.25f, 0.7f);
        _holding = !_holding;
    }
}

void AttractPilot::Leave() {
    if (_leaving) return;
    _leaving = true;
    // Cleared before the menu is loaded, so that what runs from then on no longer sees an attract
    // match.
    SetActive(false);
    TransitionManager::LoadMainMenuSnece();
}

}  // namespace game
