// Update takes a short cut for steps that stay inside a tween's current loop; these cases run
// the same tweens with and without it and demand the very same values and callbacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_test_access.h"

namespace engine {
namespace {

// What the tweens of one run reported, in order; values in hex so equal means bit-equal.
struct Journal {
    std::vector<std::string> lines;
    void Note(int tween, const char* what, float value = 0) {
        // Room enough for the short words used here with a number on both sides; snprintf would
        // cut a longer line rather than write past the end.
        char line[64];
        // The hex form loses no digits and also tells -0 from 0, which a comparison of floats
        // would not.
        std::snprintf(line, sizeof line, "%d %s %a", tween, what, static_cast<double>(value));
        lines.emplace_back(line);
    }
};

// One run: a manager, its owners' liveness and the journal the tweens write to.
struct Recorder {
    // Four owners, all alive at generation 1, so a link such as {1, 1} names a living object until
    // a case clears its entry.
    std::vector<uint32_t> lives = std::vector<uint32_t>(4, 1);
    TweenManager tweens{ObjectLiveness(lives, 0)};
    Journal journal;

    // Hooks a note onto each kind of callback, labelled with the tween's number. The lambdas keep
    // a pointer to this recorder, so it must not move or end while its tweens can still report.
    TweenRef Watch(int n, TweenRef t) {
        return t.OnStart([this, n] { journal.Note(n, "start"); })
            .OnUpdate([this, n] { journal.Note(n, "update"); })
            .OnStepComplete([this, n] { journal.Note(n, "step"); })
            .OnComplete([this, n] { journal.Note(n, "complete"); })
            .OnRewind([this, n] { journal.Note(n, "rewind"); })
            .OnKill([this, n] { journal.Note(n, "kill"); });
    }
    TweenRef Float(int n, float duration) {
        return Watch(n, tweens.Float(0, 10, duration, [this, n](float v) { journal.Note(n, "value", v); }));
    }
    // The call itself is noted apart from the tween's completion, so their order is compared too.
    TweenRef Call(int n, float delay) {
        return Watch(n, tweens.DelayedCall(delay, [this, n] { journal.Note(n, "call"); }));
    }
};

// Builds a case's tweens in a run; 'shared' lets callbacks reach tweens made after them.
using Build = std::function<void(Recorder&, std::shared_ptr<std::vector<TweenRef>> shared)>;

// The tweens to build, the length of one frame in seconds and the number of frames to run.
struct Case {
    const char* name;
    Build build;
    float dt;
    int frames;
};

TEST(TweenStepEquivalence, QuickStepsMatchFullMovesExactly) {
    const float frame = 1.0f / 60.0f;
    const Case cases[] = {
        {"float frame times onto the end", [](Recorder& r, auto) { r.Float(0, 0.3f).SetEase(Ease::Linear); }, 0.1f, 5},
        {"restart loops across their boundaries",
         [](Recorder& r, auto) { r.Float(0, 0.25f).SetLoops(3, LoopType::Restart); }, frame, 50},
        {"restart loops landing just short of their boundaries",
         [](Recorder& r, auto) { r.Float(0, 0.3f).SetLoops(3, LoopType::Restart).SetEase(Ease::Linear); }, 0.1f, 10},
        {"endless yoyo",
         [](Recorder& r, auto) { r.Float(0, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); }, frame, 120},
        {"incremental loops", [](Recorder& r, auto) { r.Float(0, 0.1f).SetLoops(2, LoopType::Incremental); }, 0.03f,
         10},
        {"delayed calls landing near their time",
         [](Recorder& r, auto) {
             // At 60 frames a second these fall on frames 48, 3 and 10 but for rounding, so the
             // smallest difference in adding up time would move a call to another frame.
             r.Call(0, 0.8f);
             r.Call(1, 0.05f);
             r.Call(2, 1.0f / 6.0f);
         },
         frame, 60},
        {"delay before playing", [](Recorder& r, auto) { r.Float(0, 0.2f).SetDelay(0.1f); }, frame, 25},
        {"kept tween played to its end, back and forth again",
         [](Recorder& r, auto shared) {
             // It ends after about 12 frames and turns back. Tween 1 ends at about frame 30 and
             // sends it forwards again, which leaves time for another end within the 50 frames.
             shared->push_back(r.Float(0, 0.2f).SetAutoKill(false).OnComplete([&r, shared] {
                 r.journal.Note(0, "complete");
                 (*shared)[0].PlayBackwards();
             }));
             r.Float(1, 0.5f).OnComplete([&r, shared] {
                 r.journal.Note(1, "complete");
                 (*shared)[0].PlayForward();
             });
         },
         frame, 50},
        {"kept tweens jumped onto their end and left playing",
         [](Recorder& r, auto) {
             // Both land exactly on their end, the second at 0.4 because its two loops of 0.2
             // count together, and the frames after that show what a playing tween does there.
             r.Float(0, 0.3f).SetAutoKill(false).Goto(0.3f, true);
             r.Float(1, 0.2f).SetLoops(2, LoopType::Yoyo).SetAutoKill(false).Goto(0.4f, true);
         },
         frame, 5},
        {"jumped before its first update", [](Recorder& r, auto) { r.Float(0, 0.5f).Goto(0.1f, true); }, frame, 40},
        {"controls from callbacks",
         [](Recorder& r, auto shared) {
             auto& s = *shared;
             int updates = 0;
             // The counter is copied into the callback, so each run counts its own updates. The
             // list is reached through the shared pointer, which outlives the building function.
             s.push_back(r.Float(0, 1).OnUpdate([&r, shared, updates]() mutable {
                 r.journal.Note(0, "update");
                 auto& refs = *shared;
                 // Acts on tweens made after this one. The indices are valid because the list is
                 // filled before the first update runs.
                 switch (++updates) {
                     case 3: refs[1].Pause(); break;
                     case 5: refs[1].Goto(0.2f, true); break;
                     case 7: refs[2].Restart(); break;
                     case 9: refs[3].Complete(); break;
                     case 11: refs[4].Kill(); break;
                     // The tween rewinds itself from within its own update callback.
                     case 13: refs[0].Rewind(); break;
                 }
             }));
             s.push_back(r.Float(1, 0.3f));
             s.push_back(r.Float(2, 0.2f).SetDelay(0.05f));
             s.push_back(r.Float(3, 0.6f).SetLoops(2, LoopType::Yoyo));
             s.push_back(r.Call(4, 0.5f));
         },
         frame, 40},
        {"a setter that kills its own tween and jumps another",
         [](Recorder& r, auto shared) {
             shared->push_back(r.tweens.Float(0, 10, 0.5f, [&r, shared](float v) {
                 r.journal.Note(0, "value", v);
                 // Above 5 both conditions hold, so the other tween is jumped from inside the
                 // setter of a tween that has just been killed.
                 if (v > 5) (*shared)[0].Kill();
                 if (v > 3) (*shared)[1].Goto(0.05f);
             }));
             // Hooked up after the tween is in the list; the setter finds itself there at index 0.
             r.Watch(0, (*shared)[0]);
             shared->push_back(r.Float(1, 0.4f));
         },
         frame, 30},
        {"a callback ends another tween's owner and makes a new tween",
         [](Recorder& r, auto) {
             r.Float(0, 0.5f).SetLink({1, 1});
             r.Call(1, 0.2f).SetLink({2, 1});
             r.Float(2, 0.3f).OnComplete([&r] {
                 // Ends the owner of tween 0 at about frame 18, while that tween still has some 12
                 // frames to go. Tween 3 is then created in the middle of an update.
                 r.lives[1] = 0;
                 r.Float(3, 0.1f);
             });
         },
         frame, 40},
    };
    for (const Case& c : cases) {
        Recorder quick, full;
        // Set before anything is built, so that even the first step of this run goes the long way.
        TweenManagerTestAccess::SendEveryStepThroughMoveTo(full.tweens);
        for (Recorder* run : {&quick, &full}) {
            c.build(*run, std::make_shared<std::vector<TweenRef>>());
            for (int i = 0; i < c.frames; ++i) {
                // Marks the frame in the journal, so a callback that comes one frame early or late
                // makes the two runs differ.
                run->journal.Note(-1, "frame", static_cast<float>(i));
                run->tweens.Update(c.dt, c.dt);
            }
        }
        EXPECT_EQ(quick.journal.lines, full.journal.lines) << c.name;
        // The frame marks alone give as many lines as there are frames. Without this check two
        // runs in which no tween reported would count as equal.
        EXPECT_GT(full.journal.lines.size(), static_cast<size_t>(c.frames)) << c.name;  // the tweens did report
    }
}

}  // namespace
}  // namespace engine
