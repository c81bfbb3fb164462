/*
 * Runs saves one at a time on a thread of its own, through the write function given at
 * construction. Submit puts a text into a single waiting slot and wakes Run, which hands it to
 * WriteWaiting to be written and its outcome recorded. The mutex guards the slot, the flags and
 * the outcome, and one condition variable signals both new work and finished work. The thread
 * starts with the first Submit.
 */
#include "engine/prefs/save_writer.h"

#include <system_error>
#include <utility>

namespace engine {

SaveWriter::SaveWriter(WriteFunction write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so Run cannot miss it between testing its condition and going to
        // sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Submit(uint64_t generation, std::string text) {
    std::unique_lock lock(mutex_);
    waiting_.emplace(generation, std::move(text));  // an older text still waiting is never written
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            // No thread to be had: the save is written here, as a waiting save would be.
            WriteWaiting(lock);
            return;
        }
    }
    lock.unlock();
    changed_.notify_all();
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return waiting_ || writing_;
}

SaveWriter::Outcome SaveWriter::WaitUntilIdle() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
    return outcome_;
}

SaveWriter::Outcome SaveWriter::Last() const {
    std::lock_guard lock(mutex_);
    return outcome_;
}

bool SaveWriter::Failing(uint64_t generation) const { return lastFailed_.load() && written_.load() != generation; }

void SaveWriter::SetBeforeWriteForTests(std::function<void(const std::string& text)> hook) {
    std::lock_guard lock(mutex_);
    beforeWrite_ = std::move(hook);
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping only once nothing waits: the destructor's join writes the last text first.
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        WriteWaiting(lock);
    }
}

void SaveWriter::WriteWaiting(std::unique_lock<std::mutex>& lock) {
    auto [generation, text] = std::move(*waiting_);
    waiting_.reset();
    // The slot is emptied and this flag set under one hold of the lock, so Busy and WaitUntilIdle
    // never see a false idle moment.
    writing_ = true;
    const std::function<void(const std::string&)> hook = beforeWrite_;
    // Released during the write, so Submit can queue a newer text without waiting for the disk.
    lock.unlock();
    if (hook) hook(text);
    const durable::Result result = write_(text);
    lock.lock();
    writing_ = false;
    outcome_.attempted = generation;
    // A failure leaves the last good generation here, so callers comparing it with theirs still
    // see unsaved changes.
    if (result.ok) outcome_.written = generation;
    outcome_.error = result.ok ? std::string() : result.error;
    written_.store(outcome_.written);
    lastFailed_.store(!result.ok);
    changed_.notify_all();
}

}  // namespace engine
