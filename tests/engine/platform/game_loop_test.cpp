#include "engine/platform/game_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/backend.h"
#include "engine/platform/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_device.h"
#include "engine/render/png_writer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/rewarded_video.h"
#include "engine/services/services.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// EngineFixture supplies engine, services and dir. Inside a test the member engine hides the
// namespace of the same name.
struct GameLoopTest : testing_support::EngineFixture, testing::Test {};

TEST_F(GameLoopTest, HeadlessRunsFixedFramesAndWritesTheLastOneAsPng) {
    // The third value decides whether there are pixels to read back: with true a screenshot can be
    // written, while the last test passes false and gets none.
    HeadlessBackend backend({160, 90, true});
    AttachRenderDevice(engine, backend.Device());
    engine.CreateObject("Camera").AddComponent<Camera>().SetBackgroundColor(Color::FromHex(0x102030FF));
    GameObject& block = engine.CreateObject("Block");
    block.AddComponent<SpriteRenderer>(engine.GetSubsystem<SpriteLibrary>().PixelSprite()).SetColor({1, 0, 0, 1});

    RunOptions options;
    options.maxFrames = 30;
    options.screenshotPath = (dir.Path() / "last.png").string();
    const RunResult result = GameLoop::Run(engine, backend, options);

    EXPECT_EQ(result.frames, 30);
    EXPECT_EQ(result.simulatedFrames, 30);
    EXPECT_FALSE(result.quit);
    EXPECT_EQ(engine.time().FrameCount(), 30u);
    // 30 frames at the default step of 1/60 s make 0.5 s. The tolerance absorbs the rounding of
    // the summed steps.
    EXPECT_NEAR(engine.time().Now(), 0.5, 1e-4);
    ASSERT_TRUE(result.screenshotWritten);
    Image png;
    ASSERT_TRUE(ReadImageFile(options.screenshotPath, png));
    EXPECT_EQ(png.width, 160);
    EXPECT_EQ(png.height, 90);
    // (80, 45) is the centre of the 160 × 90 picture, where the block lies; (2, 2) is a corner
    // outside it and shows the camera's background.
    EXPECT_EQ(png.At(80, 45), Color(1, 0, 0, 1));
    EXPECT_EQ(png.At(2, 2), Color::FromHex(0x102030FF));
}

TEST_F(GameLoopTest, SecondsLimitCountsFixedFrameTime) {
    HeadlessBackend backend({64, 64, false});
    RunOptions options;
    options.maxSimSeconds = 1.0;
    options.fixedFrameTime = 0.1f;
    // 1.0 s / 0.1 s = 10 frames. 0.1f is not exact in binary, so this also pins that rounding in
    // the sum costs or adds no frame.
    EXPECT_EQ(GameLoop::Run(engine, backend, options).frames, 10);
    EXPECT_NEAR(engine.time().Now(), 1.0, 1e-5);
}

struct QuitOnFrame : Component {
    explicit QuitOnFrame(int frame) : frame_(frame) {}
    void Update() override {
        // Counts first, then compares, so frame 5 means the fifth Update. Using == makes the
        // request once, even if further updates follow.
        if (++seen_ == frame_) engine().RequestQuit();
    }
    int frame_, seen_ = 0;
};

TEST_F(GameLoopTest, GameQuitEndsTheLoopAfterDrawingThatFrame) {
    HeadlessBackend backend({64, 64, false});
    engine.CreateObject("Quitter").AddComponent<QuitOnFrame>(5);
    int quits = 0;
    RunOptions options;
    options.maxFrames = 100;
    options.onQuit = [&] { ++quits; };
    const RunResult result = GameLoop::Run(engine, backend, options);
    EXPECT_TRUE(result.quit);
    // The request comes during the fifth Update, and that frame is still presented, so frames and
    // presents are both 5. The limit of 100 is far off and cannot be what ended the run.
    EXPECT_EQ(result.frames, 5);
    EXPECT_EQ(quits, 1);
    // The cast is unchecked: it holds only while this backend hands out a NullRenderDevice.
    EXPECT_EQ(static_cast<NullRenderDevice&>(backend.Device()).Count().presents, 5);
}

