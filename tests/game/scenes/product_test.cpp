// What the game tells the engine at start-up: players' saves stay in the folder they have
// always been in, and a build finds the art the tests draw with.
#include "game/scenes/product.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/scoped_env.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using engine::testing::ScopedEnv;

TEST(Product, SavesStayInTheDocumentedFolderAndTheBuildFindsItsArt) {
    testing_support::TempDir tmp;
    const engine::ProductSettings& product = game::Product();
    {
        ScopedEnv xdg("XDG_DATA_HOME", tmp.Str().c_str());
        ScopedEnv folder("HINGE_HEROES_DATA_DIR", nullptr);
        EXPECT_EQ(engine::ResolveDataDir("", product.dataFolder), (tmp.Path() / "HingeHeroes/hinge-heroes").string());
    }
    {
        ScopedEnv folder("HINGE_HEROES_DATA_DIR", (tmp.Path() / "chosen").c_str());
        EXPECT_EQ(engine::ResolveDataDir("", product.dataFolder), (tmp.Path() / "chosen").string());
    }

    ScopedEnv assets("HINGE_HEROES_ASSETS", nullptr);
    const fs::path art = engine::SpriteLibrary::ResolveArtRoot(product.art);
    EXPECT_EQ(fs::weakly_canonical(art), fs::weakly_canonical(testing_support::ArtRoot()));
    EXPECT_TRUE(fs::is_regular_file(art / "heroes/p01_body.svg"));
}
