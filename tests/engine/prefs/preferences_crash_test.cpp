// A process killed in the middle of saving must leave a store that loads and holds exactly one
// of the states it saved, never a mix or a half-written file. With saves written behind (the
// game's way), a kill may lose the states still waiting for the writer thread, nothing more: the
// store on disk is still one whole state, at least the last one a waiting Flush() confirmed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/prefs/preferences_store.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// A large value whose length and contents both depend on k, so a torn or stale write shows.
std::string StateText(int k) {
    std::string text = "state-" + std::to_string(k) + ":";
    const size_t length = 20000 + static_cast<size_t>(k % 97) * 613;
    while (text.size() < length) text += static_cast<char>('a' + (k + static_cast<int>(text.size())) % 26);
    return text;
}

enum class SaveMode { Waiting, Background };

// Child: saves states start, start+1, ... as fast as it can and tells the parent after the first
// save, which always waits, so every round kills a process that is busy saving.
[[noreturn]] void SaveForever(const std::string& dir, int start, int readyFd, SaveMode mode) {
    alarm(10);  // never outlive a parent that failed to kill us
    PreferencesStore store(dir);
    for (int k = start;; ++k) {
        store.SetInt("n", k);
        store.SetString("s", StateText(k));
        store.SetFloat("f", static_cast<float>(k) * 0.5f);
        if (mode == SaveMode::Background && k != start) {
            store.FlushInBackground();
            continue;
        }
        if (!store.Flush()) _exit(3);
        if (k == start) {
            char byte = 1;
            if (write(readyFd, &byte, 1) != 1) _exit(4);
        }
    }
}

// Kills per run: CI affords 50; scripts/kill-campaign.sh sets HH_KILL_ROUNDS for a long one.
int KillRounds() {
    const char* env = std::getenv("HH_KILL_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 50;
}

class PreferencesCrashTest : public ::testing::TestWithParam<SaveMode> {};

TEST_P(PreferencesCrashTest, KilledWhileSavingLeavesOneCompleteState) {
    testing_support::TempDir dir;
    std::mt19937 rng(20260115);
    // Test-side timing only: a save takes from tens of microseconds (tmpfs) to milliseconds
    // (a real disk's fsync), so kills land in every step of it across the rounds.
    std::uniform_int_distribution<int> delayMicros(0, 5000);

    const int rounds = KillRounds();
    int last = -1, kills = 0, losses = 0, fromBackup = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(dir.Str(), last + 1, fds[1], GetParam());
        }
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        int polled = poll(&ready, 1, 5000);
        char byte = 0;
        bool started = polled == 1 && read(fds[0], &byte, 1) == 1;
        close(fds[0]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "child did not complete its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited early, status " << status;
        ++kills;

        PreferencesStore store(dir.Str());
        const int n = store.GetInt("n", -1);
        // The first save of this round was confirmed, and the state must be whole.
        const bool lost =
            n < last + 1 || store.GetString("s") != StateText(n) || store.GetFloat("f") != static_cast<float>(n) * 0.5f;
        losses += lost;
        fromBackup += store.HasUnsavedChanges();
        EXPECT_FALSE(lost) << "round " << round << ": n " << n << " after a confirmed " << last + 1;
        EXPECT_FALSE(store.HasUnsavedChanges()) << "round " << round << ": loaded from the main file, not the backup";

        // The backup is a complete, older (or the same) state.
        std::ifstream in(dir.Sub("preferences.json.bak"));
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json backup = nlohmann::json::parse(text.str(), nullptr, false);
        if (!backup.is_discarded()) {
            ASSERT_TRUE(backup["n"].is_number_integer());
            const int backupN = backup["n"].get<int>();
            EXPECT_LE(backupN, n);
            EXPECT_EQ(backup["s"], StateText(backupN));
        }
        last = std::max(n, last);
    }
    std::printf("kill campaign (%s saves): %d kills, %d losses, %d starts from the backup, %d saves confirmed\n",
                GetParam() == SaveMode::Background ? "background" : "waiting", kills, losses, fromBackup, last + 1);

    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << "a kill must never leave an unreadable store";
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << "temporaries of killed saves are cleared at the next start";
    }
}

INSTANTIATE_TEST_SUITE_P(, PreferencesCrashTest, ::testing::Values(SaveMode::Waiting, SaveMode::Background),
                         [](const ::testing::TestParamInfo<SaveMode>& info) {
                             return info.param == SaveMode::Background ? "Background" : "Waiting";
                         });

}  // namespace
}  // namespace engine
