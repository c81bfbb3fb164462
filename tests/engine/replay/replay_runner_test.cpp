#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/replay/replay_recorder.h"
#include "engine/replay/replay_runner.h"
#include "engine/services/services.h"
#include "engine/ui/ui_fixture.h"
#include "support/engine_fixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;
using engine::ReplayRecording;

// Pushed by the keyboard, the first controller and the mouse, and now and then by the run's
// seeded random stream: a re-run matches only if all of them are fed back.
struct Pushed : engine::Component {
    void Update() override {
        Input& in = engine().input();
        auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
        // Down checks fire once per press, so they use impulses; the held D key applies a plain
        // force on each frame until it is released.
        if (in.GetKeyDown(Key::Space)) body->AddForce({0, 6}, engine::ForceMode::Impulse);
        if (in.GetKey(Key::D)) body->AddForce({40, 0});
        if (in.GetPadDown(0, PadButton::South)) body->AddForce({-4, 5}, engine::ForceMode::Impulse);
        for (const engine::PointerState& p : in.Pointers())
            if (p.pressedThisFrame) body->AddForce({p.position.x > 640 ? 5.0f : -5.0f, 2}, engine::ForceMode::Impulse);
    }
    void FixedUpdate() override {
        engine::Random& random = *engine().services().random;
        // Each box draws once per fixed step and twice more rarely, when the first draw is low.
        // One changed step count or draw therefore shifts the numbers for all boxes that follow.
        if (random.Value() < 0.03f)
            gameObject().GetComponent<engine::Rigidbody2D>()->AddForce({random.Range(-200.0f, 200.0f), 300});
    }
};

void BuildYard(engine::Engine& e) {
    auto& ground = e.CreateObject("ground");
    ground.transform().SetPosition({0, -1, 0});
    ground.AddComponent<engine::BoxCollider2D>(engine::Vec2{30, 1});
    for (int i = 0; i < 6; ++i) {
        auto& box = e.CreateObject("box");
        // The boxes rise in a staircase from (-3, 0.5) to (3, 2.5), so they land at different
        // times.
        box.transform().SetPosition({-3.0f + 1.2f * i, 0.5f + 0.4f * i, 0});
        box.AddComponent<engine::Rigidbody2D>();
        box.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 0.8f});
        box.AddComponent<Pushed>();
    }
}

// What the players did, by frame: queued before that frame runs.
void PlayScript(Input& in, int frame) {
    // Frame 60 queues two events and frame 20 one, which the recording test counts. Positions lie
    // on both sides of x = 640, so one pointer pushes right and the other left.
    switch (frame) {
        case 20: in.QueueKey(Key::Space, true); break;
        case 24: in.QueueKey(Key::Space, false); break;
        case 60:
            in.QueueKey(Key::D, true);
            in.QueuePad(0, PadButton::South, true);
            break;
        case 90:
            in.QueueKey(Key::D, false);
            in.QueuePad(0, PadButton::South, false);
            break;
        case 130: in.QueuePointer(engine::kMousePointer, {900, 300}, true); break;
        case 133: in.QueuePointer(engine::kMousePointer, {900, 300}, false); break;
        case 170:
            // Press and release are queued for the same frame: a tap this short must still show as
            // pressed, both live and in the re-run.
            in.QueuePointer(3, {100, 500}, true);
            in.QueuePointer(3, {100, 500}, false);
            break;
        default: break;
    }
}

// Frame times vary, as a real window's do.
float FrameTime(int frame) { return frame % 3 == 0 ? 1.0f / 50.0f : 1.0f / 60.0f; }

// Runs well past the last scripted input at frame 170, so its effects have time to spread through
// the bodies.
constexpr int kFrames = 240;

// Records a stretch that starts in the middle of the random stream and at a slowed clock, so a
// re-run that reseeded or kept its own time settings would go its own way.
// `reused` is handed to the recorder as storage; `scriptShift` plays the script that many
// frames early.
ReplayRecording RecordStretch(int frames = kFrames, ReplayRecording reused = {}, int scriptShift = 0) {
    testing_support::EngineFixture f(7);
    for (int i = 0; i < 37; ++i) f.services.random->Value();
    f.engine.time().SetTimeScale(0.6f);
    BuildYard(f.engine);
    engine::ReplayRecorder recorder(f.engine, std::move(reused));
    for (int frame = 0; frame < frames; ++frame) {
        PlayScript(f.engine.input(), frame + scriptShift);
        f.engine.Frame(FrameTime(frame));
        recorder.CaptureFrame();
    }
    return recorder.TakeRecording();
}

