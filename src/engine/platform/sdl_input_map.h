// Translation of SDL key codes and controller buttons to the engine's own names.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"

namespace engine {

// SDL_Keycode (the key's label in the current layout) → Key; Key::Unknown when unmapped.
Key KeyFromSdl(int32_t sdlKeycode);
// SDL_GameControllerButton → PadButton by position; nullopt for buttons the game ignores.
std::optional<PadButton> PadButtonFromSdl(int sdlButton);

}  // namespace engine
