// The game as main() runs it: what it refuses before it starts, and what it reports at the end.
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/prefs/data_dir_lock.h"
#include "support/file_text.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;

// Options for a short run with no window and no drawing; the fixed seed keeps it repeatable.
app::Options Headless(const std::string& dataDir, int frames) {
    app::Options o;
    o.headless = true;
    o.draw = false;
    o.dataDir = dataDir;
    o.frames = frames;
    o.seed = 1;
    return o;
}

// Static game state outlives a test, so it is reset before and after each one. Every test also
// gets a temporary folder of its own.
struct GameAppTest : ::testing::Test {
    void SetUp() override { testing_support::ResetGameStatics(); }
    void TearDown() override { testing_support::ResetGameStatics(); }
    testing_support::TempDir dir;
};

TEST_F(GameAppTest, ASecondGameOnTheSameFolderExitsWithoutTouchingIt) {
    const std::string stored = "{\"kept\": 1}\n";
    testing_support::WriteText(dir.Path() / "preferences.json", stored);
    // The first game holds the folder; a second open of the lock file conflicts like a second
    // process would.
    const engine::DataDirLock first = engine::DataDirLock::Acquire(dir.Str());
    // The run below is refused for the reason under test only if this lock is really held.
    ASSERT_EQ(first.GetStatus(), engine::DataDirLock::Status::Held);

    EXPECT_NE(app::RunGame(Headless(dir.Str(), 30)), 0);
    EXPECT_EQ(ReadText(dir.Path() / "preferences.json"), stored);
    // The listing shows that the refused game added no file of its own. It is sorted because
    // directory iteration has no specified order.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hinge-heroes.lock", "preferences.json"}));
}

// Acquiring the lock in the same process after the run shows that quitting released it, without
// waiting for the process to end.
TEST_F(GameAppTest, TheFolderIsFreeAgainOnceTheGameHasQuit) {
    EXPECT_EQ(app::RunGame(Headless(dir.Str(), 5)), 0);
    EXPECT_EQ(engine::DataDirLock::Acquire(dir.Str()).GetStatus(), engine::DataDirLock::Status::Held);
}

// The first path lies in a folder that does not exist. The same options with a writable path then
// succeed, which shows that the path alone caused the failure.
TEST_F(GameAppTest, AScreenshotThatCannotBeWrittenExitsNonZero) {
    app::Options o = Headless(dir.Str(), 5);
    // The helper turns drawing off, but a screenshot needs a drawn frame.
    o.draw = true;
    o.screenshot = (dir.Path() / "no-such-folder" / "shot.png").string();
    EXPECT_NE(app::RunGame(o), 0);
    // This test runs the game twice, so the fixture's reset has to be repeated by hand in between.
    testing_support::ResetGameStatics();
    o.screenshot = (dir.Path() / "shot.png").string();
    EXPECT_EQ(app::RunGame(o), 0);
    EXPECT_TRUE(fs::is_regular_file(o.screenshot));
}

// A --scene that names nothing is refused like any bad flag (exit 2, one line on stderr),
// and the line says which scenes there are.
TEST(GameApp, AnUnknownSceneIsRefusedWithTheScenesThatExist) {
    testing_support::TempDir dir;
    app::Options options;
    options.headless = true;
    options.dataDir = dir.Str();
    options.scene = "GamePlay4";
    testing::internal::CaptureStderr();
    const int code = app::RunGame(options);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    ASSERT_FALSE(error.empty());
    // The first newline is also the last character, so the message is exactly one finished line.
    EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
    EXPECT_NE(error.find("'GamePlay4'"), std::string::npos) << error;
    const size_t list = error.find("scenes:");
    ASSERT_NE(list, std::string::npos) << error;
    // Skips the seven characters of "scenes:" and splits the rest at whitespace. Comparing whole
    // words means that GamePlay2 cannot pass for a missing GamePlay.
    std::istringstream words(error.substr(list + 7));
    std::set<std::string> listed;
    for (std::string w; words >> w;) listed.insert(w);
    for (const char* scene : {"LoadingScene", "Menu", "SelectHero", "GamePlay", "GamePlay2", "GamePlay3", "ShopScene"})
        EXPECT_TRUE(listed.count(scene)) << scene << " missing from: " << error;
}

}  // namespace
