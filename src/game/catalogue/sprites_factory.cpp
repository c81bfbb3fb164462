/*
 * Picks shared sprite names by map type or by digit and side, returning references into the
 * catalogue rather than copies.
 */
#include "game/catalogue/sprites_factory.h"

#include <algorithm>

namespace game {

const std::string& SpritesFactory::GetMap(MapType type) const {
    switch (type) {
        case MapType::MapHard: return _mapHard;
        case MapType::MapNomal: return _mapNomal;
        default: return _mapEazy;
    }
}

const std::string& SpritesFactory::GetDigit(int digit, bool blue) const {
    // Clamping keeps the index inside the ten-entry arrays: 12 reads entry 9 and -3 reads entry 0.
    const auto i = static_cast<size_t>(std::clamp(digit, 0, 9));
    return blue ? _digitsBlue[i] : _digitsRed[i];
}

}  // namespace game
