// Where the per-user data (preferences, analytics, logs) lives.
#pragma once

#include <string>

namespace engine {

// The data folder: `flagValue` (the --data-dir flag) when non-empty, else the environment
// variable HINGE_HEROES_DATA_DIR when set and non-empty, else SDL's per-user folder for
// ("HingeHeroes", "hinge-heroes"); the current folder if even that is unavailable. The folder is
// created if needed; a failure is logged and the path is returned anyway (the store then keeps
// its values in memory). Never throws. No trailing separator.
std::string ResolveDataDir(const std::string& flagValue);

}  // namespace engine
