#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/engine_fixture.h"

using engine::Component;
using engine::GameObject;
using testing_support::EngineFixture;

namespace {

class Ticker : public Component {
public:
    // The journal is held by reference, so it has to be declared before the engine that owns the
    // components.
    Ticker(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void Update() override { journal_.push_back(label_); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

// Inherits its Update: it must keep ticking although it declares none itself.
class QuietTicker : public Ticker {
public:
    using Ticker::Ticker;
};

class Idle : public Component {};

TEST(FrameHooks, ComponentsWithoutAHookAreLeftOutAndTheRestKeepTheirOrder) {
    EngineFixture fx;
    std::vector<std::string> journal;
    std::vector<GameObject*> idle;
    // Puts an idle object right before each ticking one, so destroying the idle ones later leaves
    // gaps between the tickers.
    auto add = [&](const std::string& label) {
        idle.push_back(&fx.engine.CreateObject("idle"));
        idle.back()->AddComponent<Idle>();
        fx.engine.CreateObject(label).AddComponent<QuietTicker>(journal, label);
    };
    add("a");
    add("b");
    fx.Frames(2);
    // Only the idle objects of a and b are in the list yet. They go while c is being added, so one
    // frame handles both removals and an arrival.
    for (GameObject* o : idle) fx.engine.Destroy(*o);
    add("c");
    fx.Frames(1);  // c waits for its Start
    journal.clear();
    fx.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST(FrameHooks, ManyDeathsLeaveTheLiveComponentsFindableInCreationOrder) {
    EngineFixture fx;
    std::vector<std::string> journal;
    std::vector<GameObject*> all;
    for (int i = 0; i < 300; ++i) {
        all.push_back(&fx.engine.CreateObject("o"));
        all.back()->AddComponent<Ticker>(journal, std::to_string(i));
    }
    fx.Frames(1);
    // Spares 0, 50, 100, 150, 200 and 250, so 294 of 300 objects die at once.
    for (int i = 0; i < 300; ++i)
        if (i % 50 != 0) fx.engine.Destroy(*all[i]);
    fx.Frames(1);
    journal.clear();
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"0", "50", "100", "150", "200", "250"}));
    const auto found = fx.engine.FindObjectsOfType<Ticker>();
    ASSERT_EQ(found.size(), 6u);
    // Index 5 is the sixth survivor, object 250, which shows that the search also follows creation
    // order.
    EXPECT_EQ(&found[5]->gameObject(), all[250]);
}

// A component built inactive joins the frame lists only when it starts: it must still tick in
// its attach place, before those attached after it, also when deaths renumbered the rest.
TEST(FrameHooks, AComponentStartedLateTicksInItsAttachPlace) {
    EngineFixture fx;
    std::vector<std::string> journal;
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 100; ++i) {
        doomed.push_back(&fx.engine.CreateObject("doomed"));
        doomed.back()->AddComponent<Idle>();
    }
    fx.engine.CreateObject("a").AddComponent<Ticker>(journal, "a");
    GameObject& late = fx.engine.CreateObject("late");
    late.SetActive(false);
    late.AddComponent<Ticker>(journal, "late");
    fx.engine.CreateObject("b").AddComponent<Ticker>(journal, "b");
    fx.Frames(1);
    for (GameObject* o : doomed) fx.engine.Destroy(*o);
    fx.Frames(1);
    late.SetActive(true);
    fx.engine.CreateObject("c").AddComponent<Ticker>(journal, "c");
    fx.Frames(1);
    journal.clear();
    fx.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late", "b", "c"}));
}

// Dying tickers leave gaps in the frame list, swept out only once they are many: whether a
// few or many died, the living keep their order, a late starter takes its attach place among
// the gaps, and one dying next to a gap leaves only itself.
TEST(FrameHooks, TickersAroundTheGapsOfTheDeadKeepTheirOrder) {
    for (const int deaths : {1, 5, 40}) {
        SCOPED_TRACE(deaths);
        EngineFixture fx;
        std::vector<std::string> journal;
        std::vector<GameObject*> doomed;
        auto addDoomed = [&] {
            doomed.push_back(&fx.engine.CreateObject("doomed"));
            doomed.back()->AddComponent<Ticker>(journal, "x");
        };
        fx.engine.CreateObject("a").AddComponent<Ticker>(journal, "a");
        for (int i = 0; i < deaths; ++i) addDoomed();
        GameObject& late = fx.engine.CreateObject("late");
        late.SetActive(false);
        late.AddComponent<Ticker>(journal, "late");
        for (int i = 0; i < deaths; ++i) addDoomed();
        GameObject& b = fx.engine.CreateObject("b");
        b.AddComponent<Ticker>(journal, "b");
        fx.engine.CreateObject("c").AddComponent<Ticker>(journal, "c");
        fx.Frames(1);
        for (GameObject* o : doomed) fx.engine.Destroy(*o);
        fx.Frames(1);
        late.SetActive(true);
        fx.Frames(1);
        journal.clear();
        fx.Frames(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"a", "late", "b", "c"}));
        fx.engine.Destroy(b);
        fx.Frames(1);
        journal.clear();
        fx.Frames(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"a", "late", "c"}));
    }
}

