// The career competitors: the one ladder every part of the career reads (the career screen, the
// match and the game-over popup), and the designer numbers of each competitor.
#pragma once

#include <array>
#include <map>

#include "game/core/configs.h"
#include "game/core/enums.h"

namespace game {

// Authored per competitor; nothing in the game reads these numbers.
struct CompetitorData {
    int AmountMin = 0;
    int AmountMax = 0;
    int Hp = 0;
};

// Designer data: which heroes may stand on the ladder, with their numbers.
using CompetitorConfig = std::map<EntityType, CompetitorData>;
const CompetitorConfig& AuthoredCompetitorConfig();

// The ladder's heroes, rung 0 first.
using CareerLadderList = std::array<EntityType, Configs::MaxCarrerId>;
const CareerLadderList& CareerLadder();

// A competitor index brought into the ladder's range 0..7.
int ClampCompetitorID(int id);
// The hero on rung `id` (clamped).
EntityType LadderCompetitor(int id);

}  // namespace game
