// The writer thread behind the preferences store: texts written newest-first-wins, in order,
// and none lost at destruction.
#include "engine/prefs/save_writer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/prefs/write_gate.h"

namespace engine {
namespace {

// Records what the writer was asked to write, on the writer thread.
struct WriteLog {
    // Returns a copy made under the lock, because the recorder appends from the writer thread
    // while the test thread may be reading.
    std::vector<std::string> Texts() {
        std::lock_guard lock(mutex);
        return texts;
    }
    // The returned function captures this log by pointer, so the log must outlive the writer; each
    // test declares it first. A failing recorder still logs the text before reporting its error.
    SaveWriter::WriteFunction Recorder(bool succeed = true) {
        return [this, succeed](const std::string& text) {
            std::lock_guard lock(mutex);
            texts.push_back(text);
            return succeed ? durable::Result{} : durable::Result{false, "disk full"};
        };
    }
    std::mutex mutex;
    std::vector<std::string> texts;
};

TEST(SaveWriter, WritesOnlyTheNewestOfTheTextsWaitingAndInOrder) {
    WriteLog log;
    testing::WriteGate gate;
    SaveWriter writer(log.Recorder());
    writer.SetBeforeWriteForTests(gate.Hook());
    writer.Submit(1, "one");
    // Without this wait "two" could replace "one" before the writer had picked it up, and the
    // expected list would depend on timing.
    ASSERT_TRUE(gate.WaitEntered());  // "one" is being written
    writer.Submit(2, "two");
    writer.Submit(3, "three");
    writer.Submit(4, "four");
    EXPECT_TRUE(writer.Busy());
    gate.Open();
    const SaveWriter::Outcome outcome = writer.WaitUntilIdle();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"one", "four"}));
    // These are the numbers passed to Submit, not counts of writes: two writes ran, and the newest
    // carried number 4.
    EXPECT_EQ(outcome.attempted, 4u);
    EXPECT_EQ(outcome.written, 4u);
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_FALSE(writer.Busy());
}

TEST(SaveWriter, DestructionWritesTheTextStillWaiting) {
    WriteLog log;
    testing::WriteGate gate;
    {
        SaveWriter writer(log.Recorder());
        writer.SetBeforeWriteForTests(gate.Hook());
        writer.Submit(1, "one");
        ASSERT_TRUE(gate.WaitEntered());
        writer.Submit(2, "two");
        gate.Open();
    }
    // Read after the scope has closed, so the writer's destructor has already finished its work on
    // "two".
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"one", "two"}));
}

TEST(SaveWriter, AFailedWriteKeepsTheLastGoodGenerationAndSaysWhy) {
    WriteLog bad;
    SaveWriter writer(bad.Recorder(false));
    EXPECT_EQ(writer.Last().attempted, 0u);
    writer.Submit(7, "seven");
    const SaveWriter::Outcome outcome = writer.WaitUntilIdle();
    EXPECT_EQ(outcome.attempted, 7u);
    // Stays at its starting value because number 7 was attempted but never succeeded.
    EXPECT_EQ(outcome.written, 0u);
    EXPECT_EQ(outcome.error, "disk full");
}

}  // namespace
}  // namespace engine
