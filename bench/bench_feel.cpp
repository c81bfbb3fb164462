// What the feel components (aim guide, hit feedback and flash, camera shake, point banner) add
// to a match frame. The same seeded autoplay match is played in a fresh game with them and in
// one with them switched off before they first run, in turns, and the mean frames are
// compared: "feel_vs_off_ratio" is with / without. Without drawing and with the software
// renderer (1280 × 720), as BM_MatchFrameNoDraw and BM_MatchFrameSoftwareDraw measure a frame.
// Frames are timed on the thread's CPU clock: on a shared machine, wall time mostly
// measures the neighbours.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <memory>

#include "app/autoplay.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "fresh_dir.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/loading.h"
#include "game/core/transition_manager.h"
#include "game/fighters/aim_guide.h"
#include "game/match/camera_shake.h"
#include "game/match/hit_feedback.h"
#include "game/match/score_banner.h"
#include "game/match/score_helper.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/product.h"
#include "game_output.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kOutput{1280, 720};
constexpr uint64_t kSeed = 5;
constexpr int kFrames = 2400;  // forty simulated seconds: several rounds, hits, wind-ups and points
constexpr int kTurns = 4;      // each side played this often, alternating, against drift of the machine

// This thread's own CPU time (a headless game steps and draws on one thread), in microseconds.
double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

template <class T>
void SwitchOff(engine::Engine& engine) {
    for (T* component : engine.FindObjectsOfType<T>(true))
        if (component->Enabled()) component->SetEnabled(false);
}

void SwitchOffFeel(engine::Engine& engine) {
    SwitchOff<game::AimGuide>(engine);
    SwitchOff<game::HitFeedback>(engine);
    SwitchOff<game::CameraShake>(engine);
    SwitchOff<game::ScoreBanner>(engine);
}

void ResetMatchStatics() {
    game::ScoreHelper::OnReset();
    game::GameManager::IsPause = false;
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
    game::Loading::NextScene = game::Configs::MenuScene;
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

// Total microseconds of kFrames match frames (simulation, and drawing when `draw`) of one game.
double PlayMatchFrames(bool draw, bool feel) {
    ResetMatchStatics();
    engine::Services services = engine::MakeTestServices(bench::FreshDataDir("hh-bench-feel"), kSeed);
    engine::Engine engine(services);
    game::UseGameArt(engine);
    const std::unique_ptr<engine::SdlRenderDevice> device = bench::AttachOutput(engine, draw, kOutput);
    game::RegisterGameScenes(engine);
    engine.LoadSceneImmediately(game::Configs::Loading);
    std::unique_ptr<std::FILE, FileCloser> sink(std::fopen("/dev/null", "w"));
    app::Autoplay autoplay(engine, app::AutoplayMode::P1, 1000000, kSeed, sink.get());
    autoplay.Install();

    // Between frames, untimed: whatever a scene load built is off before its first frame.
    auto frame = [&] {
        if (!feel) SwitchOffFeel(engine);
        const double start = CpuMicros();
        engine.Frame(kFrame);
        if (device) engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        return CpuMicros() - start;
    };
    for (int i = 0; i < 6000; ++i) {
        const std::string& scene = engine.ActiveSceneName();
        if (scene.rfind("GamePlay", 0) == 0 && game::GameManager::IsReadyAll() &&
            !game::TransitionManager::Instance().Covering())
            break;
        frame();
    }
    double total = 0;
    for (int i = 0; i < kFrames; ++i) total += frame();
    ResetMatchStatics();
    return total;
}

void FeelCost(benchmark::State& state, bool draw) {
    double with = 0, without = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            // Which side goes first swaps every turn, so a warming machine favours neither.
            const bool feelFirst = turn % 2 == 0;
            (feelFirst ? with : without) += PlayMatchFrames(draw, feelFirst);
            (feelFirst ? without : with) += PlayMatchFrames(draw, !feelFirst);
        }
    }
    const double frames = static_cast<double>(kFrames) * kTurns * static_cast<double>(state.iterations());
    state.counters["feel_frame_us"] = with / frames;
    state.counters["off_frame_us"] = without / frames;
    state.counters["feel_vs_off_ratio"] = without > 0 ? with / without : 0;
}

void BM_FeelCostMatchFrameNoDraw(benchmark::State& state) { FeelCost(state, false); }
BENCHMARK(BM_FeelCostMatchFrameNoDraw)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_FeelCostMatchFrameSoftwareDraw(benchmark::State& state) { FeelCost(state, true); }
BENCHMARK(BM_FeelCostMatchFrameSoftwareDraw)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
