// Shared sprites, by asset name.
#pragma once

#include <array>
#include <string>

#include "game/core/enums.h"
#include "game/core/singleton.h"

namespace game {

class SpritesFactory : public SingletonDataAsset<SpritesFactory> {
public:
    std::string _bgLock;
    std::string _bgUsing;
    std::string _pixel;
    std::string _mapEazy;
    std::string _mapNomal;
    std::string _mapHard;
    // Authored, read by no code path: per-side digits, win banners.
    std::array<std::string, 10> _digitsBlue;
    std::array<std::string, 10> _digitsRed;
    std::string _winBlue;
    std::string _winRed;

    const std::string& BgLock() const { return _bgLock; }
    const std::string& BgUsing() const { return _bgUsing; }
    const std::string& Pixel() const { return _pixel; }
    // MapHard and MapNomal have their own backgrounds; anything else shows MapEazy's.
    const std::string& GetMap(MapType type) const;
    const std::string& GetDigit(int digit, bool blue) const;
};

}  // namespace game
