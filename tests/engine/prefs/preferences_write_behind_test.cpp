// Saves written on the store's own thread: the caller never waits for the disk, and nothing
// of what it asked for is lost or reordered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "engine/prefs/write_gate.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// -1 when the file is missing or not a store.
int CoinsOnDisk(const std::string& folder) {
    std::ifstream in(folder + "/preferences.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    return root.is_object() && root.contains("coins") ? root["coins"].get<int>() : -1;
}

TEST(PreferencesWriteBehind, FlushInBackgroundReturnsWhileItsWriteIsHeldAndFlushWaitsForIt) {
    testing_support::TempDir dir;
    testing::WriteGate gate;
    PreferencesStore store(dir.Str());
    store.SetBeforeWriteForTests(gate.Hook());
    store.SetInt("coins", 5);
    store.FlushInBackground();
    ASSERT_TRUE(gate.WaitEntered());
    // Returned with its write held at the gate: it did not wait for the disk.
    EXPECT_EQ(gate.Passed(), 0);
    EXPECT_EQ(CoinsOnDisk(dir.Str()), -1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.SaveFailing()) << "a write on its way is not a failing one";

    std::thread opener([&] {
        ASSERT_TRUE(gate.WaitEntered());
        gate.Open();
    });
    EXPECT_TRUE(store.Flush());  // waits for the held write, starts no second one
    opener.join();
    EXPECT_EQ(gate.Passed(), 1);
    EXPECT_EQ(CoinsOnDisk(dir.Str()), 5);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(PreferencesWriteBehind, StatesAskedForDuringAWriteAreCoalescedToTheNewest) {
    testing_support::TempDir dir;
    testing::WriteGate gate;
    PreferencesStore store(dir.Str());
    std::vector<int> written;  // writer thread only until it is idle
    auto hold = gate.Hook();
    store.SetBeforeWriteForTests([&](const std::string& text) {
        written.push_back(nlohmann::json::parse(text)["coins"].get<int>());
        hold(text);
    });
    for (int coins = 1; coins <= 4; ++coins) {
        store.SetInt("coins", coins);
        store.FlushInBackground();
        if (coins == 1) {
            ASSERT_TRUE(gate.WaitEntered());
        }
    }
    store.FlushInBackground();  // nothing new: no further write
    gate.Open();
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(written, (std::vector<int>{1, 4}));
    EXPECT_EQ(CoinsOnDisk(dir.Str()), 4);
}

TEST(PreferencesWriteBehind, DestructionWritesWhatWasQueuedAndWhatWasNot) {
    testing_support::TempDir dir;
    testing::WriteGate gate;
    {
        PreferencesStore store(dir.Str());
        store.SetBeforeWriteForTests(gate.Hook());
        store.SetInt("coins", 1);
        store.FlushInBackground();
        ASSERT_TRUE(gate.WaitEntered());
        store.SetInt("coins", 2);
        store.FlushInBackground();  // waits behind the held write
        store.SetInt("coins", 3);   // never handed over
        gate.Open();
    }
    EXPECT_EQ(CoinsOnDisk(dir.Str()), 3);
}

TEST(PreferencesWriteBehind, AnUnwritableFolderShowsAsSaveFailingAndARetryClearsIt) {
    testing_support::TempDir dir;
    { std::ofstream(dir.Sub("data")) << "a file where the folder belongs"; }
    log::Capture quiet;
    PreferencesStore store(dir.Sub("data"));
    store.SetInt("coins", 9);
    store.FlushInBackground();
    EXPECT_FALSE(store.WaitForWrites());
    EXPECT_TRUE(store.SaveFailing());
    EXPECT_NE(store.SaveError().find(dir.Sub("data")), std::string::npos) << store.SaveError();

    // The folder becomes writable: a background retry of the same state clears the failure.
    std::filesystem::remove(dir.Sub("data"));
    store.FlushInBackground();
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_FALSE(store.SaveFailing());
    EXPECT_EQ(store.SaveError(), "");
    EXPECT_EQ(CoinsOnDisk(dir.Sub("data")), 9);
}

}  // namespace
}  // namespace engine
