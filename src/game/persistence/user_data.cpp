/*
 * Holds the progress in memory and reports tracked changes to UserDataHelper::SaveData, which
 * takes no argument and writes the helper's own live record. A field must therefore be changed
 * before the save is asked for, since the save takes whatever that record holds at that moment.
 */
#include "game/persistence/user_data.h"

#include <utility>

#include "game/core/event_handler.h"
#include "game/persistence/user_data_helper.h"

namespace game {

UserData::UserData() : _dailyReward(std::make_shared<DailyRewardData>()) {}

UserData::UserData(int coin, std::shared_ptr<DailyRewardData> dailyReward, std::vector<HeroDataSave> herosData,
                   std::vector<WeaponDataSave> weaponsData, std::shared_ptr<HeroDataSave> heroCurrent,
                   std::shared_ptr<WeaponDataSave> weaponCurrent, game::StageData stageData)
    : _coin(coin),
      _dailyReward(std::move(dailyReward)),
      _herosData(std::move(herosData)),
      _weaponsData(std::move(weaponsData)),
      _heroCurrnet(std::move(heroCurrent)),
      _weaponCurrent(std::move(weaponCurrent)),
      _stageData(stageData) {}

void UserData::SetCoin(int value) {
    if (value == _coin) return;
    // Set before the event, so a handler that reads Coin() gets the new total, and one that sets
    // the same total again returns at once.
    _coin = value;
    // Coin counters follow the event; they must see the new total before anything else runs.
    EventHandler::OnCoinChanged(value);
    UserDataHelper::SaveData();
}

void UserData::SetHeroCurrent(std::shared_ptr<HeroDataSave> hero) {
    // Pointers are compared, not contents: a record edited in place and passed back saves nothing
    // here.
    if (hero == _heroCurrnet) return;
    _heroCurrnet = std::move(hero);
    UserDataHelper::SaveData();
}

void UserData::SetWeaponCurrent(std::shared_ptr<WeaponDataSave> weapon) {
    if (weapon == _weaponCurrent) return;
    _weaponCurrent = std::move(weapon);
    UserDataHelper::SaveData();
}

void UserData::SetDailyReward(std::shared_ptr<DailyRewardData> daily) {
    // With no comparison here, a daily record edited in place through DailyReward() can be handed
    // back to force the save.
    _dailyReward = std::move(daily);
    UserDataHelper::SaveData();
}

void UserData::AddOrUpdateHeroData(const HeroDataSave& record) {
    const HeroDataSave copy(record.Type(), record.HpExtra());
    for (HeroDataSave& entry : _herosData) {
        if (entry.Type() == copy.Type()) {
            entry.SetHpExtra(copy.HpExtra());
            UserDataHelper::SaveData();
            return;
        }
    }
    // Growing the list may move its entries, so references into HerosData() must not be kept
    // across this call.
    _herosData.push_back(copy);
    UserDataHelper::SaveData();
}

void UserData::AddOrUpdateWeaponData(const WeaponDataSave& record) {
    const WeaponDataSave copy(record.Id(), record.DamageExtra());
    for (WeaponDataSave& entry : _weaponsData) {
        if (entry.Id() == copy.Id()) {
            entry.SetDamageExtra(copy.DamageExtra());
            UserDataHelper::SaveData();
            return;
        }
    }
    _weaponsData.push_back(copy);
    UserDataHelper::SaveData();
}

}  // namespace game
