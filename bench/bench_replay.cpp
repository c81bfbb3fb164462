// The instant replay's cost on the frames a player sees, in an autoplay match driven the way
// the game loop drives it (the replay's driver records every frame):
//   - the median frame with the recording on, against the same match run without the driver;
//   - the frame that starts a show (the round rebuilt and re-run up to the shown stretch) and
//     the frame that ends one (the live frames that passed run at once), against the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/autoplay.h"
#include "engine/replay/frame_driver.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "fresh_dir.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/loading.h"
#include "game/match/round_replay.h"
#include "game/match/score_helper.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/product.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 60 * 90;

struct FrameTimes {
    std::vector<double> all, showStarts, showEnds;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// One autoplay match of a minute and a half from the loading screen, each frame timed.
FrameTimes PlayTimed(bool replays) {
    engine::Services services = engine::MakeTestServices(bench::FreshDataDir("hh-bench-replay"), 5);
    engine::Engine engine(services);
    game::UseGameArt(engine);
    std::FILE* sink = std::fopen("/dev/null", "w");
    game::ScoreHelper::OnReset();
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
    game::Loading::NextScene = game::Configs::MenuScene;
    game::RegisterGameScenes(engine);
    engine.LoadSceneImmediately(game::Configs::Loading);
    app::Autoplay autoplay(engine, app::AutoplayMode::P1, 1000000, 5, sink);
    autoplay.Install();
    game::RoundReplay& replay = game::RoundReplay::Of(engine);
    FrameTimes t;
    for (int i = 0; i < kFrames; ++i) {
        const bool showingBefore = replay.Showing();
        const Clock::time_point start = Clock::now();
        if (replays) engine::RunFrame(engine, kFrame);
        else engine.Frame(kFrame);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        t.all.push_back(us);
        if (!showingBefore && replay.Showing()) t.showStarts.push_back(us);
        if (showingBefore && !replay.Showing()) t.showEnds.push_back(us);
    }
    std::fclose(sink);
    game::ScoreHelper::OnReset();
    return t;
}

void BM_ReplayFrames(benchmark::State& state) {
    FrameTimes with, without;
    for (auto _ : state) {
        with = PlayTimed(true);
        without = PlayTimed(false);
    }
    const double median = Median(with.all);
    state.counters["shows"] = static_cast<double>(with.showStarts.size());
    state.counters["median_with_over_without"] = median / Median(without.all);
    state.counters["show_start_over_median"] = Mean(with.showStarts) / median;
    state.counters["show_end_over_median"] = Mean(with.showEnds) / median;
}
BENCHMARK(BM_ReplayFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
