// Starting the game from the command line.
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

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
    EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
    EXPECT_NE(error.find("'GamePlay4'"), std::string::npos) << error;
    const size_t list = error.find("scenes:");
    ASSERT_NE(list, std::string::npos) << error;
    std::istringstream words(error.substr(list + 7));
    std::set<std::string> listed;
    for (std::string w; words >> w;) listed.insert(w);
    for (const char* scene : {"LoadingScene", "Menu", "SelectHero", "GamePlay", "GamePlay2", "GamePlay3", "ShopScene"})
        EXPECT_TRUE(listed.count(scene)) << scene << " missing from: " << error;
}

}  // namespace
