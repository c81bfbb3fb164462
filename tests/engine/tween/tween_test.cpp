/*
 * Steps a TweenManager by hand and checks the values its tweens write and the callbacks they fire.
 * Each test builds tweens on the fixture's manager and feeds it time with Update, whose first
 * argument is the scaled step and whose second is the unscaled one. It then reads the results
 * through a Probe, a TweenRef or the counts the manager returns. Liveness of owners comes from the
 * fixture's table, so a test ends an object's life by changing one entry. Callbacks capture locals
 * by reference, so a tween that may still be updated must not outlive the locals it reports to.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// A manager whose owners are alive until the test marks them dead.
struct TweenFixture : ::testing::Test {
    // The generation alive at each object index (0: none), as an engine keeps it.
    std::vector<uint32_t> lives = std::vector<uint32_t>(16, 0);
    // Has to stay below lives, because members are initialised in declaration order and this
    // initialiser reads the table.
    TweenManager tweens{ObjectLiveness(lives, 0)};
    // Makes this generation the living one at the index, replacing the one before: Owner(3, 3)
    // after Owner(3, 2) leaves the older handle dead. The index must be below 16, the size of the
    // table.
    ObjectHandle Owner(uint32_t index, uint32_t generation = 1) {
        lives[index] = generation;
        return {index, generation};
    }
};

// Counts what a tween reports, for the rule tables.
struct Probe {
    float value = -1;  // -1: the setter never ran
    int starts = 0, updates = 0, steps = 0, completes = 0, rewinds = 0, kills = 0;

    // The callbacks hold this, so the Probe must stay where it is while the tween can still
    // report. Setting a callback again on the returned ref replaces the counter installed here,
    // and a test that does so has to count for itself.
    TweenRef Attach(TweenRef t) {
        return t.OnStart([this] { ++starts; })
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] { ++completes; })
            .OnRewind([this] { ++rewinds; })
            .OnKill([this] { ++kills; });
    }
    std::function<void(float)> Setter() {
        return [this](float v) { value = v; };
    }
};

TEST_F(TweenFixture, FloatTweensFollowTheTimingRules) {
    // One row per timing rule. Each entry of steps is one Update, and values has the expected
    // setter output after the same step, with -1 while the delay still holds the setter back.
    // stepCompletes and completed are checked once, after the last step.
    struct Case {
        const char* name;
        float duration;
        int loops;
        LoopType loopType;
        float delay;
        std::optional<Ease> ease;
        std::vector<float> steps;
        std::vector<float> values;  // after each step
        int stepCompletes;
        bool completed;
    };
    // Loops are worked out from the total time played. With three restart loops, 1.25 is a quarter
    // into loop two (2.5), 2.75 is three quarters into loop three (7.5), and 3.75 is cut off at
    // the end (10). In the yoyo row 1.25 is a quarter into the way back, so 7.5, and the
    // incremental row at 1.5 gives 10 + 5 = 15. The endless row plays 110.25 in all, hence 110
    // finished loops.
    const Case cases[] = {
        {"linear quarters",
         1,
         1,
         LoopType::Restart,
         0,
         Ease::Linear,
         {0.25f, 0.25f, 0.25f, 0.25f},
         {2.5f, 5, 7.5f, 10},
         1,
         true},
        {"default ease is quadratic ease-out", 1, 1, LoopType::Restart, 0, std::nullopt, {0.5f}, {7.5f}, 0, false},
        {"a big step lands exactly on the end", 1, 1, LoopType::Restart, 0, Ease::OutBack, {5}, {10}, 1, true},
        {"float frame times still finish on time",
         0.3f,
         1,
         LoopType::Restart,
         0,
         Ease::Linear,
         {0.1f, 0.1f, 0.1f},
         {10 / 3.0f, 20 / 3.0f, 10},
         1,
         true},
        {"restart loops use up the surplus",
         1,
         3,
         LoopType::Restart,
         0,
         Ease::Linear,
         {1.25f, 1.5f, 1},
         {2.5f, 7.5f, 10},
         3,
         true},
        {"a restart boundary shows the start", 1, 2, LoopType::Restart, 0, Ease::Linear, {1}, {0}, 1, false},
        {"yoyo runs back to the start", 1, 2, LoopType::Yoyo, 0, Ease::Linear, {0.25f, 1, 5}, {2.5f, 7.5f, 0}, 2, true},
        {"incremental loops continue", 1, 3, LoopType::Incremental, 0, Ease::Linear, {1.5f, 5}, {15, 30}, 3, true},
        {"endless loops never complete",
         1,
         -1,
         LoopType::Restart,
         0,
         Ease::Linear,
         {10.25f, 100},
         {2.5f, 2.5f},
         110,
         false},
        {"the delay's surplus is played",
         1,
         1,
         LoopType::Restart,
         0.5f,
         Ease::Linear,
         {0.25f, 0.5f},
         {-1, 2.5f},
         0,
         false},
        {"zero duration completes at once", 0, 5, LoopType::Restart, 0, Ease::Linear, {0}, {10}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe p;
        TweenRef t =
            p.Attach(tweens.Float(0, 10, c.duration, p.Setter())).SetLoops(c.loops, c.loopType).SetDelay(c.delay);
        // A row without an ease leaves the tween's default in place, which is what that row tests:
        // quadratic ease-out half way gives 1 - 0.5 * 0.5 = 0.75, so 7.5.
        if (c.ease) t.SetEase(*c.ease);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            tweens.Update(c.steps[i], c.steps[i]);
            // A tolerance is needed because values such as 10 / 3 have no exact float form.
            EXPECT_NEAR(p.value, c.values[i], 1e-4f) << "after step " << i;
        }
        EXPECT_EQ(p.steps, c.stepCompletes);
        EXPECT_EQ(p.completes, c.completed ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !c.completed);  // completed tweens are discarded
        EXPECT_EQ(p.kills, c.completed ? 1 : 0);
        // Rows that don't complete leave a tween that still calls into p, and p ends with this
        // iteration. Killing it here keeps the next row's Update from reaching a dead Probe.
        tweens.KillAll();
    }
}

TEST_F(TweenFixture, UnscaledTweensPlayAtTimeScaleZero) {
    Probe scaled, unscaled;
    tweens.Float(0, 10, 1, scaled.Setter()).SetEase(Ease::Linear);
    tweens.Float(0, 10, 1, unscaled.Setter()).SetEase(Ease::Linear).SetUnscaled();
    // No scaled time passes, but half a second of real time does. The scaled tween still writes
    // its start value, so it reads 0 and not the Probe's initial -1.
    tweens.Update(0, 0.5f);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_EQ(unscaled.value, 5);
}

TEST_F(TweenFixture, GenericTweenReadsItsStartAfterTheDelay) {
    Vec2 position{1, 1};
    tweens.To<Vec2>([&] { return position; }, [&](Vec2 v) { position = v; }, Vec2{3, 5}, 1)
        .SetDelay(1)
        .SetEase(Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    position = {2, 2};    // moved by someone else while the tween waits
    tweens.Update(1, 1);  // 0.5 left of the delay, then half the tween
    // The start is {2, 2}, so half way is 2 + 1 * 0.5 and 2 + 3 * 0.5. A start read at creation,
    // {1, 1}, would give 2 and 3 instead.
    EXPECT_NEAR(position.x, 2.5f, 1e-5f);
    EXPECT_NEAR(position.y, 3.5f, 1e-5f);
    tweens.Update(1, 1);
    EXPECT_EQ(position, (Vec2{3, 5}));
}

TEST_F(TweenFixture, TweenCreatedDuringUpdateFirstPlaysInTheNextUpdate) {
    Probe later;
    bool created = false;
    // The manager is in the middle of its update when this callback adds a tween to it. OnUpdate
    // runs again in the second update, so the flag keeps it to one new tween.
    tweens.Float(0, 1, 10, [](float) {}).OnUpdate([&] {
        if (created) return;
        created = true;
        later.Attach(tweens.Float(0, 10, 1, later.Setter()).SetEase(Ease::Linear));
    });
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(later.updates, 0);
    EXPECT_EQ(later.value, -1);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(later.value, 2.5f);  // it only played this update's step
}

TEST_F(TweenFixture, CallbacksMayKillAnyTweenSafely) {
    // A tween killing itself from OnUpdate is never called again and never completes.
    Probe self;
    // Declared before it is assigned so that the callback below can capture it by reference and
    // kill its own tween.
    TweenRef selfRef;
    selfRef = self.Attach(tweens.Float(0, 10, 1, self.Setter()));
    // Replaces the counter that Attach installed, so the update is counted here by hand.
    selfRef.OnUpdate([&] {
        ++self.updates;
        selfRef.Kill();
    });
    // A tween killing a tween created after it: the victim is not updated in that frame.
    Probe victim;
    TweenRef killer = tweens.Float(0, 1, 1, [](float) {});
    TweenRef victimRef = victim.Attach(tweens.Float(0, 10, 1, victim.Setter()));
    killer.OnUpdate([&] { victimRef.Kill(); });
    // A tween killing everything (itself included) when it completes.
    Probe sweeper;
    // Lasts 0.5, so it completes in the second update of 0.25. KillAll then runs from inside the
    // completion of a tween that would be discarded anyway, and OnKill must still fire just once.
    sweeper.Attach(tweens.Float(0, 10, 0.5f, sweeper.Setter())).OnComplete([&] {
        ++sweeper.completes;
        tweens.KillAll();
    });

    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(self.updates, 1);
    EXPECT_EQ(self.kills, 1);
    EXPECT_EQ(victim.value, -1);
    EXPECT_EQ(victim.kills, 1);
    tweens.Update(0.25f, 0.25f);
    // Nothing is left to play by now. A killed tween that was still being called would show in the
    // counters checked below.
    tweens.Update(1, 1);
    EXPECT_EQ(self.updates, 1);
    EXPECT_EQ(self.completes, 0);
    EXPECT_EQ(sweeper.completes, 1);
    EXPECT_EQ(sweeper.kills, 1);
    // Had played only 0.5 of its 1 second when the sweeper finished, so it is KillAll that ended
    // it.
    EXPECT_FALSE(killer.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenFixture, KillCompletesOnlyWhenAsked) {
    Probe plain, completed;
    TweenRef a = plain.Attach(tweens.Float(0, 10, 1, plain.Setter())).SetEase(Ease::Linear);
    TweenRef b = completed.Attach(tweens.Float(0, 10, 1, completed.Setter())).SetEase(Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    // A plain kill leaves the value where it stands, half way at 5. Kill(true) first jumps to the
    // end and reports completion, then reports the kill.
    a.Kill();
    b.Kill(true);
    EXPECT_EQ(plain.value, 5);
    EXPECT_EQ(plain.completes, 0);
    EXPECT_EQ(plain.kills, 1);
    EXPECT_EQ(completed.value, 10);
    EXPECT_EQ(completed.completes, 1);
    EXPECT_EQ(completed.kills, 1);
}

TEST_F(TweenFixture, TweensOfADeadOwnerNeverCallBack) {
    const ObjectHandle owner = Owner(7), other = Owner(8);
    Probe mine, delayed, theirs;
    TweenRef t = mine.Attach(tweens.Float(0, 10, 0.5f, mine.Setter())).SetLink(owner);
    int calls = 0;
    tweens.DelayedCall(0.5f, [&] { ++calls; }).SetLink(owner);
    theirs.Attach(tweens.Float(0, 10, 0.5f, theirs.Setter())).SetLink(other);
    // No generation is alive at the slot any more, so the handle the tweens are linked to is stale
    // from here on.
    lives[owner.index] = 0;

    t.Complete();  // a control must not call back into the dead owner either
    tweens.Update(1, 1);
    EXPECT_EQ(mine.value, -1);
    // Even OnKill stays silent, since it too would run code belonging to the dead owner.
    EXPECT_EQ(mine.completes + mine.updates + mine.kills, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(theirs.completes, 1);
    // The update dropped the dead owner's two tweens, and the other owner's tween ended by
    // completing.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenFixture, KillByOwnerCancelsSilently) {
    const ObjectHandle owner = Owner(3, 2);
    Probe p;
    int calls = 0;
    p.Attach(tweens.Float(0, 10, 1, p.Setter())).SetLink(owner);
    tweens.DelayedCall(0.1f, [&] { ++calls; }).SetLink(owner);
    // Same slot, next generation. This also marks generation 2 dead in the table, yet KillByOwner
    // below still finds its two tweens, as it matches the whole handle.
    TweenRef survivor = tweens.Float(0, 1, 1, [](float) {}).SetLink(Owner(3, 3));
    EXPECT_EQ(tweens.KillByOwner(owner), 2);
    EXPECT_TRUE(survivor.IsActive());  // another generation is another object
    tweens.Update(1, 1);
    EXPECT_EQ(p.kills + p.updates, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens.KillByOwner(ObjectHandle{}), 0);
}

// KillByOwner skips objects that own nothing; each step here could leave that answer stale.
TEST_F(TweenFixture, KillByOwnerSeesOwnershipThatChangedAfterAnEarlierKill) {
    const ObjectHandle first = Owner(5), other = Owner(6);
    // Written out rather than made through Owner, so the table still has generation 1 alive at
    // slot 5. No Update runs while a tween is linked to this handle.
    const ObjectHandle second{5, 2};
    EXPECT_EQ(tweens.KillByOwner(first), 0);
    TweenRef late = tweens.Float(0, 1, 1, [](float) {}).SetLink(first);  // made after the check
    EXPECT_EQ(tweens.KillByOwner(first), 1);
    EXPECT_FALSE(late.IsActive());

    // The object that takes over the slot owns what is made for it, not what the last one had.
    TweenRef next = tweens.Float(0, 1, 1, [](float) {}).SetLink(second);
    EXPECT_EQ(tweens.KillByOwner(first), 0);
    EXPECT_TRUE(next.IsActive());

    // A tween handed to another owner leaves its first one.
    next.SetLink(other);
    EXPECT_EQ(tweens.KillByOwner(second), 0);
    EXPECT_EQ(tweens.KillByOwner(other), 1);

    // A tween that ended by itself no longer counts, and its owner's later tweens still do.
    tweens.Float(0, 1, 1, [](float) {}).SetLink(other);
    // Runs past the tween's 1 second, so it completes and is discarded without any kill by its
    // owner.
    tweens.Update(2, 2);
    EXPECT_EQ(tweens.KillByOwner(other), 0);
    TweenRef again = tweens.DelayedCall(1, [] {}).SetLink(other);
    EXPECT_EQ(tweens.KillByOwner(other), 1);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenFixture, KeptTweenPlaysForwardsAndBackwards) {
    Probe p;
    // Without auto-kill the tween survives its completion, so the same ref can be played again in
    // either direction.
    TweenRef t = p.Attach(tweens.Float(0, 10, 1, p.Setter())).SetEase(Ease::Linear).SetAutoKill(false);
    tweens.Update(2, 2);
    EXPECT_EQ(p.value, 10);
    EXPECT_EQ(p.completes, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    // Runs from the end: 1 - 0.25 leaves 0.75, so 7.5. The next step of 5 is far too long and
    // stops at 0 with a single rewind.
    t.PlayBackwards();
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(p.value, 7.5f);
    EXPECT_TRUE(t.IsBackwards());
    tweens.Update(5, 5);
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.rewinds, 1);
    EXPECT_FALSE(t.IsPlaying());

    t.PlayBackwards();  // already at the start: nothing to do, no second rewind
    tweens.Update(1, 1);
    EXPECT_EQ(p.rewinds, 1);

    t.PlayForward();
    tweens.Update(0.5f, 0.5f);
    t.PlayBackwards();  // reversing half way returns from where it stands
    tweens.Update(0.25f, 0.25f);
    // Forward 0.5, then back 0.25, leaves 0.25 of the second, so 2.5.
    EXPECT_EQ(p.value, 2.5f);
    t.PlayForward();
    tweens.Update(1, 1);
    EXPECT_EQ(p.value, 10);
    EXPECT_EQ(p.completes, 2);
    // OnStart belongs to the first play, so replaying the tween does not fire it again, while
    // OnComplete fires on each arrival at the end.
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.kills, 0);
}

TEST_F(TweenFixture, JumpsAndPausing) {
    Probe p;
    TweenRef t = p.Attach(tweens.Float(0, 10, 1, p.Setter())).SetEase(Ease::Linear).SetLoops(3).SetDelay(0.5f);
    // The full duration counts the three loops but not the delay; passing false asks for a single
    // loop.
    EXPECT_EQ(t.Duration(), 3);
    EXPECT_EQ(t.Duration(false), 1);

    // Pausing also stops the delay. Had the update of 1 used it up, the later step of 2 would give
    // 2 elapsed and not 1.5.
    t.Pause();
    tweens.Update(1, 1);
    EXPECT_EQ(p.value, -1);
    t.Play();
    tweens.Update(2, 2);  // 0.5 of delay, then 1.5 of play
    EXPECT_EQ(t.Elapsed(), 1.5f);
    EXPECT_EQ(t.Elapsed(false), 0.5f);
    EXPECT_EQ(t.CompletedLoops(), 1);

    // 2.25 is a quarter into the third loop, so 2.5. The jump also leaves the tween paused, which
    // the next update confirms.
    t.Goto(2.25f);
    EXPECT_EQ(p.value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    tweens.Update(1, 1);
    EXPECT_EQ(p.value, 2.5f);

    t.Rewind();
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.rewinds, 1);
    t.Restart();  // plays again from the start, delay included
    // 0.5 goes to the delay and 0.25 to play, so 2.5.
    tweens.Update(0.75f, 0.75f);
    EXPECT_EQ(p.value, 2.5f);

    t.Complete();
    EXPECT_EQ(p.value, 10);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.steps, 1);  // jumps fire no step callbacks; only the first update's loop counted
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, EndlessTweenIgnoresComplete) {
    Probe p;
    TweenRef t = p.Attach(tweens.Float(0, 10, 1, p.Setter())).SetLoops(-1);
    // An endless tween has no end to jump to, so the call changes nothing and the tween plays on.
    t.Complete();
    tweens.Update(0.5f, 0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(p.completes, 0);
    EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenFixture, TimingIsFixedOnceATweenHasPlayed) {
    // Must exist before SetLoops is called, so that the warning falls within the capture.
    log::Capture capture;
    Probe p;
    TweenRef t = tweens.Float(0, 10, 1, p.Setter()).SetEase(Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    t.SetLoops(3).SetDelay(2);
    EXPECT_TRUE(capture.Contains("SetLoops ignored"));
    tweens.Update(0.5f, 0.5f);
    // Had the loops been taken, the value here would be 0, the start of the second loop; had the
    // delay been taken, it would still be 5.
    EXPECT_EQ(p.value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, DelayedCalls) {
    int now = 0, later = 0, paused = 0;
    TweenRef immediate = tweens.DelayedCall(0, [&] { ++now; });
    EXPECT_EQ(now, 1);  // ran inside the creating call
    EXPECT_FALSE(immediate.IsActive());

    tweens.DelayedCall(0.5f, [&] { ++later; });
    tweens.DelayedCall(0.5f, [&] { ++paused; }).SetUnscaled();
    int cancelled = 0;
    int target = 0;
    // The target serves only as a key for the group calls: its address is compared, and the int is
    // not used.
    tweens.DelayedCall(0.1f, [&] { ++cancelled; }).SetTarget(&target);
    EXPECT_EQ(tweens.KillByTarget(&target), 1);

    // Two steps make 0.4, short of 0.5, and the third makes 0.6.
    for (int i = 0; i < 2; ++i) tweens.Update(0.2f, 0.2f);
    EXPECT_EQ(later, 0);
    tweens.Update(0.2f, 0.2f);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(cancelled, 0);

    // Scaled delays stop with the clock; unscaled ones do not.
    int scaledCalls = 0, unscaledCalls = 0;
    tweens.DelayedCall(0.1f, [&] { ++scaledCalls; });
    tweens.DelayedCall(0.1f, [&] { ++unscaledCalls; }).SetUnscaled();
    tweens.Update(0, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);

    int early = 0;
    tweens.DelayedCall(5, [&] { ++early; }).Kill(true);  // completing a delayed call runs it now
    EXPECT_EQ(early, 1);
}

TEST_F(TweenFixture, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    TweenRef old = tweens.Float(0, 1, 1, [](float) {});
    old.Kill();
    Probe p;
    TweenRef fresh = tweens.Float(0, 10, 1, p.Setter());
    // The slot has to be reused for the rest to prove anything, so the test stops here if it is
    // not.
    ASSERT_EQ(fresh.Id().slot, old.Id().slot);
    old.Kill();
    old.SetLoops(5);
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    // Five loops would make this 5, so SetLoops through the old ref did not get through. The value
    // rising above 0 below shows the same for Pause.
    EXPECT_EQ(fresh.Duration(), 1);
    tweens.Update(0.5f, 0.5f);
    EXPECT_GT(p.value, 0);
}

TEST_F(TweenFixture, FilteredOperationsCountTopLevelTweens) {
    int a = 0, b = 0;
    tweens.Float(0, 1, 1, [](float) {}).SetTarget(&a).SetId(4);
    tweens.Float(0, 1, 1, [](float) {}).SetTarget(&a).SetStringId("pulse");
    TweenRef nested = tweens.Float(0, 1, 1, [](float) {}).SetTarget(&a);
    tweens.Sequence().Append(nested).SetTarget(&b);
    tweens.Float(0, 1, 1, [](float) {}).SetTarget(&b).SetId(4);

    // Five tweens were made, but the nested one stopped counting when the sequence took it in.
    EXPECT_EQ(tweens.ActiveCount(), 4);
    EXPECT_EQ(tweens.PauseByTarget(&a), 2);  // the nested one belongs to its sequence
    EXPECT_EQ(tweens.PlayByTarget(&a), 2);
    // Ids match across targets: one tween of a and one of b. That leaves the pulse tween and the
    // sequence.
    EXPECT_EQ(tweens.KillById(4), 2);
    EXPECT_EQ(tweens.KillById("pulse"), 1);
    EXPECT_EQ(tweens.KillById("missing"), 0);
    EXPECT_TRUE(nested.IsActive());
    // Only the sequence is left for b, as its other tween was killed by id above.
    EXPECT_EQ(tweens.KillByTarget(&b), 1);
    EXPECT_FALSE(nested.IsActive());  // died with its sequence
    EXPECT_EQ(tweens.KillAll(), 0);
}

// A group kill started from inside another one's callback keeps both snapshots apart: each
// still reaches every tween it matched, and the outer count stays its own.
TEST_F(TweenFixture, GroupKillNestedInAKillCallbackReachesBothGroups) {
    int a = 0, b = 0;
    // Stays -1 if the callback never runs, which a real count could not show.
    int innerKilled = -1;
    tweens.Float(0, 1, 1, [](float) {}).SetTarget(&a).OnKill([&] { innerKilled = tweens.KillByTarget(&b); });
    for (int i = 0; i < 3; ++i) tweens.Float(0, 1, 1, [](float) {}).SetTarget(&b);
    tweens.Float(0, 1, 1, [](float) {}).SetTarget(&a);
    tweens.Float(0, 1, 1, [](float) {}).SetTarget(&a);

    // Three tweens have target a. The three of b that die during this call are counted by the
    // inner kill, not here.
    EXPECT_EQ(tweens.KillByTarget(&a), 3);
    EXPECT_EQ(innerKilled, 3);
    EXPECT_EQ(tweens.KillAll(), 0);
}

TEST_F(TweenFixture, KillAllWithCompleteRunsCompletionOnce) {
    Probe a, b;
    a.Attach(tweens.Float(0, 10, 1, a.Setter()));
    // Keeping a tween after completion does not protect it from KillAll. The other tween is
    // discarded on completion anyway, and the total of two kills shows it isn't reported twice.
    b.Attach(tweens.Float(0, 10, 1, b.Setter())).SetAutoKill(false);
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(a.value, 10);
    EXPECT_EQ(b.value, 10);
    EXPECT_EQ(a.completes + b.completes, 2);
    EXPECT_EQ(a.kills + b.kills, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
