/*
 * Builds the records' short text forms and moves the daily and career positions on. The career
 * setters call each other: reaching the end of the ladder runs OnNextStage, which comes back
 * through the setters, so one win can ask for several saves, which an open SaveBatch merges into
 * one.
 */
#include "game/persistence/save_records.h"

#include "game/core/saturating.h"
#include "game/persistence/user_data_helper.h"

namespace game {

std::string HeroDataSave::ToString() const { return game::ToString(_type) + "_" + std::to_string(_hpExtra); }

std::string WeaponDataSave::ToString() const { return game::ToString(_id) + "_" + std::to_string(_damgeExtra); }

void DailyRewardData::NextDay() {
    _day = SaturatingAdd(_day, 1);
    _second = 0;
    _isShow = false;
}

std::string DailyRewardData::ToString() const { return std::to_string(_day) + "--" + std::to_string(_second); }

void StageData::SetID(int value) {
    if (value == _id) return;
    _id = value;
    UserDataHelper::SaveData();
}

void StageData::SetIsNewUnlock(bool value) {
    if (value == _isNewUnlock) return;
    _isNewUnlock = value;
    UserDataHelper::SaveData();
}

void StageData::SetComprtitorID(int value) {
    if (value == _competitorID) return;
    // Stored before OnNextStage, whose nested call sets this field to 0; storing afterwards would
    // overwrite that 0.
    _competitorID = value;
    if (value >= kMaxCarrerId) OnNextStage();
    // A stage won again before its reward was shown stays on its last rung: the ladder has no
    // rung past it.
    if (_competitorID >= kMaxCarrerId) _competitorID = kMaxCarrerId - 1;
    if (_competitorID <= 0) _competitorID = 0;
    UserDataHelper::SaveData();
}

void StageData::OnNextStage() {
    // While the flag stands, further wins leave the stage number alone.
    if (_isNewUnlock) return;
    SetIsNewUnlock(true);
    SetID(SaturatingAdd(_id, 1));
    SetComprtitorID(0);
}

}  // namespace game
