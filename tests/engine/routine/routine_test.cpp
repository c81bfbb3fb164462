/*
 * Checks when coroutines run by the scheduler resume, finish and are torn down. The tests start
 * routines under an owner handle and then drive time by hand: one Resume call, given a scaled and
 * an unscaled step, stands for one frame. Flags, counters and traces captured by reference show
 * how far a body got, and a Witness local shows when its frame was destroyed. Owners live or die
 * by the fixture's generation table, which some tests edit directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

struct RoutineFixture : ::testing::Test {
    // The generation alive at each object index (0: none), as an engine keeps it; all alive.
    std::vector<uint32_t> lives = std::vector<uint32_t>(16, 1);
    // Declared after lives because members are built in order and the liveness check reads that
    // vector. Tests change entries later and expect the scheduler to notice.
    RoutineScheduler routines{ObjectLiveness(lives, 0)};
    const ObjectHandle owner{1, 1};
};

// Sets a flag when destroyed, to see a routine's frame being torn down.
struct Witness {
    bool* destroyed;
    ~Witness() { *destroyed = true; }
};

// Taking the function by value keeps a copy in this coroutine's frame. A lambda coroutine reaches
// its captures through the closure object, so that object must outlive every suspension of the
// body. The flag is set by the body itself, not here.
Routine AwaitThenMark(std::function<Routine(bool&)> body, bool& done) { co_await body(done); }

TEST_F(RoutineFixture, WaitsEndOnTheRightResume) {
    int counter = 0;
    struct Case {
        const char* name;
        std::function<Routine(bool&)> make;
        float scaledDt, unscaledDt;
        int resumes;  // Resume calls until the code after the wait ran; -1: still waiting after 100
    };
    const Case cases[] = {
        {"next frame",
         [](bool& d) -> Routine {
             co_await NextFrame{};
             d = true;
         },
         0.016f, 0.016f, 1},
        {"half a second at 60 fps",
         [](bool& d) -> Routine {
             // Thirty steps of 1/60 s make the half second. The step is not exact in binary, yet
             // the count must be 30 and not 31.
             co_await WaitSeconds{0.5f};
             d = true;
         },
         1 / 60.0f, 1 / 60.0f, 30},
        {"0.3 s in 0.1 s frames",
         [](bool& d) -> Routine {
             co_await WaitSeconds{0.3f};
             d = true;
         },
         0.1f, 0.1f, 3},
        {"a long frame overshoots",
         [](bool& d) -> Routine {
             // 0.3 s is short of 0.5 s and 0.6 s is past it, so the second resume ends the wait.
             co_await WaitSeconds{0.5f};
             d = true;
         },
         0.3f, 0.3f, 2},
        {"zero seconds is one frame",
         [](bool& d) -> Routine {
             co_await WaitSeconds{0};
             d = true;
         },
         0.1f, 0.1f, 1},
        {"scaled wait at time scale 0",
         [](bool& d) -> Routine {
             // The scaled step is 0, so no time ever counts towards this wait and the loop below
             // gives up at its limit of 100.
             co_await WaitSeconds{0.5f};
             d = true;
         },
         0, 0.1f, -1},
        {"unscaled wait at time scale 0",
         [](bool& d) -> Routine {
             co_await WaitSecondsUnscaled{0.5f};
             d = true;
         },
         0, 0.1f, 5},
        {"until a condition",
         [&](bool& d) -> Routine {
             // The counter goes up before each Resume, so the third call is the first to see 3.
             co_await WaitUntil{[&] { return counter >= 3; }};
             d = true;
         },
         0.1f, 0.1f, 3},
        {"while a condition",
         [&](bool& d) -> Routine {
             co_await WaitWhile{[&] { return counter < 2; }};
             d = true;
         },
         0.1f, 0.1f, 2},
        {"until something already true",
         [](bool& d) -> Routine {
             // Already true when first awaited, so Start itself runs to the end and the loop below
             // is not entered: 0 resumes.
             co_await WaitUntil{[] { return true; }};
             d = true;
         },
         0.1f, 0.1f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter = 0;
        bool done = false;
        routines.Start(owner, AwaitThenMark(c.make, done));
        int resumes = 0;
        while (!done && resumes < 100) {
            ++counter;  // the world changes once per frame, before routines run
            routines.Resume(c.scaledDt, c.unscaledDt);
            ++resumes;
        }
        EXPECT_EQ(done ? resumes : -1, c.resumes);
        // The case that never finishes still holds a reference to this round's done flag, so it
        // must go before the flag leaves scope.
        routines.StopAll();
    }
}

TEST_F(RoutineFixture, StartRunsTheBodyUpToItsFirstSuspension) {
    std::vector<int> trace;
    auto body = [&]() -> Routine {
        trace.push_back(1);
        co_await NextFrame{};
        trace.push_back(2);
    };
    RoutineId id = routines.Start(owner, body());
    EXPECT_EQ(trace, std::vector<int>{1});
    EXPECT_TRUE(routines.IsRunning(id));
    routines.Resume(0.1f, 0.1f);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    EXPECT_FALSE(routines.IsRunning(id));
    EXPECT_EQ(routines.RunningCount(), 0);

    lives[7] = 0;
    // The owner's entry is now 0 and no longer matches generation 1. The trace staying at two
    // entries also shows that calling body() alone runs none of its code.
    EXPECT_TRUE(routines.Start(ObjectHandle{7, 1}, body()).IsNull());  // a dead owner runs nothing
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineFixture, StoppedRoutineIsDestroyedWithoutResuming) {
    enum class How { Stop, StopByOwner, OwnerDies, StopAll };
    for (How how : {How::Stop, How::StopByOwner, How::OwnerDies, How::StopAll}) {
        SCOPED_TRACE(static_cast<int>(how));
        // The OwnerDies round leaves a 0 here, which would make Start refuse the routine in the
        // round after it.
        lives[owner.index] = owner.generation;
        bool destroyed = false, after = false;
        auto body = [&]() -> Routine {
            Witness w{&destroyed};
            co_await WaitSeconds{1};
            after = true;
        };
        RoutineId id = routines.Start(owner, body());
        routines.Resume(0.5f, 0.5f);
        switch (how) {
            case How::Stop: routines.Stop(id); break;
            case How::StopByOwner: routines.StopByOwner(owner); break;
            // Nothing tells the scheduler about this death; the Resume below has to find it from
            // the table.
            case How::OwnerDies: lives[owner.index] = 0; break;
            case How::StopAll: routines.StopAll(); break;
        }
        // With the 0.5 s already waited this would complete the 1 s wait, so after can stay false
        // only if the routine really was stopped.
        routines.Resume(1, 1);
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(after);
        EXPECT_FALSE(routines.IsRunning(id));
        EXPECT_EQ(routines.RunningCount(), 0);
    }
}

// StopByOwner skips owners with nothing running; a routine started or finished since must count.
TEST_F(RoutineFixture, StopByOwnerSeesRoutinesStartedAfterAnEarlierStop) {
    auto waiting = [](bool* destroyed) -> Routine {
        Witness w{destroyed};
        co_await WaitSeconds{1};
    };
    bool first = false, second = false;
    routines.StopByOwner(owner);
    routines.Start(owner, waiting(&first));
    routines.Resume(2, 2);  // ends by itself
    EXPECT_TRUE(first);
    routines.StopByOwner(owner);
    RoutineId late = routines.Start(owner, waiting(&second));
    routines.StopByOwner(owner);
    // Checked with no Resume in between: stopping from outside a Resume call destroys the frame at
    // once.
    EXPECT_TRUE(second);
    EXPECT_FALSE(routines.IsRunning(late));
}

TEST_F(RoutineFixture, RoutineStartedDuringResumeWaitsForTheNextCall) {
    int inner = 0;
    auto child = [&]() -> Routine {
        ++inner;
        co_await NextFrame{};
        ++inner;
    };
    auto parent = [&]() -> Routine {
        co_await NextFrame{};
        routines.Start(owner, child());
    };
    routines.Start(owner, parent());
    routines.Resume(0.1f, 0.1f);
    // Start ran the child up to its first suspension inside this Resume, giving 1. A 2 here would
    // mean the same call had also resumed the newly added routine.
    EXPECT_EQ(inner, 1);
    routines.Resume(0.1f, 0.1f);
    EXPECT_EQ(inner, 2);
}

TEST_F(RoutineFixture, RoutineThatStopsItselfRunsToItsNextSuspension) {
    RoutineId self;
    bool reached = false, after = false;
    auto body = [&]() -> Routine {
        co_await NextFrame{};
        // The frame is still executing here, so it cannot be destroyed on the spot. The stop takes
        // effect at the next co_await, and the line after this one still runs.
        routines.Stop(self);
        reached = true;
        co_await NextFrame{};
        after = true;
    };
    // The id is assigned only once Start returns. The body may read it because its first
    // suspension comes before that read.
    self = routines.Start(owner, body());
    routines.Resume(0.1f, 0.1f);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(routines.IsRunning(self));
    routines.Resume(0.1f, 0.1f);
    EXPECT_FALSE(after);
}

TEST_F(RoutineFixture, NestedRoutineRunsInsideItsParent) {
    std::vector<std::string> trace;
    bool childDestroyed = false;
    auto child = [&](bool stopHere) -> Routine {
        Witness w{&childDestroyed};
        trace.push_back("child starts");
        co_await NextFrame{};
        trace.push_back("child ends");
        if (stopHere) co_await WaitSeconds{100};
    };
    auto parent = [&](bool stopInChild) -> Routine {
        trace.push_back("parent starts");
        // The child begins within the same call that reaches this line, and its end resumes the
        // parent directly without costing another frame.
        co_await child(stopInChild);
        trace.push_back("parent continues");
    };
    routines.Start(owner, parent(false));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent starts", "child starts"}));
    routines.Resume(0.1f, 0.1f);  // the parent continues in the same call the child ends
    EXPECT_EQ(trace, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent continues"}));
    EXPECT_TRUE(childDestroyed);
    EXPECT_EQ(routines.RunningCount(), 0);

    trace.clear();
    childDestroyed = false;
    routines.Start(owner, parent(true));
    // The child passes its first wait, notes its end and then settles into the 100 s wait, so the
    // stop below hits a parent suspended inside its child.
    routines.Resume(0.1f, 0.1f);
    routines.StopByOwner(owner);  // stopping the parent tears the child down too
    EXPECT_TRUE(childDestroyed);
    EXPECT_EQ(trace.back(), "child ends");
}

TEST_F(RoutineFixture, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
    log::Capture capture;
    bool parentContinued = false;
    int other = 0;
    auto thrower = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken popup");
    };
    auto parent = [&]() -> Routine {
        // The child's exception comes out of this await. The parent does not catch it, so it ends
        // too and the line below never runs.
        co_await thrower();
        parentContinued = true;
    };
    auto counter = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await NextFrame{};
        }
    };
    RoutineId failing = routines.Start(owner, parent());
    routines.Start(owner, counter());
    routines.Resume(0.1f, 0.1f);
    routines.Resume(0.1f, 0.1f);
    EXPECT_TRUE(capture.Contains("broken popup"));
    EXPECT_FALSE(parentContinued);
    EXPECT_FALSE(routines.IsRunning(failing));
    // One count from Start and one from each of the two Resume calls: the failure next to it cost
    // this routine no frame.
    EXPECT_EQ(other, 3);
    EXPECT_EQ(routines.RunningCount(), 1);
}

TEST_F(RoutineFixture, WaitTweenResumesInTheFrameTheTweenEnds) {
    TweenManager tweens;
    TweenRef fade = tweens.Float(0, 1, 0.25f, [](float) {});
    TweenRef killed = tweens.Float(0, 1, 10, [](float) {});
    int finished = 0;
    auto wait = [&](TweenRef t) -> Routine {
        co_await WaitTween{t};
        ++finished;
    };
    routines.Start(owner, wait(fade));
    routines.Start(owner, wait(killed));
    auto frame = [&] {
        // With the two calls swapped, a routine would see a tween's end one frame late. The 0.25 s
        // fade ends in the third 0.1 s frame, and its waiter must finish in that same frame.
        tweens.Update(0.1f, 0.1f);  // the frame loop's order: tweens, then routines
        routines.Resume(0.1f, 0.1f);
    };
    frame();
    frame();
    EXPECT_EQ(finished, 0);
    frame();
    EXPECT_EQ(finished, 1);
    killed.Kill();
    frame();
    // The killed tween had most of its 10 s left, so a wait must end on a kill as well as on
    // completion.
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace engine
