/*
 * Checks the command line parser by handing it argument lists and reading back the options and the
 * error text. An empty error means the line was accepted, so the accepting tests assert that
 * before they look at any option. The refusing tests walk tables of bad lines and ask only for an
 * error, not for its wording, and print the arguments of a line that slipped through.
 */
#include <gtest/gtest.h>

#include "app/options.h"

using app::ParseCommandLine;

TEST(CommandLine, AcceptsEveryFlagWithItsValue) {
    // The flags without a value stand before other flags or at the end, so one that wrongly
    // swallowed the next word would upset what follows.
    auto r = ParseCommandLine({"--headless",   "--size",     "800x600",    "--seed",   "42",           "--data-dir",
                               "/tmp/x",       "--scene",    "Menu",       "--frames", "10",           "--seconds",
                               "2.5",          "--autoplay", "--mode",     "p2",       "--matches",    "3",
                               "--screenshot", "out.png",    "--strategy", "windup",   "--difficulty", "eazy",
                               "--balance",    "20",         "--hero",     "3",        "--frame-stats"});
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
    // Heroes are counted from 1 here: 3 is P3, while 0 and 19 are refused in the next test.
    EXPECT_EQ(o.hero, game::EntityType::P3);
    EXPECT_TRUE(o.frameStats);
}

TEST(CommandLine, RefusesBadInputWithOneLine) {
    // The large numbers sit just past a limit: 2147483648 is one above the largest 32-bit int, and
    // 4294967296 and 4294967297 would become 0 and 1 if cut to 32 bits. The seed is 2 to the power
    // of 64, one more than 64 unsigned bits hold. The window flags come in both orders, so neither
    // may win by being last. "Hard" fails on its capital letter.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--size"},
        {"--size", "800"},
        {"--size", "10x10"},
        {"--seed", "-1"},
        {"--frames", "0"},
        {"--frames", "1e3"},
        {"--seconds", "nan"},
        {"--mode", "p3"},
        {"--matches", "0"},
        {"--no-draw"},
        {"--data-dir", ""},
        {"--headless", "--no-draw", "--screenshot", "a.png"},
        // Beyond the range the loop counts in: once read as "no limit" or "one frame".
        {"--frames", "2147483648"},
        {"--frames", "4294967296"},
        {"--frames", "4294967297"},
        {"--matches", "4294967297"},
        {"--seed", "18446744073709551616"},
        {"--windowed", "--fullscreen"},
        {"--fullscreen", "--windowed"},
        {"--strategy", "mash"},
        {"--difficulty", "Hard"},
        {"--balance", "0"},
        {"--hero", "0"},
        {"--hero", "19"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        // Some lines hold a single word, hence the size check before args[1] is printed.
        EXPECT_FALSE(r.error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLine, NowTakesALocalDateAndTime) {
    struct Case {
        std::string text;
        std::optional<engine::LocalDateTime> expected;
    };
    // Seconds may be left out and then read as 0, but a colon with nothing after it is refused.
    // Month and day are checked against the calendar, so 29 February passes in 2028 and fails in
    // 2026.
    const std::vector<Case> cases = {
        {"2026-12-31T23:59", engine::LocalDateTime{2026, 12, 31, 23, 59, 0}},
        {"2028-02-29T00:00:30", engine::LocalDateTime{2028, 2, 29, 0, 0, 30}},
        {"2026-02-29T10:00", std::nullopt},  // not a leap year
        {"2026-12-31T24:00", std::nullopt},
        {"2026-12-31 23:59", std::nullopt},
        {"2026-12-31T23:59:", std::nullopt},
        {"2026-1-31T23:59", std::nullopt},
        {"2026-12-31T23:59x", std::nullopt},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine({"--now", c.text});
        // A refused text must also leave the option empty; the next line demands an error exactly
        // when no value is expected.
        EXPECT_EQ(r.options.now, c.expected) << c.text;
        EXPECT_EQ(r.error.empty(), c.expected.has_value()) << c.text;
    }
}

TEST(CommandLine, TheLargestFrameCountIsKept) {
    // The last accepted value, one below the 2147483648 refused above; together they pin the
    // limit.
    auto r = ParseCommandLine({"--frames", "2147483647"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.frames, 2147483647);
}

TEST(CommandLine, OnlineDuelFlags) {
    auto host = ParseCommandLine({"--autoplay", "--mode", "online", "--host", "7777"});
    ASSERT_EQ(host.error, "");
    EXPECT_EQ(host.options.online.role, app::OnlineOptions::Role::Host);
    EXPECT_EQ(host.options.online.port, 7777);
    // A role is accepted without autoplay, and 65535 is the highest port; 65536 is refused below.
    auto join = ParseCommandLine({"--join", "192.168.1.20:65535"});
    ASSERT_EQ(join.error, "");
    EXPECT_EQ(join.options.online.role, app::OnlineOptions::Role::Join);
    EXPECT_EQ(join.options.online.host, "192.168.1.20");
    EXPECT_EQ(join.options.online.port, 65535);

    // The last two lines each drop one part of the accepted host line: online autoplay needs a
    // role, and autoplay with a role needs online mode.
    const std::vector<std::vector<std::string>> bad = {
        {"--host", "0"},
        {"--host", "65536"},
        {"--host", "80x"},
        {"--join", "host"},
        {"--join", ":7777"},
        {"--join", "a b:7777"},
        {"--join", "h;rm:7777"},
        {"--join", "host:"},
        {"--host", "7777", "--join", "h:7777"},
        {"--autoplay", "--mode", "online"},
        {"--autoplay", "--host", "7777"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.error.empty()) << args[0] << " " << args[1];
    }
}
