/*
 * Checks the path from a device change to the components that care about it. Input applies queued
 * events in BeginFrame and calls its device notice for presses and for controllers coming or
 * going. DeviceWatch is then tested in a running engine, where such a change must wake the resting
 * components that added themselves to it.
 */
#include "engine/input/device_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "support/engine_fixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;

// The notice must come for every change a device watcher reacts to (a press, even one hidden
// by a capture that may end this frame; a controller coming or going) and for nothing else.
TEST(DeviceNotice, ComesForPressesAndControllersComingOrGoingOnly) {
    struct Case {
        const char* what;
        std::function<void(Input&)> queue;
        bool notice;
    };
    const Case cases[] = {
        {"key down", [](Input& in) { in.QueueKey(Key::A, true); }, true},
        {"key held on", [](Input& in) { in.QueueKey(Key::W, true); }, false},
        {"key up", [](Input& in) { in.QueueKey(Key::W, false); }, false},
        {"pointer down",
         [](Input& in) {
             in.QueuePointer(1, {5, 5}, true);
         },
         false},
        {"pad button down", [](Input& in) { in.QueuePad(1, PadButton::South, true); }, true},
        {"pad added", [](Input& in) { in.QueuePadAdded(1); }, true},
        {"pad added again", [](Input& in) { in.QueuePadAdded(0); }, false},
        {"pad removed", [](Input& in) { in.QueuePadRemoved(0); }, true},
        {"absent pad removed", [](Input& in) { in.QueuePadRemoved(2); }, false},
        {"key down while captured",
         [](Input& in) {
             in.SetCaptured(true);
             in.QueueKey(Key::B, true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input input;
        // Every case starts with W held and pad 0 connected, which is what makes a second W press
        // or adding pad 0 again no change. The notice is set after this first frame so that the
        // setup itself is not counted.
        input.QueueKey(Key::W, true);
        input.QueuePadAdded(0);
        input.BeginFrame();
        int notices = 0;
        input.SetDeviceNotice([&] { ++notices; });
        c.queue(input);
        input.BeginFrame();
        EXPECT_EQ(notices, c.notice ? 1 : 0);
    }
}

TEST(DeviceNotice, AHeldStateThatChangesTheControllersComesAtOnce) {
    Input input;
    // A snapshot taken before the pad arrives; putting it back later makes the pad disappear.
    const Input without = input.HeldState();
    input.QueuePadAdded(0);
    input.BeginFrame();
    int notices = 0;
    input.SetDeviceNotice([&] { ++notices; });
    input.SetHeldState(input.HeldState());
    EXPECT_EQ(notices, 0) << "the same controllers";
    // No BeginFrame follows, so the notice has to come from SetHeldState itself.
    input.SetHeldState(without);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(input.PadConnected(0));
    input.QueuePadAdded(0);
    input.BeginFrame();
    // The snapshot was taken before the notice was set, so restoring it must not replace the
    // notice along with the held state.
    EXPECT_EQ(notices, 2) << "the notice outlives the swap";
}

// Rests after every update; counts the updates it ran.
class Watcher : public engine::Component {
public:
    explicit Watcher(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Start() override { engine().GetSubsystem<engine::DeviceWatch>().Add(*this); }
    void Update() override {
        journal_.push_back(engine().input().PadConnected(0) ? "pad" : "none");
        // Without this the journal would grow on every frame, and a wake-up could not be told from
        // an ordinary update.
        Rest();
    }

private:
    std::vector<std::string>& journal_;
};

TEST(DeviceWatch, WakesItsRestingWatchersInTheFrameADeviceChangesAndForgetsEndedOnes) {
    testing_support::EngineFixture fx;
    std::vector<std::string> journal;
    engine::GameObject& first = fx.engine.CreateObject("first");
    first.AddComponent<Watcher>(journal);
    fx.engine.CreateObject("second").AddComponent<Watcher>(journal);
    fx.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"none", "none"})) << "one update each, then rest";
    fx.engine.input().QueuePadAdded(0);
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"none", "none", "pad", "pad"}));
    fx.engine.Destroy(first);
    fx.Frames(1);
    // Only the second watcher is left, so one entry is added, reading "pad" because the controller
    // is still connected. The extra frame shows that it rests again.
    fx.engine.input().QueueKey(Key::A, true);
    fx.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"none", "none", "pad", "pad", "pad"}));
}

}  // namespace
