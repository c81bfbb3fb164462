/*
 * Parses the arguments after the program name and either answers at once or starts the run; a
 * parse error comes before help and version, so a bad option beside --help still exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hinge-heroes: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("hinge-heroes %s\n", HH_VERSION);
        return 0;
    }
    return app::RunGame(parsed.options);
}
