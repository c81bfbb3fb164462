/*
 * Subscribes a click sound to its object's button; without a button it does nothing.
 */
#include "game/audio/button_audio.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_button.h"

namespace game {

void ButtonAudio::Awake() {
    auto* button = gameObject().GetComponent<engine::UiButton>();
    if (!button) return;
    // Copied so that the click handler does not depend on this component's lifetime.
    const SoundID id = _soundID;
    button->OnClick().Add([id] { SoundManager::PlaySound(id); });
}

}  // namespace game
