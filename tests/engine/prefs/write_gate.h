// Holds a background write at its start until the test opens the gate, so a test can tell
// "returned without waiting" from "waited" by what happened, not by how long it took. Waits
// are bounded, so a fault shows as a failed check rather than a hung test.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace engine::testing {

class WriteGate {
public:
    // The hook to install on the writer: signals that a write started, then waits for Open().
    std::function<void(const std::string&)> Hook() {
        return [this](const std::string&) {
            std::unique_lock lock(mutex_);
            ++entered_;
            changed_.notify_all();
            changed_.wait_for(lock, kPatience, [this] { return open_; });
            ++passed_;
        };
    }
    bool WaitEntered(int writes = 1) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return entered_ >= writes; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Writes that went past the gate (held ones only after Open() or a timeout).
    int Passed() {
        std::lock_guard lock(mutex_);
        return passed_;
    }

private:
    static constexpr std::chrono::seconds kPatience{10};
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    int passed_ = 0;
    bool open_ = false;
};

}  // namespace engine::testing
