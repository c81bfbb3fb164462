#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/routine_scheduler.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using engine::Component;
using engine::GameObject;
using testing_support::EngineFixture;

namespace {

// Writes every hook it receives into a shared journal, prefixed with its label.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void Awake() override { Log("Awake"); }
    void Start() override { Log("Start"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // Entries look like "A.Start", so several recorders can share one journal and still be told
    // apart.
    void Log(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Creates an object of its own on its first Update.
class Spawner : public Component {
public:
    Spawner(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Update() override {
        // Without this flag the second frame would create another child, and its wake-up entries
        // would spoil the expected journal.
        if (spawned_) return;
        spawned_ = true;
        engine().CreateObject("child").AddComponent<Recorder>(journal_, "B");
    }

private:
    std::vector<std::string>& journal_;
    bool spawned_ = false;
};

// Drops the entries that begin with the prefix. Searching backwards from position 0 can only match
// at the very start, so a prefix found later in an entry does not remove it.
std::vector<std::string> Without(const std::vector<std::string>& all, const std::string& prefix) {
    std::vector<std::string> kept;
    for (const auto& s : all)
        if (s.rfind(prefix, 0) != 0) kept.push_back(s);
    return kept;
}

}  // namespace

TEST(Lifecycle, OneFrameRunsHooksInTheDocumentedOrder) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& a = f.engine.CreateObject("a");
    a.AddComponent<Recorder>(journal, "A");
    // The delay is shorter than the 0.02 s frame below, so the call falls due within that frame.
    f.engine.tweens().DelayedCall(0.01f, [&] { journal.push_back("tween"); });
    // The journal is passed as a parameter instead of being captured. The lambda object is a
    // temporary that is gone after this statement, while the coroutine resumes later; its
    // parameters live on in the coroutine's own frame, but captures would dangle.
    f.engine.routines().Start(a.Handle(), [](std::vector<std::string>& j) -> engine::Routine {
        co_await engine::NextFrame{};
        j.push_back("routine");
    }(journal));

    // Creation wakes at once; the frame then runs Start, physics, Update, tweens, routines, LateUpdate.
    f.engine.Frame(0.02f);
    // FixedUpdate appears once because 0.02 s holds exactly one fixed step here.
    const std::vector<std::string> expected = {"A.Awake",  "A.OnEnable", "A.Start", "A.FixedUpdate",
                                               "A.Update", "tween",      "routine", "A.LateUpdate"};
    EXPECT_EQ(journal, expected);

    journal.clear();
    // Marking the object must call no hook yet; OnDisable and OnDestroy come, in that order, with
    // the next frame.
    f.engine.Destroy(a);
    EXPECT_TRUE(journal.empty()) << "destruction is deferred to the end of the frame";
    f.engine.Frame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST(Lifecycle, ObjectCreatedDuringAFrameFirstRunsInTheNext) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    f.engine.CreateObject("spawner").AddComponent<Spawner>(journal);

    // The child is added in the middle of Update. It wakes at once, but even the LateUpdate still
    // to come in this frame passes it by.
    f.engine.Frame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Awake", "B.OnEnable"}));

    journal.clear();
    f.engine.Frame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST(Lifecycle, TemplateComponentsWakeAfterTheWholeTreeIsBuilt) {
    std::vector<std::string> journal;
    EngineFixture f;
    // Looks for the child's component from within Awake. The builder below adds this probe before
    // the hand exists, so waking it straight from AddComponent, as happens outside a template,
    // would find no child and leave the flag false.
    struct Probe : Component {
        bool sawChildComponent = false;
        void Awake() override {
            Transform* child = transform().Find("hand");
            sawChildComponent = child && child->gameObject().GetComponent<Recorder>() != nullptr;
        }
        using Transform = engine::Transform;
    };
    engine::Template tmpl{"fighter", [&](GameObject& root) {
                              root.AddComponent<Probe>();
                              GameObject& hand = root.engine().CreateObject("hand", &root.transform());
                              hand.AddComponent<Recorder>(journal, "H");
                          }};
    GameObject& made = f.engine.Instantiate(tmpl, {3, 4, 0});
    EXPECT_TRUE(made.GetComponent<Probe>()->sawChildComponent);
    // The position given to Instantiate ends up on the root of the built tree.
    EXPECT_EQ(made.transform().Position(), engine::Vec3(3, 4, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"H.Awake", "H.OnEnable"}));
}

TEST(Lifecycle, DestroyedObjectHandlesAndRefsTurnNull) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& parent = f.engine.CreateObject("parent");
    GameObject& child = f.engine.CreateObject("child", &parent.transform());
    auto* rec = &child.AddComponent<Recorder>(journal, "C");
    engine::Ref<Recorder> ref(rec);
    const engine::ObjectHandle childHandle = child.Handle();

    // Only the parent is destroyed by name; the child's handle and reference must go null with it,
    // before any frame has run.
    f.engine.Destroy(parent);
    EXPECT_EQ(f.engine.Resolve(childHandle), nullptr) << "marked objects resolve to null at once";
    EXPECT_FALSE(ref);
    f.engine.Frame(0.0f);

    // A new object may reuse the slot; the old handle must still not resolve.
    GameObject& fresh = f.engine.CreateObject("fresh");
    EXPECT_EQ(f.engine.Resolve(childHandle), nullptr);
    // Checked next to the stale handle, so that a Resolve which returned null for everything could
    // not pass.
    EXPECT_EQ(f.engine.Resolve(fresh.Handle()), &fresh);
    // The wake-up entry is filtered out, leaving the rest of the child's life: enabled on
    // creation, then disabled and destroyed once.
    EXPECT_EQ(Without(journal, "C.Awake"), (std::vector<std::string>{"C.OnEnable", "C.OnDisable", "C.OnDestroy"}));
}

namespace {
// On its object's destruction, destroys another object and notes how many children that one
// has when its own teardown comes.
class ChainedEnd : public Component {
public:
    ChainedEnd(GameObject* next, std::vector<int>& childCounts) : next_(next), childCounts_(childCounts) {}

protected:
    void OnDestroy() override {
        childCounts_.push_back(transform().ChildCount());
        if (next_) engine().Destroy(*next_);
    }

private:
    GameObject* next_;
    std::vector<int>& childCounts_;
};
}  // namespace

// Children torn down with their parent are freed with it; one torn down before its parent
// (whose destruction its own teardown asked for) has left it by the time the parent's
// teardown runs, which may walk its children.
TEST(Lifecycle, AParentTornDownAfterItsChildNoLongerHoldsIt) {
    EngineFixture f;
    std::vector<int> childCounts;
    GameObject& parent = f.engine.CreateObject("parent");
    GameObject& child = f.engine.CreateObject("child", &parent.transform());
    GameObject& grandchild = f.engine.CreateObject("grandchild", &child.transform());
    parent.AddComponent<ChainedEnd>(nullptr, childCounts);
    child.AddComponent<ChainedEnd>(&parent, childCounts);
    grandchild.AddComponent<ChainedEnd>(nullptr, childCounts);
    f.engine.Frame(0.0f);
    f.engine.Destroy(child);
    f.engine.Frame(0.0f);
    // The child (with its grandchild) first, then the parent, left without a child.
    EXPECT_EQ(childCounts, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(f.engine.ObjectCount(), 0);
}

// The match keeps static references to its fighters: one made in a finished run must not
// name an object of the next run's engine, even one built in the same place and slot.
TEST(Lifecycle, HandlesAndRefsFromAnotherEngineResolveToNull) {
    std::vector<std::string> journal;
    // The optional lets the test end one engine and build the next in the same storage. The
    // journal is declared first because both engines' components write to it.
    std::optional<EngineFixture> first(std::in_place);
    engine::Ref<Recorder> stale(&first->engine.CreateObject("fighter").AddComponent<Recorder>(journal, "A"));
    const engine::ObjectHandle staleHandle = stale.Handle();
    ASSERT_TRUE(stale);
    first.reset();
    EXPECT_FALSE(stale) << "its engine is gone";

    first.emplace();  // most likely at the same address, with the same first slot
    GameObject& lookalike = first->engine.CreateObject("fighter");
    lookalike.AddComponent<Recorder>(journal, "B");
    // A precondition for the checks that follow: with equal slot indices, the old handle can only
    // be turned down by something other than its index.
    ASSERT_EQ(lookalike.Handle().index, staleHandle.index);
    EXPECT_FALSE(stale);
    EXPECT_EQ(first->engine.Resolve(staleHandle), nullptr);

    EngineFixture other;  // two engines alive at once do not resolve each other's handles
    GameObject& mine = other.engine.CreateObject("fighter");
    EXPECT_EQ(first->engine.Resolve(mine.Handle()), nullptr);
    EXPECT_EQ(other.engine.Resolve(lookalike.Handle()), nullptr);
    EXPECT_EQ(other.engine.Resolve(mine.Handle()), &mine);
}

TEST(Lifecycle, TheCurrentEngineIsNeverOneThatHasEnded) {
    engine::Engine* const before = engine::Engine::Current();
    std::optional<EngineFixture> first(std::in_place), second(std::in_place), third(std::in_place);
    EXPECT_EQ(engine::Engine::Current(), &third->engine);
    second.reset();  // ended while not current
    EXPECT_EQ(engine::Engine::Current(), &third->engine);
    third.reset();
    EXPECT_EQ(engine::Engine::Current(), &first->engine) << "falls back past the one that ended";
    first.reset();
    EXPECT_EQ(engine::Engine::Current(), before);
}

TEST(Lifecycle, DelayedDestroyFollowsScaledTime) {
    EngineFixture f;
    GameObject& o = f.engine.CreateObject("o");
    const auto h = o.Handle();
    // The delay is counted in scaled seconds. At half speed, 1 s takes 2 s of real time or 120
    // frames, so the object is still there after 110 frames and gone after 125.
    f.engine.Destroy(o, 1.0f);
    f.engine.time().SetTimeScale(0.5f);
    f.Frames(110);  // 110/60 s real = 0.92 s scaled
    EXPECT_TRUE(f.engine.IsAlive(h));
    f.Frames(15);  // past 1 s scaled
    EXPECT_FALSE(f.engine.IsAlive(h));
}

TEST(Lifecycle, InactiveObjectsSleepAndWakeOnActivation) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& root = f.engine.CreateObject("root");
    // Switched off before the child exists, so the component is added under a parent that is
    // already inactive.
    root.SetActive(false);
    GameObject& child = f.engine.CreateObject("child", &root.transform());
    child.AddComponent<Recorder>(journal, "K");
    f.Frames(2);
    EXPECT_TRUE(journal.empty()) << "a component under an inactive parent is not even woken";

    root.SetActive(true);
    f.engine.Frame(0.0f);
    // The delayed wake-up runs the full sequence in its usual order. The journal is read only
    // after the frame, so the test does not say which hooks ran inside SetActive itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"K.Awake", "K.OnEnable", "K.Start", "K.Update", "K.LateUpdate"}));
    journal.clear();
    root.SetActive(false);
    f.engine.Frame(0.0f);
    // Neither Update nor OnDestroy may follow: the object sleeps but still exists.
    EXPECT_EQ(journal, (std::vector<std::string>{"K.OnDisable"}));
}

TEST(Scenes, LoadReplacesSceneAtEndOfFrameAndKeepsSurvivors) {
    EngineFixture f;
    int builtB = 0;
    f.engine.RegisterScene("A", [](engine::Engine& e) { e.CreateObject("inA"); });
    f.engine.RegisterScene("B", [&](engine::Engine& e) {
        ++builtB;
        e.CreateObject("inB");
    });
    // This variant switches without waiting for a frame, so A is active when the keeper is
    // created. Only DontDestroyOnLoad then sets the keeper apart from the object that the switch
    // to B removes.
    f.engine.LoadSceneImmediately("A");
    GameObject& keeper = f.engine.CreateObject("keeper");
    f.engine.DontDestroyOnLoad(keeper);
    EXPECT_EQ(f.engine.ActiveSceneName(), "A");

    f.engine.LoadScene("B");
    EXPECT_EQ(f.engine.ActiveSceneName(), "A") << "the switch waits for the end of the frame";
    EXPECT_NE(f.engine.FindObject("inA"), nullptr);
    f.engine.Frame(0.0f);
    EXPECT_EQ(f.engine.ActiveSceneName(), "B");
    // The builder must run once, at the switch, and not already when LoadScene is called.
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(f.engine.FindObject("inA"), nullptr);
    EXPECT_NE(f.engine.FindObject("inB"), nullptr);
    EXPECT_NE(f.engine.FindObject("keeper"), nullptr);

    f.engine.LoadScene("Nowhere");  // unknown: logged, nothing happens
    f.engine.Frame(0.0f);
    EXPECT_EQ(f.engine.ActiveSceneName(), "B");
}

TEST(Lifecycle, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& o = f.engine.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>(journal, "R");
    o.SetActive(false);
    EXPECT_EQ(f.engine.FindObjectOfType<Recorder>(), nullptr);
    // Passing true widens the search to inactive objects; the recorder was awake before its object
    // was switched off.
    EXPECT_EQ(f.engine.FindObjectOfType<Recorder>(true), &r);
}

// The answer is kept between calls while the trees stand: each change below comes after a
// call and must still be seen.
TEST(Lifecycle, FindObjectOfTypeFollowsEveryChangeAfterAnAnswer) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& first = f.engine.CreateObject("first");
    first.AddComponent<Recorder>(journal, "first");
    first.SetActive(false);
    GameObject& holder = f.engine.CreateObject("holder");
    GameObject& second = f.engine.CreateObject("second", &holder.transform());
    second.AddComponent<Recorder>(journal, "second");
    GameObject* third = nullptr;

    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* found;  // active only, by object name; null: none
        const char* foundIncludingInactive;
    };
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, "second", "first"},
        {"first activated", [&] { first.SetActive(true); }, "first", "first"},
        {"first destroyed", [&] { f.engine.Destroy(first); }, "second", "second"},
        {"the frame tears it down", [&] { f.engine.Frame(0.0f); }, "second", "second"},
        {"second's holder deactivated", [&] { holder.SetActive(false); }, nullptr, "second"},
        {"third made",
         [&] {
             third = &f.engine.CreateObject("third");
             third->AddComponent<Recorder>(journal, "third");
         },
         "third", "second"},
        {"third moved under the inactive holder", [&] { third->transform().SetParent(&holder.transform()); }, nullptr,
         "second"},
        {"holder activated", [&] { holder.SetActive(true); }, "second", "second"},
    };
    auto name = [](const Recorder* r) { return r ? r->gameObject().Name() : std::string("none"); };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(name(f.engine.FindObjectOfType<Recorder>()), step.found ? step.found : "none") << step.change;
        EXPECT_EQ(name(f.engine.FindObjectOfType<Recorder>(true)), step.foundIncludingInactive) << step.change;
    }
}

