#include "game/match/hit_flash.h"

#include "engine/scene/engine.h"

namespace game {

HitFlash& HitFlash::Of(engine::GameObject& fighter) {
    if (HitFlash* flash = fighter.GetComponent<HitFlash>()) return *flash;
    return fighter.AddComponent<HitFlash>();
}

void HitFlash::Awake() {
    // Room for the sprites the fighter spawned with and as many again for what it picks up.
    size_t sprites = 0;
    gameObject().ForEachInChildren<engine::SpriteRenderer>(true, [&](engine::SpriteRenderer*) { ++sprites; });
    _original.reserve(2 * sprites);
    _sprites.reserve(2 * sprites);
    Rest();  // until the first hit
}

void HitFlash::Flash() {
    if (!Flashing()) {
        // The fighter's sprites are found again only when its tree has changed since the last
        // hit (see Engine::TreeVersion: an object made, removed, shown or hidden, a component
        // added or enabled), so a hit walks its objects once in a while instead of every time.
        if (const uint64_t version = engine().TreeVersion(gameObject()); version != _spritesVersion) {
            _spritesVersion = version;
            _sprites.clear();
            gameObject().ForEachInChildren<engine::SpriteRenderer>(
                false, [this](engine::SpriteRenderer* sprite) { _sprites.push_back(sprite); });
        }
        _original.clear();
        for (engine::SpriteRenderer* sprite : _sprites) {
            const engine::Color c = sprite->GetColor();
            _original.emplace_back(sprite, c);
            sprite->SetColor({c.r * kTint.r, c.g * kTint.g, c.b * kTint.b, c.a});
        }
    }
    _left = kSeconds;
    Wake();
}

void HitFlash::Update() {
    if (!Flashing()) return Rest();
    _left -= engine().time().DeltaTime();
    if (_left <= 0) Restore();
}

void HitFlash::Restore() {
    _left = 0;
    for (auto& [sprite, colour] : _original)
        if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor(colour);
    _original.clear();
    Rest();  // until the next hit
}

}  // namespace game
