// Stable names for keys and controller buttons: what stored bindings are written with, so a
// saved file stays readable when the enums grow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"

namespace engine {

// "W", "Num1", "Space", "Left", ...; empty for Key::Unknown and Key::Count.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// "South", "East", "DpadUp", ...
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);

}  // namespace engine
