/*
 * Turns the argument list into an Options record or a one-line refusal, and holds the help text
 * and the spellings that go with it. ParseCommandLine looks each argument up in two tables, one of
 * plain switches and one of options that take a value, and their handlers write straight into the
 * result. The first bad argument ends the parse. Conflicts between display, drawing and autoplay
 * options are judged only after all arguments are read, so their order does not matter there. The
 * parser matches names against StrategyName and DifficultyName, which keeps accepted and returned
 * spellings the same.
 */
#include "app/options.h"

#include "app/local_time_option.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {
namespace {

// Succeeds only when the number spans the whole text: "12x" stops at the x, so ptr is not end and
// it fails. Leading spaces, a plus sign and values out of T's range fail too. `out` may already be
// written on failure, as 12 is in that example, so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
// the height and is refused. Both sides must lie in 64 to 16384, limits included.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

const char* StrategyName(Strategy strategy) {
    switch (strategy) {
        case Strategy::Idle: return "idle";
        case Strategy::Tap: return "tap";
        case Strategy::Windup: return "windup";
        case Strategy::Bot: return "bot";
    }
    // Reached only by a value outside the enum. A new strategy needs a case above and also a place
    // in the list the --strategy handler walks, or the command line will not accept it.
    return "bot";
}

// These are the exact words --difficulty accepts, so "eazy" works and "easy" is refused.
const char* DifficultyName(game::ComputerMode mode) {
    switch (mode) {
        case game::ComputerMode::Eazy: return "eazy";
        case game::ComputerMode::Normal: return "normal";
        case game::ComputerMode::Hard: return "hard";
    }
    return "hard";
}

// Written by hand: defaults such as 1280x720 and limits such as 1 to 18 repeat values kept in
// Options and in the handlers, so change them together.
std::string HelpText() {
    return "Usage: hinge-heroes [options]\n"
           "A two-button physics duel on a rooftop.\n"
           "\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --windowed             open in a window (default)\n"
           "  --fullscreen           open full screen (F11 or Alt+Enter toggles)\n"
           "  --size WxH             window or headless frame size in pixels (default 1280x720)\n"
           "  --data-dir DIR         where progress is saved (else $HINGE_HEROES_DATA_DIR,\n"
           "                         else the per-user data folder)\n"
           "  --seed N               seed of the random source (default: from the clock)\n"
           "  --scene NAME           start in the named scene\n"
           "  --headless             no window and no sound; fixed 1/60 s frames; draws only\n"
           "                         the frame --screenshot writes\n"
           "  --no-draw              with --headless: draw nothing at all\n"
           "  --autoplay             the computer plays every side\n"
           "  --mode p1|p2|online    autoplay: one player against the computer, two players,\n"
           "                         or this device's side of an online duel\n"
           "  --matches K            autoplay: matches to play before exiting (default 1)\n"
           "  --strategy S           autoplay: how the human sides press: idle, tap, windup or bot\n"
           "                         (default bot)\n"
           "  --difficulty D         autoplay: hold the computer at eazy, normal or hard\n"
           "  --hero N               autoplay: blue fights as hero N (1 to 18)\n"
           "  --balance N            play N seeded matches of every strategy against every\n"
           "                         difficulty (or only the --strategy / --difficulty given),\n"
           "                         headless, and print the balance table\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of game time\n"
           "  --screenshot FILE      write the last frame as PNG\n"
           "  --frame-stats          print frames per second, main-thread CPU per frame and the\n"
           "                         frame intervals (p50, p99, max) at exit\n"
           "  --host PORT            host an online duel on PORT (this device plays blue)\n"
           "  --join HOST:PORT       join the online duel hosted at HOST:PORT (plays red)\n"
           "  --now YYYY-MM-DDTHH:MM[:SS]\n"
           "                         start the clock at this local time (zone from TZ), e.g.\n"
           "                         TZ=Europe/Berlin hinge-heroes --now 2026-12-31T23:59\n";
}

// `args` must not include the program name, since the first element is already looked up as an
// option. When `error` is set, the options hold whatever was parsed up to then, so check it before
// using them. A repeated option simply overwrites its earlier value. --help does not stop the
// parse, so a bad argument after it still sets an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // `display` remembers only the last choice and starts as Windowed, so these two flags are what
    // reveals that both were asked for.
    bool windowed = false, fullscreen = false;
    // Flags that take a value: the handler returns false when the value is bad.
    const std::map<std::string, std::function<bool(const std::string&)>> withValue = {
        {"--size", [&](const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--data-dir",
         [&](const std::string& v) {
             // An empty folder in Options means "not given", so accepting one here would quietly
             // select the default folder.
             o.dataDir = v;
             return !v.empty();
         }},
        {"--seed",
         [&](const std::string& v) {
             uint64_t s;
             if (!ParseNumber(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--scene",
         [&](const std::string& v) {
             o.scene = v;
             return !v.empty();
         }},
        {"--mode",
         [&](const std::string& v) {
             if (v == "p1") o.autoplayMode = AutoplayMode::P1;
             else if (v == "p2") o.autoplayMode = AutoplayMode::P2;
             else if (v == "online") o.autoplayMode = AutoplayMode::Online;
             else return false;
             return true;
         }},
        {"--matches", [&](const std::string& v) { return ParseNumber(v, o.matches) && o.matches > 0; }},
        {"--strategy",
         [&](const std::string& v) {
             for (Strategy s : {Strategy::Idle, Strategy::Tap, Strategy::Windup, Strategy::Bot})
                 if (v == StrategyName(s)) {
                     o.strategy = s;
                     return true;
                 }
             return false;
         }},
        {"--difficulty",
         [&](const std::string& v) {
             for (game::ComputerMode m :
                  {game::ComputerMode::Eazy, game::ComputerMode::Normal, game::ComputerMode::Hard})
                 if (v == DifficultyName(m)) {
                     o.difficulty = m;
                     return true;
                 }
             return false;
         }},
        {"--hero",
         [&](const std::string& v) {
             int n = 0;
             // Heroes count from 1 on the command line and from 0 in the enum: 1 becomes value 0
             // and 18 becomes 17. The cast relies on the heroes being the first 18 values of
             // EntityType.
             if (!ParseNumber(v, n) || n < 1 || n > 18) return false;
             o.hero = static_cast<game::EntityType>(n - 1);
             return true;
         }},
        {"--balance", [&](const std::string& v) { return ParseNumber(v, o.balanceMatches) && o.balanceMatches > 0; }},
        {"--frames",
         [&](const std::string& v) {
             int n;  // out of int range fails to parse, so it is refused rather than cut short
             if (!ParseNumber(v, n) || n <= 0) return false;
             o.frames = n;
             return true;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s;
             // from_chars also reads "nan" and "inf" as doubles. NaN fails every comparison, so
             // !(s > 0) catches it where s <= 0 would not; isfinite catches infinity.
             if (!ParseNumber(v, s) || !(s > 0) || !std::isfinite(s)) return false;
             o.seconds = s;
             return true;
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--host",
         [&](const std::string& v) {
             // A role is claimed only while it is None. After --join it stays Join, so the next
             // line refuses --host; a second --host passes and replaces the port.
             o.online.role = o.online.role == OnlineOptions::Role::None ? OnlineOptions::Role::Host : o.online.role;
             return o.online.role == OnlineOptions::Role::Host && ParsePort(v, o.online.port);
         }},
        {"--join",
         [&](const std::string& v) {
             o.online.role = o.online.role == OnlineOptions::Role::None ? OnlineOptions::Role::Join : o.online.role;
             return o.online.role == OnlineOptions::Role::Join && ParseHostPort(v, o.online.host, o.online.port);
         }},
        {"--now",
         [&](const std::string& v) {
             o.now = ParseLocalDateTime(v);
             return o.now.has_value();
         }},
    };
    const std::map<std::string, std::function<void()>> switches = {
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--version", [&] { o.version = true; }},
        {"--windowed",
         [&] {
             o.display = DisplayMode::Windowed;
             windowed = true;
         }},
        {"--fullscreen",
         [&] {
             o.display = DisplayMode::Fullscreen;
             fullscreen = true;
         }},
        {"--headless", [&] { o.headless = true; }},
        {"--no-draw", [&] { o.draw = false; }},
        {"--autoplay", [&] { o.autoplay = true; }},
        {"--frame-stats", [&] { o.frameStats = true; }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Names match whole, so "--size=800x600" is an unknown option; the value has to be the
        // next argument.
        if (auto s = switches.find(arg); s != switches.end()) {
            s->second();
            continue;
        }
        auto v = withValue.find(arg);
        if (v == withValue.end()) {
            r.error = "unknown option '" + arg + "' (see --help)";
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = "option " + arg + " needs a value (see --help)";
            return r;
        }
        // The next argument is taken as the value even when it looks like an option: "--scene
        // --headless" asks for a scene called "--headless" and leaves headless off. The increment
        // keeps the loop from reading it again.
        const std::string& value = args[++i];
        if (!v->second(value)) {
            r.error = "bad value '" + value + "' for " + arg + " (see --help)";
            return r;
        }
    }
    // Only the first conflict found is reported. The last test compares two yes-or-no answers:
    // under --autoplay, online mode and a host or join role must both be present or both be
    // absent. Without --autoplay neither is checked, so a person can play an online duel with
    // --host alone.
    if (windowed && fullscreen) r.error = "--windowed and --fullscreen cannot be used together";
    else if (!o.draw && !o.headless) r.error = "--no-draw only works with --headless";
    else if (!o.draw && !o.screenshot.empty()) r.error = "--screenshot needs drawing; drop --no-draw";
    else if (o.autoplay && (o.autoplayMode == AutoplayMode::Online) != (o.online.role != OnlineOptions::Role::None))
        r.error = "--autoplay plays an online duel with --mode online and --host or --join together";
    return r;
}

std::string UnknownSceneError(const std::string& scene, const std::vector<std::string>& known) {
    std::string error = "unknown scene '" + scene + "'; scenes:";
    for (const std::string& name : known) error += " " + name;
    return error;
}

}  // namespace app
