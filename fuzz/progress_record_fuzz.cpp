// Fuzzes the progress-record reader with arbitrary stored texts: it gives a record or none,
// never crashes, and a record it gives saves to a text that reads back in full to the same one.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/persistence/user_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::UserDataReadResult read =
        game::UserDataFromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.record) return 0;
    const std::string saved = game::UserDataToJson(*read.record);
    const game::UserDataReadResult again = game::UserDataFromJson(saved);
    if (!again.record || !again.problems.empty() || game::UserDataToJson(*again.record) != saved) std::abort();
    return 0;
}
