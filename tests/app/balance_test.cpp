// The balance table: its figures from known matches, and the same table from the same seed.
#include <gtest/gtest.h>

#include "app/balance.h"

namespace {

TEST(Balance, CellFiguresCountOnlyTheHumansFreePoints) {
    app::BalanceCell cell;
    // Two matches: the human wins 5:3 as p03, loses 2:5 as p04.
    const std::vector<app::Autoplay::Result> results{{5, 3, 0, "heroes/p03_avatar"}, {2, 5, 0, "heroes/p04_avatar"}};
    // Blue scores after a hit, blue scores against an untouched computer twice, red scores
    // against an untouched human (not the human's free point).
    const std::vector<app::Autoplay::Point> points{{true, true}, {true, false}, {true, false}, {false, false}};
    cell.Add(results, points, {4, 1, 9, 2});
    EXPECT_EQ(cell.matches, 2);
    EXPECT_DOUBLE_EQ(cell.WinRate(), 0.5);
    EXPECT_DOUBLE_EQ(cell.PointsPerMatch(), 3.5);
    EXPECT_EQ(cell.freePoints, 2);
    EXPECT_DOUBLE_EQ(cell.FreePointShare(), 2.0 / 7.0);
    EXPECT_DOUBLE_EQ(cell.MedianRound(), 3.0);  // even count: between 2 and 4
    EXPECT_DOUBLE_EQ(cell.LongestRound(), 9.0);
    EXPECT_EQ(cell.byHero.at("p03").wins, 1);
    EXPECT_EQ(cell.byHero.at("p04").wins, 0);
}

TEST(Balance, PointsOfAMatchCutShortStayOutOfTheFreeShare) {
    app::BalanceCell cell;
    // One finished match (1:5, its blue point free), then a stuck one that scored two free
    // points and never gave a result.
    std::vector<app::Autoplay::Point> points(6, {false, false});
    points[2] = {true, false};
    points.push_back({true, false});
    points.push_back({true, false});
    cell.Add({{1, 5, 0, "heroes/p01_avatar"}}, points, {3, 3, 3, 3, 3, 3, 3, 3});
    EXPECT_EQ(cell.freePoints, 1);
    EXPECT_DOUBLE_EQ(cell.FreePointShare(), 1.0);
}

TEST(Balance, EmptyCellReadsZeroInsteadOfDividingByZero) {
    const app::BalanceCell cell;
    EXPECT_EQ(cell.WinRate(), 0);
    EXPECT_EQ(cell.FreePointShare(), 0);
    EXPECT_EQ(cell.MedianRound(), 0);
}

TEST(Balance, SeededRunGivesTheSameTableTwice) {
    app::BalancePlan plan;
    plan.strategies = {app::Strategy::Tap, app::Strategy::Bot};
    plan.difficulties = {game::ComputerMode::Hard};
    plan.matches = 1;
    plan.seed = 11;
    const std::vector<app::BalanceCell> first = app::PlayBalance(plan);
    const std::vector<app::BalanceCell> second = app::PlayBalance(plan);
    ASSERT_EQ(first.size(), 2u);
    for (const app::BalanceCell& cell : first) {
        EXPECT_EQ(cell.matches, 1);
        EXPECT_FALSE(cell.stuck);
        EXPECT_FALSE(cell.rounds.empty());
    }
    const std::string table = app::BalanceTable(first);
    EXPECT_EQ(table, app::BalanceTable(second));
    EXPECT_NE(table.find("tap      hard"), std::string::npos) << table;
    EXPECT_NE(table.find("bot win% by the human's hero"), std::string::npos) << table;
}

}  // namespace