// A class's answer to "is it a T" is learnt once and kept for each T looked for: a kept answer
// must not leak between the types asked, and a class with a base before Component must still
// come back at its own address.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
class TaggedRecorder : public Tagged, public Recorder {
public:
    using Recorder::Recorder;
};
class Plain : public Component {};

TEST(Lifecycle, FindObjectsOfTypeTellsEachClassApartForEveryTypeAsked) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& o = f.engine.CreateObject("o");
    Plain& plain = o.AddComponent<Plain>();
    TaggedRecorder& tagged = o.AddComponent<TaggedRecorder>(journal, "tagged");
    Recorder& recorder = o.AddComponent<Recorder>(journal, "recorder");
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first learnt
        EXPECT_EQ(f.engine.FindObjectsOfType<TaggedRecorder>(), std::vector<TaggedRecorder*>{&tagged}) << pass;
        EXPECT_EQ(f.engine.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&tagged, &recorder})) << pass;
        EXPECT_EQ(f.engine.FindObjectsOfType<Plain>(), std::vector<Plain*>{&plain}) << pass;
        EXPECT_EQ(f.engine.FindObjectsOfType<Component>().size(), 3u) << pass;
        EXPECT_EQ(f.engine.FindObjectOfType<TaggedRecorder>()->tag, 7) << pass;
    }
}

