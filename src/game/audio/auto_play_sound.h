// Plays its object's own sound once when the object is created, if sound is on. Add it after
// the object's AudioSource: components wake in the order they were added.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class AutoPlaySound : public engine::Component {
protected:
    void Awake() override;

private:
    engine::AudioSource* _audio = nullptr;
};

}  // namespace game
