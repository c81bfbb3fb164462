/*
 * Checks PreferencesStore through its files: a test sets values, flushes, and opens another store
 * on the same folder, because only a fresh load shows what reached the disk. The main file, its
 * .bak and the .corrupt- and .partial- copies are also read or written directly, to set up damage
 * and to inspect the outcome. A store loads in its constructor and flushes in its destructor, so
 * the inner scopes decide when files change. The last test covers how the data folder itself is
 * chosen.
 */
#include "engine/prefs/preferences_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/scoped_env.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::ScopedEnv;
using testing_support::TempDir;

// Binary mode keeps byte-for-byte comparisons honest. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file. The stream closes on return, so a store opened next sees the full text.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Returns bare file names, so callers add the folder again with Sub(). They are sorted because a
// directory iterator promises no order.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest makes a new fixture object for each test, so dir_ is new as well and no test meets
// the files of another.
class PreferencesStoreTest : public ::testing::Test {
protected:
    std::string MainFile() const { return dir_.Sub("preferences.json"); }
    TempDir dir_;
};

TEST_F(PreferencesStoreTest, ValuesSurviveAReloadWithTheirTypes) {
    const std::string tricky = "{\"Coins\":120,\n\"name\":\"Bl\\u00e9\"} \xc3\xa9 \t end";
    {
        PreferencesStore store(dir_.Str());
        store.SetInt("max", INT32_MAX);
        store.SetInt("min", INT32_MIN);
        store.SetInt("-12345", 7);  // hashed keys look like this
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("whole", 3.0f);
        // This value and the next lie near the two ends of the normal float range, about 1.18e-38
        // and 3.403e38 in magnitude.
        store.SetFloat("tiny", -2.5e-38f);
        store.SetFloat("huge", 3.4e38f);
        store.SetString("text", tricky);
        store.SetString("empty", "");
        ASSERT_TRUE(store.Flush());
    }
    PreferencesStore store(dir_.Str());
    EXPECT_EQ(store.GetInt("max"), INT32_MAX);
    EXPECT_EQ(store.GetInt("min"), INT32_MIN);
    EXPECT_EQ(store.GetInt("-12345"), 7);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole"), 3.0f);
    // The file holds no type beside a value, so 3.0f has to be written as 3.0: a bare 3 would load
    // as an int.
    EXPECT_EQ(store.GetInt("whole", -1), -1) << "a whole float must not come back as an int";
    EXPECT_EQ(store.GetFloat("tiny"), -2.5e-38f);
    EXPECT_EQ(store.GetFloat("huge"), 3.4e38f);
    EXPECT_EQ(store.GetString("text"), tricky);
    // A stored empty string counts as present, so the default must not take its place.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST_F(PreferencesStoreTest, FileIsOneReadableJsonObject) {
    {
        PreferencesStore store(dir_.Str());
        store.SetInt("SoundEnabled", 1);
        store.SetFloat("volume", 0.1f);
        store.SetFloat("whole", 2.0f);
        store.SetString("UserData", "{\"coins\":5}");
    }  // the destructor flushes
    const std::string text = ReadText(MainFile());
    EXPECT_NE(text.find("\"volume\": 0.1"), std::string::npos) << text;  // not 0.10000000149...
    EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;
    // With exceptions off, bad text gives a discarded value. That is not an object, so the next
    // assertion fails and prints the text.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(root.is_object()) << text;
    // Four keys were set and four members are expected: the store adds no entries of its own to
    // the object.
    EXPECT_EQ(root.size(), 4u);
    EXPECT_TRUE(root["SoundEnabled"].is_number_integer());
    EXPECT_TRUE(root["whole"].is_number_float());
    // Text that happens to be JSON stays a string and is not nested as an object.
    EXPECT_EQ(root["UserData"], "{\"coins\":5}");
}

TEST_F(PreferencesStoreTest, GettersFallBackToTheDefaultForMissingOrOtherTypedKeys) {
    PreferencesStore store(dir_.Str());
    store.SetString("s", "text");
    store.SetInt("i", 4);
    store.SetFloat("f", 1.5f);
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_EQ(store.GetInt("s", 9), 9);
    EXPECT_EQ(store.GetInt("f", 9), 9);
    // Even an int is not widened to a float: "i" holds 4, yet the 2.5 default comes back.
    EXPECT_EQ(store.GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("i", "d"), "d");

    store.SetString("i", "now text");  // a set replaces the type too
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");

    store.DeleteKey("s");
    EXPECT_FALSE(store.HasKey("s"));
    EXPECT_TRUE(store.HasKey("f"));
}

