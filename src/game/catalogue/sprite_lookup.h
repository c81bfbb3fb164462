// Sprites of the game by asset name, from the engine's sprite library of the current engine.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/interned_name.h"
#include "engine/render/sprite.h"

namespace game {

inline constexpr std::string_view kPixelSprite = "builtin/pixel";

const engine::Sprite& GameSprite(std::string_view name);

// The sprite a template puts on every object it builds (shots and effects, many a second),
// looked up by name once per engine instead of at every build. What the library hands out
// stays current for the library's life (see SpriteLibrary::Get), so the kept sprite is asked
// again only under another engine, whose library is another. Used on the engine's thread,
// like the templates that hold it.
class KeptSprite {
public:
    explicit KeptSprite(engine::InternedName name) : name_(name) {}
    const engine::Sprite& Get() const;

private:
    engine::InternedName name_;
    mutable const engine::Sprite* sprite_ = nullptr;
    mutable uint32_t engineSerial_ = 0;  // of the engine whose library gave sprite_
};

}  // namespace game