// Runs the recording to its end in `f`, a fresh engine with the world rebuilt.
std::unique_ptr<engine::ReplayRunner> RunAgain(testing_support::EngineFixture& f, const ReplayRecording& recording) {
    BuildYard(f.engine);
    auto runner = std::make_unique<engine::ReplayRunner>(f.engine, recording);
    // Step returns false once no recorded frame is left.
    while (runner->Step()) {}
    return runner;
}

}  // namespace

TEST(ReplayRunner, ReplayedBodiesEqualTheRecordedOnesOnEveryFrame) {
    const ReplayRecording recording = RecordStretch();
    ASSERT_EQ(recording.frames.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(recording.frames[20].eventCount, 1u) << "an event is kept with the frame that applied it";
    ASSERT_EQ(recording.frames[60].eventCount, 2u);
    ASSERT_FALSE(
        std::ranges::equal(recording.Poses(recording.frames.front()), recording.Poses(recording.frames.back())))
        << "the bodies must move";

    testing_support::EngineFixture f(12345);
    const auto runner = RunAgain(f, recording);
    EXPECT_EQ(runner->FramesRun(), static_cast<size_t>(kFrames));
    EXPECT_FALSE(runner->FirstMismatch().has_value()) << "first differing frame " << *runner->FirstMismatch();
    EXPECT_TRUE(std::ranges::equal(engine::SampleBodyPoses(f.engine), recording.Poses(recording.frames.back())));
    EXPECT_FALSE(runner->Step()) << "nothing runs past the recording";
}

// The check itself must see a missing input, a shifted random stream or a different frame time.
TEST(ReplayRunner, ATamperedRecordingIsCaughtNoEarlierThanTheTamperedFrame) {
    struct Case {
        std::string name;
        size_t frame;
        std::function<void(ReplayRecording&)> tamper;
    };
    const Case cases[] = {
        {"jump key dropped", 20, [](ReplayRecording& r) { r.frames[20].eventCount = 0; }},
        {"pointer moved to the other half", 130,
         [](ReplayRecording& r) { r.events[r.frames[130].firstEvent].position.x = 100; }},
        {"random stream one draw ahead", 0, [](ReplayRecording& r) { r.randomAtStart.Value(); }},
        {"one frame longer", 100, [](ReplayRecording& r) { r.frames[100].unscaledDelta = 1.0f / 30.0f; }},
        {"time scale of the start lost", 0, [](ReplayRecording& r) { r.timeScaleAtStart = 1; }},
    };
    const ReplayRecording recording = RecordStretch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRecording tampered = recording;
        c.tamper(tampered);
        testing_support::EngineFixture f(7);
        const auto runner = RunAgain(f, tampered);
        ASSERT_TRUE(runner->FirstMismatch().has_value());
        EXPECT_GE(*runner->FirstMismatch(), c.frame);
    }
}

TEST(ReplayRunner, GivesTheEngineBackItsRandomStreamAndTimeSettings) {
    const ReplayRecording recording = RecordStretch();
    testing_support::EngineFixture f(3);
    f.engine.time().SetTimeScale(0.3f);
    f.engine.time().SetFixedDeltaTime(0.01f);
    // A copy of the generator taken before the runner exists; it predicts the next value if the
    // stream is put back exactly.
    engine::Random expected = *f.services.random;
    {
        // The inner scope ends the runner before the checks. No yard is built, because only the
        // engine's own state matters here.
        engine::ReplayRunner runner(f.engine, recording);
        while (runner.Step()) {}
    }
    EXPECT_EQ(f.services.random->Value(), expected.Value()) << "the stream goes on where it was";
    EXPECT_EQ(f.engine.time().TimeScale(), 0.3f);
    EXPECT_EQ(f.engine.time().FixedDeltaTime(), 0.01f);
}

