/*
 * A single worker thread sleeps until the earliest entry in pending_ is due, then hands its task
 * to queue_. PostAfter and the destructor change the shared state under mutex_ and then wake the
 * worker. After each wake it checks stopping_ and searches pending_ afresh.
 */
#include "engine/services/background_timer.h"

#include <algorithm>

namespace engine {

BackgroundTimer::BackgroundTimer(MainThreadQueue& queue) : queue_(queue), worker_([this] { Run(); }) {}

BackgroundTimer::~BackgroundTimer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the change cannot slip in between the worker's check and its
        // wait, which would lose the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void BackgroundTimer::PostAfter(std::chrono::steady_clock::duration delay, MainThreadQueue::Task task) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(Pending{std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(task)});
    }
    wake_.notify_all();
}

void BackgroundTimer::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (const auto due = next->due; std::chrono::steady_clock::now() < due) {
            // A copy: pending_ may grow (and move) while the lock is released.
            wake_.wait_until(lock, due);  // woken early by new work or by stopping
            continue;
        }
        MainThreadQueue::Task task = std::move(next->task);
        // The task is moved out first, as erasing invalidates next.
        pending_.erase(next);
        queue_.Post(std::move(task));
    }
}

}  // namespace engine
