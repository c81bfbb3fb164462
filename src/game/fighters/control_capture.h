// Online, a device's presses must not act when they happen: both devices apply them in the same
// frame. While a capture is set, the on-screen buttons hand their presses to it instead of
// acting, and the fighters ignore the keyboard (the online match reads it itself); the presses
// act later through ApplyControls, with the buttons' own checks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/enums.h"

namespace game {

// `bits` is one of the input bits of game/online/online_packet.h.
using ControlCapture = std::function<void(PlayerType side, uint8_t bit)>;

struct ControlRouting {
    static inline ControlCapture Capture;
    // Online, a pause stops both devices in the same frame: the pause control (and Back, and
    // focus loss) hands the wish to the duel instead of opening the popup here.
    static inline std::function<void()> Pause;
    // Online, the side this device plays: the match shows only its controls, the other side's
    // belong to the other device.
    static inline std::optional<PlayerType> LocalSide;
};

// A side's presses of one frame, as its on-screen buttons would act on them.
void ApplyControls(PlayerType side, uint8_t bits);

}  // namespace game
