// The hero card on the main menu: the avatar and name of the hero in use.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

struct EntityData;

class PlayerInfoHomeUI : public engine::Component {
public:
    PlayerInfoHomeUI(engine::UiImage* icon, engine::UiText* txtName) : _icon(icon), _txtName(txtName) {}
    const EntityData* Shown() const { return _data; }

protected:
    void Start() override;

private:
    engine::UiImage* _icon;
    engine::UiText* _txtName;
    const EntityData* _data = nullptr;
};

}  // namespace game
