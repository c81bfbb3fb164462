// Resumable per-frame routines as C++20 coroutines.
//
//   engine::Routine Blink(Image& image) {
//       for (int i = 0; i < 3; ++i) {
//           image.SetAlpha(0);
//           co_await engine::WaitSeconds{0.1f};
//           image.SetAlpha(1);
//           co_await engine::NextFrame{};
//       }
//   }
//   routines.Start(owner, Blink(image));
//
// A Routine does nothing until a RoutineScheduler starts it. Inside a routine, co_await one
// of the waits of engine/routine/waits.h, or another Routine: the inner routine starts at
// once and the outer one continues, within the same frame, as soon as the inner one ends.
// An exception leaving a routine is logged as an error and stops the whole routine.
#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// Something a suspended routine waits on. The scheduler calls Tick once per Resume call
// (starting with the first call after the routine suspended) until it answers true.
class RoutineWait {
public:
    virtual bool Tick(float scaledDt, float unscaledDt) = 0;

protected:
    RoutineWait() = default;
    RoutineWait(const RoutineWait&) = default;
    RoutineWait& operator=(const RoutineWait&) = default;
    ~RoutineWait() = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        promise_type* root = this;  // the outermost routine of a nested chain
        Handle parent{};            // the routine awaiting this one, if any
        Handle leaf{};              // on the root: the innermost routine, the one that waits
        RoutineWait* wait = nullptr;
        bool failed = false;  // on the root: an exception ended the chain
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another one (nesting).
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_{};

    friend class RoutineScheduler;
};

}  // namespace engine
