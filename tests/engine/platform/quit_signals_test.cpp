#include "engine/platform/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

namespace quit_signals = engine::quit_signals;

TEST(QuitSignals, TheFirstSignalAsksAndIsSeenAtTheNextCheck) {
    for (int signal : {SIGINT, SIGTERM}) {
        quit_signals::Install();
        EXPECT_FALSE(quit_signals::Received());
        ASSERT_EQ(raise(signal), 0);
        EXPECT_TRUE(quit_signals::Received()) << signal;
        quit_signals::Uninstall();
    }
}

// A game stuck in a frame never looks at the request: the second SIGTERM must still end it.
TEST(QuitSignals, ASecondSignalEndsAProcessThatStoppedAnswering) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // never outlive a parent that failed
        quit_signals::Install();
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (;;) pause();  // stuck: never checks Received()
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);

    kill(child, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the first signal only asks";
    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
}

}  // namespace
