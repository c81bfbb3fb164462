// A level label for an item: shows whatever text it is handed (nothing hands it one yet).
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class ItemShopLevelInfo : public engine::Component {
public:
    explicit ItemShopLevelInfo(engine::UiText* text = nullptr) : _txtLevel(text) {}
    void OnUpdateInfo(const std::string& text);

private:
    engine::UiText* _txtLevel;
};

}  // namespace game
