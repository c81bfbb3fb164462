// Shows the player's coins and follows every change of them.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class MenuCoinLabel : public engine::Component {
public:
    explicit MenuCoinLabel(engine::UiText* text) : _txtCoin(text) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCoinChanged(int coin);

    engine::UiText* _txtCoin;
};

}  // namespace game
