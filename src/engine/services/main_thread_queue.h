// Hands work from any thread to the main thread: Post() from anywhere, Drain() once per frame
// on the main thread runs what was posted, in order.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    void Post(Task task);
    // Runs everything posted before the call, in posting order, on the calling thread. Tasks
    // posted while draining wait for the next Drain, so a task that posts cannot loop forever.
    // Returns the number of tasks run.
    size_t Drain();

private:
    std::mutex mutex_;
    std::vector<Task> tasks_;
    // How many tasks wait: a frame with nothing posted looks here and takes no lock.
    std::atomic<size_t> waiting_{0};
};

}  // namespace engine
