// What the engine needs to know about the product it runs, handed over by the product at
// start-up: the engine itself names no product.
#pragma once

#include <string>

#include "engine/prefs/data_dir.h"
#include "engine/render/sprite_library.h"

namespace engine {

struct ProductSettings {
    std::string windowTitle;
    DataFolder dataFolder;  // see ResolveDataDir
    ArtLocation art;        // see SpriteLibrary::ResolveArtRoot
};

}  // namespace engine
