/*
 * Finds sprites by name in the current engine's library and can keep the result between calls.
 */
#include "game/catalogue/sprite_lookup.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"

namespace game {

const engine::Sprite& GameSprite(std::string_view name) {
    auto& library = engine::Engine::Current()->GetSubsystem<engine::SpriteLibrary>();
    // The pixel sprite has its own accessor, so this name is not passed to Get.
    if (name == kPixelSprite) return library.PixelSprite();
    return library.Get(name);
}

const engine::Sprite& KeptSprite::Get() const {
    const uint32_t serial = engine::Engine::Current()->Serial();
    if (!sprite_ || engineSerial_ != serial) {
        sprite_ = &GameSprite(name_.str());
        engineSerial_ = serial;
    }
    return *sprite_;
}

}  // namespace game
