/*
 * Maps enum values to names and back through two tables indexed by the enum's numeric value.
 * Writing a name is a bounds-checked index; reading one is a linear, case-sensitive search that
 * yields no value when nothing matches.
 */
#include "engine/input/input_names.h"

#include <array>

namespace engine {
namespace {

// In enum order; a test walks both enums so a new value cannot be left unnamed.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "",        "A",         "B",    "C",     "D",    "E",    "F",         "G",          "H",        "I",
    "J",       "K",         "L",    "M",     "N",    "O",    "P",         "Q",          "R",        "S",
    "T",       "U",         "V",    "W",     "X",    "Y",    "Z",         "Num0",       "Num1",     "Num2",
    "Num3",    "Num4",      "Num5", "Num6",  "Num7", "Num8", "Num9",      "Space",      "Enter",    "Escape",
    "Tab",     "Backspace", "Left", "Right", "Up",   "Down", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl",
    "LeftAlt", "RightAlt",  "F1",   "F2",    "F3",   "F4",   "F5",        "F6",         "F7",       "F8",
    "F9",      "F10",       "F11",  "F12",
};

// The order must match PadButton: an entry moved here changes which button a stored name gives.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadNames = {
    "South", "East", "West",   "North",    "LeftShoulder", "RightShoulder",
    "Start", "Back", "DpadUp", "DpadDown", "DpadLeft",     "DpadRight",
};

template <class E, size_t N>
std::optional<E> Lookup(const std::array<std::string_view, N>& names, std::string_view name) {
    // Key::Unknown has the empty name at index 0, so without this check an empty string would come
    // back as a valid Key::Unknown.
    if (name.empty()) return std::nullopt;
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<size_t>(key);
    // Key::Count equals the table size, so the range check gives it an empty view instead of
    // reading past the end.
    return i < kKeyNames.size() ? kKeyNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) { return Lookup<Key>(kKeyNames, name); }

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<size_t>(button);
    return i < kPadNames.size() ? kPadNames[i] : std::string_view{};
}

std::optional<PadButton> PadButtonFromName(std::string_view name) { return Lookup<PadButton>(kPadNames, name); }

}  // namespace engine
