// The damage range of a fighter. Fighters read DamageMax only.
#pragma once

#include <string>

namespace game {

class DamageCmp {
public:
    void Construct(int damageMin, int damageMax) {
        _damageMin = damageMin;
        _damageMax = damageMax;
    }
    int DamageMin() const { return _damageMin; }
    int DamageMax() const { return _damageMax; }
    // A uniform draw from DamageMin (inclusive) to DamageMax (exclusive); DamageMin when equal.
    int Damage() const;
    // "3 _ 3".
    std::string ToString() const;

private:
    int _damageMin = 0;
    int _damageMax = 0;
};

}  // namespace game
