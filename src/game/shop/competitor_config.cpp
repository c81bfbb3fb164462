/*
 * Holds the career's fixed tables, each built once on first call and handed out by const
 * reference, and turns a competitor index into a hero by clamping it before the array lookup.
 */
#include "game/shop/competitor_config.h"

#include <algorithm>

namespace game {

const CompetitorConfig& AuthoredCompetitorConfig() {
    static const CompetitorConfig config = {
        {EntityType::P2, {100, 150, 100}}, {EntityType::P3, {120, 180, 110}},  {EntityType::P4, {140, 210, 120}},
        {EntityType::P5, {160, 240, 130}}, {EntityType::P6, {180, 270, 140}},  {EntityType::P7, {200, 300, 150}},
        {EntityType::P8, {230, 340, 165}}, {EntityType::P18, {300, 450, 180}},
    };
    return config;
}

const CareerLadderList& CareerLadder() {
    // Rung 0 is the cowboy every career match has always fallen back to; the king guards the top.
    static const CareerLadderList ladder = {EntityType::P2, EntityType::P3, EntityType::P4, EntityType::P5,
                                            EntityType::P6, EntityType::P7, EntityType::P8, EntityType::P18};
    return ladder;
}

// With the ladder's eight rungs, -3 becomes 0 and 12 becomes 7, so the result can index
// CareerLadder directly.
int ClampCompetitorID(int id) { return std::clamp(id, 0, Configs::MaxCarrerId - 1); }

EntityType LadderCompetitor(int id) { return CareerLadder()[static_cast<std::size_t>(ClampCompetitorID(id))]; }

}  // namespace game
