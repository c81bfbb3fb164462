// Cost of a fight frame (two fighters on the roof, physics, N live projectiles with their
// effects, every game update) against the bare physics step of the same world, and how each
// grows from 10 to 1,000 projectiles.
//
// Projectiles are fired straight up from above the fighters, so they hit nothing and live
// their full 2 s. Fire is steady: N shots per lifetime, spread evenly over the frames (so a
// frame makes N x step / 2 s shots), up to N alive. Topping up to N in one frame instead
// would fire in waves: N shots in a single row, all born and all dying in the same frame.
//
// The bare step flies the same shots at the same velocities (set on their bodies), so its
// floor is the same physics work: the same bodies moving through the broad phase.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"
#include "engine/services/random.h"
#include "engine/services/services.h"
#include "fresh_dir.h"
#include "game/catalogue/game_content.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"
#include "game/persistence/user_data_helper.h"
#include "game/projectiles/bullet.h"
#include "game/scenes/product.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kShotLifetime = 2.0f;

struct FightScene {
    explicit FightScene(int projectiles)
        : dir(bench::FreshDataDir("hh-bench-fight")),
          services(engine::MakeTestServices(dir, 3)),
          engine(services),
          target(projectiles) {
        game::UseGameArt(engine);
        game::UserDataHelper::ResetForTests();
        game::GameManager::IsReadyP1 = true;
        game::AuthoredPrefabs().Init();
        game::Manager::Instance().SetGameMode(game::GameMode::P1);
        engine::GameObject& ground = engine.CreateObject("Ground");
        ground.SetTag("Ground");
        ground.transform().SetPosition({0, -1, 0});
        ground.AddComponent<engine::BoxCollider2D>(engine::Vec2{12, 2});
        const auto& prefabs = *game::PrefabsFactory::Instance();
        player = prefabs.GetPlayer(game::EntityType::P1, {-3, 1, 0}).GetComponent<game::Player>();
        player->SetPlayertypes(game::PlayerType::Player1);
        enemy = prefabs.GetEnemy(game::EntityType::P3, {3, 1, 0}).GetComponent<game::Enemy>();
        for (int i = 0; i < 30; ++i) engine.Frame(kStep);  // settle
        player->SetWeaponID(game::WeaponID::Weapon2);      // after the saved weapon was taken up
        // Fill up: one lifetime to reach N, a little more for the first shots to be replaced.
        for (int i = 0; i < 130; ++i) Frame();
    }
    ~FightScene() {
        game::GameManager::IsReadyP1 = false;
        game::UserDataHelper::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Every shot here flies its whole lifetime, so they end in the order they were fired and
    // only the oldest need be looked at: a look at every handle every frame would be the
    // driver's cost (a thousand handle checks a frame), timed as if it were the game's.
    int LiveShots() {
        while (!shots.empty() && !engine.IsAlive(shots.front())) shots.pop_front();
        return static_cast<int>(shots.size());
    }

    void TopUp() {
        const auto& prefabs = *game::PrefabsFactory::Instance();
        credit += static_cast<float>(target) * kStep / kShotLifetime;
        for (int live = LiveShots(); live < target && credit >= 1; ++live, credit -= 1) {
            const float x = aim.Range(-8.0f, 8.0f);
            if (engine::GameObject* shot = prefabs.GetBullet(*player, {x, 6, 0}, {0, 1, 0}))
                shots.push_back(shot->Handle());
        }
    }

    void Frame() {
        TopUp();
        engine.Frame(kStep);
    }

    std::string dir;
    engine::Services services;
    engine::Engine engine;
    int target;
    float credit = 0;  // shots the steady fire owes
    // Where shots start: a source of its own, so the layout does not hang on what the
    // fighters happen to draw from the game's.
    engine::Random aim{7};
    std::deque<engine::ObjectHandle> shots;  // in firing order
    game::Player* player = nullptr;
    game::Enemy* enemy = nullptr;
};

void BM_FightFrame(benchmark::State& state) {
    FightScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Frame();
    state.counters["shots"] = scene.LiveShots();
}

// The same world stepped alone: no game update, no tweens, no effects, no spawning; the shots
// keep the flight velocity they have in the fight. Left alone for long, the shots would all
// fly on together and Box2D's tree would settle around a picture that never changes, which a
// fight never gives it. So the two take turns: a shot lifetime of bare steps, then a lifetime
// of fight frames, which renews every shot, so that each batch of steps starts from a fight's
// world. Both are timed, so the fight and its floor come from the very same run.
struct FrameAndFloor {
    double fightSeconds = 0, bareSeconds = 0;
    long long frames = 0, steps = 0;
    double FightPerFrame() const { return frames ? fightSeconds / static_cast<double>(frames) : 0; }
    double BarePerStep() const { return steps ? bareSeconds / static_cast<double>(steps) : 0; }
};

// One lifetime of bare steps and one of fight frames, added to `into`.
void StepThenFight(FightScene& scene, FrameAndFloor& into) {
    using Clock = std::chrono::steady_clock;
    constexpr int kLifetimeSteps = static_cast<int>(kShotLifetime / kStep);
    engine::PhysicsWorld& physics = scene.engine.physics();
    for (engine::ObjectHandle h : scene.shots) {
        engine::GameObject* shot = scene.engine.Resolve(h);
        const auto* bullet = shot ? shot->GetComponent<game::Bullet>() : nullptr;
        auto* body = shot ? shot->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (bullet && body) body->SetVelocity(bullet->FlightDirection() * bullet->Speed());
    }
    const auto bareStart = Clock::now();
    for (int i = 0; i < kLifetimeSteps; ++i) physics.Step(kStep);
    const auto fightStart = Clock::now();
    for (int i = 0; i < kLifetimeSteps; ++i) scene.Frame();
    const auto end = Clock::now();
    into.bareSeconds += std::chrono::duration<double>(fightStart - bareStart).count();
    into.fightSeconds += std::chrono::duration<double>(end - fightStart).count();
    into.steps += kLifetimeSteps;
    into.frames += kLifetimeSteps;
}

// The fight frame against the bare step of its own world. The iteration time is the bare
// step's; the fight frame and the ratio are counters.
void BM_BarePhysicsStep(benchmark::State& state) {
    FightScene scene(static_cast<int>(state.range(0)));
    FrameAndFloor run;
    for (auto _ : state) {
        FrameAndFloor batch;
        StepThenFight(scene, batch);
        state.SetIterationTime(batch.BarePerStep());
        run.fightSeconds += batch.fightSeconds;
        run.bareSeconds += batch.bareSeconds;
        run.frames += batch.frames;
        run.steps += batch.steps;
    }
    state.counters["shots"] = scene.LiveShots();
    state.counters["fight_frame_us"] = run.FightPerFrame() * 1e6;
    state.counters["fight_vs_bare_ratio"] = run.BarePerStep() > 0 ? run.FightPerFrame() / run.BarePerStep() : 0;
}

// What one more live shot adds to a frame, from 10 to 1,000 shots, for the fight and for its
// bare steps, each measured in the same run; the target is the fight's within 1.1 x the floor's.
void BM_ShotCost10To1000(benchmark::State& state) {
    FightScene few(10), many(1000);
    FrameAndFloor fewRun, manyRun;
    for (auto _ : state) {
        StepThenFight(few, fewRun);
        StepThenFight(many, manyRun);
    }
    const double shots = many.LiveShots() - few.LiveShots();
    const double fight = (manyRun.FightPerFrame() - fewRun.FightPerFrame()) / shots;
    const double bare = (manyRun.BarePerStep() - fewRun.BarePerStep()) / shots;
    state.counters["fight_per_shot_us"] = fight * 1e6;
    state.counters["bare_per_shot_us"] = bare * 1e6;
    state.counters["per_shot_vs_bare_ratio"] = bare > 0 ? fight / bare : 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One firing and its end, from the real templates: the shot (with its trail) and its appear
// effect as the fighter's weapon makes them, and the muzzle flash, then all of them destroyed
// in one frame. A cycle is four frames: the one after the firing, a quiet one, the one of the
// destruction, a quiet one; each busy frame is measured against the quiet one after it, less
// the bare b2World::Step of each (Box2D's own timer), so what is left is the engine's and the
// game's. Fired from above the fighters, so the shot meets nothing. Medians of the cycles, as
// the machine is shared (the step's mean):
//   fire_us     the making (Instantiate: build, Awake, OnEnable; the shot's launch)
//   start_us    what the next frame costs more than the quiet one (the Start calls, mostly)
//   destroy_us  the Destroy calls and the frame's teardown (from its last PostUpdate hook to
//               its end) less the same stretch of the quiet frame after it
// Each beside the bare step of the same frames, as a ratio. With cold:1, a sweep of more
// memory than a core's own caches hold comes before each firing and each frame, as the rest
// of a match frame does between one shot and the next (a firing made again and again in a
// loop finds everything it touches at hand, which a match's never does).
void BM_ShotFireAndDestroy(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    std::vector<unsigned char> sweep(cold ? 1 << 20 : 0);
    const auto evict = [&sweep] {
        for (size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
        benchmark::DoNotOptimize(sweep.data());
    };
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    FightScene scene(0);
    engine::Engine& engine = scene.engine;
    const b2World& world = engine.physics().World();
    Clock::time_point lastHook;
    engine.AddStageHook(engine::FrameStage::PostUpdate, [&lastHook] { lastHook = Clock::now(); });
    struct Timed {
        double logic, teardown, step;  // logic: the frame less its bare step
    };
    const auto frame = [&] {
        evict();
        const int steps = engine.physics().StepCount();
        const Clock::time_point start = Clock::now();
        engine.Frame(kStep);
        const Clock::time_point end = Clock::now();
        const double step = (engine.physics().StepCount() - steps) * 1000.0 * world.GetProfile().step;
        return Timed{micros(start, end) - step, micros(lastHook, end), step};
    };
    const auto& prefabs = *game::PrefabsFactory::Instance();
    const engine::Vec3 at{0, 6, 0};
    std::vector<double> fire, start, destroy, steps;
    for (auto _ : state) {
        evict();
        const Clock::time_point fireStart = Clock::now();
        engine::GameObject* shot = prefabs.GetBullet(*scene.player, at, {0, 1, 0});
        engine::GameObject& flash = engine.Instantiate(prefabs.EffectWeapon, at);
        fire.push_back(micros(fireStart, Clock::now()));
        const Timed fired = frame(), afterFired = frame();
        // The appear effect is found by name: the firing hands back only the shot.
        engine::GameObject* appear = engine.FindObject("ShotAppearBlue");
        if (!appear) appear = engine.FindObject("ShotAppearRed");
        evict();
        const Clock::time_point destroyStart = Clock::now();
        if (shot) engine.Destroy(*shot);
        if (appear) engine.Destroy(*appear);
        engine.Destroy(flash);
        const double marking = micros(destroyStart, Clock::now());
        const Timed torn = frame(), afterTorn = frame();
        start.push_back(fired.logic - afterFired.logic);
        destroy.push_back(marking + torn.teardown - afterTorn.teardown);
        for (const Timed* t : {&fired, &afterFired, &torn, &afterTorn}) steps.push_back(t->step);
    }
    // Box2D's timer counts whole microseconds: the mean, not the median, of a step.
    double step = 0;
    for (double s : steps) step += s / static_cast<double>(steps.size());
    state.counters["fire_us"] = Median(fire);
    state.counters["start_us"] = Median(start);
    state.counters["destroy_us"] = Median(destroy);
    state.counters["bare_step_us"] = step;
    state.counters["firing_vs_step_ratio"] = step > 0 ? (Median(fire) + Median(start)) / step : 0;
    state.counters["destroy_vs_step_ratio"] = step > 0 ? Median(destroy) / step : 0;
}

}  // namespace

BENCHMARK(BM_ShotFireAndDestroy)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightFrame)->Arg(10)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);
// Timed by hand, per step; a fixed count of batches, as each comes with a lifetime of fight.
BENCHMARK(BM_BarePhysicsStep)
    ->Arg(10)
    ->Arg(50)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotCost10To1000)->Iterations(20)->Unit(benchmark::kMillisecond);
