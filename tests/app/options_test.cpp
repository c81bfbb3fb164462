#include <gtest/gtest.h>

#include "app/options.h"

using app::ParseCommandLine;

TEST(CommandLine, AcceptsEveryFlagWithItsValue) {
    auto r = ParseCommandLine({"--headless", "--size", "800x600", "--seed", "42", "--data-dir", "/tmp/x",
                               "--scene", "Menu", "--frames", "10", "--seconds", "2.5", "--autoplay",
                               "--mode", "p2", "--matches", "3", "--screenshot", "out.png", "--strategy", "windup",
                               "--difficulty", "eazy", "--balance", "20", "--hero", "3"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.autoplayMode, app::AutoplayMode::P2);
    EXPECT_EQ(o.matches, 3);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.strategy, app::Strategy::Windup);
    EXPECT_EQ(o.difficulty, game::ComputerMode::Eazy);
    EXPECT_EQ(o.balanceMatches, 20);
    EXPECT_EQ(o.hero, game::EntityType::P3);
}

TEST(CommandLine, RefusesBadInputWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--size"},           {"--size", "800"},   {"--size", "10x10"},
        {"--seed", "-1"},     {"--frames", "0"},    {"--frames", "1e3"}, {"--seconds", "nan"},
        {"--mode", "p3"},     {"--matches", "0"},   {"--no-draw"},       {"--data-dir", ""},
        {"--headless", "--no-draw", "--screenshot", "a.png"},
        {"--strategy", "mash"}, {"--difficulty", "Hard"}, {"--balance", "0"}, {"--hero", "0"}, {"--hero", "19"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}
