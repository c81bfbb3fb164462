/*
 * Pins down the order and timing rules of EventList, then checks that each raise function of
 * EventHandler reaches its own list. The first half replays short scripts of subscribe,
 * unsubscribe and raise steps on a World and compares the calls, joined into one string, with the
 * expected text. Its listeners write through two global pointers, which must be aimed at the
 * current case's log and World before the first step. The second half hangs a Tap on each of
 * sixteen lists, raises each event once and compares the complete record.
 */
#include "game/core/event_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace game {
namespace {

// ---- the listener-list rules ----

enum class Who { A1, A2, B1, F, M1 };  // obj1.A, obj2.A, obj1.B, a free function, obj1.Mutate
enum class Op { Sub, Unsub, Raise };
// The listener is ignored for a raise; its default lets a raise be written with the operation
// alone.
struct Step {
    Op op;
    Who who = Who::A1;
};

// Global because the free function has no object that could hold the log. It must be set before
// any listener runs.
std::vector<std::string>* g_calls = nullptr;
void FreeListener(int) { g_calls->push_back("f"); }

struct Recorder {
    std::string id;
    EventList<int>* list = nullptr;
    std::vector<Step> onFirstCall;  // run from inside the raise, once

    void A(int) { g_calls->push_back("a" + id); }
    void B(int) { g_calls->push_back("b" + id); }
    void Mutate(int);
};

// One list with two objects of the same type, so that listeners can differ by object, by method or
// by both. The objects' addresses are part of what is subscribed, so a World must stay where it
// was built.
struct World {
    EventList<int> list;
    Recorder obj1{"1", &list, {}};
    Recorder obj2{"2", &list, {}};

