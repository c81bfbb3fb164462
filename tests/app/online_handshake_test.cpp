// Two ends of the handshake in one process, over loopback only.
#include "app/online_handshake.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <future>

namespace {

using app::OnlineOptions;
using game::online::Hello;

// Each end keeps its own result and error text, so a test can check what host and joiner each
// concluded about the same meeting.
struct Ends {
    app::OnlineStart host, join;
    std::string hostError, joinError;
};

// A port of its own per process and call, so parallel test runs do not meet.
uint16_t FreshPort() {
    static int calls = 0;
    // The remainder keeps the port in 30000..59999, which fits uint16_t. Process 1234 starts at
    // 30000 + 8638 = 38638 and its next call gets 38639; neighbouring process ids start seven
    // ports apart.
    return static_cast<uint16_t>(30000 + (getpid() * 7 + calls++) % 30000);
}

Ends Meet(const Hello& hostHello, const Hello& joinHello) {
    const uint16_t port = FreshPort();
    const app::HandshakeTimeouts timeouts{5000, 5000};
    Ends ends;
    // The two ends need each other, so the host runs on a thread of its own while the joiner uses
    // this one. The async policy is needed: a deferred host would only begin at get(), after the
    // joiner had already given up. Host and joiner offer different seeds, 77 and 5, so a test can
    // tell whose was taken.
    auto host = std::async(std::launch::async, [&] {
        return app::Handshake({OnlineOptions::Role::Host, "", port}, hostHello, 77, ends.hostError, timeouts);
    });
    ends.join = app::Handshake({OnlineOptions::Role::Join, "127.0.0.1", port}, joinHello, 5, ends.joinError, timeouts);
    // Waits for the host thread, which writes hostError through the captured reference; ends must
    // not be read or returned before this.
    ends.host = host.get();
    return ends;
}

TEST(OnlineHandshake, MatchingDevicesPlayTheHostsSeedWithTheHostsFighterBlueAndTheJoinersRed) {
    // The loadouts differ in both numbers, so swapped sides or a mixed-up hero and weapon would
    // fail the comparisons below.
    const Hello host{"0.1.0", 0xABCD, game::online::kProtocol, {3, 11}};
    const Hello join{"0.1.0", 0xABCD, game::online::kProtocol, {17, 2}};
    Ends ends = Meet(host, join);
    ASSERT_TRUE(ends.host.link) << ends.hostError;
    ASSERT_TRUE(ends.join.link) << ends.joinError;
    EXPECT_EQ(ends.host.seed, 77u);
    EXPECT_EQ(ends.join.seed, 77u);
    for (const app::OnlineStart* start : {&ends.host, &ends.join}) {
        EXPECT_EQ(start->blue, host.loadout);
        EXPECT_EQ(start->red, join.loadout);
    }
}

TEST(OnlineHandshake, AFighterTheCatalogueDoesNotHaveIsRefusedNeverPlayed) {
    const Hello ours{"0.1.0", 0xABCD};
    // Version, content and protocol match, leaving the hero id as the only ground for refusal. The
    // next one keeps hero 0, so that there the weapon alone is at fault.
    const Hello unknownHero{"0.1.0", 0xABCD, game::online::kProtocol, {200, 1}};
    const Hello unknownWeapon{"0.1.0", 0xABCD, game::online::kProtocol, {0, 99}};
    Ends ends = Meet(ours, unknownHero);
    EXPECT_FALSE(ends.host.link);
    EXPECT_FALSE(ends.join.link);
    EXPECT_EQ(ends.hostError, "refused: the other device chose hero 200, which this game does not have");
    // A host bringing one has started by the time the joiner refuses: it learns of it as a
    // hang-up. Only a broken or hostile build sends such an id (a damaged save brings the first
    // fighter instead).
    ends = Meet(unknownWeapon, ours);
    EXPECT_FALSE(ends.join.link);
    EXPECT_EQ(ends.joinError, "refused: the other device chose weapon 99, which this game does not have");
}

TEST(OnlineHandshake, AnotherBuildIsRefusedOnBothSidesWithBothVersions) {
    const Hello ours{"0.1.0", 0xABCD};
    // Each entry departs from ours in one field, first version, then content, then protocol, so
    // any one mismatch must be enough to refuse.
    const Hello others[] = {{"0.2.0", 0xABCD}, {"0.1.0", 0xABCE}, {"0.1.0", 0xABCD, game::online::kProtocol + 1}};
    for (const Hello& other : others) {
        SCOPED_TRACE(other.version + " " + std::to_string(other.content));
        Ends ends = Meet(ours, other);
        EXPECT_FALSE(ends.host.link);
        EXPECT_FALSE(ends.join.link);
        for (const std::string* error : {&ends.hostError, &ends.joinError}) {
            EXPECT_EQ(error->rfind("refused: the other device runs version ", 0), 0u) << *error;
            EXPECT_NE(error->find("0.1.0"), std::string::npos) << *error;
        }
        // Asks more than the loop above only for the 0.2.0 entry; the other two share our version
        // text.
        EXPECT_NE(ends.hostError.find(other.version), std::string::npos) << "the host names the joiner's build";
    }
}

TEST(OnlineHandshake, NobodyListeningIsReportedNotAwaited) {
    std::string error;
    // No host is started on this port. The port changes from run to run, so only the start of the
    // message is compared.
    const app::OnlineStart start = app::Handshake({OnlineOptions::Role::Join, "127.0.0.1", FreshPort()},
                                                  Hello{"0.1.0", 1}, 0, error, {1000, 1000});
    EXPECT_FALSE(start.link);
    EXPECT_EQ(error.rfind("cannot reach 127.0.0.1:", 0), 0u) << error;
}

}  // namespace
