// The command line of hinge-heroes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/online_options.h"
#include "engine/services/clock.h"
#include "game/core/enums.h"

namespace app {

enum class DisplayMode { Windowed, Fullscreen };
enum class AutoplayMode { P1, P2, Online };
// How autoplay presses a human side's controls: not at all after readying, quick attack taps,
// long wind-ups, or the distance-and-chance bot.
enum class Strategy { Idle, Tap, Windup, Bot };

struct Options {
    bool help = false;
    bool version = false;
    DisplayMode display = DisplayMode::Windowed;
    int width = 1280;
    int height = 720;
    std::string dataDir;  // empty: environment variable, then the per-user folder
    std::optional<uint64_t> seed;
    std::string scene;  // empty: the normal start-up scene
    bool headless = false;
    bool draw = true;  // headless only: false skips drawing entirely
    bool autoplay = false;
    AutoplayMode autoplayMode = AutoplayMode::P1;
    int matches = 1;
    // Autoplay: the human sides' strategy (bot when not given) and the difficulty held fixed
    // instead of the menu's random draw. With --balance they narrow the table to their row or
    // column.
    std::optional<Strategy> strategy;
    std::optional<game::ComputerMode> difficulty;
    std::optional<game::EntityType> hero;  // autoplay: the blue side's hero (default: the saved one)
    int balanceMatches = 0;                // > 0: play the balance table, this many matches per cell
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string screenshot;
    bool frameStats = false;                   // print the frame pacing at exit
    std::optional<engine::LocalDateTime> now;  // the clock starts at this local time
    OnlineOptions online;
};

struct ParseResult {
    Options options;
    std::string error;  // one line; non-empty means the command line was refused
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The one-line refusal of a --scene that names none of `known`, listing them.
std::string UnknownSceneError(const std::string& scene, const std::vector<std::string>& known);
const char* StrategyName(Strategy strategy);
const char* DifficultyName(game::ComputerMode mode);
std::string HelpText();

}  // namespace app
