// Tuning of one hero as a fighter; one per hero template.
#pragma once

namespace game {

struct EntityConfig {
    float _force = 500;        // jump force along the body's up axis
    float _forceDamage = 200;  // knock-back of a hit that brings none of its own
    float _stunTime = 0;       // seconds
    int _damage = 0;           // damage dealt per hit
    int _hp = 0;

    float Force() const { return _force; }
    float ForceDamage() const { return _forceDamage; }
    float StunTime() const { return _stunTime; }
    int Damage() const { return _damage; }
    int Hp() const { return _hp; }
};

}  // namespace game
