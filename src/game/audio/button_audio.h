// Gives an interface button a click sound.
#pragma once

#include "engine/scene/component.h"
#include "game/audio/sound_manager.h"

namespace game {

class ButtonAudio : public engine::Component {
public:
    explicit ButtonAudio(SoundID soundID = SoundID::Button) : _soundID(soundID) {}

protected:
    void Awake() override;

private:
    SoundID _soundID;
};

}  // namespace game
