// The saved progress as JSON text.
//
// Writing: every record is an object with its fields in a fixed order and no whitespace, e.g.
//   {"_coin":0,"_dailyReward":{"_second":0,"_day":1,"_isShow":false},"_herosData":[...],
//    "_weaponsData":[...],"_heroCurrnet":{"_type":0,"_hpExtra":0},"_weaponCurrent":{...},
//    "_stageData":{"_id":1,"_competitorID":0,"_isNewUnlock":false}}
// Enumerations are written as their integers; a record absent in memory (no hero in use yet) is
// written as an object of zeros and false.
//
// Reading matches keys by name and checks every field's type. A missing field (an older save)
// takes its fresh value; a field of the wrong type, or an integer that does not fit 32 bits,
// takes its fresh value too and is reported, because the next save would lose what it held.
// Values the game could never have saved are brought into range and reported the same way:
// coins and upgrades below 0 become 0, a stage or day below 1 becomes 1, a competitor position
// off the ladder becomes its last rung. Upgrades have no upper bound (the shop sells them for as
// long as there are coins); sums of them saturate where they are used.
// List entries that are not objects are skipped and reported. No exception escapes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/persistence/user_data.h"

namespace game {

std::string UserDataToJson(const UserData& data);

struct UserDataReadResult {
    // Null when the text is not a JSON object.
    std::unique_ptr<UserData> record;
    // Fields that could not be read and were replaced by fresh values, e.g. "_coin".
    std::vector<std::string> problems;
};

UserDataReadResult UserDataFromJson(const std::string& text);

}  // namespace game
