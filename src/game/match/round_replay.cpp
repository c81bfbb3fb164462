#include "game/match/round_replay.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/replay/catch_up_pacer.h"
#include "engine/replay/frame_driver.h"
#include "engine/replay/replay_pacer.h"
#include "engine/replay/replay_recorder.h"
#include "engine/replay/replay_runner.h"
#include "engine/ui/ui_image.h"
#include "game/audio/sound_manager.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/core/game_manager.h"
#include "game/match/attract_pilot.h"
#include "game/match/main_game_ui.h"
#include "game/match/replay_mode.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

// Above the match interface, below the scene transition's cover.
constexpr int kMarkCanvasOrder = 45;

bool IsPress(const engine::Input::Event& e) {
    using Kind = engine::Input::EventKind;
    return (e.kind == Kind::Key || e.kind == Kind::Pad) ? e.down : e.kind == Kind::PointerDown;
}

// The mark over a cover that hides the world while the round is re-run up to the shown stretch.
engine::GameObject& BuildMark(engine::Engine& engine, engine::UiImage*& cover) {
    engine::GameObject& canvas = ui::MakeCanvas(engine, "ReplayMark", kMarkCanvasOrder);
    engine::Transform& root = canvas.transform();
    cover = &ui::MakeFill(root, "Cover", ui::kInk);
    cover->SetRaycastTarget(false);
    auto& plate = ui::MakeImage(root, "Plate", std::string(kPixelSprite), {{0.5f, 1.0f}, {420, 92}, {0, -330}},
                                ui::kInk.WithAlpha(0.7f));
    plate.SetRaycastTarget(false);
    auto& dot = ui::MakeImage(plate.transform(), "Dot", "ui/button_round", {{0.0f, 0.5f}, {34, 34}, {56, 0}}, ui::kRed);
    dot.SetRaycastTarget(false);
    ui::MakeText(plate.transform(), "Label", "REPLAY", {{0.5f, 0.5f}, {320, 80}, {24, 0}}, 56).SetRaycastTarget(false);
    ui::MakeText(root, "Skip", "ANY KEY OR TAP SKIPS", {{0.5f, 1.0f}, {700, 50}, {0, -404}}, 32,
                 engine::TextAlign::MiddleCenter, ui::kWhite.WithAlpha(0.85f))
        .SetRaycastTarget(false);
    return canvas;
}

}  // namespace

RoundReplay::RoundReplay(engine::Engine& engine) : engine_(engine) {}

// The driver holding this goes with the engine too, and is never asked for a frame again.
RoundReplay::~RoundReplay() { ReplayMode::SetRerunning(false); }

void RoundReplay::RoundBuilding() {
    if (AttractPilot::Active()) return;
    // Live and replayed, the round's bodies come into a fresh physics world.
    if (!engine_.physics().StartAfresh()) engine::log::Error("replay: bodies outlive the round's scene");
    if (startingShow_) return;
    // The last recording's storage is recorded over, so a round's frames stop allocating once
    // a round as long has been recorded.
    engine::ReplayRecording reused = recorder_ ? recorder_->TakeRecording() : std::move(tape_);
    tape_ = {};         // the game-over replay shows this round's point or none
    recorder_.reset();  // the last round's stops listening before this one listens
    recorder_ = std::make_unique<engine::ReplayRecorder>(engine_, std::move(reused));
    recordedLoad_ = engine_.SceneLoads();
    recordedFrom_ = engine_.time().FrameCount();
    pointPending_ = false;
    readyP1AtStart_ = GameManager::IsReadyP1;
    readyP2AtStart_ = GameManager::IsReadyP2;
    pauseAtStart_ = GameManager::IsPause;
    engine_.GetSubsystem<engine::FrameDriver>().Set([this](float dt) { Drive(dt); });
}

void RoundReplay::ForgetRound() { recorder_.reset(); }

void RoundReplay::PointScored() {
    if (recorder_ && !ReplayMode::Rerunning()) pointPending_ = true;
}