// A backend in the background for pumps (pauseFrom, pauseTo], whose output grows to
// 1920 × 1080 at pump `resizeAt`.
struct ScriptedBackend : Backend {
    RenderDevice& Device() override { return device; }
    bool Headless() const override { return true; }
    void PumpEvents(Input&) override {
        // The first pump counts as 1, so the default resizeAt of -1 matches no pump.
        if (++pumped == resizeAt) device.SetOutputSize({1920, 1080});
    }
    // With 3 and 7 the pumps 4, 5, 6 and 7 are paused, four in all. Equal bounds give an empty
    // range and so no pause.
    bool Paused() const override { return pumped > pauseFrom && pumped <= pauseTo; }
    NullRenderDevice device{{1280, 720}};
    int pumped = 0, pauseFrom = 3, pauseTo = 7, resizeAt = -1;
};

// Notes what the game sees each frame: the output size cameras use and the art's scale.
struct OutputRecorder : Component {
    // Adds one entry per Update, so with no paused frames index i belongs to frame i + 1.
    void Update() override {
        sizes.push_back(engine().GetSubsystem<SceneRenderer>().OutputSize());
        scales.push_back(engine().GetSubsystem<SpriteLibrary>().DisplayScale());
    }
    std::vector<Vec2> sizes;
    std::vector<float> scales;
};

TEST_F(GameLoopTest, CamerasFollowAResizeAtOnceAndArtOnceItSettles) {
    ScriptedBackend backend;
    // The empty pause range lets all 30 frames reach the recorder.
    backend.pauseFrom = backend.pauseTo = 0;
    backend.resizeAt = 5;
    auto& seen = engine.CreateObject("Recorder").AddComponent<OutputRecorder>();
    RunOptions options;
    options.maxFrames = 30;
    GameLoop::Run(engine, backend, options);
    ASSERT_EQ(seen.sizes.size(), 30u);
    EXPECT_EQ(seen.sizes[3], Vec2(1280, 720));
    EXPECT_EQ(seen.sizes[4], Vec2(1920, 1080));  // the frame of the fifth pump
    // The new size shows at index 4 while the art keeps 0.75. It still does at index 15, eleven
    // frames later, and has reached 1.0 by index 29.
    EXPECT_FLOAT_EQ(seen.scales[4], 0.75f);
    EXPECT_FLOAT_EQ(seen.scales[15], 0.75f);  // still settling
    EXPECT_FLOAT_EQ(seen.scales[29], 1.0f);
}

// Four of the ten frames in the background: the game clock stands still for them while
// unscaled time (interface animations) runs on.
TEST_F(GameLoopTest, ABackgroundedWindowKeepsDrawingButFreezesTheGameClock) {
    ScriptedBackend backend;
    int lost = 0, gained = 0;
    RunOptions options;
    options.maxFrames = 10;
    options.onFocusLost = [&] { ++lost; };
    options.onFocusGained = [&] { ++gained; };
    const RunResult result = GameLoop::Run(engine, backend, options);
    EXPECT_EQ(result.frames, 10);
    EXPECT_EQ(result.simulatedFrames, 6);
    EXPECT_EQ(engine.time().FrameCount(), 10u);
    // Pumps 4 to 7 are paused, which leaves 6 of 10 steps for the game clock. FrameCount still
    // reaches 10, because a paused frame is an engine frame with the clock stopped.
    EXPECT_NEAR(engine.time().Now(), 6.0 / 60.0, 1e-5);
    EXPECT_NEAR(engine.time().UnscaledNow(), 10.0 / 60.0, 1e-5);
    EXPECT_FALSE(engine.time().Frozen());
    EXPECT_EQ(backend.device.Count().presents, 10);
    // The callbacks mark the change of state, so four paused frames in a row give one call each.
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 1);
}

// A held frame (a lockstep match waiting for the other device) runs no engine frame at all but
// is still drawn; a match shared with another device plays on in the background.
TEST_F(GameLoopTest, HeldFramesAreDrawnWithoutRunningAndSharedMatchesIgnoreTheBackground) {
    ScriptedBackend backend;
    RunOptions options;
    options.maxFrames = 10;
    options.runInBackground = true;
    int asked = 0;
    // Odd calls refuse and even calls allow, so ten frames split into five held and five run,
    // provided the loop asks once per frame.
    options.stepAllowed = [&] { return ++asked % 2 == 0; };
    const RunResult result = GameLoop::Run(engine, backend, options);
    EXPECT_EQ(result.frames, 10);
    EXPECT_EQ(result.heldFrames, 5);
    // The backend still reports a pause at pumps 4 to 7. If that counted, frames 4 and 6 would
    // freeze and only 2, 8 and 10 would be simulated.
    EXPECT_EQ(result.simulatedFrames, 5) << "the background does not freeze a shared match";
    EXPECT_EQ(engine.time().FrameCount(), 5u);
    EXPECT_NEAR(engine.time().Now(), 5.0 / 60.0, 1e-5);
    EXPECT_EQ(backend.device.Count().presents, 10);
}

