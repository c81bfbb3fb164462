// An icon switch for music or sound effects: shows one of two graphics for the stored state
// and flips it on click.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

class OnOffMusicUI : public engine::Component {
public:
    // `isMusic` false makes it the sound-effects switch.
    OnOffMusicUI(bool isMusic, engine::GameObject* stateOn, engine::GameObject* stateOff)
        : _isMusic(isMusic), _stateOn(stateOn), _stateOff(stateOff) {}

    void OnClick();
    bool IsOn() const { return _isOn; }

protected:
    void Start() override;

private:
    void ShowState();

    bool _isMusic;
    engine::GameObject* _stateOn;
    engine::GameObject* _stateOff;
    bool _isOn = true;
};

}  // namespace game
