#include "game/match/background.h"

#include "game/catalogue/sprite_lookup.h"
#include "game/core/game_manager.h"

namespace game {

void Background::Awake() {
    GameManager::GroundMain = this;
    _sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    const float sx = transform().LocalScale().x;
    const float px = transform().Position().x;
    const float w = _sprite ? _sprite->GetSprite().size.x : 0.0f;
    // The scale multiplies the position too; for a ground at x = 0 this is the scaled edge.
    _right = sx * (px + w / 2);
    _left = sx * (px - w / 2);
}

void Background::SetGround(game::MapType type) {
    if (_sprite) _sprite->SetSprite(GameSprite(_groundSprite));
    // Components cannot be taken off an object, so the old collider is switched off for
    // good, which takes its fixture out of the world.
    if (engine::BoxCollider2D* old = _collider.Get()) old->SetEnabled(false);
    _collider = nullptr;
    AddCollider(type);
}

void Background::AddCollider(game::MapType) {
    auto& box = gameObject().AddComponent<engine::BoxCollider2D>();
    if (_sprite) {
        const engine::Sprite& s = _sprite->GetSprite();
        box.SetSize(s.size);
        // Fitted to the drawn picture, whose pivot need not be its centre.
        box.SetOffset({(0.5f - s.pivot.x) * s.size.x, (0.5f - s.pivot.y) * s.size.y});
    }
    _collider = &box;
}

}  // namespace game