// What a class lacks is learnt for that class alone: a subclass that has the hook still ticks.
class LearntIdle : public Component {};
class WokenIdle : public LearntIdle {
public:
    explicit WokenIdle(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Update() override { journal_.push_back("woken"); }

private:
    std::vector<std::string>& journal_;
};

TEST(FrameHooks, AClassKnownToLackAHookDoesNotHideItFromASubclassThatHasIt) {
    EngineFixture fx;
    std::vector<std::string> journal;
    fx.engine.CreateObject("idle").AddComponent<LearntIdle>();
    fx.Frames(2);  // its base Update ran: the class is known to have none
    fx.engine.CreateObject("late idle").AddComponent<LearntIdle>();
    fx.engine.CreateObject("woken").AddComponent<WokenIdle>(journal);
    fx.engine.CreateObject("a").AddComponent<Ticker>(journal, "a");
    fx.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"woken", "a", "woken", "a"}));
}

// Met for the first time, a class joins the lists and learns in its first pass that it has no
// Update; destroyed in that very frame, it must still leave the list (a stale entry is a use
// after free in the next pass, which the sanitizer build reports).
class FirstOfItsKind : public Component {};

TEST(FrameHooks, AComponentDestroyedInTheFrameItShowedItLacksAHookLeavesTheLists) {
    EngineFixture fx;
    std::vector<std::string> journal;
    fx.engine.CreateObject("a").AddComponent<Ticker>(journal, "a");
    GameObject& doomed = fx.engine.CreateObject("doomed");
    doomed.AddComponent<FirstOfItsKind>();
    fx.engine.CreateObject("b").AddComponent<Ticker>(journal, "b");
    const engine::ObjectHandle handle = doomed.Handle();
    fx.engine.AddStageHook(engine::FrameStage::PostUpdate, [&] { fx.engine.Destroy(handle); });
    fx.Frames(1);
    EXPECT_FALSE(fx.engine.IsAlive(handle));
    fx.engine.CreateObject("c").AddComponent<Ticker>(journal, "c");
    journal.clear();
    fx.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST(FrameHooks, ARemovedStageHookIsNotCalledAgainEvenLaterInTheRunningStage) {
    EngineFixture f;
    std::vector<std::string> calls;
    int second = 0;
    const int first = f.engine.AddStageHook(engine::FrameStage::PreUpdate, [&] {
        calls.push_back("first");
        f.engine.RemoveStageHook(first);   // itself, while it runs
        f.engine.RemoveStageHook(second);  // one that has not run yet this stage
    });
    second = f.engine.AddStageHook(engine::FrameStage::PreUpdate, [&] { calls.push_back("second"); });
    f.engine.AddStageHook(engine::FrameStage::PreUpdate, [&] { calls.push_back("third"); });
    f.engine.Frame(1.0f / 60.0f);
    f.engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
}

// Hooks added by a running hook grow the list under it: the running one must stay intact.
TEST(FrameHooks, AHookAddingManyHooksKeepsItsOwnStateAndTheNewOnesRunFromThisStageOn) {
    EngineFixture f;
    std::vector<std::string> calls;
    const std::string name = "adder, with a name longer than any small-string buffer";
    int added = 0;
    f.engine.AddStageHook(engine::FrameStage::PostUpdate, [&, name] {
        if (added == 0)
            for (; added < 100; ++added)
                f.engine.AddStageHook(engine::FrameStage::PostUpdate, [&] { calls.push_back("new"); });
        calls.push_back(name);
    });
    f.engine.Frame(1.0f / 60.0f);
    ASSERT_EQ(calls.size(), 101u);
    EXPECT_EQ(calls.front(), name);
    EXPECT_EQ(calls.back(), "new");
}

// A hook added while another runs waits until that one returns; removed before then, it never runs.
TEST(FrameHooks, AHookAddedAndRemovedWhileAnotherRunsNeverRuns) {
    EngineFixture f;
    std::vector<std::string> calls;
    bool once = true;
    f.engine.AddStageHook(engine::FrameStage::PostUpdate, [&] {
        if (!std::exchange(once, false)) return;
        const int kept = f.engine.AddStageHook(engine::FrameStage::PostUpdate, [&] { calls.push_back("kept"); });
        const int dropped = f.engine.AddStageHook(engine::FrameStage::Input, [&] { calls.push_back("dropped"); });
        f.engine.RemoveStageHook(dropped);
        EXPECT_NE(kept, dropped);
    });
    f.engine.Frame(1.0f / 60.0f);
    f.engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));
}

