// The map type of the current round. Rolling it also rolls the obstacle for the two harder
// types (and clears it for the easy one), so the chances per round are: easy 6/10, normal
// 3/10, hard 1/10; no obstacle 9/11, ball 6/55, elevator 4/55.
#pragma once

#include "game/core/enums.h"

namespace game {

class MapManager {
public:
    MapManager() = delete;

    static game::MapType MapType() { return _mapType; }
    static void RandomMap();
    // The map a draw of 0..9 gives.
    static game::MapType FromRoll(int r);

private:
    static inline game::MapType _mapType = game::MapType::MapEazy;
};

}  // namespace game
