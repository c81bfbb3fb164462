// The player's card on the career screen: the hero in use, its avatar and name, and an inert
// preview fighter holding the weapon in use.
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class PlayerInfoCarrerUI : public engine::Component {
public:
    static constexpr float kFighterScale = 200;

    PlayerInfoCarrerUI(engine::UiImage* avatar, engine::UiText* txtName, engine::Transform* spawnPoint)
        : _avatar(avatar), _txtName(txtName), _spawnPoint(spawnPoint) {}

    void Init();
    engine::GameObject* Fighter() const;

private:
    engine::UiImage* _avatar;
    engine::UiText* _txtName;
    engine::Transform* _spawnPoint;
    engine::ObjectHandle _fighter;
};

}  // namespace game
