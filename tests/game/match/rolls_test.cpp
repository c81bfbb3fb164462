// The map and obstacle rolls of each round.
#include <gtest/gtest.h>

#include <cmath>

#include "game/match/map_manager.h"
#include "game/match/obstacle_manager.h"
#include "support/engine_fixture.h"

namespace {

using game::MapManager;
using game::MapType;
using game::ObstacleManager;
using game::ObstacleType;

// Walks every roll, 0 to 9 for the map and 0 to 10 for the obstacle, so a shifted boundary fails
// at its exact number: 5 is still easy, 6 is normal.
TEST(MapRoll, EachDrawGivesItsMapAndObstacle) {
    const MapType maps[10] = {MapType::MapEazy,  MapType::MapEazy, MapType::MapEazy,  MapType::MapEazy,
                              MapType::MapEazy,  MapType::MapEazy, MapType::MapNomal, MapType::MapNomal,
                              MapType::MapNomal, MapType::MapHard};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(MapManager::FromRoll(r), maps[r]) << "r = " << r;
    const ObstacleType obstacles[11] = {ObstacleType::None,     ObstacleType::None,    ObstacleType::None,
                                        ObstacleType::None,     ObstacleType::None,    ObstacleType::None,
                                        ObstacleType::Ball,     ObstacleType::Ball,    ObstacleType::Ball,
                                        ObstacleType::Elevator, ObstacleType::Elevator};
    for (int q = 0; q < 11; ++q) EXPECT_EQ(ObstacleManager::FromRoll(q), obstacles[q]) << "q = " << q;
}

// Over many seeded rounds the outcomes come up at their stated odds (within 4 standard
// deviations), and an easy map never keeps the obstacle of the round before.
TEST(MapRoll, OddsPerRoundAndTheObstacleIsResetFirst) {
    testing_support::EngineFixture fx(20260115);
    constexpr int kRounds = 55000;
    int maps[3] = {}, obstacles[3] = {};
    bool hadObstacle = false;
    int easyAfterObstacle = 0;
    for (int i = 0; i < kRounds; ++i) {
        MapManager::RandomMap();
        // The enum value is the index, so the odds below rely on easy, normal and hard being 0, 1
        // and 2.
        ++maps[static_cast<int>(MapManager::MapType())];
        ++obstacles[static_cast<int>(ObstacleManager::ObstacleType())];
        if (MapManager::MapType() == MapType::MapEazy) {
            EXPECT_EQ(ObstacleManager::ObstacleType(), ObstacleType::None);
            if (hadObstacle) ++easyAfterObstacle;
        }
        // Updated after the check above, which therefore still sees the round before.
        hadObstacle = ObstacleManager::ObstacleType() != ObstacleType::None;
    }
    // About 55000 * 2/11 * 6/10 = 6000 easy rounds should follow an obstacle; the floor only
    // proves that the case came up.
    EXPECT_GT(easyAfterObstacle, 100);
    auto expectOdds = [&](int count, double p, const char* what) {
        // Binomial spread: for easy maps sqrt(55000 * 0.6 * 0.4) is about 115, so the count may
        // stray some 460 from 33000.
        const double sigma = std::sqrt(kRounds * p * (1 - p));
        EXPECT_NEAR(count, kRounds * p, 4 * sigma) << what;
    };
    expectOdds(maps[0], 6.0 / 10, "easy");
    expectOdds(maps[1], 3.0 / 10, "normal");
    expectOdds(maps[2], 1.0 / 10, "hard");
    // Only the 4/10 of rounds that are not easy can keep an obstacle: none is 6/10 + 4/10 * 6/11 =
    // 9/11, the ball 4/10 * 3/11 = 6/55.
    expectOdds(obstacles[static_cast<int>(ObstacleType::None)], 9.0 / 11, "no obstacle");
    expectOdds(obstacles[static_cast<int>(ObstacleType::Ball)], 6.0 / 55, "ball");
    expectOdds(obstacles[static_cast<int>(ObstacleType::Elevator)], 4.0 / 55, "elevator");
    // The obstacle is static and outlives the fixture, so it is cleared for whatever test runs
    // next.
    ObstacleManager::Reset();
}

}  // namespace
