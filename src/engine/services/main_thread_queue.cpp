#include "engine/services/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    // Run outside the lock: tasks may post again.
    for (Task& task : batch) task();
    return batch.size();
}

}  // namespace engine