// Fires once per Arm, in each frame hook. Resting, it leaves the frame passes while unarmed;
// polling, it looks at its flag every frame, as an idle component did before it could rest.
class Flash : public Component {
public:
    Flash(std::vector<std::string>& journal, bool rests) : journal_(journal), rests_(rests) {}
    void Arm() {
        armed_ = true;
        if (rests_) Wake();
    }

protected:
    void Start() override {
        if (rests_) Rest();
    }
    void FixedUpdate() override {
        if (armed_) journal_.push_back("flash fixed");
    }
    void Update() override {
        if (armed_) journal_.push_back("flash update");
    }
    void LateUpdate() override {
        if (!armed_) return;
        journal_.push_back("flash late");
        armed_ = false;
        if (rests_) Rest();
    }

private:
    std::vector<std::string>& journal_;
    bool rests_;
    bool armed_ = false;
};

enum class Hook { Fixed, Update, Late };

// Notes each of its hooks and arms the flash in one of them on one frame.
class Waker : public Component {
public:
    Waker(std::vector<std::string>& journal, std::string label, const int& frame, std::optional<Hook> armsIn,
          Flash*& flash)
        : journal_(journal), label_(std::move(label)), frame_(frame), armsIn_(armsIn), flash_(flash) {}

protected:
    void FixedUpdate() override { Note(Hook::Fixed, " fixed"); }
    void Update() override { Note(Hook::Update, " update"); }
    void LateUpdate() override { Note(Hook::Late, " late"); }

private:
    void Note(Hook hook, const char* what) {
        journal_.push_back(label_ + what);
        if (armsIn_ == hook && frame_ == kArmFrame) flash_->Arm();
    }
    std::vector<std::string>& journal_;
    std::string label_;
    const int& frame_;
    std::optional<Hook> armsIn_;
    Flash*& flash_;

public:
    static constexpr int kArmFrame = 3;
};

