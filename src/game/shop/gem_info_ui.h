// A gem counter: shows the number it is handed (the game keeps no gem balance yet).
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class GemInfoUI : public engine::Component {
public:
    explicit GemInfoUI(engine::UiText* text) : _txtGem(text) {}
    void OnGemChanged(int gem);

private:
    engine::UiText* _txtGem;
};

}  // namespace game
