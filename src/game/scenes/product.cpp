#include "game/scenes/product.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/file_cache.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace game {

const engine::ProductSettings& Product() {
    static const engine::ProductSettings product{
        .windowTitle = "Hinge Heroes",
        // Players' progress lives here: renaming it loses every save.
        .dataFolder = {.organisation = "HingeHeroes",
                       .application = "hinge-heroes",
                       .environmentVariable = "HINGE_HEROES_DATA_DIR"},
        // The install rule puts the assets under <prefix>/share/hinge-heroes/assets.
        .art = {.environmentVariable = "HINGE_HEROES_ASSETS",
                .built = HH_ASSET_DIR,
                .installed = "../share/hinge-heroes/assets"},
    };
    return product;
}

void UseGameArt(engine::Engine& engine) {
    const std::filesystem::path root = engine::SpriteLibrary::ResolveArtRoot(Product().art);
    // Which copy of the art a run draws is the first question when a picture looks wrong.
    engine::log::Info("art: " + root.string());
    engine::SpriteLibrary& art = engine.GetSubsystem<engine::SpriteLibrary>();
    art.SetArtRoot(root);
    art.SetRasterCache(engine::FileCache(engine::CacheDirOf(engine.services().prefs->DataDir()) / "art"));
}

}  // namespace game
