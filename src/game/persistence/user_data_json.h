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
