// The player's whole progress: coins, owned heroes and weapons with their upgrades, the hero and
// weapon in use, the daily reward calendar and the career position. One instance lives in
// UserDataHelper; every tracked change writes the whole record to the preferences at once.
#pragma once

#include <memory>
#include <vector>

#include "game/persistence/save_records.h"

namespace game {

class UserData {
public:
    // A fresh record: no coins, a fresh daily record, nothing owned, no hero or weapon in use,
    // the first career stage.
    UserData();
    // A record as read back from the store; nothing is saved or raised.
    UserData(int coin, std::shared_ptr<DailyRewardData> dailyReward, std::vector<HeroDataSave> herosData,
             std::vector<WeaponDataSave> weaponsData, std::shared_ptr<HeroDataSave> heroCurrent,
             std::shared_ptr<WeaponDataSave> weaponCurrent, game::StageData stageData);

    int Coin() const { return _coin; }
    // Unchanged: nothing. Otherwise stores, raises onCoinChanged with the new total, then saves.
    // No bounds: callers check affordability.
    void SetCoin(int value);

    // The hero and weapon in use are records of their own, never entries of the owned lists;
    // null in a fresh record.
    const std::shared_ptr<HeroDataSave>& HeroCurrent() const { return _heroCurrnet; }
    // Saves unless `hero` is the very object already held.
    void SetHeroCurrent(std::shared_ptr<HeroDataSave> hero);
    const std::shared_ptr<WeaponDataSave>& WeaponCurrent() const { return _weaponCurrent; }
    // Saves unless `weapon` is the very object already held.
    void SetWeaponCurrent(std::shared_ptr<WeaponDataSave> weapon);

    // Direct changes to the daily record reach the store with the next save of any kind.
    const std::shared_ptr<DailyRewardData>& DailyReward() const { return _dailyReward; }
    // Always stores and saves, even when given the object already held.
    void SetDailyReward(std::shared_ptr<DailyRewardData> daily);

    // In the order first added.
    const std::vector<HeroDataSave>& HerosData() const { return _herosData; }
    const std::vector<WeaponDataSave>& WeaponsData() const { return _weaponsData; }
    game::StageData& StageData() { return _stageData; }
    const game::StageData& StageData() const { return _stageData; }

    // Updates HpExtra of the first entry of the same Type, or appends a copy; then saves. The
    // caller's record is copied, never kept, and entries are never removed or reordered.
    void AddOrUpdateHeroData(const HeroDataSave& record);
    // As for heroes, keyed by Id, updating DamageExtra.
    void AddOrUpdateWeaponData(const WeaponDataSave& record);

private:
    int _coin = 0;
    std::shared_ptr<DailyRewardData> _dailyReward;
    std::vector<HeroDataSave> _herosData;
    std::vector<WeaponDataSave> _weaponsData;
    std::shared_ptr<HeroDataSave> _heroCurrnet;
    std::shared_ptr<WeaponDataSave> _weaponCurrent;
    game::StageData _stageData;
};

}  // namespace game
