// An engine with test services (manual clock, recording links and analytics, a fresh data
// folder) and the game's art from the source tree, stepped with a fixed frame time.
#pragma once

#include <filesystem>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "support/temp_dir.h"

namespace testing_support {

inline std::filesystem::path ArtRoot() { return std::filesystem::path(HH_ASSET_DIR) / "art"; }

struct EngineFixture {
    explicit EngineFixture(uint64_t seed = 1)
        : services(engine::MakeTestServices(dir.Str(), seed)), engine(services) {
        engine.GetSubsystem<engine::SpriteLibrary>().SetArtRoot(ArtRoot());
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    TempDir dir;
    engine::Services services;
    engine::Engine engine;
};

}  // namespace testing_support