TEST_F(PreferencesStoreTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    PreferencesStore store(dir_.Str());
    store.SetFloat("f", 2.0f);
    log::Capture capture;
    // JSON has no number for NaN or infinity, so they are turned away here, before they could
    // reach a file.
    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_TRUE(capture.Contains("non-finite"));
}

TEST_F(PreferencesStoreTest, DeleteAllIsDurable) {
    {
        PreferencesStore store(dir_.Str());
        store.SetInt("a", 1);
        store.SetString("b", "x");
        ASSERT_TRUE(store.Flush());
        // Both keys are already on disk, so the emptied state has to be written as well, or the
        // next store would load them again.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Flush());
    }
    PreferencesStore store(dir_.Str());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("a", 5), 5);
}

// A value kept beside the revision is trusted while the revision stands: every way the values
// can change must move it, and a store made in another's place must not take up its revision.
TEST_F(PreferencesStoreTest, RevisionMovesWithEveryChangeOfValuesAndDiffersBetweenStores) {
    PreferencesStore store(dir_.Str());
    // The rows run in order on one store and build on each other: replacing and copying need the
    // "a" from the first row, and the text is read into a store that has just been emptied. A new
    // row must really change a value, since a set that changes nothing is not covered by this
    // rule.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"set an int", [&] { store.SetInt("a", 1); }},
        {"set a float", [&] { store.SetFloat("f", 1.5f); }},
        {"set a string", [&] { store.SetString("s", "x"); }},
        {"replace a value", [&] { store.SetInt("a", 2); }},
        {"copy a key", [&] { store.CopyKey("a", "b"); }},
        {"delete a key", [&] { store.DeleteKey("a"); }},
        {"delete all", [&] { store.DeleteAll(); }},
        {"read a text", [&] { EXPECT_TRUE(store.ReadText("{\"a\": 3}")); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const uint64_t before = store.Revision();
        c.apply();
        EXPECT_NE(store.Revision(), before);
    }

    // Puts {"a": 3} on disk, so the two stores made below load equal values.
    ASSERT_TRUE(store.Flush());
    std::optional<PreferencesStore> first(std::in_place, dir_.Str());
    // Copied out because the store is gone by the time of the comparison. Equal contents and a
    // reused address must still give another revision, or a value kept for the first store would
    // pass as current for the second.
    const uint64_t firstRevision = first->Revision();
    first.reset();
    PreferencesStore second(dir_.Str());  // the same file, very likely the same address
    EXPECT_NE(second.Revision(), firstRevision);
    EXPECT_NE(second.Revision(), store.Revision());
}

TEST_F(PreferencesStoreTest, FlushWritesOnlyAfterARealChange) {
    PreferencesStore store(dir_.Str());
    // True means that nothing is left to save, not that a file exists.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(MainFile())) << "nothing was set, nothing to write";

    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(fs::exists(MainFile()));

    // With the file gone, only a flush that has something new to save brings it back.
    fs::remove(MainFile());
    // Setting the value already held and deleting an absent key both leave the store without
    // unsaved changes.
    store.SetInt("a", 1);
    store.DeleteKey("absent");
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(MainFile()));

    store.SetInt("a", 2);
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::exists(MainFile()));
    EXPECT_FALSE(fs::exists(MainFile() + ".tmp"));
}

TEST_F(PreferencesStoreTest, BackupHoldsThePreviousFlush) {
    PreferencesStore store(dir_.Str());
    store.SetInt("n", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("n", 2);
    ASSERT_TRUE(store.Flush());
    // The first flush makes n = 1 the main file; the second puts n = 2 there and leaves the state
    // with 1 in the .bak.
    nlohmann::json backup = nlohmann::json::parse(ReadText(MainFile() + ".bak"), nullptr, false);
    nlohmann::json current = nlohmann::json::parse(ReadText(MainFile()), nullptr, false);
    EXPECT_EQ(backup["n"], 1);
    EXPECT_EQ(current["n"], 2);
}

// How a damaged store is met at start-up.
struct DamageCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces or dashes.
    const char* name;
    std::optional<std::string> main;    // nullopt: no main file
    std::optional<std::string> backup;  // nullopt: no backup
    int expectedN;                      // -1: defaults
    // Whether the main file must end up as a .corrupt- copy. It is false just where there is no
    // main file; a bad backup alone is not set aside.
    bool keptAside;
};

