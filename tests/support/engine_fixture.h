// An engine with test services (manual clock, recording links and analytics, a fresh data
// folder), stepped with a fixed frame time.
#pragma once

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "support/temp_dir.h"

namespace testing_support {

struct EngineFixture {
    explicit EngineFixture(uint64_t seed = 1)
        : services(engine::MakeTestServices(dir.Str(), seed)), engine(services) {}

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    TempDir dir;
    engine::Services services;
    engine::Engine engine;
};

}  // namespace testing_support
