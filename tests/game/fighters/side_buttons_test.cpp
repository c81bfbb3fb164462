// The on-screen controls of both sides, pressed directly: each side readies, jumps and attacks
// through its own flag and events only, and its own key or pad readies it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "fight_arena.h"
#include "game/core/event_handler.h"
#include "game/fighters/button_attack.h"
#include "game/fighters/button_attack2.h"
#include "game/fighters/button_jump.h"
#include "game/fighters/button_jump2.h"
#include "game/fighters/control_capture.h"
#include "game/online/online_packet.h"

using fight_test::FightArena;
using game::ActionType;
using game::EventHandler;

namespace {

// Counts by event name. Reading a missing name with [] adds it with 0, so the size checks below
// hold only because the tests read no names but the current side's own.
std::map<std::string, int> g_raised;
std::vector<ActionType> g_attacks;  // player 1's attack events in the order raised
void ReadyP1() { ++g_raised["ReadyP1"]; }
void ReadyP2() { ++g_raised["ReadyP2"]; }
void Jump(ActionType t) { ++g_raised["Jump" + std::to_string(int(t))]; }
// The slash keeps the sides apart: "Attack2" is player 1's FinishAttack, while "Attack2/2" is
// player 2's.
void Jump2(ActionType t) { ++g_raised["Jump2/" + std::to_string(int(t))]; }
void Attack(ActionType t) {
    ++g_raised["Attack" + std::to_string(int(t))];
    // The counts cannot tell a press followed by a release from the reverse, so the order is kept
    // too.
    g_attacks.push_back(t);
}
void Attack2(ActionType t) { ++g_raised["Attack2/" + std::to_string(int(t))]; }

// Counts every control event of both sides while it lives.
struct Recorder {
    // One list of pairs serves both subscribing and unsubscribing, so an event added here is also
    // removed again. It is a template because the ready events and the button events take
    // listeners of different types.
    template <class Op>
    static void EachListener(Op op) {
        op(EventHandler::onReadyP1, &ReadyP1);
        op(EventHandler::onReadyP2, &ReadyP2);
        op(EventHandler::onButtonJump, &Jump);
        op(EventHandler::onButtonJump2, &Jump2);
        op(EventHandler::onButtonAttack, &Attack);
        op(EventHandler::onButtonAttack2, &Attack2);
    }
    Recorder() {
        // Cleared at the start and not at the end, so the counts of an earlier recorder cannot
        // leak into this one.
        g_raised.clear();
        g_attacks.clear();
        EachListener([](auto& list, auto listener) { list.Subscribe(listener); });
    }
    // Runs even when a failed ASSERT leaves the test early. The event lists are static, and a
    // listener left behind would count twice under the next recorder.
    ~Recorder() {
        EachListener([](auto& list, auto listener) { list.Unsubscribe(listener); });
    }
};

// Each side's expectations, named as the recorder names the events (0 = Jump, 1 = Attack,
// 2 = FinishAttack).
struct Side {
    // Picks the button classes and the ready flag the test works with.
    bool player1;
    engine::Key ownKey, otherKey;
    int ownPad;
    const char* ready;
    const char* jump;
    const char* attack;
    const char* finish;
    // Whether readying this side writes "True" to the log; only the second side does.
    bool logsReady;
};
const Side kSides[] = {
    {true, engine::Key::W, engine::Key::O, 0, "ReadyP1", "Jump0", "Attack1", "Attack2", false},
    {false, engine::Key::O, engine::Key::W, 1, "ReadyP2", "Jump2/0", "Attack2/1", "Attack2/2", true},
};

}  // namespace

TEST(SideButtons, EachSideReadiesJumpsAndAttacksThroughItsOwnEventsOnly) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.ready);
        FightArena arena;
        game::Manager::Instance().SetGameMode(game::GameMode::P2);
        Recorder recorded;
        // Made anew for each side, so what one pass logs cannot satisfy or spoil the check of the
        // next.
        engine::log::Capture log;
        engine::GameObject& o = arena.engine.CreateObject("Buttons");
        // The two button classes are different types, so one arm is cast to the shared base; the
        // other then converts by itself.
        engine::PointerHandler& jump = side.player1
                                           ? static_cast<engine::PointerHandler&>(o.AddComponent<game::ButtonJump>())
                                           : o.AddComponent<game::ButtonJump2>();
        engine::PointerHandler& attack =
            side.player1 ? static_cast<engine::PointerHandler&>(o.AddComponent<game::ButtonAttack>())
                         : o.AddComponent<game::ButtonAttack2>();
        // References to the static flags, not copies: they show what the buttons change, and
        // writing through otherReady below makes the other side ready.
        bool& ownReady = side.player1 ? game::GameManager::IsReadyP1 : game::GameManager::IsReadyP2;
        bool& otherReady = side.player1 ? game::GameManager::IsReadyP2 : game::GameManager::IsReadyP1;

        // The other side's key readies nothing here; the side's own key readies it like a tap.
        arena.engine.input().QueueKey(side.otherKey, true);
        arena.Step();
        EXPECT_FALSE(ownReady);
        arena.engine.input().QueueKey(side.otherKey, false);
        arena.engine.input().QueueKey(side.ownKey, true);
        arena.Step();
        EXPECT_TRUE(ownReady);
        EXPECT_FALSE(otherReady);
        EXPECT_EQ(g_raised[side.ready], 1);
        EXPECT_EQ(log.Contains("True"), side.logsReady);

        // Until the other side is ready too, jumps and attacks are dropped.
        jump.OnPointerDown({});
        // The one name in the map is the ready event, so a jump or attack of either side would
        // raise the size to 2.
        attack.OnPointerDown({});
        EXPECT_EQ(g_raised.size(), 1u);

        // Set directly because this side's buttons are the only ones in the arena.
        otherReady = true;
        jump.OnPointerDown({});
        attack.OnPointerDown({});
        attack.OnPointerUp({});
        EXPECT_EQ(g_raised[side.ready], 1) << "a ready side's press jumps";
        EXPECT_EQ(g_raised[side.jump], 1);
        EXPECT_EQ(g_raised[side.attack], 1);
        EXPECT_EQ(g_raised[side.finish], 1);
        // Ready, jump, attack and finish are the four names; an event of the other side would be a
        // fifth.
        EXPECT_EQ(g_raised.size(), 4u) << "nothing of the other side is raised";

        // Paused: every press and release is dropped.
        game::GameManager::IsPause = true;
        jump.OnPointerDown({});
        attack.OnPointerDown({});
        attack.OnPointerUp({});
        EXPECT_EQ(g_raised[side.jump], 1);
        // One attack and one finish from before the pause, and nothing added since.
        EXPECT_EQ(g_raised[side.attack] + g_raised[side.finish], 2);
        game::GameManager::IsPause = false;
    }
}

