// Instant replay: after a point, the last seconds of the round run again in slow motion,
// inside the 3 s the rules give before the next round.
//
// One engine holds one world, and Box2D can neither copy nor restore one, so the replay runs
// on the live world itself by re-simulating it:
//   1. every round is recorded from its scene's build (random stream, time settings, physics
//      accumulator, held input, then each frame's time, freeze and input events);
//   2. once the frame that scored has run, the scene is rebuilt from that start and the
//      recording runs again: the frames before the shown stretch spread over the first shown
//      frames under a cover (a whole round in one shown frame was a hitch of several ms, and
//      the rebuilt round's early frames are not the replay), the last seconds at a slow pace,
//      with ScoreHelper silent (the point is scored already) and the sound off;
//   3. when the recording has run out (or any key, tap or button skips the show) the world
//      is brought to where the point left it, and the live frames that passed meanwhile are
//      run with their own frame times and input, both spread over a few shown frames, so the
//      world, the random stream and the round-end timer are where they would have been
//      without the replay: the next round starts on the same frame, the point cannot score
//      twice and nothing is stored.
// The show and its catch-up end well before the round-end timer (3 s of scaled time, never
// less than 3 s of real time), so the timer always fires in live play.
//
// Not in the attract mode, and not online (a lockstep loop runs its frames itself).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/replay/replay_recording.h"
#include "engine/scene/engine.h"

namespace engine {
class ReplayRecorder;
class ReplayRunner;
class ReplayPacer;
class CatchUpPacer;
class UiImage;
}  // namespace engine

namespace game {

class RoundReplay : public engine::Subsystem {
public:
    // Seconds of game time shown, and their pace: 1.25 s at half speed take 2.5 s, the knock
    // and the fall alike (the fall's own slow motion is not slowed again).
    static constexpr float kShownSeconds = 1.25f;
    static constexpr float kSpeed = 0.5f;
    // Real seconds the frames before the shown stretch take, under a cover that then fades: at
    // least kCoverSeconds, longer for a long round so that no shown frame re-runs more than
    // kCoverPace frames a second (40 a frame at 60 Hz), up to kLongestCoverSeconds (the shown
    // stretch then starts later, to end in time).
    static constexpr float kCoverSeconds = 0.2f;
    static constexpr float kLongestCoverSeconds = 0.5f;
    static constexpr float kCoverPace = 2400;
    static constexpr float kCoverFadeSeconds = 0.2f;
    // Real seconds after the point by which a show has ended, whatever its pace (the cover and
    // the stretch fit inside it).
    static constexpr float kLongestShowSeconds = 2.75f;
    // Real seconds over which what a show's end still owes (the rest of a skipped recording,
    // the live frames that passed) is run, after what is left of the cover when skipped under
    // it: done 2.9 s after the point at the latest, before the round's end.
    static constexpr float kCatchUpSeconds = 0.15f;

    explicit RoundReplay(engine::Engine& engine);
    ~RoundReplay() override;

    static RoundReplay& Of(engine::Engine& engine) { return engine.GetSubsystem<RoundReplay>(); }

    // The match scene is about to be built: a new round, recorded from here.
    void RoundBuilding();
    // The round's point was scored in live play: the show begins once this frame has run.
    void PointScored();
    // The game-over popup's replay of the final point: the popup waits aside, the point is
    // shown again, and the arena then plays on from the point behind the popup put back (no
    // catch-up: the match is over, and the round-end timer finds the popup open and raises
    // nothing). False when there is no point to show.
    bool ReplayFinalPoint(engine::GameObject& popup);

    // From the rebuild until the world has caught up with the live clock again.
    bool Showing() const { return showing_; }
    // The game-over popup's replay has a point to show.
    bool HasFinalPoint() const { return !tape_.frames.empty(); }
    // The match is paused from outside its frames (the window lost focus): during a show it
    // pauses once the world is live again; otherwise the round, changed in a way its recording
    // cannot hold, is not replayed.
    void PauseWhenLive() { pauseWhenLive_ = true; }
    void ForgetRound();
    // The first re-run frame whose bodies differed from the recorded ones in the last show.
    std::optional<size_t> LastMismatch() const { return lastMismatch_; }
    // Recorded frames of the last show, and whether a press cut it short.
    size_t LastShowFrames() const { return lastShowFrames_; }
    bool LastShowSkipped() const { return lastSkipped_; }

private:
    struct LiveFrame {
        float unscaledDelta;
        bool frozen;
        std::vector<engine::Input::Event> events;
    };

    void Drive(float unscaledDelta);
    void RunLiveFrame(float unscaledDelta);
    void ShowFrame(float unscaledDelta);
    void StartShow();
    void SetPopupAsideAndShow();
    void BeginShow();
    void CatchUp(float unscaledDelta);
    void FinishRerun();
    void EndShow();
    void FadeCover(float realDelta);

    engine::Engine& engine_;
    std::unique_ptr<engine::ReplayRecorder> recorder_;
    int recordedLoad_ = 0;       // the scene load the recorder belongs to
    uint64_t recordedFrom_ = 0;  // frames up to this one ran before the round was built
    bool pointPending_ = false;
    bool startingShow_ = false;
    bool readyP1AtStart_ = false, readyP2AtStart_ = false, pauseAtStart_ = false;

    engine::ReplayRecording tape_;
    std::unique_ptr<engine::ReplayRunner> runner_;
    std::unique_ptr<engine::ReplayPacer> pacer_;
    std::unique_ptr<engine::CatchUpPacer> ending_;  // once the show has ended, until caught up
    bool showing_ = false;
    std::vector<LiveFrame> missed_;  // live frames that passed during the show
    size_t missedRun_ = 0;           // of which this many have run again
    std::vector<engine::Input::Event> carried_;
    float shownFor_ = 0;
    bool soundWasOn_ = true;
    engine::ObjectHandle mark_;
    engine::Ref<engine::UiImage> cover_;
    float coverSeconds_ = 0;
    float coverFadedFor_ = 0;
    engine::ObjectHandle popupAside_;  // the game-over popup asking for, or during, its replay
    std::optional<size_t> lastMismatch_;
    bool lastSkipped_ = false;
    size_t lastShowFrames_ = 0;
    bool pauseWhenLive_ = false;
};

}  // namespace game
