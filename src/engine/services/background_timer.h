// A worker thread that posts tasks to a MainThreadQueue after a delay: the way simulated
// services make things "take time elsewhere" without ever calling game code off the main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/main_thread_queue.h"

namespace engine {

class BackgroundTimer {
public:
    // `queue` must outlive the timer.
    explicit BackgroundTimer(MainThreadQueue& queue);
    // Stops the worker at once, dropping tasks that are not due yet.
    ~BackgroundTimer();
    BackgroundTimer(const BackgroundTimer&) = delete;
    BackgroundTimer& operator=(const BackgroundTimer&) = delete;

    // Thread-safe. After `delay` the worker posts `task` to the queue; tasks due at the same
    // moment are posted in the order they were scheduled.
    void PostAfter(std::chrono::steady_clock::duration delay, MainThreadQueue::Task task);

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        uint64_t order;
        MainThreadQueue::Task task;
    };
    void Run();

    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // last: starts after everything it uses exists
};

}  // namespace engine
