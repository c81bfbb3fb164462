/*
 * Checks that a drain runs just the tasks queued before it began, in posting order, and that a
 * timer feeds such a queue by due time. The queue runs its tasks inside Drain, so in both tests
 * the string is written by the draining thread alone and needs no lock.
 */
#include "engine/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/services/background_timer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(MainThreadQueueTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
    MainThreadQueue queue;
    std::string order;
    queue.Post([&] {
        order += 'a';
        queue.Post([&] { order += 'c'; });
    });
    queue.Post([&] { order += 'b'; });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order, "abc");
}

TEST(BackgroundTimerTest, PostsByDueTimeThenBySchedulingOrder) {
    MainThreadQueue queue;
    std::string order;
    {
        BackgroundTimer timer(queue);
        // Scheduled first but due last: plain scheduling order would give "cab".
        timer.PostAfter(30ms, [&] { order += 'c'; });
        timer.PostAfter(0ms, [&] { order += 'a'; });
        timer.PostAfter(0ms, [&] { order += 'b'; });
        for (auto deadline = std::chrono::steady_clock::now() + 5s;
             order.size() < 3 && std::chrono::steady_clock::now() < deadline;) {
            queue.Drain();
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace engine