void RoundReplay::Drive(float unscaledDelta) {
    if (Showing()) ShowFrame(unscaledDelta);
    else RunLiveFrame(unscaledDelta);
}

void RoundReplay::RunLiveFrame(float unscaledDelta) {
    engine_.Frame(unscaledDelta);
    if (!popupAside_.IsNull()) {
        SetPopupAsideAndShow();
        return;
    }
    if (!recorder_) return;
    if (engine_.SceneLoads() != recordedLoad_) {
        recorder_.reset();  // the round's scene has gone (to the menu, or a restart)
        return;
    }
    if (engine_.time().FrameCount() <= recordedFrom_) return;  // the frame that built the round
    recorder_->CaptureFrame();
    if (std::exchange(pointPending_, false)) StartShow();
}

void RoundReplay::StartShow() {
    tape_ = recorder_->TakeRecording();
    recorder_.reset();
    if (tape_.frames.empty()) return;
    // Queued during the scoring frame by the game's own producers (autoplay), not by a player:
    // they belong to the next live frame and do not skip the show.
    carried_ = engine_.input().TakeQueued();
    BeginShow();
}

bool RoundReplay::ReplayFinalPoint(engine::GameObject& popup) {
    if (Showing() || tape_.frames.empty()) return false;
    // Pressed inside a frame: the world is rebuilt once that frame has run.
    popupAside_ = popup.Handle();
    return true;
}

void RoundReplay::SetPopupAsideAndShow() {
    engine::GameObject* found = engine_.Resolve(popupAside_);
    if (!found) return;
    engine::GameObject& popup = *found;
    popup.transform().SetParent(nullptr, false);
    engine_.DontDestroyOnLoad(popup);
    popup.SetActive(false);
    carried_.clear();
    BeginShow();
}

void RoundReplay::BeginShow() {
    showing_ = true;
    ending_.reset();
    lastShowFrames_ = tape_.frames.size();
    missed_.clear();
    missedRun_ = 0;
    shownFor_ = 0;
    coverFadedFor_ = 0;
    lastMismatch_.reset();
    SoundManager& sound = SoundManager::Instance();
    soundWasOn_ = sound.SoundEnabled();
    sound.SetSoundEnabled(false);
    ReplayMode::SetRerunning(true);
    GameManager::IsReadyP1 = readyP1AtStart_;
    GameManager::IsReadyP2 = readyP2AtStart_;
    GameManager::IsPause = pauseAtStart_;
    // Before the build: the scene is built from the random stream and time as they stood.
    runner_ = std::make_unique<engine::ReplayRunner>(engine_, tape_);
    startingShow_ = true;
    engine_.LoadSceneImmediately(engine_.ActiveSceneName());
    startingShow_ = false;
    engine::UiImage* cover = nullptr;
    mark_ = BuildMark(engine_, cover).Handle();
    cover_ = cover;
    const auto before = static_cast<float>(engine::ReplayPacer(tape_, kShownSeconds, kSpeed).FirstShownFrame());
    coverSeconds_ = std::clamp(before / kCoverPace, kCoverSeconds, kLongestCoverSeconds);
    const float shownSeconds = std::min(kShownSeconds, (kLongestShowSeconds - coverSeconds_) * kSpeed);
    pacer_ = std::make_unique<engine::ReplayPacer>(tape_, shownSeconds, kSpeed, coverSeconds_);
}

