// Sprites of the game by asset name, from the engine's sprite library of the current engine.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace game {

inline constexpr std::string_view kPixelSprite = "builtin/pixel";

const engine::Sprite& GameSprite(std::string_view name);

}  // namespace game