    void Apply(const Step& s) {
        if (s.op == Op::Raise) {
            // The bar is written after Raise returns, so whatever listeners log during the raise
            // stands before it. Mutate calls Apply from inside this very call, changing the list
            // while it is being raised.
            list.Raise(0);
            g_calls->push_back("|");
            return;
        }
        const bool sub = s.op == Op::Sub;
        switch (s.who) {
            case Who::A1: sub ? list.Subscribe(&obj1, &Recorder::A) : list.Unsubscribe(&obj1, &Recorder::A); break;
            case Who::A2: sub ? list.Subscribe(&obj2, &Recorder::A) : list.Unsubscribe(&obj2, &Recorder::A); break;
            case Who::B1: sub ? list.Subscribe(&obj1, &Recorder::B) : list.Unsubscribe(&obj1, &Recorder::B); break;
            case Who::F: sub ? list.Subscribe(&FreeListener) : list.Unsubscribe(&FreeListener); break;
            case Who::M1:
                sub ? list.Subscribe(&obj1, &Recorder::Mutate) : list.Unsubscribe(&obj1, &Recorder::Mutate);
                break;
        }
    }
};

// Lets Mutate, which is called with only the event's value, apply steps to the World it belongs
// to.
World* g_world = nullptr;

void Recorder::Mutate(int) {
    g_calls->push_back("m" + id);
    std::vector<Step> steps;
    // Emptying the member before the steps run makes them a one-time action: in a later raise
    // Mutate logs its call and changes nothing.
    steps.swap(onFirstCall);
    for (const Step& s : steps) g_world->Apply(s);
}

Step Sub(Who w) { return {Op::Sub, w}; }
Step Unsub(Who w) { return {Op::Unsub, w}; }
const Step kRaise{Op::Raise};

TEST(EventList, FollowsTheSubscribeUnsubscribeAndRaiseRules) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Step> duringRaise;  // what obj1.Mutate does on its first call
        std::string expectedCalls;      // "|" ends each raise
        std::size_t expectedCount;      // list entries at the end, the do-nothing one included
    };
    using enum Who;
    // Two rules traced. Subscribing A1, B1, A1 and unsubscribing A1 leaves "a1 b1"; removing the
    // first equal entry would leave "b1 a1". A raise calls the listeners that were in the list
    // when it began: if Mutate drops A2 and adds A1, that raise still gives "m1 a2" and only the
    // next gives "m1 a1". The counts are one above the real listeners, so an otherwise empty list
    // has 1.
    const Case cases[] = {
        {"no listener: raising is harmless", {kRaise, kRaise}, {}, "| |", 1},
        {"subscribe appends in order", {Sub(B1), Sub(A1), Sub(F), kRaise}, {}, "b1 a1 f |", 4},
        {"subscribed twice runs twice", {Sub(A1), Sub(A1), kRaise}, {}, "a1 a1 |", 3},
        {"subscribed twice, unsubscribed once, still runs once", {Sub(A1), Sub(A1), Unsub(A1), kRaise}, {}, "a1 |", 2},
        {"unsubscribe removes the last equal entry", {Sub(A1), Sub(B1), Sub(A1), Unsub(A1), kRaise}, {}, "a1 b1 |", 3},
        {"unsubscribing one never subscribed changes nothing",
         {Unsub(A1), Sub(B1), Unsub(A1), Unsub(F), kRaise},
         {},
         "b1 |",
         2},
        {"same method on two objects: different listeners", {Sub(A1), Sub(A2), Unsub(A2), kRaise}, {}, "a1 |", 2},
        {"same object, two methods: different listeners", {Sub(A1), Sub(B1), Unsub(A1), kRaise}, {}, "b1 |", 2},
        {"free function subscribe and unsubscribe",
         {Sub(F), Sub(F), Unsub(F), kRaise, Unsub(F), kRaise},
         {},
         "f | |",
         1},
        {"subscribed during a raise: first called at the next",
         {Sub(M1), kRaise, kRaise},
         {Sub(A2)},
         "m1 | m1 a2 |",
         3},
        {"unsubscribed during a raise: still called in it",
         {Sub(M1), Sub(A2), kRaise, kRaise},
         {Unsub(A2)},
         "m1 a2 | m1 |",
         2},
        {"two changes during a raise: neither reaches it, both the next",
         {Sub(M1), Sub(A2), kRaise, kRaise},
         {Unsub(A2), Sub(A1)},
         "m1 a2 | m1 a1 |",
         3},
        {"a listener removing itself finishes the raise",
         {Sub(M1), Sub(A1), kRaise, kRaise},
         {Unsub(M1)},
         "m1 a1 | a1 |",
         2},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        // A new list and log for each case, so subscriptions can't leak from one case into the
        // next.
        World world;
        g_calls = &calls;
        g_world = &world;
        world.obj1.onFirstCall = c.duringRaise;

        for (const Step& s : c.steps) world.Apply(s);

        std::string joined;
        for (const std::string& call : calls) joined += (joined.empty() ? "" : " ") + call;
        EXPECT_EQ(joined, c.expectedCalls);
        EXPECT_EQ(world.list.ListenerCount(), c.expectedCount);
    }
    // The log and World they pointed at ended with the last case.
    g_calls = nullptr;
    g_world = nullptr;
}

// ---- each raise operation reaches its own list with its payload ----

std::string Describe(int v) { return std::to_string(v); }
// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string Describe(bool v) { return v ? "true" : "false"; }
std::string Describe(const std::string& v) { return v; }
// Enums print as their number, so ActionType::Attack gives "1". The constraint keeps this template
// away from other types.
template <class E>
requires std::is_enum_v<E> std::string Describe(E v) { return std::to_string(static_cast<int>(v)); }
// Shows only whether a pointer is null and never follows it. Without this overload a pointer would
// convert to bool and print "true".
template <class T>
std::string Describe(T* p) {
    return p ? "ptr" : "null";
}

