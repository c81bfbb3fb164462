/*
 * Drives tween sequences by hand through TweenManager::Update and checks the values and callbacks
 * that come out. A sequence is laid out first by appending, joining and inserting tweens,
 * intervals and callbacks, and then moves its children along its own time. The two arguments of
 * Update are scaled and unscaled time, passed alike except where a paused game is played. The
 * tests cover layout, late reading of start values, playing backwards, loops, nesting, and
 * children or sequences that are killed midway.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Holds the manager under test and the table of living objects it consults. A test ends an owner
// by writing 0 to its entry, and the manager sees that on a later update.
struct SequenceFixture : ::testing::Test {
    // The generation alive at each object index (0: none), as an engine keeps it.
    std::vector<uint32_t> lives = std::vector<uint32_t>(16, 0);
    // Built from the table above, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    TweenManager tweens{ObjectLiveness(lives, 0)};
    ObjectHandle Owner(uint32_t index, uint32_t generation = 1) {
        // The index is not checked against the table, so it must stay below 16, and a generation
        // of 0 would mean that nobody lives there.
        lives[index] = generation;
        return {index, generation};
    }

    // A linear 0 -> 1 tween writing into 'out' (which starts at -1: never written).
    TweenRef Unit(float& out, float duration = 1) {
        out = -1;
        // The setter keeps a reference to the caller's variable, which must therefore outlive the
        // updates that move this tween.
        return tweens.Float(0, 1, duration, [&out](float v) { out = v; }).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceFixture, AppendJoinIntervalAndInsertLayOutTheTimeline) {
    float a, b, c;
    int calls = 0, completes = 0;
    // Tween a fills 0 to 1 and b starts along with it, ending at 0.5. The interval runs to 1.5 and
    // c from there to 2.5. Inserting the callback at 0.25 does not move the point where things are
    // appended.
    SequenceRef seq = tweens.Sequence()
                          .Append(Unit(a))
                          .Join(Unit(b, 0.5f))
                          .AppendInterval(0.5f)
                          .Append(Unit(c))
                          .InsertCallback(0.25f, [&] { ++calls; })
                          .OnComplete([&] { ++completes; });
    EXPECT_EQ(seq.Duration(), 2.5f);
    struct Row {
        float time, a, b, c;
        int calls;
    };
    // Values expected at each absolute time. The callback counts at exactly 0.25, and at exactly
    // 1.5 c has already been written with its start value 0, where -1 would mean not yet reached.
    const Row rows[] = {
        {0.25f, 0.25f, 0.5f, -1, 1}, {0.5f, 0.5f, 1, -1, 1},  {0.75f, 0.75f, 1, -1, 1},
        {1.0f, 1, 1, -1, 1},         {1.25f, 1, 1, -1, 1},    {1.5f, 1, 1, 0, 1},
        {1.75f, 1, 1, 0.25f, 1},     {2.25f, 1, 1, 0.75f, 1}, {2.5f, 1, 1, 1, 1},
    };
    float now = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.time);
        // Update takes the time passed since the last call, so the absolute times of the rows are
        // turned into differences.
        tweens.Update(r.time - now, r.time - now);
        now = r.time;
        EXPECT_NEAR(a, r.a, 1e-5f);
        EXPECT_NEAR(b, r.b, 1e-5f);
        EXPECT_NEAR(c, r.c, 1e-5f);
        EXPECT_EQ(calls, r.calls);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceFixture, PrependIntervalShiftsEverythingAndJoinThenStartsAtZero) {
    float a, b;
    // The prepended interval moves a to 0.5 to 1.5. The join then starts at 0, with the interval,
    // and not with a, so b is done at 0.5 just as a begins. The length stays 1.5.
    SequenceRef seq = tweens.Sequence().Append(Unit(a)).PrependInterval(0.5f).Join(Unit(b, 0.5f));
    EXPECT_EQ(seq.Duration(), 1.5f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceFixture, LaterTweensReadTheirStartWhenReached) {
    float x = 0;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    tweens.Sequence()
        .Append(tweens.To<float>(get, set, 5.0f, 1).SetEase(Ease::Linear))
        .Append(tweens.To<float>(get, set, 10.0f, 1).SetEase(Ease::Linear));
    // Half of the second tween has passed, so it stands midway between 5 and 10. Had it read its
    // start when it was built, it would run from 0 and stand at 5.
    tweens.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(x, 7.5f);  // the second tween started from 5, where the first ended

    float y = 0;
    SequenceRef jumped = tweens.Sequence()
                             .Append(tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 5.0f, 1))
                             .Append(tweens.To<float>([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1));
    // A jump over both tweens must still leave the end value of the last one.
    jumped.Complete();
    EXPECT_EQ(y, 10);
}

TEST_F(SequenceFixture, InsertedCallbacksFireWhenPassedForwards) {
    float a;
    int atStart = 0, atEnd = 0, rewinds = 0;
    float seenAtEnd = -1;
    SequenceRef seq = tweens.Sequence()
                          .Append(Unit(a))
                          .AppendCallback([&] {
                              ++atEnd;
                              // Notes what the tween had written by the time the callback ran, to
                              // check their order within a single step.
                              seenAtEnd = a;
                          })
                          .InsertCallback(0, [&] { ++atStart; })
                          .SetAutoKill(false)
                          .OnRewind([&] { ++rewinds; });
    // Without auto-kill switched off, the sequence would be gone after this step and could not be
    // played again below.
    tweens.Update(10, 10);  // one big step passes both, once each
    EXPECT_EQ(atStart, 1);
    EXPECT_EQ(atEnd, 1);
    EXPECT_EQ(seenAtEnd, 1);  // the tween before it has already finished

    seq.PlayBackwards();
    tweens.Update(10, 10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(atStart + atEnd, 2);  // playing backwards fires none

    seq.PlayForward();
    tweens.Update(10, 10);
    // Going forwards from the very start passes the callback at 0 again, so both counts rise from
    // 1 to 2.
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atEnd, 2);

    seq.Rewind();
    seq.Complete();  // jumps fire none either
    EXPECT_EQ(a, 1);
    EXPECT_EQ(atStart + atEnd, 4);
}

TEST_F(SequenceFixture, KeptUnscaledSequenceOpensAndRewindsWhilePaused) {
    // The shape of a popup: content grows with back-out while the background fades in.
    float scale = 0.5f, alpha = 0;
    int shown = 0, closed = 0;
    SequenceRef open = tweens.Sequence()
                           .Append(tweens.Float(0.5f, 1, 0.2f, [&](float v) { scale = v; }).SetEase(Ease::OutBack))
                           .Join(tweens.Float(0, 0.8f, 0.2f, [&](float v) { alpha = v; }))
                           .SetUnscaled()
                           .SetAutoKill(false)
                           .OnComplete([&] { ++shown; })
                           .OnRewind([&] { ++closed; });
    // Scaled time stands still, as in a paused game, while unscaled time runs on.
    tweens.Update(0, 0.1f);
    // Only a lower bound, because a back-out ease overshoots its target on the way.
    EXPECT_GT(scale, 0.5f);
    EXPECT_EQ(shown, 0);
    tweens.Update(0, 0.1f);
    // Two steps of 0.1 reach the full 0.2, and the end values must be exact, with no remainder of
    // the overshoot.
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(alpha, 0.8f);
    EXPECT_EQ(shown, 1);

    open.PlayBackwards();
    tweens.Update(0, 0.1f);
    EXPECT_EQ(closed, 0);
    tweens.Update(0, 0.1f);
    EXPECT_EQ(scale, 0.5f);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(open.IsActive());

    // Closing while it is still opening reverses from where it stands.
    open.PlayForward();
    tweens.Update(0, 0.05f);
    open.PlayBackwards();
    // 0.05 forwards and 0.05 back arrive at the start at once, so the second rewind is reported
    // without the popup ever having been fully open.
    tweens.Update(0, 0.05f);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(alpha, 0);
}

TEST_F(SequenceFixture, SequenceLoopsReplayOrMirrorTheirChildren) {
    struct Case {
        LoopType type;
        float aAfterFirstStep;
        float aAtEnd;
        int callbacks;
    };
    // After 1.25 the second loop is 0.25 in: a restart shows 0.25, a yoyo on its way back 0.75.
    // The callback sits at the end of a loop, so a restart passes it twice, and a yoyo once
    // because its second loop runs backwards.
    for (const Case& c : {Case{LoopType::Restart, 0.25f, 1, 2}, Case{LoopType::Yoyo, 0.75f, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float a;
        int calls = 0, steps = 0, completes = 0;
        tweens.Sequence()
            .Append(Unit(a))
            .AppendCallback([&] { ++calls; })
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        tweens.Update(1.25f, 1.25f);
        EXPECT_FLOAT_EQ(a, c.aAfterFirstStep);
        EXPECT_EQ(steps, 1);
        tweens.Update(0.75f, 0.75f);
        EXPECT_EQ(a, c.aAtEnd);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(SequenceFixture, NestedTweensBelongToTheirSequence) {
    log::Capture capture;
    float a, b, late;
    TweenRef child = Unit(a);
    SequenceRef seq = tweens.Sequence().Append(child);
    // The child no longer counts on its own once it is nested; only the sequence does.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    child.Pause();  // the sequence drives it, not its own controls
    child.Complete();
    // Neither call had an effect: Complete would have written 1.
    EXPECT_EQ(a, -1);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 0.5f);

    seq.Append(Unit(late));  // too late: the sequence has started
    EXPECT_EQ(seq.Duration(), 1);
    EXPECT_TRUE(capture.Contains("only be filled before"));

    // Left to run alone for one update, this tween has played and can no longer be nested.
    TweenRef played = Unit(b);
    tweens.Update(0.25f, 0.25f);
    SequenceRef other = tweens.Sequence().Append(played);
    EXPECT_TRUE(capture.Contains("only a tween that has not played"));
    const size_t warnings = capture.Lines().size();
    other.Append(other);  // a sequence cannot contain itself
    EXPECT_EQ(other.Duration(), 0);
    // Exactly one new line shows that the attempt is reported once.
    EXPECT_EQ(capture.Lines().size(), warnings + 1);
}

TEST_F(SequenceFixture, ChildOfADeadOwnerIsDroppedWithoutCallbacks) {
    const ObjectHandle owner = Owner(5);
    float a, b;
    int childCalls = 0, completes = 0;
    tweens.Sequence()
        .Append(Unit(a).SetLink(owner).OnUpdate([&] { ++childCalls; }).OnKill([&] { ++childCalls; }))
        .Join(Unit(b))
        .OnComplete([&] { ++completes; });
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(childCalls, 1);
    lives[owner.index] = 0;
    tweens.Update(0.25f, 0.25f);
    // The child stops at its last value while b goes on, and the sequence still completes at its
    // full length.
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.75f);
    EXPECT_EQ(childCalls, 1);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceFixture, KillByOwnerReachesIntoSequences) {
    const ObjectHandle owner = Owner(9, 4);
    float a, b;
    int childCalls = 0;
    TweenRef doomed = Unit(a).SetLink(owner).OnComplete([&] { ++childCalls; });
    SequenceRef seq = tweens.Sequence().Append(doomed).Join(Unit(b));
    // The count returned includes a tween nested in a sequence, and its handle is dead at once,
    // before the next update.
    EXPECT_EQ(tweens.KillByOwner(owner), 1);
    EXPECT_FALSE(doomed.IsActive());
    tweens.Update(2, 2);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(childCalls, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceFixture, SequencesNest) {
    float a, b;
    SequenceRef inner = tweens.Sequence().Append(Unit(a)).Append(Unit(b));
    SequenceRef outer = tweens.Sequence().AppendInterval(1).Append(inner);
    // The interval of 1 and the inner length of 2 add up, so a runs from 1 to 2 and b from 2 to 3.
    EXPECT_EQ(outer.Duration(), 3);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    tweens.Update(1.5f, 1.5f);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, -1);
    tweens.Update(1, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0.5f);
    tweens.Update(1, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceFixture, SequenceKilledByItsOwnCallbackStopsAtOnce) {
    float a, b;
    int kills = 0, completes = 0;
    // Declared before it is filled because the callback captures it by reference and needs the
    // finished handle when it runs.
    SequenceRef seq;
    seq = tweens.Sequence()
              .Append(Unit(a))
              .InsertCallback(0.5f, [&] { seq.Kill(); })
              .Append(Unit(b))
              .OnKill([&] { ++kills; })
              .OnComplete([&] { ++completes; });
    // One step passes the callback at 0.5 and the whole of b, from 1 to 2. The kill must cut that
    // step short, so b is never written and completion is not reported.
    tweens.Update(5, 5);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
