#include "app/game_app.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/prefs/data_dir.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace app {

int RunGame(const Options& options) {
    const std::string dataDir = engine::ResolveDataDir(options.dataDir);
    const uint64_t seed = options.seed.value_or(static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Services services = engine::MakeRealServices(dataDir, seed);
    engine::Engine engine(services);
    engine.RegisterScene("Empty", [](engine::Engine&) {});
    engine.LoadSceneImmediately(options.scene.empty() ? "Empty" : options.scene);

    const float frame = 1.0f / 60.0f;
    long frames = 0;
    while (!engine.QuitRequested()) {
        engine.Frame(frame);
        ++frames;
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && engine.time().Now() >= *options.seconds) break;
        if (!options.frames && !options.seconds) break;
    }
    services.prefs->Flush();
    return 0;
}

}  // namespace app
