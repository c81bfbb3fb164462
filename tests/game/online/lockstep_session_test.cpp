// One device's side of an online duel in the real game, with the test playing the other device
// by hand: its packets are written here and this device's are read back.
#include "game/online/lockstep_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/fighters/control_capture.h"
#include "game/fighters/side_loadout.h"
#include "game/match/game_over_popup.h"
#include "game/match/main_game_ui.h"
#include "game/match/match_fixture.h"
#include "game/match/pause_popup.h"
#include "game/persistence/keys.h"

namespace {

using game::GameManager;
using game::PlayerType;
using namespace game::online;
using Clock = std::chrono::steady_clock;

bool InMatch(const engine::Engine& engine) { return engine.FindObjectOfType<game::MainGameUI>() != nullptr; }

class FakeLink final : public engine::net::NetLink {
public:
    std::optional<engine::net::NetEvent> Poll(int) override {
        if (incoming.empty()) return std::nullopt;
        engine::net::NetEvent event = std::move(incoming.front());
        incoming.pop_front();
        return event;
    }
    bool Send(std::span<const uint8_t> bytes, engine::net::Channel) override {
        const ReadResult read = ReadPacket(bytes, {0, 1u << 20});
        if (const auto* in = read.packet ? std::get_if<Inputs>(&*read.packet) : nullptr)
            for (size_t i = 0; i < in->bits.size(); ++i) sent[in->first + static_cast<uint32_t>(i)] = in->bits[i];
        return true;
    }
    bool Connected() const override { return true; }
    int RoundTripMs() const override { return 0; }
    void Flush() override {}
    void Disconnect(int) override {}

    void Deliver(const Packet& packet) {
        incoming.push_back({engine::net::NetEvent::Kind::Received, WritePacket(packet)});
    }
    // How many of this device's frames the peer holds: it got every packet.
    uint32_t Held() const { return sent.empty() ? 0 : sent.rbegin()->first + 1; }

    std::deque<engine::net::NetEvent> incoming;
    // The bits this device scheduled for each of its frames, from everything it sent.
    std::map<uint32_t, uint8_t> sent;
};

struct DuelFixture : match_test::MatchFixture {
    explicit DuelFixture(Loadout blue = {}, Loadout red = {}, PlayerType local = PlayerType::Player1,
                         uint32_t peerReadyAt = 0)
        : session(engine, link, local, [this] { return now; }) {
        session.Install(42, blue, red);
        peerPresses[peerReadyAt] = kReady;
        // The session opens the match from the menu by itself once both devices are ready.
        for (int i = 0; i < 600 && !InMatch(engine); ++i) Frame();
        EXPECT_TRUE(InMatch(engine));
        Frames(30);
    }

