// The menu's way into an online duel: the host popup, the join popup, and two devices (two
// processes, since a game's state is the process's) meeting through them on loopback.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/net/net_link.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_text.h"
#include "game/core/manager.h"
#include "game/online/online_match_starter.h"
#include "game/online/peer_address.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/online_host_popup.h"
#include "game/ui/online_join_popup.h"

namespace {

using game::OnlineHostPopup;
using game::OnlineJoinPopup;
using game::online::OnlineMatchStarter;
using Clock = std::chrono::steady_clock;

// A port of its own per process and call, so parallel test runs do not meet.
uint16_t FreshPort() {
    // Gives ports from 20000 to 28999. With process id 1000 the first call gives 20000 + 13000 %
    // 9000 = 24000 and the second 24007. Two processes get different results, so a port they are
    // to share must be taken before the fork.
    static int calls = 0;
    return static_cast<uint16_t>(20000 + (getpid() * 13 + calls++ * 7) % 9000);
}

// Probes by trying to host on the port; a null link counts as not free, whatever the reason in
// `error`.
bool PortFree(uint16_t port) {
    std::string error;
    return engine::net::HostLink(port, error) != nullptr;
}

// Adds two ways to run frames. Seconds and Type step the engine directly and take no notice of a
// frame gate, so they suit the menu; RunUntil goes through LoopFrame and obeys the gate, which a
// running duel needs.
struct OnlineMenu : ui_scenario::MenuFixture {
    OnlineMatchStarter& Starter() { return OnlineMatchStarter::Of(engine); }
    // ONLINE, then HOST or JOIN on the choice.
    void Open(const char* choice) {
        Press({"Online"});
        // The next press looks its control up on the canvas, so the popup must be there by then.
        Seconds(0.4f);
        Press({"OnlineChoicePopup", "Panel", choice});
        Seconds(0.4f);
    }
    template <class P>
    P* PopupOf(const char* name) {
        // Looked up afresh on every call, so a closed popup gives null instead of a stale pointer.
        // Null also means that the object exists without a P on it.
        engine::GameObject* o = ui_scenario::Child(Canvas(), {name});
        return o ? o->GetComponent<P>() : nullptr;
    }
    OnlineJoinPopup* Join() { return PopupOf<OnlineJoinPopup>("OnlineJoinPopup"); }
    void Type(const std::string& text) {
        // Queued text reaches the field only when a frame runs, hence the frame straight after it.
        engine.input().QueueText(text);
        engine.Frame(ui_scenario::kFrame);
    }
    // Backspace until the field is empty (a bounded number of presses).
    void Erase() {
        // The popup must be open, since Join() is used without a null check. The bound allows one
        // press more than the longest address; each press takes a frame down and a frame up, so
        // that the next one counts as new.
        for (size_t i = 0; i <= OnlineJoinPopup::kMaxAddressChars && !Join()->Address().empty(); ++i) {
            engine.input().QueueKey(engine::Key::Backspace, true);
            engine.Frame(ui_scenario::kFrame);
            engine.input().QueueKey(engine::Key::Backspace, false);
            engine.Frame(ui_scenario::kFrame);
        }
    }
    // One frame as the game loop runs it, held back while the gate says so.
    void LoopFrame() {
        engine::FrameGate* gate = engine.Gate();
        // A held-back turn runs no frame and counts nothing; the caller simply tries again later.
        if (gate && !gate->StepAllowed()) return;
        engine.Frame(gate ? gate->FrameTime() : ui_scenario::kFrame);
        // Only frames run under a gate count, so menu time before the duel is left out. That makes
        // the same number mean the same point of the match on both devices.
        if (gate) ++lockstepFrames;
    }
    int lockstepFrames = 0;
    // Frames in real time until `done` or the budget runs out (the network is real).
    template <class Done>
    bool RunUntil(Done done, std::chrono::seconds budget = std::chrono::seconds(10)) {
        // `done` is asked before the first frame and then after every turn, so it sees each value
        // of lockstepFrames and can also do work of its own, such as stepping the other end of a
        // connection.
        const auto until = Clock::now() + budget;
        while (!done()) {
            if (Clock::now() >= until) return false;
            LoopFrame();
            // Gives the other end real time to answer, also on turns when the gate holds the frame
            // back.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST(OnlineMenu, KeysAloneReachTheJoinFieldAndEscapeLeavesIt) {
    OnlineMenu f;
    auto key = [&](engine::Key k) {
        f.engine.input().QueueKey(k, true);
        f.engine.Frame(ui_scenario::kFrame);
        f.engine.input().QueueKey(k, false);
        f.engine.Frame(ui_scenario::kFrame);
    };
    auto focused = [&] {
        engine::GameObject* o = f.engine.GetSubsystem<engine::UiNavigator>().Focused();
        return o ? o->Name() : "(none)";
    };
    key(engine::Key::Down);
    key(engine::Key::Down);
    key(engine::Key::Down);
    EXPECT_EQ(focused(), "Online") << "below the grid, reached like the other controls";
    key(engine::Key::Enter);
    f.Seconds(0.4f);
    ASSERT_NE(ui_scenario::Child(f.Canvas(), {"OnlineChoicePopup"}), nullptr);
    EXPECT_EQ(focused(), "Host") << "the focus moves onto the popup";
    key(engine::Key::Right);
    ASSERT_EQ(focused(), "Join");
    key(engine::Key::Enter);
    f.Seconds(0.4f);
    ASSERT_NE(f.Join(), nullptr);
    f.Type("127.0.0.1");
    EXPECT_EQ(f.Join()->Address(), "127.0.0.1");
    key(engine::Key::Escape);
    f.Seconds(0.4f);
    EXPECT_EQ(f.Join(), nullptr);
    EXPECT_FALSE(f.engine.input().TextInputWanted());
}

TEST(OnlineHostPopup, ShowsThisDevicesAddressesWhileWaitingAndCancelFreesThePort) {
    OnlineMenu f;
    const uint16_t port = FreshPort();
    // Set before the popup opens, because the popup is already hosting once it is on show.
    f.Starter().SetHostPort(port);
    f.Open("Host");
    auto* popup = f.PopupOf<OnlineHostPopup>("OnlineHostPopup");
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> addresses = engine::net::LocalIpv4Addresses();
    // On a machine without a network the loop below has nothing to check, so the popup's own text
    // for that case is tested here.
    if (addresses.empty()) {
        EXPECT_EQ(popup->AddressText(), OnlineHostPopup::kNoNetwork);
    }
    for (const std::string& address : addresses)
        EXPECT_NE(popup->AddressText().find(address + ":" + std::to_string(port)), std::string::npos)
            << popup->AddressText();
    EXPECT_EQ(popup->AddressText().find("127.0.0.1"), std::string::npos) << "loopback is no use to a friend";
    EXPECT_EQ(popup->StatusText(), OnlineHostPopup::kWaiting);
    EXPECT_FALSE(PortFree(port)) << "the popup hosts on its port";

    f.Press({"OnlineHostPopup", "Panel", "Cancel"});
    f.Seconds(0.4f);
    EXPECT_EQ(f.PopupOf<OnlineHostPopup>("OnlineHostPopup"), nullptr);
    EXPECT_EQ(f.Starter().GetStatus(), OnlineMatchStarter::Status::Idle);
    EXPECT_TRUE(PortFree(port)) << "cancel stops hosting";
}

TEST(OnlineJoinPopup, TakesTypedAndPastedTextAndRefusesBadAddressesWithoutConnecting) {
    OnlineMenu f;
    f.Open("Join");
    ASSERT_NE(f.Join(), nullptr);
    EXPECT_TRUE(f.engine.input().TextInputWanted()) << "the keyboard is up while the field is";
    f.Type("10.0.0.1:77");
    // The backspace leaves the text ending in :7, and the 8 typed next makes it :78.
    f.engine.input().QueueKey(engine::Key::Backspace, true);
    f.engine.Frame(ui_scenario::kFrame);
    f.engine.input().QueueKey(engine::Key::Backspace, false);
    f.Type("8\n\xC3\xA9");  // a pasted newline and a non-ASCII letter are no part of an address
    EXPECT_EQ(f.Join()->Address(), "10.0.0.1:78");

    f.Erase();
    EXPECT_EQ(f.Join()->Address(), "");
    for (const char* bad : {"", "192.168.1.20:99999", "192.168.1 .20:7777"}) {
        SCOPED_TRACE(bad);
        // A refused address stays in the field, so each turn clears what the one before it typed.
        f.Erase();
        f.Type(bad);
        f.Press({"OnlineJoinPopup", "Panel", "Join"});
        // The expected text comes from the same parser, so this checks that the popup passes its
        // error on, not how it is worded.
        EXPECT_EQ(f.Join()->Message(), game::online::ReadTypedAddress(bad, game::online::kDefaultPort).error);
        EXPECT_EQ(f.Starter().GetStatus(), OnlineMatchStarter::Status::Idle) << "nothing was asked";
    }
    f.Press({"OnlineJoinPopup", "Panel", "Cancel"});
    f.Seconds(0.4f);
    EXPECT_EQ(f.Join(), nullptr);
    EXPECT_FALSE(f.engine.input().TextInputWanted());
}

TEST(OnlineJoinPopup, SaysWhenNobodyAnswersAndWhenTheFriendRunsAnotherBuild) {
    OnlineMenu f;
    // Small timeouts, so that the unanswered attempt ends within RunUntil's default 10 s.
    f.Starter().SetTimeouts({1000, 1000});
    f.Open("Join");
    const uint16_t silent = FreshPort();
    f.Type("127.0.0.1:" + std::to_string(silent));
    f.engine.input().QueueKey(engine::Key::Enter, true);  // Enter joins, as JOIN does
    f.engine.Frame(ui_scenario::kFrame);
    EXPECT_EQ(f.Join()->Message(), OnlineJoinPopup::kConnecting);
    ASSERT_TRUE(f.RunUntil([&] { return f.Join()->Message() != OnlineJoinPopup::kConnecting; }));
    EXPECT_EQ(f.Join()->Message(), "Could not join: cannot reach 127.0.0.1:" + std::to_string(silent) + ".");

    // A host of another build, answering from this test.
    const uint16_t port = FreshPort();
    // This handshake has no game loop behind it: it moves only when the wait below calls Step on
    // each turn.
    auto other = game::online::Handshake::Host(port, {"0.0.0-other", 1}, 5, {5000, 5000});
    // Enter has been held since the first attempt; the release is queued before the field is used
    // again.
    f.engine.input().QueueKey(engine::Key::Enter, false);
    f.Erase();
    f.Type("127.0.0.1:" + std::to_string(port));
    f.Press({"OnlineJoinPopup", "Panel", "Join"});
    ASSERT_TRUE(f.RunUntil([&] {
        other->Step(0);
        return f.Join()->Message() != OnlineJoinPopup::kConnecting;
    }));
    EXPECT_EQ(f.Join()->Message().rfind("Could not join: refused: the other device runs version 0.0.0-other", 0), 0u)
        << f.Join()->Message();
    // A refusal by the other device leaves Failed, whereas an address refused while reading it
    // leaves Idle.
    EXPECT_EQ(f.Starter().GetStatus(), OnlineMatchStarter::Status::Failed);
}

// What one device saw of the duel it started from its menu.
struct Seen {
    // A fixed array instead of a std::string, because the struct crosses a pipe as raw bytes and a
    // pointer would mean nothing in the other process.
    char scene[32] = {};
    uint64_t seed = 0;
    uint64_t hash = 0;  // of the simulation after kLockstepFrames frames
    bool reached = false;
};
constexpr int kLockstepFrames = 300;

// Plays one device from its menu into the duel and samples the match at frame kLockstepFrames. If
// the duel never gets that far, the wait runs out and `reached` stays false, which the caller must
// check before it trusts the other fields.
Seen PlayFromMenu(bool host, uint16_t port) {
    OnlineMenu f;
    if (host) {
        // A device with a past: a match on its own first, so its physics world and its clock
        // are not the other device's.
        game::Manager::Instance().SetGameMode(game::GameMode::P2);
        game::TransitionManager::LoadGamePlayScene();
        f.Seconds(5);
        EXPECT_NE(f.engine.ActiveSceneName(), "Menu");
        game::TransitionManager::LoadMainMenuSnece();
        EXPECT_TRUE(f.RunUntilScene("Menu"));
    }
    f.Starter().SetHostPort(port);
    f.Open(host ? "Host" : "Join");
    if (!host) {
        f.Type("127.0.0.1:" + std::to_string(port));
        f.Press({"OnlineJoinPopup", "Panel", "Join"});
    }
    Seen seen;
    // A reference, so the condition below reads the current count each time it is asked.
    const int& frames = f.lockstepFrames;
    // Some frames past the compared one, so the other device gets the inputs it still needs.
    f.RunUntil(
        [&] {
            // The gate can hold the count at 300 for several turns, so `reached` limits the
            // sampling to the first of them. The count grows by at most one per turn, so 300
            // cannot be skipped.
            if (frames == kLockstepFrames && !seen.reached) {
                seen.reached = true;
                seen.seed = f.Starter().Seed();
                seen.hash = game::online::SimulationHash(kLockstepFrames);
                std::snprintf(seen.scene, sizeof seen.scene, "%s", f.engine.ActiveSceneName().c_str());
            }
            return frames >= kLockstepFrames + 60;
        },
        std::chrono::seconds(40));
    return seen;
}

TEST(OnlineMenuDuel, HostAndJoinPopupsOnTwoDevicesStartTheSameMatch) {
    // Taken before the fork so that both processes hold the same number.
    const uint16_t port = FreshPort();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t hostDevice = fork();
    ASSERT_GE(hostDevice, 0);
    if (hostDevice == 0) {
        close(pipeEnds[0]);
        const Seen seen = PlayFromMenu(true, port);
        const bool written = write(pipeEnds[1], &seen, sizeof seen) == sizeof seen;
        // _exit ends the child here, without returning into the test runner or running the exit
        // handlers it inherited from the parent.
        _exit(written ? 0 : 1);
    }
    // With the parent's copy of the write end closed, the read below ends with 0 bytes if the
    // child dies early, instead of waiting forever.
    close(pipeEnds[1]);
    // The parent plays the joining side while the child hosts; the host's result waits in the pipe
    // until it is read.
    const Seen joined = PlayFromMenu(false, port);
    Seen hosted;
    const bool read = ::read(pipeEnds[0], &hosted, sizeof hosted) == sizeof hosted;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(hostDevice, &status, 0);
    ASSERT_TRUE(read) << "the host device said nothing";
    ASSERT_TRUE(hosted.reached && joined.reached) << "the duel did not get going on both";
    EXPECT_EQ(std::string(hosted.scene).rfind("GamePlay", 0), 0u) << hosted.scene;
    EXPECT_STREQ(hosted.scene, joined.scene) << "both roll the same map";
    EXPECT_EQ(hosted.seed, joined.seed);
    EXPECT_EQ(hosted.hash, joined.hash) << "the two matches parted";
}

}  // namespace

namespace {

// The friend's game, played from this test: it agrees, then leaves at once.
TEST(OnlineMenuDuel, AFriendWhoLeavesBringsThePlayerBackToTheMenuWithANotice) {
    OnlineMenu f;
    const uint16_t port = FreshPort();
    f.Starter().SetHostPort(port);
    f.Open("Host");
    // Introduces itself with this build's own hello, so the host accepts it, unlike the other
    // build above.
    auto friendGame = game::online::Handshake::Join("127.0.0.1", port, game::online::LocalHello({}), {5000, 5000});
    ASSERT_TRUE(f.RunUntil([&] {
        friendGame->Step(0);
        // Both ends must finish: the handshake is stepped here and the host's game by RunUntil.
        // Any end of Working stops the wait, a failure too, so success is asserted afterwards.
        return friendGame->GetState() != game::online::Handshake::State::Working &&
               f.Starter().GetStatus() == OnlineMatchStarter::Status::Playing;
    }));
    ASSERT_EQ(friendGame->GetState(), game::online::Handshake::State::Succeeded) << friendGame->Error();
    EXPECT_EQ(f.Starter().Side(), game::PlayerType::Player1) << "the host plays blue";
    EXPECT_EQ(friendGame->Seed(), f.Starter().Seed());
    // From here the test owns the connection and has to flush and poll it itself.
    std::unique_ptr<engine::net::NetLink> link = friendGame->TakeLink();
    link->Send(game::online::WritePacket(game::online::Bye{}), engine::net::Channel::Reliable);
    link->Flush();

    ASSERT_TRUE(f.RunUntil([&] {
        link->Poll(0);
        // The scene is tested first, so the popup is looked for only on the menu's canvas.
        return f.engine.ActiveSceneName() == "Menu" && ui_scenario::Child(f.Canvas(), {"NotificationPopup"});
    }));
    const engine::GameObject& message = f.Control({"NotificationPopup", "Panel", "Message"});
    EXPECT_EQ(message.GetComponent<engine::UiText>()->Text(), "Your friend left the match.");
    EXPECT_EQ(f.engine.Gate(), nullptr) << "the game runs free again";
    EXPECT_EQ(f.Starter().GetStatus(), OnlineMatchStarter::Status::Idle);
    EXPECT_TRUE(PortFree(port));
}

}  // namespace
