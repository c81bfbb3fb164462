#include "engine/services/link_opener.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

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
    EXPECT_EQ(opener.Refused(), (std::vector<std::string>{"", "file:///etc/passwd"}));
    EXPECT_TRUE(capture.Contains("refusing to open \"file:///etc/passwd\""));
    EXPECT_EQ(capture.Lines().size(), 1u) << "an empty link is quietly nothing";
}

TEST(LinkOpenerTest, SystemOpenerRefusesWithoutLaunchingAnything) {
    SystemLinkOpener opener;
    log::Capture capture;
    opener.Open("file:///bin/sh");
    EXPECT_TRUE(capture.Contains("refusing to open"));
    EXPECT_FALSE(capture.Contains("opening"));
}

}  // namespace
}  // namespace engine
