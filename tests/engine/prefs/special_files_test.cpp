// Links, FIFOs, devices and folders planted where the game keeps its files: nothing hangs,
// nothing is read without bound, nothing outside the data folder is written, and what was in
// the way is kept aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/prefs/data_dir_lock.h"
#include "engine/prefs/preferences_store.h"
#include "engine/services/analytics.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;

// rfind with start position 0 can match at the very beginning alone, so the comparison is a
// starts-with test, and its bool adds 0 or 1 to the count. The walk does not enter subfolders, and
// it throws if dir cannot be opened.
int CountStartingWith(const std::string& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) n += entry.path().filename().string().rfind(prefix, 0) == 0;
    return n;
}

// The kinds fail in different ways: a link to a real file lets reads and writes escape the folder,
// a dangling link lets a write create its target, opening a FIFO can block until the other end is
// opened, /dev/zero never reaches an end, and a folder cannot be read as a file.
enum class Plant { LinkOutside, DanglingLink, Fifo, LinkToZero, Folder };

const char* Name(Plant p) {
    switch (p) {
        case Plant::LinkOutside: return "link to a file outside the folder";
        case Plant::DanglingLink: return "dangling link";
        case Plant::Fifo: return "FIFO";
        case Plant::LinkToZero: return "link to /dev/zero";
        case Plant::Folder: return "folder";
    }
    // Reached just for a value outside the enumerators; with no default case in the switch, a
    // compiler can still warn when a new enumerator has no name here.
    return "?";
}

// Kept in step with the enum by hand: a kind that is missing here is not tried by the tests that
// loop over this array.
constexpr Plant kPlants[] = {Plant::LinkOutside, Plant::DanglingLink, Plant::Fifo, Plant::LinkToZero, Plant::Folder};

// A data folder beside an "outside" folder holding a file that must never change.
struct Planted {
    // Declared first because the initialisers of data and outside call root.Sub, and members are
    // initialised in order of declaration.
    testing_support::TempDir root;
    std::string data = root.Sub("data");
    std::string outside = root.Sub("outside.txt");
    // Holds the key "n" that the store tests ask for, so a store that read through the link would
    // answer 99 instead of the fallback -1.
    static constexpr const char* kOutside = "{\"n\": 99}";

    Planted() {
        fs::create_directories(data);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before anything is planted.
        std::ofstream(outside) << kOutside;
    }
    std::string In(const std::string& name) const { return (fs::path(data) / name).string(); }
    // The name must still be free, since create_symlink throws and mkfifo fails when something is
    // already there. A failed ASSERT_EQ leaves this function alone and not its caller, and it
    // needs the void return type.
    void Put(Plant p, const std::string& name) const {
        const std::string at = In(name);
        switch (p) {
            case Plant::LinkOutside: fs::create_symlink(outside, at); break;
            case Plant::DanglingLink: fs::create_symlink(root.Sub("nowhere"), at); break;
            case Plant::Fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); break;
            case Plant::LinkToZero: fs::create_symlink("/dev/zero", at); break;
            case Plant::Folder: fs::create_directory(at); break;
        }
    }
    // Compares the whole text, so truncating, appending to or replacing the outside file is
    // noticed alike.
    bool OutsideUntouched() const { return ReadText(outside) == kOutside; }
};

// Runs `check` once for every kind of thing planted as `name` in a fresh data folder.
void ForEveryPlant(const std::string& name, const std::function<void(const Planted&, const log::Capture&)>& check) {
    for (Plant p : kPlants) {
        SCOPED_TRACE(Name(p));
        Planted dir;
        dir.Put(p, name);
        // Capturing starts after the planting, so the check sees messages logged from here on.
        log::Capture capture;
        check(dir, capture);
        // Runs once check has returned, so whatever its local objects wrote while being destroyed
        // is covered too.
        EXPECT_TRUE(dir.OutsideUntouched());
    }
}

TEST(SpecialFiles, InPlaceOfTheStoreTheyAreKeptAsideAndTheStoreStartsAndSaves) {
    ForEveryPlant("preferences.json", [](const Planted& dir, const log::Capture& capture) {
        {
            // The inner scope destroys this store before the folder is inspected and a second
            // store opens it, so the 5 read back below has to come from the disk.
            PreferencesStore store(dir.data);
            EXPECT_EQ(store.GetInt("n", -1), -1) << "nothing is read through it";
            EXPECT_EQ(CountStartingWith(dir.data, "preferences.json.corrupt-"), 1);
            EXPECT_TRUE(capture.Contains("kept it as"));
            store.SetInt("n", 5);
            EXPECT_TRUE(store.Flush());
        }
        // symlink_status does not follow links, so a link left in place fails here even if it
        // leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.In("preferences.json"))));
        EXPECT_EQ(PreferencesStore(dir.data).GetInt("n"), 5);
    });
}

