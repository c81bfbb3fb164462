// Online, each side fights with the hero and weapon its own device has equipped, agreed before
// the match, so both devices build the same two fighters. Unset (every match on one device), a
// two-player match draws its heroes at random and arms them with this device's weapon in use.
#pragma once

#include <optional>

#include "game/core/enums.h"

namespace game {

struct SideLoadout {
    EntityType hero = EntityType::P1;
    WeaponID weapon = WeaponID::Weapon1;
};

struct SideLoadouts {
    static inline std::optional<SideLoadout> Blue, Red;
    static const std::optional<SideLoadout>& Of(PlayerType side) { return IsPlayer1(side) ? Blue : Red; }
};

}  // namespace game
