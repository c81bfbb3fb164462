// The value of --now: a local date and time written YYYY-MM-DDTHH:MM[:SS].
#pragma once

#include <optional>
#include <string>

#include "engine/services/clock.h"

namespace app {

// Nullopt unless the whole text is such a reading of a real calendar date and time.
std::optional<engine::LocalDateTime> ParseLocalDateTime(const std::string& text);

}  // namespace app
