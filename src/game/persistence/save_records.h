// The records nested in the saved progress: an owned hero, an owned weapon, the daily reward
// calendar state and the career position.
//
// Hero, weapon and daily records are plain values: their setters only store. The career record
// is different: each of its setters saves the whole progress record when it changes a value.
#pragma once

#include <string>

#include "game/core/configs.h"
#include "game/core/enums.h"

namespace game {

// Competitors on one career stage; reaching it advances the stage.
inline constexpr int kMaxCarrerId = Configs::MaxCarrerId;

class HeroDataSave {
public:
    HeroDataSave() = default;
    HeroDataSave(EntityType type, int hpExtra) : _type(type), _hpExtra(hpExtra) {}

    EntityType Type() const { return _type; }
    void SetType(EntityType type) { _type = type; }
    // Hit points bought as upgrades.
    int HpExtra() const { return _hpExtra; }
    void SetHpExtra(int value) { _hpExtra = value; }

    // "P1_0": hero name, "_", extra.
    std::string ToString() const;

private:
    EntityType _type = EntityType::P1;
    int _hpExtra = 0;
};

class WeaponDataSave {
public:
    WeaponDataSave() = default;
    WeaponDataSave(WeaponID id, int damageExtra) : _id(id), _damgeExtra(damageExtra) {}

    WeaponID Id() const { return _id; }
    void SetId(WeaponID id) { _id = id; }
    // Damage bought as upgrades.
    int DamageExtra() const { return _damgeExtra; }
    void SetDamageExtra(int value) { _damgeExtra = value; }

    // "Weapon1_0": weapon name, "_", extra.
    std::string ToString() const;

private:
    WeaponID _id = WeaponID::Default;
    int _damgeExtra = 0;
};

class DailyRewardData {
public:
    DailyRewardData() = default;
    DailyRewardData(int second, int day, bool isShow) : _second(second), _day(day), _isShow(isShow) {}

    int Second() const { return _second; }
    void SetSecond(int value) { _second = value; }
    // Number of the next tile to collect, from 1.
    int Day() const { return _day; }
    void SetDay(int value) { _day = value; }
    // Whether tile Day may be collected now.
    bool IsShow() const { return _isShow; }
    void SetIsShow(bool value) { _isShow = value; }

    // Moves on to the next tile: Day + 1, Second 0, not shown.
    void NextDay();

    // "1--0": day, "--", second.
    std::string ToString() const;

private:
    int _second = 0;
    int _day = 1;
    bool _isShow = false;
};

class StageData {
public:
    StageData() = default;
    StageData(int id, int competitorID, bool isNewUnlock)
        : _id(id), _competitorID(competitorID), _isNewUnlock(isNewUnlock) {}

    // Current career stage, from 1.
    int ID() const { return _id; }
    void SetID(int value);
    // A stage was just completed and its reward is not yet shown.
    bool IsNewUnlock() const { return _isNewUnlock; }
    void SetIsNewUnlock(bool value);
    // Position of the next competitor on the stage's ladder, from 0. Reaching kMaxCarrerId
    // advances the stage (OnNextStage); a value of 0 or below is kept as 0, and one that is
    // still past the ladder afterwards (a stage won again before its reward was shown) as the
    // last rung.
    int ComprtitorID() const { return _competitorID; }
    void SetComprtitorID(int value);

    // Marks the stage complete, moves to the next stage and its first competitor; nothing when a
    // completed stage's reward is still pending.
    void OnNextStage();

private:
    int _id = 1;
    int _competitorID = 0;
    bool _isNewUnlock = false;
};

}  // namespace game
