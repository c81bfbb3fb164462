// Damaged stores met at start-up, as a player would meet them: the game boots to the menu,
// keeps every bad copy, takes the best progress it can find (the store, then the backup, then a
// fresh record), changes nothing outside its folder, and saves normally afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"
#include "game/persistence/user_data_helper.h"
#include "game/persistence/user_data_json.h"
#include "support/file_text.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;
using testing_support::WriteText;

// Only the coin count varies between records, so a test can tell by the coins alone which file the
// progress came from.
std::string Progress(int coins) {
    std::vector<HeroDataSave> heroes{HeroDataSave(EntityType::P1, 0)};
    return UserDataToJson(UserData(coins, std::make_shared<DailyRewardData>(), heroes, {},
                                   std::make_shared<HeroDataSave>(EntityType::P1, 0), nullptr, StageData()));
}

// A store file as the game writes it, holding `userData` as the progress value.
std::string StoreWith(const nlohmann::json& userData) {
    // A string argument becomes a JSON string, so normal progress is JSON text held inside the
    // store's own JSON. Passing a number or a parsed object instead plants a value of the wrong
    // type, which some cases below rely on.
    nlohmann::json root = {{Keys::UserData(), userData}, {Keys::FirstOpen(), 0}};
    return root.dump(2) + "\n";
}