void RoundReplay::ShowFrame(float unscaledDelta) {
    // The live input waits for the world to be live again; a press only ends the show.
    LiveFrame live{unscaledDelta, engine_.time().Frozen(), std::exchange(carried_, {})};
    const std::vector<engine::Input::Event> fresh = engine_.input().TakeQueued();
    const bool skip = !ending_ && std::any_of(fresh.begin(), fresh.end(), IsPress);
    live.events.insert(live.events.end(), fresh.begin(), fresh.end());
    const float real = live.frozen ? 0.0f : unscaledDelta;
    missed_.push_back(std::move(live));
    if (ending_) {
        CatchUp(unscaledDelta);
        return;
    }
    shownFor_ += real;
    if (!skip && shownFor_ < kLongestShowSeconds)
        for (size_t due = pacer_->FramesDue(real); due > 0; --due) runner_->Step();
    FadeCover(real);
    if (skip || shownFor_ >= kLongestShowSeconds || runner_->Done()) {
        lastSkipped_ = skip;
        // Skipped under the cover, the rest of the round re-runs at the cover's pace at least.
        const float coverLeft = pacer_->CatchingUp() ? std::max(coverSeconds_ - shownFor_, 0.0f) : 0.0f;
        ending_ = std::make_unique<engine::CatchUpPacer>(kCatchUpSeconds + coverLeft);
        // This frame's live frame is owed from the next one on, with those still to come.
        if (runner_->Done()) CatchUp(0);
    }
}

void RoundReplay::FadeCover(float realDelta) {
    engine::UiImage* cover = cover_.Get();
    if (!cover || pacer_->CatchingUp()) return;
    coverFadedFor_ += realDelta;
    const float alpha = 1.0f - std::min(coverFadedFor_ / kCoverFadeSeconds, 1.0f);
    cover->SetAlpha(alpha);
    if (alpha <= 0) cover->gameObject().SetActive(false);
}

void RoundReplay::CatchUp(float unscaledDelta) {
    if (runner_ && runner_->Done()) FinishRerun();
    // A skipped show still runs every recorded frame: the world must reach the point.
    const size_t owed = (runner_ ? tape_.frames.size() - runner_->FramesRun() : 0) + missed_.size() - missedRun_;
    // The popup's replay drops the live frames when the re-run ends.
    for (size_t due = ending_->FramesDue(owed, unscaledDelta); due > 0 && (runner_ || missedRun_ < missed_.size());
         --due) {
        if (runner_) {
            runner_->Step();
            if (runner_->Done()) FinishRerun();
            continue;
        }
        // The live frames that passed, as they came: the world catches up with the clock.
        const LiveFrame& frame = missed_[missedRun_++];
        for (const engine::Input::Event& e : frame.events) engine_.input().QueueEvent(e);
        engine_.time().SetFrozen(frame.frozen);
        RunLiveFrame(frame.unscaledDelta);
        if (!ending_) return;  // that frame began another show
    }
    if (runner_) return;
    if (missedRun_ == missed_.size()) {
        EndShow();
        return;
    }
    // Queued by the last frame's own producers (autoplay): they belong to the next live frame,
    // ahead of what was pressed during it, as when the frames ran back to back.
    std::vector<engine::Input::Event> queued = engine_.input().TakeQueued();
    std::vector<engine::Input::Event>& next = missed_[missedRun_].events;
    next.insert(next.begin(), queued.begin(), queued.end());
}

void RoundReplay::FinishRerun() {
    lastMismatch_ = runner_->FirstMismatch();
    if (lastMismatch_)
        engine::log::Error("replay: bodies differ from the round's from frame " + std::to_string(*lastMismatch_));
    runner_.reset();
    pacer_.reset();
    ReplayMode::SetRerunning(false);
    if (engine::GameObject* popup = engine_.Resolve(std::exchange(popupAside_, {}))) {
        if (MainGameUI* ui = engine_.FindObjectOfType<MainGameUI>())
            popup->transform().SetParent(&ui->transform(), false);
        popup->SetActive(true);
        missed_.clear();
        missedRun_ = 0;
    }
}

void RoundReplay::EndShow() {
    if (engine::GameObject* mark = engine_.Resolve(mark_)) {
        mark->SetActive(false);  // off the next shown frame already, gone at its end
        engine_.Destroy(*mark);
    }
    ending_.reset();
    missed_.clear();
    missedRun_ = 0;
    showing_ = false;
    SoundManager::Instance().SetSoundEnabled(soundWasOn_);
    if (std::exchange(pauseWhenLive_, false)) MainGameUI::PauseCurrentMatch(engine_);
}

}  // namespace game