TEST(SideButtons, EachSidesPadReadiesOnlyThatSide) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.ready);
        FightArena arena;
        game::Manager::Instance().SetGameMode(game::GameMode::P2);
        engine::GameObject& o = arena.engine.CreateObject("Buttons");
        // Both buttons listen in the same arena, so the pad's number alone has to decide which
        // side becomes ready.
        o.AddComponent<game::ButtonJump>();
        o.AddComponent<game::ButtonJump2>();
        arena.engine.input().QueuePad(side.ownPad, engine::PadButton::South, true);
        arena.Step();
        EXPECT_EQ(game::GameManager::IsReadyP1, side.player1);
        EXPECT_EQ(game::GameManager::IsReadyP2, !side.player1);
    }
}

// Online, presses are captured for the frame both devices agree on and act only when applied,
// through the same ready and pause checks as a tap.
TEST(SideButtons, CapturedPressesActOnlyWhenApplied) {
    namespace online = game::online;
    FightArena arena;
    game::Manager::Instance().SetGameMode(game::GameMode::P2);
    Recorder recorded;
    std::vector<std::pair<game::PlayerType, uint8_t>> captured;
    // While this hook is set, a press is handed to it as a side and a bit and raises no event.
    game::ControlRouting::Capture = [&](game::PlayerType side, uint8_t bit) { captured.emplace_back(side, bit); };
    engine::GameObject& o = arena.engine.CreateObject("Buttons");
    auto& jump2 = o.AddComponent<game::ButtonJump2>();
    auto& attack = o.AddComponent<game::ButtonAttack>();

    jump2.OnPointerDown({});
    attack.OnPointerDown({});
    attack.OnPointerUp({});
    arena.engine.input().QueueKey(engine::Key::O, true);  // a key does not act on its own either
    arena.Step();
    // The hook refers to the local list, so it must be gone before the list is. From here on
    // controls act through ApplyControls alone.
    game::ControlRouting::Capture = nullptr;
    EXPECT_TRUE(g_raised.empty());
    EXPECT_FALSE(game::GameManager::IsReadyP2);
    // Three entries in the order pressed. The queued O key adds no fourth: it is neither acted on
    // nor captured here.
    const decltype(captured) expected = {{game::PlayerType::Player2, online::kJump},
                                         {game::PlayerType::Player1, online::kAttackDown},
                                         {game::PlayerType::Player1, online::kAttackUp}};
    EXPECT_EQ(captured, expected);

    game::ApplyControls(game::PlayerType::Player2, online::kJump);
    EXPECT_TRUE(game::GameManager::IsReadyP2) << "the first applied jump readies, like a first tap";
    game::ApplyControls(game::PlayerType::Player1, online::kAttackDown);
    EXPECT_TRUE(g_attacks.empty()) << "an attack before both sides are ready is dropped";
    // Player 2 is ready already, so this jump completes the pair and the attacks below get
    // through.
    game::ApplyControls(game::PlayerType::Player1, online::kJump);
    EXPECT_TRUE(game::GameManager::IsReadyP1);

    game::ApplyControls(game::PlayerType::Player1, online::kAttackDown | online::kAttackUp);
    // A press and a release can share one call. By default the press goes first; kReleaseFirst
    // turns that round, as when a held attack is let go and pressed again within one frame. The
    // two calls together give press, release, release, press.
    game::ApplyControls(game::PlayerType::Player1, online::kAttackDown | online::kAttackUp | online::kReleaseFirst);
    const std::vector<ActionType> order = {ActionType::Attack, ActionType::FinishAttack, ActionType::FinishAttack,
                                           ActionType::Attack};
    EXPECT_EQ(g_attacks, order);
}
