/*
 * Posting appends under a lock; draining swaps the whole list out, then runs it unlocked.
 */
#include "engine/services/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    waiting_.store(tasks_.size(), std::memory_order_release);
}

size_t MainThreadQueue::Drain() {
    if (waiting_.load(std::memory_order_acquire) == 0) return 0;
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
        // Reset while still locked, so this zero cannot overwrite the count of a later Post.
        waiting_.store(0, std::memory_order_relaxed);
    }
    // Run outside the lock: tasks may post again.
    for (Task& task : batch) task();
    return batch.size();
}

}  // namespace engine
