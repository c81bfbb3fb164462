/*
 * Resolves a sprite name through the current engine's library, with the built-in pixel name
 * diverted to the library's own pixel sprite.
 */
#include "game/catalogue/sprite_lookup.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"

namespace game {

const engine::Sprite& GameSprite(std::string_view name) {
    auto& library = engine::Engine::Current()->GetSubsystem<engine::SpriteLibrary>();
    if (name == kPixelSprite) return library.PixelSprite();
    return library.Get(name);
}

}  // namespace game
