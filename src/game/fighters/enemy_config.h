// Tuning of a computer fighter; one per enemy template.
#pragma once

#include "game/core/enums.h"

namespace game {

struct EnemyConfig {
    float _idleTime = 1;        // seconds idling before a decision
    float _distanceJump = 1;    // jumps toward the human below this horizontal distance
    float _distanceAttack = 1;  // attacks below this distance, before the difficulty scaling
    float _delayAttack = 0.3f;  // single shot to swing back, seconds
    int _amountBullet = 0;      // shots in a close-range burst

    float IdleTime() const { return _idleTime; }
    float DistanceJump() const { return _distanceJump; }
    // Eazy a third, Normal two thirds, Hard (and anything else) the whole distance.
    float DistanceAttack(ComputerMode mode) const {
        switch (mode) {
            case ComputerMode::Eazy: return _distanceAttack / 3.0f;
            case ComputerMode::Normal: return 2.0f * _distanceAttack / 3.0f;
            default: return _distanceAttack;
        }
    }
    float DelayAttack() const { return _delayAttack; }
    int AmountBullet() const { return _amountBullet; }
};

}  // namespace game