// Lists entries of every sort, so a link, FIFO or folder that was moved aside counts as a kept
// copy just as a file does. The order is whatever the directory gives.
std::vector<std::string> Names(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Matches at position 0 only, so "preferences.json.corrupt-" does not also count
        // "preferences.json.bak.corrupt-".
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// What lies beside the data folder and must never change.
struct Outside {
    testing_support::TempDir dir;
    fs::path file = dir.Path() / "somebody-elses.json";
    // 777 coins appear in no expected result, so progress read through a link to this file would
    // show. Members are initialised in declaration order, so path and text are ready when the
    // constructor writes them.
    const std::string text = StoreWith(Progress(777));
    Outside() { WriteText(file, text); }
    bool Untouched() const { return ReadText(file) == text; }
};

struct Case {
    const char* name;
    // Lays the damage in the data folder; `outside` is there for the cases that plant a link
    // leading out of it.
    std::function<void(const fs::path& data, const Outside& outside)> plant;
    int coins;                         // what the player has once the menu shows
    std::vector<std::string> kept;     // file prefixes of copies kept aside, one file each
    bool progressKeptInStore = false;  // the bad progress value is kept under a key of its own
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const fs::path kMain = "preferences.json";
const fs::path kBackup = "preferences.json.bak";

std::vector<Case> Cases() {
    // The amounts identify the source: 500 means the store was read, 300 the backup, and 0 a fresh
    // record.
    const std::string good = StoreWith(Progress(500));
    const std::string older = StoreWith(Progress(300));
    // The returned function holds its own copy of the text, because it runs long after this call
    // has ended.
    auto main = [](std::string text) {
        return [text](const fs::path& d, const Outside&) { WriteText(d / kMain, text); };
    };
    auto mainAndBackup = [](std::string m, std::string b) {
        return [m, b](const fs::path& d, const Outside&) {
            WriteText(d / kMain, m);
            WriteText(d / kBackup, b);
        };
    };
    const std::vector<std::string> mainKept{"preferences.json.corrupt-"};
    return {
        {"store not JSON, no backup", main("{\"n\": 3,"), 0, mainKept},
        {"store not JSON, good backup", mainAndBackup("{\"n\": 3,", older), 300, mainKept},
        {"store empty, good backup", mainAndBackup("", older), 300, mainKept},
        {"store an array, good backup", mainAndBackup("[1, 2]", older), 300, mainKept},
        {"store with bad UTF-8, good backup", mainAndBackup("{\"n\": \"\xff\"}", older), 300, mainKept},
        {"store and backup both bad",
         mainAndBackup("nope", "also nope"),
         0,
         {"preferences.json.corrupt-", "preferences.json.bak.corrupt-"}},
        {"store missing, good backup",
         [older](const fs::path& d, const Outside&) { WriteText(d / kBackup, older); },
         300,
         {}},
        {"store larger than 16 MB", main(std::string(17u << 20, ' ') + good), 0, mainKept},
        {"store a link to a file outside",
         [](const fs::path& d, const Outside& o) { fs::create_symlink(o.file, d / kMain); }, 0, mainKept},
        {"store a link to /dev/zero",
         [](const fs::path& d, const Outside&) { fs::create_symlink("/dev/zero", d / kMain); }, 0, mainKept},
        {"store a FIFO", [](const fs::path& d, const Outside&) { ASSERT_EQ(::mkfifo((d / kMain).c_str(), 0644), 0); },
         0, mainKept},
        {"store a folder, good backup",
         [older](const fs::path& d, const Outside&) {
             // The folder itself is what ends up under the corrupt- name, and a regular file has
             // to take its place.
             fs::create_directory(d / kMain);
             WriteText(d / kBackup, older);
         },
         300, mainKept},
        {"backup a folder",
         [good](const fs::path& d, const Outside&) {
             WriteText(d / kMain, good);
             fs::create_directory(d / kBackup);
         },
         500,
         {"preferences.json.bak.corrupt-"}},
        {"backup a link to a file outside",
         [good](const fs::path& d, const Outside& o) {
             WriteText(d / kMain, good);
             // No copy is expected here; the point is that a save must not write through the link,
             // which the Untouched check would reveal.
             fs::create_symlink(o.file, d / kBackup);
         },
         500,
         {}},
        {"temporary file a link to a file outside",
         [good](const fs::path& d, const Outside& o) {
             WriteText(d / kMain, good);
             // The same trap on the name used while saving: writing through this link would
             // overwrite the outside file.
             fs::create_symlink(o.file, d / "preferences.json.tmp");
         },
         500,
         {}},
        {"progress not JSON, good backup", mainAndBackup(StoreWith("{\"_coin\":9"), older), 300, {}, true},
        {"progress not JSON, backup with the same damage",
         mainAndBackup(StoreWith("{\"_coin\":9"), StoreWith("{\"_coin\":9")),
         0,
         {},
         true},
        {"progress a number, good backup", mainAndBackup(StoreWith(12345), older), 300, {}, true},
        {"progress a number, no backup", main(StoreWith(12345)), 0, {}, true},
        {"progress with fields of the wrong type",
         main(StoreWith("{\"_coin\":\"lots\",\"_stageData\":{\"_id\":3}}")),
         0,
         {},
         true},
        {"progress with negative coins", main(StoreWith("{\"_coin\":-50}")), 0, {}, true},
        {"progress with coins beyond 32 bits", main(StoreWith("{\"_coin\":4294967296}")), 0, {}, true},
        {"progress an object, not text",
         main(StoreWith(nlohmann::json::parse("{\"_coin\":40}"))),
         0,
         {"preferences.json.partial-"}},
    };
}

class DamagedStore : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedStore, TheGameStartsToTheMenuKeepsTheBadCopyAndTouchesNothingOutside) {
    const Case& c = GetParam();
    {
        // Declared outside the fixture's block because the planting callback refers to it, and
        // because it is checked once more after the game has gone.
        Outside outside;
        engine::log::Capture quiet;
        {
            testing_support::GameFixture fx(1, "Menu", [&](const fs::path& data) { c.plant(data, outside); });
            // Everything below reads the running game's record, so there is no use going on
            // without the menu.
            ASSERT_TRUE(fx.RunUntilScene("Menu"));
            EXPECT_EQ(UserDataHelper::UserData().Coin(), c.coins);
            const fs::path data = fx.dir.Path();
            bool keptInStore = false;
            // Damage inside a readable store is kept under a prefixed key, not as a file. One
            // matching key is enough, and the comparison below also fails when a key turns up in a
            // case that expects none.
            for (const std::string& key : fx.services.prefs->Keys())
                keptInStore |= key.rfind(UserDataHelper::kUnreadablePrefix, 0) == 0;
            EXPECT_EQ(keptInStore, c.progressKeptInStore);

            // Saving works from here on, and what is saved is what a next run reads.
            UserDataHelper::UserData().SetCoin(c.coins + 1);
            // Waits for pending writes first; the checks on the save state and on the folder would
            // otherwise race with them.
            EXPECT_TRUE(fx.services.prefs->WaitForWrites());
            EXPECT_FALSE(fx.services.prefs->SaveFailing());
            // Obstacles are moved aside by the first save they are in the way of.
            for (const std::string& prefix : c.kept) EXPECT_EQ(Names(data, prefix).size(), 1u) << prefix;
            UserDataHelper::ResetForTests();
            // A second store on the same folder takes the value from disk and not from the game's
            // memory: a case that began with 300 coins must give 301.
            engine::PreferencesStore reopened(fx.dir.Str());
            EXPECT_EQ(UserDataFromJson(reopened.GetString(Keys::UserData())).record->Coin(), c.coins + 1);
            // symlink_status does not follow links, so a store that is still a link fails here
            // even if its target is a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / kMain)));
        }
        // Checked after the fixture is destroyed, so writes made during shutdown are covered too.
        EXPECT_TRUE(outside.Untouched());
    }
}

// "store not JSON, good backup" -> StoreNotJSONGoodBackup
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest takes only letters, digits and underscores in these names and needs them unique,
    // so two cases must differ in more than punctuation or capitals at word starts.
    std::string name;
    bool upper = true;
    for (const char ch : std::string(info.param.name)) {
        // The cast matters because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(Cases()), CaseName);

// Running as root every file is readable, so the player without permission is played by a
// child process that drops to another user.
TEST(UnreadableStore, IsKeptAsideAndTheBackupUsed) {
    Outside outside;
    testing_support::TempDir dir;
    WriteText(dir.Path() / kMain, StoreWith(Progress(500)));
    WriteText(dir.Path() / kBackup, StoreWith(Progress(300)));
    // Mode 0 denies reading even to the file's owner, though not to root.
    ASSERT_EQ(::chmod((dir.Path() / kMain).c_str(), 0), 0);
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
        // Renaming a file needs write permission on its folder, not on the file, so handing over
        // the folder is enough.
        ASSERT_EQ(::chown(dir.Path().c_str(), kNobody, kNobody), 0);  // the player's own folder
    }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code, as a failed assertion here would stay in its own
    // memory. _exit also skips destructors, leaving the temporary folders to the parent.
    if (child == 0) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group.
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(10);
        engine::log::Capture quiet;
        engine::PreferencesStore store(dir.Str());
        const auto record = UserDataFromJson(store.GetString(Keys::UserData())).record;
        // 500 would mean the locked store had been read after all, and 0 a fresh record.
        if (!record || record->Coin() != 300) ::_exit(11);  // the backup, not defaults
        if (Names(dir.Path(), "preferences.json.corrupt-").size() != 1) ::_exit(12);
        // Saving must still work for this user after the bad file was moved.
        store.SetInt("saved", 1);
        if (!store.Flush()) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit; a child killed by a signal stops
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The unreadable file is kept byte for byte under its new name.
    const std::vector<std::string> kept = Names(dir.Path(), "preferences.json.corrupt-");
    // Guards the kept[0] below against an empty list.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(dir.Path() / kept[0]), StoreWith(Progress(500)));
    EXPECT_TRUE(outside.Untouched());
}

}  // namespace
}  // namespace game
