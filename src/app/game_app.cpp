#include "app/game_app.h"

#include "app/autoplay.h"
#include "app/balance.h"
#include "app/online_duel.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/window_backend.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/data_dir_lock.h"
#include "engine/prefs/preferences_store.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/engine.h"
#include "engine/services/clock.h"
#include "engine/services/services.h"
#include "game/core/configs.h"
#include "game/core/loading.h"
#include "game/match/main_game_ui.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/product.h"

namespace app {
namespace {

std::unique_ptr<engine::Backend> MakeBackend(const Options& options, std::string& error) {
    if (options.headless) {
        engine::HeadlessOptions headless;
        headless.width = options.width;
        headless.height = options.height;
        // A software surface only for the frame a screenshot writes.
        headless.draw = !options.screenshot.empty();
        return std::make_unique<engine::HeadlessBackend>(headless);
    }
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.display == DisplayMode::Fullscreen;
    window.title = game::Product().windowTitle;
    return engine::WindowBackend::Create(window, &error);
}

// Quitting is the last chance to save: one more try, and a clear line when it fails too.
bool SaveAtQuit(engine::PreferencesStore& prefs) {
    if (prefs.Flush()) return true;
    std::fprintf(stderr, "hinge-heroes: progress could not be saved in %s (%s); this session's changes are lost\n",
                 prefs.DataDir().c_str(), prefs.SaveError().c_str());
    return false;
}

}  // namespace

int RunGame(const Options& options) {
    if (options.balanceMatches > 0) {
        BalancePlan plan;
        plan.matches = options.balanceMatches;
        plan.seed = options.seed.value_or(1);
        if (options.strategy) plan.strategies = {*options.strategy};
        if (options.difficulty) plan.difficulties = {*options.difficulty};
        plan.hero = options.hero;
        std::fputs(BalanceTable(PlayBalance(plan)).c_str(), stdout);
        return 0;
    }
    const std::string dataDir = engine::ResolveDataDir(options.dataDir, game::Product().dataFolder);
    // Before anything reads or writes the folder: a second game there would lose progress.
    const engine::DataDirLock lock = engine::DataDirLock::Acquire(dataDir);
    if (lock.GetStatus() == engine::DataDirLock::Status::Busy) {
        const std::string owner = lock.Detail().empty() ? "" : " (process " + lock.Detail() + ")";
        std::fprintf(stderr, "hinge-heroes: the game is already running with the data folder %s%s\n", dataDir.c_str(),
                     owner.c_str());
        return 1;
    }
    if (lock.GetStatus() == engine::DataDirLock::Status::Unavailable)
        engine::log::Warning("data dir: " + lock.Detail() + "; a second game on this folder would not be noticed");
    uint64_t seed =
        options.seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::unique_ptr<OnlineDuel> online;
    if (options.online.role != OnlineOptions::Role::None) {
        std::string refusal;
        online = OnlineDuel::Connect(options, dataDir, seed, refusal);
        if (!online) {
            std::fprintf(stderr, "hinge-heroes: online: %s\n", refusal.c_str());
            return 1;
        }
        seed = online->Seed();  // the host's, so both devices roll the same match
    }
    std::optional<engine::TimePoint> startAt;
    if (options.now) startAt = engine::SystemClock().InstantOf(*options.now);
    engine::Services services = engine::MakeRealServices(dataDir, seed, startAt);
    engine::Engine engine(services);
    game::RegisterGameScenes(engine);

    if (!options.scene.empty()) {
        if (!engine.HasScene(options.scene)) {
            std::fprintf(stderr, "hinge-heroes: %s\n", UnknownSceneError(options.scene, engine.SceneNames()).c_str());
            return 2;
        }
        // Every screen needs the manager and the overlay of the first scene, so a chosen start
        // scene is opened from there.
        if (options.scene != game::Configs::Loading) game::Loading::NextScene = options.scene;
    }
    game::UseGameArt(engine);

    std::string error;
    std::unique_ptr<engine::Backend> backend = MakeBackend(options, error);
    if (!backend) {
        std::fprintf(stderr, "hinge-heroes: cannot open a window: %s (try --headless)\n", error.c_str());
        return 1;
    }
    engine::AudioSystem& audio = engine.GetSubsystem<engine::AudioSystem>();
    audio.SetDevice(engine::MakeAudioDevice(options.headless));
    // Sprites are copied into renderers as scenes are built, so the device comes first.
    engine::AttachRenderDevice(engine, backend->Device());
    engine.LoadSceneImmediately(game::Configs::Loading);

    std::unique_ptr<Autoplay> autoplay;
    if (options.autoplay) {
        autoplay = std::make_unique<Autoplay>(engine, options.autoplayMode, options.matches, seed);
        autoplay->SetStrategy(options.strategy.value_or(Strategy::Bot));
        if (options.difficulty) autoplay->HoldDifficulty(*options.difficulty);
        if (options.hero) autoplay->PlayAs(*options.hero);
        if (online) autoplay->PlayOnline(online->Side());
        autoplay->Install();
    }

    engine::RunOptions run;
    if (options.frames) run.maxFrames = *options.frames;
    if (options.seconds) run.maxSimSeconds = *options.seconds;
    run.screenshotPath = options.screenshot;
    run.frameStats = options.frameStats;
    // Headless, nobody sees the frames: the loop draws none, and a screenshot run draws its
    // last frame only (the loop renders it when writing the file).
    run.draw = options.draw && !options.headless;
    run.onFocusLost = [&] {
        // A match pauses and stays paused until the player resumes it.
        game::MainGameUI::PauseCurrentMatch(engine);
        audio.Device().SetPaused(true);
        services.prefs->Flush();
    };
    run.onFocusGained = [&] { audio.Device().SetPaused(false); };
    if (online) {
        run.onFocusLost = [&] { audio.Device().SetPaused(true); };  // the other device plays on
        online->Attach(engine, run);
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const engine::RunResult result = engine::GameLoop::Run(engine, *backend, run);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    const bool saved = SaveAtQuit(*services.prefs);
    bool ok = saved;
    if (!options.screenshot.empty() && !result.screenshotWritten) ok = false;  // the loop said why
    const int onlineExit = online ? online->Finish() : 0;
    if (options.frameStats) {
        std::printf("%s\n", result.frameStats.Line().c_str());
        std::fflush(stdout);
    }
    if (autoplay) {
        std::fprintf(stderr, "autoplay: %s\n", autoplay->RoundSummary().c_str());
        const double speed = wall > 0 ? result.seconds / wall : 0.0;
        std::printf("simulated %.1f s in %.2f s wall (%.*fx real time)\n", result.seconds, wall, speed < 10 ? 1 : 0,
                    speed);
        std::fflush(stdout);
        if (autoplay->Stuck()) ok = false;
    }
    if (onlineExit != 0) return onlineExit;
    return ok ? 0 : 1;
}

}  // namespace app