// A resting flash woken anywhere in a frame (a stage, or a hook of a component before or after
// it) must run exactly where its polling twin runs, also once the deaths of many others swept
// its emptied place out of the lists and renumbered every component, and neither repeat nor
// skip the components after the one that woke it.
TEST(FrameHooks, ARestingComponentWokenAnywhereInAFrameRunsWhereAPollingOneDoes) {
    struct Case {
        const char* what;
        std::optional<engine::FrameStage> stage;
        bool before;
        std::optional<Hook> hook;
    };
    const Case cases[] = {
        {"input stage", engine::FrameStage::Input, false, {}},
        {"pre-update stage", engine::FrameStage::PreUpdate, false, {}},
        {"post-update stage", engine::FrameStage::PostUpdate, false, {}},
        {"fixed update before it", {}, true, Hook::Fixed},
        {"fixed update after it", {}, false, Hook::Fixed},
        {"update before it", {}, true, Hook::Update},
        {"update after it", {}, false, Hook::Update},
        {"late update before it", {}, true, Hook::Late},
        {"late update after it", {}, false, Hook::Late},
    };
    auto journalOf = [](const Case& c, bool rests, int deaths) {
        EngineFixture fx;
        std::vector<std::string> journal;
        int frame = 0;
        Flash* flash = nullptr;
        std::vector<GameObject*> doomed;
        for (int i = 0; i < deaths; ++i) {
            doomed.push_back(&fx.engine.CreateObject("doomed"));
            doomed.back()->AddComponent<Ticker>(journal, "x");
        }
        fx.engine.CreateObject("a").AddComponent<Ticker>(journal, "a");
        fx.engine.CreateObject("before").AddComponent<Waker>(journal, "before", frame, c.before ? c.hook : std::nullopt,
                                                             flash);
        flash = &fx.engine.CreateObject("flash").AddComponent<Flash>(journal, rests);
        fx.engine.CreateObject("after").AddComponent<Waker>(journal, "after", frame, c.before ? std::nullopt : c.hook,
                                                            flash);
        fx.engine.CreateObject("z").AddComponent<Ticker>(journal, "z");
        if (c.stage)
            fx.engine.AddStageHook(*c.stage, [&] {
                if (frame == Waker::kArmFrame) flash->Arm();
            });
        for (frame = 1; frame <= 5; ++frame) {
            fx.engine.Frame(1.0f / 60.0f);
            if (frame == 1)
                for (GameObject* o : doomed) fx.engine.Destroy(*o);
        }
        EXPECT_EQ(flash->Resting(), rests);
        return journal;
    };
    for (const Case& c : cases)
        for (const int deaths : {0, 100}) {
            SCOPED_TRACE(testing::Message() << c.what << ", deaths " << deaths);
            const std::vector<std::string> polled = journalOf(c, false, deaths);
            EXPECT_EQ(std::count(polled.begin(), polled.end(), "flash late"), 1);
            EXPECT_EQ(journalOf(c, true, deaths), polled);
        }
}

TEST(ActiveInHierarchy, FollowsEveryAncestorAndReparenting) {
    EngineFixture fx;
    GameObject& root = fx.engine.CreateObject("root");
    GameObject& mid = fx.engine.CreateObject("mid", &root.transform());
    GameObject& leaf = fx.engine.CreateObject("leaf", &mid.transform());
    GameObject& other = fx.engine.CreateObject("other");
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafActive;
    };
    // The steps share one hierarchy and build on each other, so their order matters: moving the
    // leaf back gives false only because root is still off from the first step.
    const Step steps[] = {
        {"root off", [&] { root.SetActive(false); }, false},
        {"leaf moved to an active root", [&] { leaf.transform().SetParent(&other.transform()); }, true},
        {"back under the inactive one", [&] { leaf.transform().SetParent(&mid.transform()); }, false},
        {"root on", [&] { root.SetActive(true); }, true},
        {"mid off", [&] { mid.SetActive(false); }, false},
        {"leaf off, mid on",
         [&] {
             // The leaf keeps its own flag: switching mid on again does not make it active.
             leaf.SetActive(false);
             mid.SetActive(true);
         },
         false},
        {"leaf on", [&] { leaf.SetActive(true); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(leaf.ActiveInHierarchy(), s.leafActive);
    }
}

}  // namespace
