// The fighters of an online duel: what this device brings (the hero and weapon equipped in its
// saved progress), the check of what the other device brings (an id this game's catalogue does
// not have is refused, never spawned), and handing both to the match. Nothing is stored.
#pragma once

#include <string>

#include "game/online/online_packet.h"

namespace game {
class UserData;
}  // namespace game

namespace game::online {

// The hero and weapon in use in `record`; a first launch (no record, or nothing in use yet)
// fights with the hero and weapon every player is given then, and so does a record naming ids
// the catalogue does not have.
Loadout SavedLoadout(const UserData* record);

// Empty when the catalogue has both ids; otherwise the one-line reason for refusing them.
std::string LoadoutRefusal(const Loadout& loadout);

// Blue and red build their fighters from these until ForgetLoadouts.
void UseLoadouts(const Loadout& blue, const Loadout& red);
void ForgetLoadouts();

}  // namespace game::online
