// Puts a run together from the command line: services, engine, backends, the game's scenes,
// and the loop.
#pragma once

#include "app/options.h"

namespace app {

// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