class StepCounter : public Component {
public:
    explicit StepCounter(int& steps) : steps_(steps) {}

protected:
    void FixedUpdate() override { ++steps_; }

private:
    int& steps_;
};

// A lockstep match started during the run: set halfway through a frame, the gate holds frames
// back, gives the ones it lets through its own length, starts the physics steps afresh at its
// first frame, and may clear itself while asked.
TEST_F(GameLoopTest, AGateSetDuringTheRunHoldsFramesFixesTheirLengthAndMayClearItself) {
    struct Gate final : FrameGate {
        Engine* engine = nullptr;
        int asked = 0;
        bool StepAllowed() override {
            if (++asked > 6) {
                engine->SetFrameGate(nullptr);
                return true;
            }
            return asked % 2 == 0;
        }
        float FrameTime() const override { return 0.04f; }
    } gate;
    gate.engine = &engine;
    engine.time().SetFixedDeltaTime(0.05f);
    int steps = 0;
    engine.CreateObject("Stepper").AddComponent<StepCounter>(steps);
    int stepsWhenCleared = -1;
    engine.AddStageHook(FrameStage::Input, [&] {
        if (engine.time().FrameCount() == 2) engine.SetFrameGate(&gate);
        if (gate.asked == 7 && stepsWhenCleared < 0) stepsWhenCleared = steps;
    });
    HeadlessBackend backend({64, 64, false});
    RunOptions options;
    options.maxFrames = 12;
    const RunResult result = GameLoop::Run(engine, backend, options);
    EXPECT_EQ(result.heldFrames, 3);
    EXPECT_EQ(engine.time().FrameCount(), 9u);
    EXPECT_EQ(engine.Gate(), nullptr);
    // 2 + 3 frames of 1/60 s around 4 gated ones of 0.04 s (the last let through as it cleared).
    EXPECT_NEAR(engine.time().Now(), 5.0 / 60.0 + 4 * 0.04, 1e-5);
    // From an empty accumulator 0.04 + 0.04 + 0.04 s hold two 0.05 s steps; the 1/30 s left
    // over from before the gate would have made it three.
    EXPECT_EQ(stepsWhenCleared, 2);
}

// A rewarded video does not play on while the window is away, so it cannot be "watched" in
// the background.
TEST_F(GameLoopTest, AVideoBeingWatchedWaitsWhileTheWindowIsAway) {
    RewardedVideoNetwork& video = *services.rewardedVideo;
    video.Load("unit");
    // Loading may need several pumps, so this polls with a bound of 2000 tries about 1 ms apart;
    // the assertion below stops the test if that was not enough.
    for (int i = 0; i < 2000 && !video.IsLoaded(); ++i) {
        video.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    const float before = video.RemainingSeconds();
    ScriptedBackend backend;
    RunOptions options;
    options.maxFrames = 10;
    GameLoop::Run(engine, backend, options);
    // Six of the ten frames are in the foreground, so 6/60 = 0.1 s of the video passes instead of
    // 10/60.
    EXPECT_NEAR(video.RemainingSeconds(), before - 6.0f / 60.0f, 1e-4);
}

TEST_F(GameLoopTest, ScreenshotWithoutPixelsIsReportedNotWritten) {
    HeadlessBackend backend({64, 64, false});
    RunOptions options;
    options.maxFrames = 1;
    options.screenshotPath = (dir.Path() / "none.png").string();
    // The capture has to exist before Run, since the message about the missing screenshot is
    // logged during it.
    log::Capture capture;
    EXPECT_FALSE(GameLoop::Run(engine, backend, options).screenshotWritten);
    EXPECT_TRUE(capture.Contains("none.png"));
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
}

}  // namespace