TEST(SpecialFiles, InPlaceOfTheBackupOrALeftoverTemporaryNothingIsWrittenThroughThem) {
    for (Plant p : kPlants) {
        // Five kinds under three names make 15 runs. ForEveryPlant does not fit, because it plants
        // before its check runs, while here a good main file has to be saved first.
        for (const char* name : {"preferences.json.bak", "preferences.json.tmp", "preferences.json.bak.tmp"}) {
            SCOPED_TRACE(std::string(Name(p)) + " as " + name);
            Planted dir;
            { PreferencesStore(dir.data).SetInt("n", 1); }  // a good main file, flushed on close
            dir.Put(p, name);
            log::Capture capture;
            {
                PreferencesStore store(dir.data);
                // The main file is intact, so its value 1 must load whatever lies under the
                // neighbouring names.
                EXPECT_EQ(store.GetInt("n"), 1);
                for (int k = 2; k <= 3; ++k) {  // the second save rotates the main file into the backup
                    store.SetInt("n", k);
                    EXPECT_TRUE(store.Flush()) << k;
                }
            }
            EXPECT_TRUE(dir.OutsideUntouched());
            // Opened after the saving store is gone, so it shows what reached the disk: n went 1,
            // 2, 3, and the last save must win.
            PreferencesStore reloaded(dir.data);
            EXPECT_EQ(reloaded.GetInt("n"), 3);
            EXPECT_EQ(reloaded.BackupString("n"), std::nullopt) << "the backup holds an int";
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.In("preferences.json.bak"))));
        }
    }
}

TEST(SpecialFiles, InPlaceOfTheAnalyticsFileTheyAreKeptAsideAndEventsGoToAFreshFile) {
    ForEveryPlant("analytics.jsonl", [](const Planted& dir, const log::Capture& capture) {
        FileAnalytics analytics(dir.data);
        analytics.Start();
        analytics.DesignEvent("Win Red");
        EXPECT_EQ(CountStartingWith(dir.data, "analytics.jsonl.corrupt-"), 1);
        // The analytics object is still alive here, so the event has to be in the file by the time
        // DesignEvent returns, without waiting for destruction.
        EXPECT_NE(ReadText(dir.In("analytics.jsonl")).find("Win Red"), std::string::npos);
        EXPECT_FALSE(capture.Contains("cannot write"));
    });
}

TEST(SpecialFiles, InPlaceOfTheLockFileTheFolderIsStillLockedAndNothingOutsideChanges) {
    ForEveryPlant("hinge-heroes.lock", [](const Planted& dir, const log::Capture&) {
        // Has to stay alive during the second Acquire: it holds the lock that makes the next
        // attempt, from the same process, report Busy.
        const DataDirLock first = DataDirLock::Acquire(dir.data);
        EXPECT_EQ(first.GetStatus(), DataDirLock::Status::Held);
        EXPECT_EQ(DataDirLock::Acquire(dir.data).GetStatus(), DataDirLock::Status::Busy);
    });
}

// The cap of 1000 lies between the 5 bytes of "small" and the 2000 of "big". The link to "small"
// is tried both ways, so the followLinks flag alone decides between NotRegular and Ok, while a
// link to a device is refused either way. "small/below" treats a regular file as a folder, which
// counts as Missing just like an absent name.
TEST(FileRead, OnlyRegularFilesWithinTheCapAreRead) {
    Planted dir;
    std::ofstream(dir.In("small")) << "12345";
    std::ofstream(dir.In("big")) << std::string(2000, 'x');
    fs::create_symlink(dir.In("small"), dir.In("link-to-small"));
    dir.Put(Plant::Fifo, "fifo");
    dir.Put(Plant::LinkToZero, "zero");
    dir.Put(Plant::Folder, "folder");
    const struct {
        const char* name;
        bool followLinks;
        FileReadStatus expected;
    } cases[] = {
        {"small", false, FileReadStatus::Ok},
        {"absent", false, FileReadStatus::Missing},
        {"small/below", false, FileReadStatus::Missing},
        {"big", false, FileReadStatus::TooBig},
        {"link-to-small", false, FileReadStatus::NotRegular},
        {"link-to-small", true, FileReadStatus::Ok},
        {"fifo", true, FileReadStatus::NotRegular},
        {"zero", true, FileReadStatus::NotRegular},
        {"zero", false, FileReadStatus::NotRegular},
        {"folder", true, FileReadStatus::NotRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.followLinks ? " following links" : ""));
        // Starts with old text so that a read that fails without clearing its output shows up as
        // "stale".
        std::string out = "stale", error;
        EXPECT_EQ(ReadRegularFile(dir.In(c.name), out, error, {1000, c.followLinks}), c.expected);
        EXPECT_EQ(out, c.expected == FileReadStatus::Ok ? "12345" : "");
        // A missing file is an ordinary outcome and leaves error empty as success does; TooBig and
        // NotRegular must supply a message.
        EXPECT_EQ(error.empty(), c.expected == FileReadStatus::Ok || c.expected == FileReadStatus::Missing) << error;
    }
    // This check follows links: the link to "small" counts as regular, while the one to /dev/zero
    // does not because its target is a device.
    EXPECT_TRUE(IsRegularFile(dir.In("link-to-small")));
    for (const char* name : {"fifo", "zero", "folder", "absent"}) EXPECT_FALSE(IsRegularFile(dir.In(name))) << name;
}

}  // namespace
}  // namespace engine
