// What a routine can co_await. Timed waits count the frame times handed to
// RoutineScheduler::Resume from the first call after the wait began; a wait begun outside
// Resume (say, in a component's Update) is first counted by that same frame's Resume.
#pragma once

#include <functional>
#include <utility>

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace engine {

// Shared suspension: registers the wait with the routine that awaits it.
template <class Self>
class RoutineAwaiter : public RoutineWait {
public:
    bool await_ready() { return static_cast<Self&>(*this).Ready(); }
    void await_suspend(Routine::Handle routine) noexcept { routine.promise().wait = this; }
    void await_resume() const noexcept {}

protected:
    bool Ready() { return false; }
    // Float frame times add up a little short (0.1f three times is below 0.3f).
    static constexpr double kTolerance = 1e-5;
};

// Resumes at the next Resume call.
class NextFrame final : public RoutineAwaiter<NextFrame> {
public:
    bool Tick(float, float) override { return true; }
};

// Resumes on the first Resume at which the scaled time since the wait began reaches
// 'seconds'; at time scale 0 it never ends. Zero seconds waits one frame.
class WaitSeconds final : public RoutineAwaiter<WaitSeconds> {
public:
    explicit WaitSeconds(float seconds) : seconds_(seconds) {}
    bool Tick(float scaledDt, float) override {
        elapsed_ += scaledDt > 0 ? scaledDt : 0;
        return elapsed_ + kTolerance >= seconds_;
    }

private:
    double seconds_;
    double elapsed_ = 0;
};

// Like WaitSeconds on unscaled time: it ends even while the game is paused.
class WaitSecondsUnscaled final : public RoutineAwaiter<WaitSecondsUnscaled> {
public:
    explicit WaitSecondsUnscaled(float seconds) : seconds_(seconds) {}
    bool Tick(float, float unscaledDt) override {
        elapsed_ += unscaledDt > 0 ? unscaledDt : 0;
        return elapsed_ + kTolerance >= seconds_;
    }

private:
    double seconds_;
    double elapsed_ = 0;
};

// Continues at once if the condition already holds, else at the first Resume where it does.
class WaitUntil final : public RoutineAwaiter<WaitUntil> {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool Ready() { return !condition_ || condition_(); }
    bool Tick(float, float) override { return Ready(); }

private:
    std::function<bool()> condition_;
};

// Continues at once if the condition is already false, else at the first Resume where it is.
class WaitWhile final : public RoutineAwaiter<WaitWhile> {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool Ready() { return !condition_ || !condition_(); }
    bool Tick(float, float) override { return Ready(); }

private:
    std::function<bool()> condition_;
};

// Continues once the tween has completed or is gone (killed, or finished and discarded).
class WaitTween final : public RoutineAwaiter<WaitTween> {
public:
    explicit WaitTween(TweenRef tween) : tween_(tween) {}
    bool Ready() { return !tween_.IsActive() || tween_.IsComplete(); }
    bool Tick(float, float) override { return Ready(); }

private:
    TweenRef tween_;
};

}  // namespace engine
