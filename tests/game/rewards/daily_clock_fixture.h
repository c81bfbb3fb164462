// An engine whose clock is a ZonedClock the test sets, with the game's preferences on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/persistence/game_prefs.h"
#include "support/engine_fixture.h"
#include "support/zoned_clock.h"

namespace game {

struct DailyClockFixture : testing::Test, testing_support::EngineFixture {
    DailyClockFixture() {
        auto zoned = std::make_unique<testing_support::ZonedClock>(0);
        clock = zoned.get();
        services.clock = std::move(zoned);
        GamePrefs::UseStore(nullptr);
    }
    ~DailyClockFixture() { GamePrefs::UseStore(nullptr); }

    static engine::LocalDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
        return {year, month, day, hour, minute, second};
    }

    testing_support::ZonedClock* clock = nullptr;
};

}  // namespace game
