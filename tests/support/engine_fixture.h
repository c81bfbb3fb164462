// An engine with test services (manual clock, recording links and analytics, a fresh data
// folder) and the game's art from the source tree, stepped with a fixed frame time.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "support/temp_dir.h"

namespace testing_support {

inline std::filesystem::path ArtRoot() { return std::filesystem::path(HH_ASSET_DIR) / "art"; }

struct EngineFixture {
    // Fills the data folder before the services open it (a store left by an earlier run).
    using Prepare = std::function<void(const std::filesystem::path& dataDir)>;

    explicit EngineFixture(uint64_t seed = 1, const Prepare& prepare = {})
        : services(MakeServices(dir, seed, prepare)), engine(services) {
        engine.GetSubsystem<engine::SpriteLibrary>().SetArtRoot(ArtRoot());
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    static engine::Services MakeServices(const TempDir& dir, uint64_t seed, const Prepare& prepare) {
        if (prepare) prepare(dir.Path());
        return engine::MakeTestServices(dir.Str(), seed);
    }

    TempDir dir;
    engine::Services services;
    engine::Engine engine;
};

}  // namespace testing_support
