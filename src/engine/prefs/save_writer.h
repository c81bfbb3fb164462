// One background thread that writes the newest of the texts handed to it, so a durable save
// (several fsyncs, milliseconds on a real disk) never holds up the frame that asked for it.
//
// Texts carry a rising generation number. A text handed over while another is being written
// replaces any text still waiting, so only the newest state is written and writes land in the
// order they were asked for. The outcome of the last write is published for any thread to
// read. The destructor writes what is still waiting before it joins: no queued write is lost
// at a normal exit. The thread starts with the first text, so a store that never saves has none
// (and where no thread can be started, texts are written on the caller's thread).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/prefs/durable_file.h"

namespace engine {

class SaveWriter {
public:
    // Runs on the writer thread, one text at a time.
    using WriteFunction = std::function<durable::Result(const std::string& text)>;

    struct Outcome {
        uint64_t attempted = 0;  // generation of the last finished write, 0 before any
        uint64_t written = 0;    // generation of the last successful one
        std::string error;       // why the last finished write failed; empty when it succeeded
    };

    explicit SaveWriter(WriteFunction write);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands `text` of `generation` to the thread and returns at once. Generations must rise.
    void Submit(uint64_t generation, std::string text);
    // True while a text waits or is being written.
    bool Busy() const;
    // Blocks until nothing waits or is being written.
    Outcome WaitUntilIdle() const;
    Outcome Last() const;
    // Whether the last finished write failed and `generation` is not yet written. Lock-free, as
    // the save-problem notice asks it every frame.
    bool Failing(uint64_t generation) const;

    // Called on the writer thread before each write; lets a test hold a write in progress.
    void SetBeforeWriteForTests(std::function<void(const std::string& text)> hook);

private:
    void Run();
    // Writes the text waiting; `lock` holds mutex_ on entry and on return, not during the write.
    void WriteWaiting(std::unique_lock<std::mutex>& lock);

    WriteFunction write_;
    std::function<void(const std::string&)> beforeWrite_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::optional<std::pair<uint64_t, std::string>> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    Outcome outcome_;
    // Copies of outcome_.written and of whether outcome_.error is set, for Failing().
    std::atomic<uint64_t> written_{0};
    std::atomic<bool> lastFailed_{false};
    std::thread thread_;
};

}  // namespace engine
