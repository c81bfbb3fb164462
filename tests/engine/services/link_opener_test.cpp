/*
 * Checks which links may be handed to the system, and how an opener reports one that it did not
 * open. A recording opener covers the bookkeeping without starting a process. The system opener is
 * run against scripts named xdg-open in a temporary folder, found by changing PATH. Failures reach
 * the caller's callback through Pump, so the tests pump before they count, and work done by child
 * processes is awaited by polling with a time limit.
 */
#include "engine/services/link_opener.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/scoped_env.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(LinkOpenerTest, OnlyWebAndStoreLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a", true},
        {"market://details?id=com.example.game", true},
        {"market://search?q=pub:Example", true},
        {"itms-apps://itunes.apple.com/app/id123", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"FILE:///tmp/x.desktop", false},
        {"/usr/bin/xterm", false},
        {"-h", false},  // must never reach xdg-open as an option
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https:", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"market:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nfile:///etc", false},
        {"example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.openable) << '"' << c.url << '"';
}

TEST(LinkOpenerTest, RecordingOpenerKeepsOpenedAndRefusedLinks) {
    RecordingLinkOpener opener;
    log::Capture capture;
    opener.Open("market://details?id=com.example.game");
    opener.Open("");
    opener.Open("file:///etc/passwd");
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"market://details?id=com.example.game"}));
    // The empty link is recorded as refused although it leaves no line in the log.
    EXPECT_EQ(opener.Refused(), (std::vector<std::string>{"", "file:///etc/passwd"}));
    EXPECT_TRUE(capture.Contains("refusing to open \"file:///etc/passwd\""));
    EXPECT_EQ(capture.Lines().size(), 1u) << "an empty link is quietly nothing";
}

TEST(LinkOpenerTest, SystemOpenerRefusesWithoutLaunchingAnything) {
    SystemLinkOpener opener;
    log::Capture capture;
    opener.Open("file:///bin/sh");
    EXPECT_TRUE(capture.Contains("refusing to open"));
    // The refusal text contains "open" but not "opening", so the two checks do not get in each
    // other's way.
    EXPECT_FALSE(capture.Contains("opening"));
}

// Children of this process that have exited but were never reaped.
int ZombieChildren() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Many entries of /proc are not processes, and a process may end between the listing and
        // the read; both are skipped.
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after the last ')'
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        long ppid = 0;
        rest >> state >> ppid;
        // State Z marks an exited process that still waits to be collected; the parent id limits
        // the count to this process's own children.
        zombies += state == 'Z' && ppid == static_cast<long>(::getpid());
    }
    return zombies;
}

TEST(LinkOpenerTest, SystemOpenerPassesTheLinkAsOneArgumentAndReapsTheChild) {
    testing_support::TempDir dir;
    // A stand-in xdg-open that records its first argument.
    const std::string script = dir.Sub("xdg-open");
    // The script writes to a temporary name and then renames it, so once "arg" exists its content
    // is complete. Without that step the wait below could read a half-written file.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << dir.Sub("arg.tmp") << "\" && mv \""
                          << dir.Sub("arg.tmp") << "\" \"" << dir.Sub("arg") << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    engine::testing::ScopedEnv path(
        "PATH", (dir.Str() + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "")).c_str());

    // Shell syntax in a link must arrive as text, never run.
    const std::string link = "https://example.com/?q=$(touch${IFS}" + dir.Sub("pwned") + ");x=`id`&y='1'";
    SystemLinkOpener opener;
    opener.Open(link);

    // One limit of five seconds is shared by this wait and the one for the child at the end.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(dir.Sub("arg")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::ifstream in(dir.Sub("arg"));
    std::stringstream received;
    received << in.rdbuf();
    EXPECT_EQ(received.str(), link);
    // This file would exist only if a shell had run the touch inside the link.
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("pwned")));

    // The script can deliver its argument before it has exited and been collected, so the count is
    // polled rather than checked once.
    while (ZombieChildren() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(ZombieChildren(), 0);
}

TEST(LinkOpenerTest, NothingOpenedIsReportedAtTheNextPumpNeverInsideOpen) {
    RecordingLinkOpener opener;
    log::Capture quiet;
    int failures = 0;
    auto count = [&] { ++failures; };
    opener.Open("", count);
    opener.Open("file:///etc/passwd", count);
    opener.Open("https://example.com/", count);
    EXPECT_EQ(failures, 0) << "never inside Open";
    opener.Pump();
    EXPECT_EQ(failures, 2) << "the two refused links, not the opened one";

    // From here even an openable link counts as not opened, so the count goes from 2 to 3.
    opener.SetOpensNothing(true);
    opener.Open("https://example.com/", count);
    opener.Pump();
    EXPECT_EQ(failures, 3);
    opener.Open("https://example.com/");  // no callback: nothing to report to
    opener.Pump();
    EXPECT_EQ(failures, 3);
}

TEST(LinkOpenerTest, SystemOpenerReportsAMissingOrFailingOpener) {
    testing_support::TempDir dir;
    log::Capture quiet;
    int failures = 0;
    SystemLinkOpener opener;
    {
        // PATH names only the still empty folder for the length of this block, so an xdg-open
        // installed on the machine cannot be found.
        engine::testing::ScopedEnv path("PATH", dir.Str().c_str());  // no xdg-open here yet
        opener.Open("https://example.com/", [&] { ++failures; });
    }
    opener.Pump();
    EXPECT_EQ(failures, 1) << "no opener on this machine";

    const std::string script = dir.Sub("xdg-open");
    // The non-zero exit status is what tells the opener that the launch worked but the link was
    // not opened.
    std::ofstream(script) << "#!/bin/sh\nexit 4\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    engine::testing::ScopedEnv path("PATH", (dir.Str() + ":/usr/bin:/bin").c_str());
    opener.Open("https://example.com/", [&] { ++failures; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The script's result is known only after it exits, so a single Pump could come too early. The
    // loop keeps pumping until the second failure arrives or time runs out.
    while (failures < 2 && std::chrono::steady_clock::now() < deadline) {
        opener.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(failures, 2) << "the opener ran and said it could not";
}

}  // namespace
}  // namespace engine