TEST(ReplayRecorder, StopsListeningWhenDestroyed) {
    testing_support::EngineFixture f;
    std::vector<engine::Input::Event> seen;
    {
        engine::ReplayRecorder recorder(f.engine);
        f.engine.input().QueueKey(Key::A, true);
        f.engine.Frame(1.0f / 60.0f);
        recorder.CaptureFrame();
        const auto events = recorder.Recording().Events(recorder.Recording().frames.at(0));
        seen.assign(events.begin(), events.end());
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, Key::A);
    f.engine.input().QueueKey(Key::A, false);
    f.engine.Frame(1.0f / 60.0f);  // a dangling listener would write into the gone recorder here
    EXPECT_TRUE(f.engine.input().GetKeyUp(Key::A));
}

// Recording over an earlier, longer recording with other events must give exactly what a
// fresh recorder gives (none of the earlier frames, events or poses may show through), in the
// earlier one's storage.
TEST(ReplayRecorder, RecordingOverAnEarlierRecordingKeepsNothingOfIt) {
    const ReplayRecording fresh = RecordStretch();
    ReplayRecording earlier = RecordStretch(kFrames + 60, {}, 7);
    ASSERT_NE(earlier.frames[13].eventCount, 0u) << "the earlier recording must differ where the new one is checked";
    const void* storage[] = {earlier.frames.data(), earlier.events.data(), earlier.poses.data()};
    const ReplayRecording over = RecordStretch(kFrames, std::move(earlier));
    EXPECT_EQ(over.frames.data(), storage[0]) << "a shorter stretch is recorded into the storage it was given";
    EXPECT_EQ(over.events.data(), storage[1]);
    EXPECT_EQ(over.poses.data(), storage[2]);

    ASSERT_EQ(over.frames.size(), fresh.frames.size());
    EXPECT_EQ(over.events.size(), fresh.events.size());
    EXPECT_EQ(over.poses.size(), fresh.poses.size());
    const auto sameEvent = [](const Input::Event& a, const Input::Event& b) {
        return a.kind == b.kind && a.key == b.key && a.down == b.down && a.id == b.id && a.position == b.position &&
               a.pad == b.pad;
    };
    for (size_t i = 0; i < fresh.frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(over.frames[i].unscaledDelta, fresh.frames[i].unscaledDelta);
        EXPECT_TRUE(std::ranges::equal(over.Events(over.frames[i]), fresh.Events(fresh.frames[i]), sameEvent));
        EXPECT_TRUE(std::ranges::equal(over.Poses(over.frames[i]), fresh.Poses(fresh.frames[i])));
    }
}

// A press is recorded in window pixels: a window resized before the show must not move it off
// the button it pressed (the round would then go on from a world that never happened). Nor may
// the show leave its recorded view behind.
TEST(ReplayRunner, RoutesRecordedPressesInTheViewTheyWereMadeIn) {
    const auto buildButton = [](ui_test::UiFixture& ui) {
        ui.Recorded("Button", {}, {200, 100});
        ui.Frames(1);
    };
    ui_test::UiFixture live;
    buildButton(live);
    engine::ReplayRecorder recorder(live.engine);
    for (bool down : {true, false}) {
        live.engine.input().QueuePointer(1, ui_test::UiFixture::kCentre, down);
        live.engine.Frame(1.0f / 60.0f);
        recorder.CaptureFrame();
    }
    ASSERT_FALSE(live.log.empty());

    ui_test::UiFixture shown;
    engine::CanvasSystem& canvases = shown.engine.GetSubsystem<engine::CanvasSystem>();
    canvases.SetOutputSize({1280, 720});  // the window shrank: the button's centre is elsewhere
    canvases.SetPointerScale({2, 2});
    buildButton(shown);
    engine::ReplayRunner runner(shown.engine, recorder.Recording());
    while (runner.Step()) {}
    EXPECT_EQ(shown.log, live.log);
    EXPECT_EQ(canvases.OutputSize(), (engine::Vec2{1280, 720}));
    EXPECT_EQ(canvases.PointerScale(), (engine::Vec2{2, 2}));
}
