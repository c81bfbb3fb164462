// The prize wheel's sectors: what each one shows, listed in the order the pointer meets them
// when the wheel turns anticlockwise, and again for clockwise turning (designer data).
//
// Sector k spans [k, k + 1) × 360/n degrees clockwise from 12 o'clock on the wheel's art, so
// a wheel turned anticlockwise by A shows the sector at A under the pointer, and one turned
// clockwise by A the sector at -A: the clockwise list is the anticlockwise one reversed.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class WheelPrizes { None = 0, Prize100 = 1, Prize1000 = 2, Prize2000 = 3, Prize5000 = 4, PrizeX = 5 };
enum class SpinDirections { Clockwise = 0, AntiClockwise = 1 };

// The enumeration name, e.g. "Prize1000".
std::string ToString(WheelPrizes prize);

struct WheelSector {
    WheelPrizes prizeType = WheelPrizes::None;
};

struct WheelSectorSettings {
    std::vector<WheelSector> wheelSectors;
    std::vector<WheelSector> wheelSectorsClockWise;

    WheelPrizes GetWheelPrize(int idSector, SpinDirections spinDir) const;
};

// The wheel of the "PrizeWheel" screen: eight sectors matching its art.
const WheelSectorSettings& AuthoredWheelSectors();

}  // namespace game
