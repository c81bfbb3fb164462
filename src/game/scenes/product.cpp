#include "game/scenes/product.h"

#include "engine/scene/engine.h"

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
    engine.GetSubsystem<engine::SpriteLibrary>().SetArtRoot(engine::SpriteLibrary::ResolveArtRoot(Product().art));
}

}  // namespace game
