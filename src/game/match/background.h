// The rooftop the fighters stand on: a sprite tagged "Ground" with a box collider fitted to
// it. It registers itself as the match's ground when created and gives the arena's
// horizontal bounds (one unit beyond each edge of the roof) to the camera.
#pragma once

#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

class Background : public engine::Component {
public:
    // The art the ground is dressed with (designer data; the roof of our arenas).
    explicit Background(std::string groundSprite = "arena/roof") : _groundSprite(std::move(groundSprite)) {}

    float Right() const { return _right + 1; }
    float Left() const { return _left - 1; }

    // Dresses the ground: its sprite, then a fresh collider fitted to it. Every map type gets
    // the same look; the rolled type only decides whether an obstacle is rolled.
    void SetGround(game::MapType type);
    void AddCollider(game::MapType type);

    engine::SpriteRenderer* Sprite() const { return _sprite; }
    engine::BoxCollider2D* Collider() const { return _collider.Get(); }
    const std::string& GroundSprite() const { return _groundSprite; }

protected:
    void Awake() override;

private:
    std::string _groundSprite;
    engine::SpriteRenderer* _sprite = nullptr;
    engine::Ref<engine::BoxCollider2D> _collider;
    float _right = 0;
    float _left = 0;
};

}  // namespace game