    // One lockstep frame: the peer sends its next one first (with the bits it presses then).
    void Frame() {
        link.Deliver(Inputs{peerNext, link.Held(), {peerPresses[peerNext]}});
        ++peerNext;
        ASSERT_TRUE(session.StepAllowed());
        engine.Frame(match_test::kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The peer presses `bits` in the next frame it sends.
    void PeerPresses(uint8_t bits) { peerPresses[peerNext] = bits; }

    game::PausePopup* Popup() const { return engine.FindObjectOfType<game::PausePopup>(); }
    engine::GameObject* PopupChild(const char* name) const {
        return ui_scenario::Child(Popup()->transform(), {"Panel", name});
    }
    engine::Vec2 PopupPlace(const char* name) const {
        return PopupChild(name)->GetComponent<engine::UiRect>()->AnchoredPosition();
    }
    // Online only Resume is left: it and the line above it fill the middle of the panel, not
    // its top half.
    void ExpectResumeInTheMiddleUnderTheNotice() const {
        const engine::Vec2 resume = PopupPlace("Resume"), notice = PopupPlace("Notice");
        EXPECT_EQ(resume.x, 0);
        EXPECT_GT(notice.y, resume.y) << "the line says why before the button";
        EXPECT_NEAR((notice.y + resume.y) / 2, 0, 60) << "the two sit about the panel's middle";
    }
    std::string InterruptionText(const char* name) {
        engine::GameObject* canvas = engine.FindObject("InterruptionPopup");
        engine::GameObject* element =
            canvas ? ui_scenario::Child(canvas->transform(), {"Root", "Panel", name}) : nullptr;
        return element ? element->GetComponent<engine::UiText>()->Text() : "(none)";
    }
    bool InterruptionShown() {
        engine::GameObject* canvas = engine.FindObject("InterruptionPopup");
        engine::GameObject* root = canvas ? ui_scenario::Child(canvas->transform(), {"Root"}) : nullptr;
        return root && root->transform().LocalScale().x > 0;
    }

    FakeLink link;
    Clock::time_point now{};
    LockstepSession session;
    uint32_t peerNext = 0;
    std::map<uint32_t, uint8_t> peerPresses;
};

// A device that hosted from its menu is ready at once; one started from the command line passes
// its loading screen first. The match opens in the frame that carries the later ready on both.
TEST(LockstepSession, TheMatchOpensOnlyOnceThePeerSaysItIsReady) {
    constexpr uint32_t kPeerReady = 240;
    DuelFixture f({}, {}, PlayerType::Player1, kPeerReady);
    EXPECT_TRUE(f.link.sent.size() > 0);
    uint32_t readyHere = 0;
    for (const auto& [frame, bits] : f.link.sent)
        if (bits & kReady) readyHere = frame;
    EXPECT_GT(readyHere, 0u) << "this device said it was ready";
    EXPECT_LT(readyHere, kPeerReady) << "and long before the peer";
    EXPECT_GT(f.session.Simulated(), kPeerReady) << "no match before the peer's ready frame";
}

TEST(LockstepSession, TheOpponentsPauseStopsThisDeviceInItsFrameAndOnlyItsResumeGoesOn) {
    DuelFixture f;
    const uint32_t pauseFrame = f.peerNext;
    f.PeerPresses(kPause);
    while (f.session.Simulated() <= pauseFrame) {
        EXPECT_EQ(f.Popup(), nullptr) << "not before the frame that carries the pause";
        f.Frame();
    }
    ASSERT_NE(f.Popup(), nullptr);
    EXPECT_EQ(f.session.PausedBy(), PlayerType::Player2);
    EXPECT_TRUE(GameManager::IsPause);
    f.Frames(30);
    EXPECT_EQ(f.engine.time().TimeScale(), 0.0f);
    EXPECT_EQ(f.PopupChild("Notice")->GetComponent<engine::UiText>()->Text(), "paused by the opponent");
    EXPECT_FALSE(f.PopupChild("Resume")->GetComponent<engine::UiButton>()->Interactable());
    for (const char* oneDeviceOnly : {"Restart", "Home", "Close"})
        EXPECT_FALSE(f.PopupChild(oneDeviceOnly)->ActiveSelf()) << oneDeviceOnly;
    f.ExpectResumeInTheMiddleUnderTheNotice();

    // This device may not resume: its resume, back and the pause control send nothing.
    const size_t sentBefore = f.link.sent.size();
    f.Popup()->OnResume();
    f.Popup()->OnBack();
    f.Popup()->OnClose();
    f.session.RequestResume();
    f.Frames(30);
    ASSERT_NE(f.Popup(), nullptr);
    EXPECT_FALSE(f.Popup()->IsClosing());
    for (const auto& [frame, bits] : f.link.sent) EXPECT_EQ(bits & kResume, 0) << "frame " << frame;
    EXPECT_GT(f.link.sent.size(), sentBefore) << "the lockstep goes on while paused";

    const uint32_t resumeFrame = f.peerNext;
    f.PeerPresses(kResume);
    while (f.session.Simulated() <= resumeFrame) f.Frame();
    EXPECT_FALSE(f.session.PausedBy());
    EXPECT_TRUE(f.Popup()->IsClosing());
    f.Frames(20);
    EXPECT_EQ(f.Popup(), nullptr);
    EXPECT_FALSE(GameManager::IsPause);
    EXPECT_EQ(f.engine.time().TimeScale(), 1.0f);
}

TEST(LockstepSession, APauseHereTravelsInTheInputsAndOpensOnBothSidesAtItsFrame) {
    DuelFixture f;
    // The pause control of the match, as the player presses it.
    f.engine.FindObjectOfType<game::MainGameUI>()->PauseGame();
    EXPECT_EQ(f.Popup(), nullptr) << "it waits for the frame both devices open it in";
    f.Frame();
    uint32_t pauseFrame = 0;
    for (const auto& [frame, bits] : f.link.sent)
        if (bits & kPause) pauseFrame = frame;
    ASSERT_NE(pauseFrame, 0u) << "the pause was sent";
    while (f.session.Simulated() <= pauseFrame) {
        EXPECT_EQ(f.Popup(), nullptr);
        f.Frame();
    }
    ASSERT_NE(f.Popup(), nullptr);
    EXPECT_EQ(f.session.PausedBy(), PlayerType::Player1);
    EXPECT_TRUE(f.PopupChild("Resume")->GetComponent<engine::UiButton>()->Interactable());
    EXPECT_EQ(f.PopupChild("Notice")->GetComponent<engine::UiText>()->Text(), "your opponent waits until you resume");
    f.ExpectResumeInTheMiddleUnderTheNotice();
    f.Frames(60);

    // A second pause of either side while paused changes nothing.
    f.PeerPresses(kPause);
    f.Frames(5);
    EXPECT_EQ(f.session.PausedBy(), PlayerType::Player1);

    f.Popup()->OnResume();
    f.Frame();
    uint32_t resumeFrame = 0;
    for (const auto& [frame, bits] : f.link.sent)
        if (bits & kResume) resumeFrame = frame;
    ASSERT_GT(resumeFrame, pauseFrame);
    while (f.session.Simulated() <= resumeFrame) {
        EXPECT_FALSE(f.Popup()->IsClosing()) << "it closes in the agreed frame, not at the press";
        f.Frame();
    }
    EXPECT_TRUE(f.Popup()->IsClosing());
    f.Frames(20);
    EXPECT_EQ(f.engine.time().TimeScale(), 1.0f);
}

TEST(LockstepSession, ASilentPeerShowsTheCountdownAndTheMatchGoesOnWhenItReturns) {
    DuelFixture f;
    // Nothing arrives: the frame is held, and the popup counts down from one second on.
    EXPECT_FALSE(f.session.StepAllowed());
    f.now += std::chrono::milliseconds(500);
    EXPECT_FALSE(f.session.StepAllowed());
    EXPECT_FALSE(f.InterruptionShown()) << "a short wait shows only the waiting line";
    f.now += std::chrono::milliseconds(1000);
    EXPECT_FALSE(f.session.StepAllowed());
    EXPECT_TRUE(f.InterruptionShown());
    EXPECT_EQ(f.InterruptionText("Title"), "CONNECTION LOST");
    EXPECT_EQ(f.InterruptionText("Count"), "14");
    f.now += std::chrono::milliseconds(12000);
    EXPECT_FALSE(f.session.StepAllowed());
    EXPECT_EQ(f.InterruptionText("Count"), "2");

    f.Frames(60);  // back in time: the same match goes on
    EXPECT_FALSE(f.InterruptionShown());
    EXPECT_EQ(f.session.Ended(), LockstepSession::End::None);
    EXPECT_TRUE(InMatch(f.engine));
}

TEST(LockstepSession, APeerSilentFifteenSecondsEndsTheDuelWithItsReasonThenTheMenuAndNothingStored) {
    DuelFixture f;
    const std::string stored = f.services.prefs->GetString(game::Keys::UserData());
    EXPECT_FALSE(f.session.StepAllowed());
    f.now += std::chrono::milliseconds(14900);
    EXPECT_FALSE(f.session.StepAllowed());
    EXPECT_EQ(f.session.Ended(), LockstepSession::End::None);
    f.now += std::chrono::milliseconds(200);
    f.session.StepAllowed();
    EXPECT_EQ(f.session.Ended(), LockstepSession::End::PeerLeft);
    EXPECT_TRUE(f.InterruptionShown());
    EXPECT_EQ(f.InterruptionText("Message"), "Your opponent's connection did not come back");
    EXPECT_NE(f.InterruptionText("Footer").find("no coins, nothing saved"), std::string::npos);
    EXPECT_EQ(f.engine.time().TimeScale(), 0.0f);
    EXPECT_FALSE(game::SideLoadouts::Blue) << "a match started from the menu is this device's own";

    // The engine runs on its own now; the message stays a moment, then the menu.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(f.session.StepAllowed());
        f.engine.Frame(match_test::kFrame);
    }
    EXPECT_TRUE(InMatch(f.engine));
    f.now += std::chrono::seconds(5);
    bool menu = false;
    for (int i = 0; i < 300 && !menu; ++i) {
        f.session.StepAllowed();
        f.engine.Frame(match_test::kFrame);
        menu = f.engine.ActiveSceneName() == game::Configs::MenuScene;
    }
    EXPECT_TRUE(menu);
    EXPECT_EQ(f.services.prefs->GetString(game::Keys::UserData()), stored);
}

TEST(LockstepSession, EachSideFightsWithTheHeroAndWeaponItsDeviceBrought) {
    // Not this device's saved weapon (Weapon1) nor a random hero: what the handshake agreed.
    DuelFixture f({5, 7}, {9, 12});
    // Both sides ready (a jump each): the fighters start and take their weapons.
    game::ControlRouting::Capture(PlayerType::Player1, kJump);
    f.PeerPresses(kJump);
    f.Frames(10);
    ASSERT_TRUE(GameManager::IsReadyAll());
    game::Player* blue = GameManager::MainPlayer.Get();
    game::Player* red = GameManager::MainPlayer2.Get();
    ASSERT_TRUE(blue && red);
    EXPECT_EQ(blue->gameObject().Name(), "Player P6");
    EXPECT_EQ(red->gameObject().Name(), "Player P10");
    EXPECT_EQ(blue->WeaponID(), game::WeaponID::Weapon7);
    EXPECT_EQ(red->WeaponID(), game::WeaponID::Weapon12);
}

TEST(LockstepSession, EachDeviceShowsOnlyItsOwnSidesControls) {
    for (PlayerType local : {PlayerType::Player1, PlayerType::Player2}) {
        SCOPED_TRACE(game::IsPlayer1(local) ? "blue device" : "red device");
        DuelFixture f({}, {}, local);
        engine::GameObject* controls = f.engine.FindObjectOfType<game::MainGameUI>()->ActionP2();
        ASSERT_TRUE(controls && controls->ActiveInHierarchy());
        const bool blue = game::IsPlayer1(local);
        for (const auto& [zone, mine] : {std::pair{"Jump", blue}, std::pair{"Attack", blue}, std::pair{"Jump2", !blue},
                                         std::pair{"Attack2", !blue}}) {
            engine::GameObject* button = ui_scenario::Child(controls->transform(), {zone});
            ASSERT_NE(button, nullptr) << zone;
            EXPECT_EQ(button->ActiveInHierarchy(), mine) << zone << ": with its key hint";
        }
        // Nobody is ready yet: only this side's hand points at its jump control.
        engine::GameObject* ready = f.engine.FindObject("ReadyP2");
        ASSERT_TRUE(ready && ready->ActiveInHierarchy());
        for (const auto& [hand, mine] : {std::pair{"Ready1", blue}, std::pair{"Ready2", !blue}}) {
            engine::GameObject* indicator = ui_scenario::Child(ready->transform(), {hand});
            ASSERT_NE(indicator, nullptr) << hand;
            EXPECT_EQ(indicator->ActiveSelf(), mine) << hand;
        }
    }
}

TEST(LockstepSession, TheGameOverLeadsOnlyToTheMenuFromTheMiddleOfThePopup) {
    DuelFixture f;
    game::ControlRouting::Capture(PlayerType::Player1, kJump);
    f.PeerPresses(kJump);
    f.Frames(10);
    ASSERT_TRUE(GameManager::IsReadyAll());
    game::ScoreHelper::SetScorePlayer1(game::Configs::ScoreWin - 1);
    match_test::MatchFixture::DropOnStreet(*f.Red());
    game::GameOverPopup* popup = nullptr;
    for (int i = 0; i < 600 && !(popup && popup->IsShowing()); ++i) {
        f.Frame();
        popup = f.engine.FindObjectOfType<game::GameOverPopup>();
    }
    ASSERT_TRUE(popup && popup->IsShowing());
    EXPECT_TRUE(f.session.MatchOver());
    f.Frames(60);  // opened, its elements grown in
    engine::GameObject* restart = ui_scenario::Child(popup->transform(), {"Panel", "Restart"});
    engine::GameObject* menu = ui_scenario::Child(popup->transform(), {"Panel", "Menu"});
    ASSERT_TRUE(restart && menu);
    EXPECT_FALSE(restart->ActiveSelf()) << "a restart would start a match on this device alone";
    engine::GameObject* replay = ui_scenario::Child(popup->transform(), {"Panel", "Replay"});
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->ActiveSelf()) << "a duel's rounds are not recorded: nothing to replay";
    EXPECT_TRUE(menu->ActiveInHierarchy());
    EXPECT_EQ(menu->GetComponent<engine::UiRect>()->AnchoredPosition().x, 0) << "alone, in the middle";
    EXPECT_GT(menu->transform().LocalScale().x, 0.9f) << "it grew in";
    EXPECT_FALSE(game::ControlRouting::LocalSide) << "a match started afterwards shows both sides";
}

}  // namespace