// Adds the case parameter to the plain fixture, so each case starts in its own empty folder.
class DamagedStoreTest : public PreferencesStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, StartsFromTheBackupOrDefaultsAndKeepsTheBadFile) {
    const DamageCase& c = GetParam();
    // The files must be in place before the store is made, since they are read in its constructor.
    if (c.main) WriteText(MainFile(), *c.main);
    if (c.backup) WriteText(MainFile() + ".bak", *c.backup);

    // Has to exist before the store does, because the lines about the damage are logged while it
    // loads.
    log::Capture capture;
    PreferencesStore store(dir_.Str());
    EXPECT_EQ(store.GetInt("n", -1), c.expectedN);

    std::vector<std::string> aside = FilesStartingWith(dir_.Str(), "preferences.json.corrupt-");
    if (c.keptAside) {
        ASSERT_EQ(aside.size(), 1u);
        // The optional can be read without a check because each case with keptAside set has a main
        // file.
        EXPECT_EQ(ReadText(dir_.Sub(aside[0])), *c.main) << "the bad file is kept byte for byte";
        EXPECT_TRUE(capture.Contains(aside[0])) << "the log names where it went";
        // The bad file is moved, not copied, so there is no main file until the next flush.
        EXPECT_FALSE(fs::exists(MainFile()));
    } else {
        EXPECT_TRUE(aside.empty());
    }

    // The next flush writes a good main file again and the store reloads from it.
    store.SetInt("m", 1);
    ASSERT_TRUE(store.Flush());
    PreferencesStore reloaded(dir_.Str());
    // What was recovered must outlast the repair: n = 7 taken from a backup is still 7 here, and a
    // store that began with defaults still has no n.
    EXPECT_EQ(reloaded.GetInt("n", -1), c.expectedN);
    EXPECT_EQ(reloaded.GetInt("m"), 1);
}