// Listens to one list for as long as it lives and logs each call under a name. The argument types
// are deduced from the list passed in. Its own address is subscribed, so it must not be copied or
// moved.
template <class... A>
class Tap {
public:
    Tap(EventList<A...>& list, std::string name, std::vector<std::string>& hits)
        : list_(list), name_(std::move(name)), hits_(hits) {
        list_.Subscribe(this, &Tap::Hit);
    }
    // The lists belong to EventHandler and outlive the test, so a Tap left subscribed would be
    // called after its death.
    ~Tap() { list_.Unsubscribe(this, &Tap::Hit); }
    // Appends the arguments from left to right, each after a space: ChangeScore(Player2, 4) gives
    // "onChangeScore 1 4", and an event without arguments gives just its name.
    void Hit(A... args) {
        std::string line = name_;
        ((line += " " + Describe(args)), ...);
        hits_.push_back(line);
    }

private:
    EventList<A...>& list_;
    std::string name_;
    std::vector<std::string>& hits_;
};

TEST(EventHandler, EachRaiseReachesOnlyItsOwnEventWithItsPayload) {
    using E = EventHandler;
    // Declared before the taps that refer to it, so it is destroyed after them.
    std::vector<std::string> hits;
    Tap t1(E::onButtonJump, "onButtonJump", hits);
    Tap t2(E::onButtonJump2, "onButtonJump2", hits);
    Tap t3(E::onButtonAttack, "onButtonAttack", hits);
    Tap t4(E::onButtonAttack2, "onButtonAttack2", hits);
    Tap t5(E::onStartCamera, "onStartCamera", hits);
    Tap t6(E::onChangeScore, "onChangeScore", hits);
    Tap t7(E::onGameOver, "onGameOver", hits);
    Tap t8(E::onReadyP1, "onReadyP1", hits);
    Tap t9(E::onReadyP2, "onReadyP2", hits);
    Tap t10(E::onStartGame, "onStartGame", hits);
    Tap t11(E::onCoinChanged, "onCoinChanged", hits);
    Tap t12(E::onHpEntityChanged, "onHpEntityChanged", hits);
    Tap t13(E::onUpdateAvatarGamePlay, "onUpdateAvatarGamePlay", hits);
    Tap t14(E::onClickButton, "onClickButton", hits);
    Tap t15(E::onSelectHeroShop, "onSelectHeroShop", hits);
    Tap t16(E::onSelectWeaponShop, "onSelectWeaponShop", hits);

    // Never dereferenced: the bus only hands the pointers on.
    alignas(16) static char fake[3];
    auto* entity = reinterpret_cast<Entity*>(&fake[0]);
    auto* hero = reinterpret_cast<ItemHeroShopUI*>(&fake[1]);
    auto* weapon = reinterpret_cast<ItemWeaponShopUI*>(&fake[2]);

    // Raised in the same order as the expected lines below, since the record is compared in order.
    E::OnButtonJump(ActionType::Jump);
    E::OnButtonJump2(ActionType::Jump);
    E::OnButtonAttack(ActionType::Attack);
    E::OnButtonAttack2(ActionType::FinishAttack);
    E::StartCamera();
    E::ChangeScore(PlayerType::Player2, 4);
    E::GameOver();
    E::ReadyP1();
    E::ReadyP2();
    E::StartGame();
    E::OnCoinChanged(250);
    E::OnHpEntityChanged(entity);
    E::OnUpdateAvatarGamePlay("heroes/p03_avatar", false);
    E::OnClickButton(ButtonType::PageChess);
    E::OnSelectHeroShop(hero);
    E::OnSelectWeaponShop(weapon);

    // The numbers are enum values, so reordering ActionType, PlayerType or ButtonType can change
    // these lines.
    const std::vector<std::string> expected = {
        "onButtonJump 0",
        "onButtonJump2 0",
        "onButtonAttack 1",
        "onButtonAttack2 2",
        "onStartCamera",
        "onChangeScore 1 4",
        "onGameOver",
        "onReadyP1",
        "onReadyP2",
        "onStartGame",
        "onCoinChanged 250",
        "onHpEntityChanged ptr",
        "onUpdateAvatarGamePlay heroes/p03_avatar false",
        "onClickButton 2",
        "onSelectHeroShop ptr",
        "onSelectWeaponShop ptr",
    };
    // Comparing the whole record also catches a raise that reaches a second list or runs a
    // listener twice, as either adds a line.
    EXPECT_EQ(hits, expected);
}

}  // namespace
}  // namespace game
