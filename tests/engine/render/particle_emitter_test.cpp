/*
 * Checks how emitters give birth to particles, age them, stop, and get stepped and drawn by the
 * scene renderer. Tests build an emitter from settings, advance the engine by a number of frames,
 * sixty to the second, then compare live counts, positions or renderer counters with values worked
 * out from those settings. An opening burst is born as soon as the component is added, so what a
 * test does before or after that point matters.
 */
#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/null_render_device.h"
#include "engine/render/scene_renderer.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

struct ParticleTest : testing_support::EngineFixture, testing::Test {
    // Places the object before adding the emitter, so that an opening burst is born at the given
    // position. Settings come by value, so a test can change its own copy afterwards and reuse it
    // for another emitter.
    ParticleEmitter& MakeEmitter(ParticleSettings s, Vec2 at = {}) {
        GameObject& o = engine.CreateObject("Effect");
        o.transform().SetPosition({at, 0});
        return o.AddComponent<ParticleEmitter>(std::move(s));
    }
};

TEST_F(ParticleTest, BurstLivesAtMostTheLongestLifetime) {
    ParticleSettings s;
    s.burstCount = 25;
    s.duration = 0.5f;  // a one-shot cycle shorter than the lives
    s.minLifetime = 0.4f;
    s.maxLifetime = 0.8f;
    ParticleEmitter& e = MakeEmitter(s);
    EXPECT_EQ(e.LiveCount(), 25);
    Frames(20);  // 0.33 s: younger than the shortest life
    EXPECT_EQ(e.LiveCount(), 25);
    Frames(29);  // 0.82 s
    EXPECT_EQ(e.LiveCount(), 0);
    // Needs both the 0.5 s cycle to be over and the last particle to be gone.
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(ParticleTest, StorageIsFixedAtItsCapacity) {
    ParticleSettings s;
    s.capacity = 10;
    s.burstCount = 50;
    ParticleEmitter& e = MakeEmitter(s);
    EXPECT_EQ(e.LiveCount(), 10);
    // The address is kept to show that later emission into a full emitter neither grows nor
    // reallocates the storage.
    const void* storage = e.Particles().data();
    e.Emit(5);
    Frames(5);
    e.Emit(5);
    EXPECT_EQ(e.LiveCount(), 10);
    EXPECT_EQ(e.Particles().data(), storage);
}

TEST_F(ParticleTest, RateEmitsSteadilyAndLoopsRepeatTheBurst) {
    ParticleSettings s;
    s.burstCount = 0;
    s.emissionRate = 30;
    s.duration = 10;
    // Lives far longer than the test keep particles from dying, so the live count equals the
    // number born: 62 frames at 30 a second give 31.
    s.minLifetime = s.maxLifetime = 100;
    ParticleEmitter& stream = MakeEmitter(s);
    ParticleSettings b;
    b.burstCount = 4;
    b.duration = 0.5f;
    b.loop = true;
    b.minLifetime = b.maxLifetime = 100;
    ParticleEmitter& looping = MakeEmitter(b);
    Frames(62);
    EXPECT_NEAR(stream.LiveCount(), 31, 1);
    EXPECT_EQ(looping.LiveCount(), 4 * 3);  // at 0, 0.5 and 1.0 s
    stream.Stop();
    looping.Stop();
    const int streamed = stream.LiveCount();
    // Another second would have added about 30 streamed particles and two more bursts had Stop not
    // ended emission.
    Frames(60);
    EXPECT_EQ(stream.LiveCount(), streamed);
    EXPECT_EQ(looping.LiveCount(), 12);
    // Stopping ends emission but leaves existing particles to live out their time, so an emitter
    // can be alive without playing.
    EXPECT_TRUE(looping.IsAlive());
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(ParticleTest, ParticlesStayInsideTheSpreadAroundTheUpAxis) {
    ParticleSettings s;
    s.burstCount = 100;
    s.spreadDegrees = 60;
    s.gravity = {};
    s.minSpeed = s.maxSpeed = 1;
    ParticleEmitter& e = MakeEmitter(s);
    e.transform().SetLocalEulerAngles({0, 0, -90});  // up now points along +x
    // Drops the burst born before the turn, which was aimed along the old up axis.
    e.Clear();
    e.Emit(100);
    Frames(1);
    for (const auto& p : e.Particles()) {
        const float angle = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg;
        // A spread of 60 degrees means 30 to either side of the axis. With up turned to +x, the
        // axis lies at angle 0, so the velocity's own angle is its deviation.
        EXPECT_LE(std::fabs(angle), 30.0f + 1e-3f);
    }
}

struct SpaceCase {
    SimulationSpace space;
    float expectedX;  // of a still particle after its emitter moved 5 units right
};

class ParticleSpace : public testing_support::EngineFixture, public testing::TestWithParam<SpaceCase> {};

TEST_P(ParticleSpace, WorldParticlesStayBehindLocalOnesFollowTheEmitter) {
    ParticleSettings s;
    s.space = GetParam().space;
    s.burstCount = 1;
    s.minSpeed = s.maxSpeed = 0;
    s.gravity = {};
    GameObject& o = engine.CreateObject("Effect");
    auto& e = o.AddComponent<ParticleEmitter>(s);
    // Moved only after the particle was born at the origin, so the two spaces now give different
    // answers.
    o.transform().SetPosition({5, 0, 0});
    Frames(2);
    ASSERT_EQ(e.LiveCount(), 1);
    const Vec2 p = e.Particles()[0].position;
    // A local particle's position is relative to its emitter, so it is converted first: 0 becomes
    // 5 after the move. A world particle is compared as it stands.
    const Vec2 world = s.space == SimulationSpace::World ? p : o.transform().TransformPoint(p);
    EXPECT_FLOAT_EQ(world.x, GetParam().expectedX);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleSpace,
                         testing::Values(SpaceCase{SimulationSpace::World, 0}, SpaceCase{SimulationSpace::Local, 5}));

TEST_F(ParticleTest, ScaledEffectsFreezeWithTheGameUnscaledOnesDoNot) {
    ParticleSettings s;
    s.burstCount = 3;
    s.minLifetime = s.maxLifetime = 0.5f;
    ParticleEmitter& scaled = MakeEmitter(s);
    s.unscaledTime = true;
    ParticleEmitter& unscaled = MakeEmitter(s);
    engine.time().SetTimeScale(0);
    // One second of real frames outlasts the 0.5 s lives, but at time scale 0 no game time passes
    // for the scaled emitter.
    Frames(60);
    EXPECT_EQ(scaled.LiveCount(), 3);
    EXPECT_EQ(unscaled.LiveCount(), 0);
}

// An emitter leaves the scene renderer's list by taking the last one into its place; the one
// moved must be found there when its own turn to leave comes, or a dead emitter stays listed.
// An emitter with nothing left to do is not stepped at all.
TEST_F(ParticleTest, OnlyLiveEmittersAreSteppedWhateverOrderTheyLeaveIn) {
    ParticleSettings s;
    s.burstCount = 5;
    s.duration = 0.5f;
    s.minLifetime = s.maxLifetime = 0.5f;
    ParticleSettings idle = s;
    idle.playOnAwake = false;
    MakeEmitter(idle);
    ParticleEmitter& first = MakeEmitter(s);
    ParticleEmitter& middle = MakeEmitter(s);
    ParticleEmitter& last = MakeEmitter(s);
    const SceneRenderer& renderer = engine.GetSubsystem<SceneRenderer>();
    Frames(1);
    // The idle emitter is listed too but has nothing to do, so three of the four are stepped.
    EXPECT_EQ(renderer.EmittersStepped(), 3);
    engine.Destroy(first.gameObject());
    Frames(1);
    engine.Destroy(last.gameObject());  // by now in the first one's place
    Frames(1);
    // The idle emitter and the middle one remain, and only the middle one still has work.
    EXPECT_EQ(renderer.EmitterCount(), 2);
    EXPECT_EQ(renderer.EmittersStepped(), 1);
    EXPECT_EQ(middle.LiveCount(), 5);
    // Brings the total to 33 frames, or 0.55 s, past both the cycle and the particles' lives.
    Frames(30);
    EXPECT_EQ(middle.LiveCount(), 0);
    EXPECT_EQ(renderer.EmittersStepped(), 0);
}

TEST_F(ParticleTest, ABurstDrawsInOneCall) {
    NullRenderDevice device({200, 100});
    AttachRenderDevice(engine, device);
    engine.CreateObject("Camera").AddComponent<Camera>();
    ParticleSettings s;
    s.burstCount = 12;
    MakeEmitter(s);
    // Clears what was counted earlier, so the figures below belong to this one render.
    device.ResetCounters();
    engine.GetSubsystem<SceneRenderer>().Render(device);
    EXPECT_EQ(device.Count().drawCalls, 1);
    // Two triangles for each of the 12 particles.
    EXPECT_EQ(device.Count().triangles, 24);
}

}  // namespace
