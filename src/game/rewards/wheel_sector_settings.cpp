/*
 * Maps a drawn sector index and a spin direction to a prize, and holds the authored sector lists.
 * Each direction has its own list, so the same index can mean different prizes.
 */
#include "game/rewards/wheel_sector_settings.h"

namespace game {

std::string ToString(WheelPrizes prize) {
    switch (prize) {
        case WheelPrizes::None: return "None";
        case WheelPrizes::Prize100: return "Prize100";
        case WheelPrizes::Prize1000: return "Prize1000";
        case WheelPrizes::Prize2000: return "Prize2000";
        case WheelPrizes::Prize5000: return "Prize5000";
        case WheelPrizes::PrizeX: return "PrizeX";
    }
    return "None";
}

WheelPrizes WheelSectorSettings::GetWheelPrize(int idSector, SpinDirections spinDir) const {
    const std::vector<WheelSector>& list =
        spinDir == SpinDirections::AntiClockwise ? wheelSectors : wheelSectorsClockWise;
    // An index outside the chosen list gives None, as does an empty list. The two lists are
    // checked separately because nothing here forces equal lengths.
    if (idSector < 0 || idSector >= static_cast<int>(list.size())) return WheelPrizes::None;
    return list[static_cast<std::size_t>(idSector)].prizeType;
}

const WheelSectorSettings& AuthoredWheelSectors() {
    using P = WheelPrizes;
    // Built once on first use, so the returned reference stays valid afterwards. Entry k of the
    // second list must equal entry 7 - k of the first: clockwise 2 and anticlockwise 5 are both
    // Prize5000.
    static const WheelSectorSettings settings = {
        {{P::Prize100},
         {P::Prize1000},
         {P::Prize100},
         {P::Prize2000},
         {P::Prize100},
         {P::Prize5000},
         {P::Prize1000},
         {P::PrizeX}},
        {{P::PrizeX},
         {P::Prize1000},
         {P::Prize5000},
         {P::Prize100},
         {P::Prize2000},
         {P::Prize100},
         {P::Prize1000},
         {P::Prize100}},
    };
    return settings;
}

}  // namespace game