// The main files fail in different ways: cut-off JSON, valid JSON that is not an object, no bytes
// at all, an invalid UTF-8 byte and plain words. For example "[1, 2]" parses, but it is an array,
// so it is set aside and n = 7 comes from the backup.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest,
                         ::testing::Values(DamageCase{"GarbageNoBackup", "{\"n\": 3,", std::nullopt, -1, true},
                                           DamageCase{"ArrayWithGoodBackup", "[1, 2]", "{\"n\": 7}", 7, true},
                                           DamageCase{"EmptyFileWithGoodBackup", "", "{\"n\": 7}", 7, true},
                                           DamageCase{"BadUtf8WithGoodBackup", "{\"n\": \"\xff\"}", "{\"n\": 7}", 7,
                                                      true},
                                           DamageCase{"BothBad", "nope", "also nope", -1, true},
                                           DamageCase{"MissingMainGoodBackup", std::nullopt, "{\"n\": 7}", 7, false},
                                           DamageCase{"MissingMainBadBackup", std::nullopt, "{", -1, false}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(PreferencesStoreTest, AnEarlierCorruptCopyIsNeverOverwritten) {
    // Neither this text nor the second one is JSON, so each start of a store moves the main file
    // aside and frees its name for the next.
    WriteText(MainFile(), "first bad");
    { PreferencesStore store(dir_.Str()); }
    WriteText(MainFile(), "second bad");
    { PreferencesStore store(dir_.Str()); }  // very likely the same second: needs another name

    std::vector<std::string> aside = FilesStartingWith(dir_.Str(), "preferences.json.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadText(dir_.Sub(aside[0])), ReadText(dir_.Sub(aside[1]))};
    // The order of the file names need not be the order in which they were made, so the contents
    // are compared sorted.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad", "second bad"}));
}

TEST_F(PreferencesStoreTest, WrongTypedEntriesAreSkippedWithALogLine) {
    // The numbers are skipped for their range: "big" is 2^32 and "neg" is one below INT32_MIN, so
    // a plain cast could wrap them to 0 and 2147483647, and "far" is beyond the largest float,
    // about 3.4e38.
    WriteText(MainFile(),
              R"({"int": 5, "bool": true, "null": null, "list": [1], "obj": {"a": 1},
                  "big": 4294967296, "neg": -2147483649, "far": 1e300, "float": 1.5, "text": "x"})");
    log::Capture capture;
    PreferencesStore store(dir_.Str());
    EXPECT_EQ(store.GetInt("int"), 5);
    EXPECT_EQ(store.GetFloat("float"), 1.5f);
    EXPECT_EQ(store.GetString("text"), "x");
    for (const char* key : {"bool", "null", "list", "obj", "big", "neg", "far"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        // The key is searched for with its quotes, so a word such as null or list in the wording
        // of a line does not count as naming it.
        EXPECT_TRUE(capture.Contains(std::string("\"") + key + "\"")) << key;
    }
    EXPECT_TRUE(FilesStartingWith(dir_.Str(), "preferences.json.corrupt-").empty())
        << "a valid object with odd entries is not a corrupt store";
    // The next saves drop what was skipped, so the file as it was is kept.
    std::vector<std::string> kept = FilesStartingWith(dir_.Path(), "preferences.json.partial-");
    ASSERT_EQ(kept.size(), 1u);
    // Matches the source text with its spacing, which shows that the copy has the original layout
    // and the entry that was skipped.
    EXPECT_NE(ReadText(dir_.Sub(kept[0])).find("\"obj\": {\"a\": 1}"), std::string::npos);
}

TEST_F(PreferencesStoreTest, UnwritableFolderLogsOnceAndKeepsValuesInMemory) {
    // Running as root, a chmod'ed folder is still writable; a path through a regular file is not.
    WriteText(dir_.Sub("file"), "not a folder");
    const std::string dataDir = dir_.Sub("file/sub");
    log::Capture capture;
    {
        PreferencesStore store(dataDir);
        store.SetInt("coins", 10);
        EXPECT_FALSE(store.Flush());
        store.SetInt("coins", 20);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.GetInt("coins"), 20);
        // A failed save must leave the changes marked as unsaved, or a later flush would skip
        // them.
        EXPECT_TRUE(store.HasUnsavedChanges());
    }  // the destructor's flush fails quietly too
    // Taken after the scope ends, so it covers three failed calls and the destructor's attempt.
    // Each call reports failure by its result, but only one line is logged.
    std::vector<std::string> lines = capture.Lines();
    auto errors = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("cannot save preferences") != std::string::npos;
    });
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture.Contains(dataDir)) << "the line says which folder";
}

TEST_F(PreferencesStoreTest, DataDirComesFromFlagThenEnvironmentThenSdl) {
    // The first two strings become the last two folders of the default path, and the third names
    // the environment variable that overrides it.
    const DataFolder folder{"HingeHeroes", "hinge-heroes", "HINGE_HEROES_DATA_DIR"};
    // Moves the default location into the test's folder, so the last case does not create folders
    // in the user's real data directory.
    ScopedEnv xdg("XDG_DATA_HOME", dir_.Sub("xdg").c_str());
    {
        ScopedEnv env("HINGE_HEROES_DATA_DIR", dir_.Sub("from-env").c_str());
        // The flag wins although the variable is set as well. The closing slash is dropped from
        // the result, and both missing folder levels are created.
        EXPECT_EQ(ResolveDataDir(dir_.Sub("from-flag/deeper/"), folder), dir_.Sub("from-flag/deeper"));
        EXPECT_TRUE(fs::is_directory(dir_.Sub("from-flag/deeper")));
        // An empty flag counts as not given, so the variable decides.
        EXPECT_EQ(ResolveDataDir("", folder), dir_.Sub("from-env"));
        EXPECT_TRUE(fs::is_directory(dir_.Sub("from-env")));
    }
    // Takes the variable out of play even if the shell running the tests has set it; otherwise it
    // would hide the default path.
    ScopedEnv env("HINGE_HEROES_DATA_DIR", nullptr);
    EXPECT_EQ(ResolveDataDir("", folder), dir_.Sub("xdg/HingeHeroes/hinge-heroes"));
    EXPECT_TRUE(fs::is_directory(dir_.Sub("xdg/HingeHeroes/hinge-heroes")));
}

}  // namespace
}  // namespace engine
