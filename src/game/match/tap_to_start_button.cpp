#include "game/match/tap_to_start_button.h"

#include "engine/scene/engine.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/ui/popup_helper.h"

namespace game {

// Runs the tap through flags, ready events, hiding and the start event, in that order, so
// listeners to the events already find both sides ready.
void TapToStartButton::Start() {
    if (GameManager::IsReadyP1) {
        Hide();
        return;
    }
    EventHandler::onStartGame.Subscribe(this, &TapToStartButton::Hide);
    _subscribed = true;
}

void TapToStartButton::OnDestroy() {
    // Start may have returned before subscribing, so the flag keeps this paired with a real
    // subscription.
    if (_subscribed) EventHandler::onStartGame.Unsubscribe(this, &TapToStartButton::Hide);
    _subscribed = false;
}

void TapToStartButton::OnPointerDown(const engine::PointerEvent&) { TapToStart(); }

void TapToStartButton::Hide() { gameObject().SetActive(false); }

void TapToStartButton::TapToStart() {
    if (GameManager::IsPause || GameManager::IsReadyP1) return;
    GameManager::IsReadyP1 = true;
    GameManager::IsReadyP2 = true;
    EventHandler::ReadyP1();
    EventHandler::ReadyP2();
    // Hidden before the start event, whose own call to Hide then changes nothing.
    Hide();
    EventHandler::StartGame();
    // Without a parent the match still starts, but no banner is made.
    if (engine::Transform* parent = transform().Parent())
        PopupHelper::Instantiate(PopupHelper::TemplateOf(&PrefabsFactory::FightingUI), *parent);
}

}  // namespace game