// Made by Outer's constructor, so Outer may still use it as it goes.
struct InnerSubsystem : engine::Subsystem {
    explicit InnerSubsystem(engine::Engine&) {}
    ~InnerSubsystem() override { log->push_back("inner"); }
    std::vector<std::string>* log = nullptr;
};
struct OuterSubsystem : engine::Subsystem {
    explicit OuterSubsystem(engine::Engine& e) : inner(e.GetSubsystem<InnerSubsystem>()) {}
    ~OuterSubsystem() override { inner.log->push_back("outer"); }
    InnerSubsystem& inner;
};

TEST(Subsystems, OneMadeByAnothersConstructorOutlivesIt) {
    std::vector<std::string> log;
    {
        EngineFixture f;
        EXPECT_EQ(f.engine.FindSubsystem<OuterSubsystem>(), nullptr);
        OuterSubsystem& outer = f.engine.GetSubsystem<OuterSubsystem>();
        outer.inner.log = &log;
        EXPECT_EQ(f.engine.FindSubsystem<InnerSubsystem>(), &outer.inner);
        EXPECT_EQ(&f.engine.GetSubsystem<OuterSubsystem>(), &outer);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

// The interface keeps its pointer targets while the version of its trees stands: every kind of
// change inside a tree must move that tree's version, and leave the other trees' alone (a
// fight's shots come and go beside the interface many times a second).
TEST(Lifecycle, TreeVersionMovesWithEveryChangeInItsTreeOnly) {
    std::vector<std::string> journal;  // outlives the engine, which still reports OnDestroy
    EngineFixture f;
    GameObject& ui = f.engine.CreateObject("ui");
    GameObject& button = f.engine.CreateObject("button", &ui.transform());
    GameObject& other = f.engine.CreateObject("other");
    GameObject& otherChild = f.engine.CreateObject("otherChild", &other.transform());
    Recorder& rec = button.AddComponent<Recorder>(journal, "B");

    struct Case {
        const char* change;
        std::function<void()> apply;
        bool movesUi, movesOther;
    };
    const std::vector<Case> cases = {
        {"object made at the root elsewhere", [&] { f.engine.CreateObject("shot"); }, false, false},
        {"object made under the other tree", [&] { f.engine.CreateObject("fx", &other.transform()); }, false, true},
        {"object made under the ui", [&] { f.engine.CreateObject("label", &button.transform()); }, true, false},
        {"component added", [&] { button.AddComponent<Recorder>(journal, "B2"); }, true, false},
        {"component disabled", [&] { rec.SetEnabled(false); }, true, false},
        {"object deactivated", [&] { button.SetActive(false); }, true, false},
        {"object moved between trees", [&] { otherChild.transform().SetParent(&button.transform()); }, true, true},
        {"sibling order changed", [&] { otherChild.transform().SetAsFirstSibling(); }, true, false},
        {"object destroyed", [&] { f.engine.Destroy(otherChild); }, true, false},
    };
    for (const Case& c : cases) {
        const uint64_t uiBefore = f.engine.TreeVersion(button);
        const uint64_t otherBefore = f.engine.TreeVersion(other);
        c.apply();
        EXPECT_EQ(f.engine.TreeVersion(ui) != uiBefore, c.movesUi) << c.change;
        EXPECT_EQ(f.engine.TreeVersion(other) != otherBefore, c.movesOther) << c.change;
        EXPECT_EQ(f.engine.TreeVersion(button), f.engine.TreeVersion(ui)) << "one version for the whole tree";
    }
}
