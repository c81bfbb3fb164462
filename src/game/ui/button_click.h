// Reports a typed click of its button on the event bus (the shop's page tabs listen).
#pragma once

#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace engine {
class UiButton;
}

namespace game {

class ButtonClick : public engine::Component {
public:
    explicit ButtonClick(ButtonType type, engine::UiButton* btn = nullptr) : _type(type), _btn(btn) {}

protected:
    void Awake() override;

private:
    ButtonType _type;
    engine::UiButton* _btn;
};

}  // namespace game
