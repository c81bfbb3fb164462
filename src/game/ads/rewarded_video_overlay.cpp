/*
 * Covers the game with its own interface while a rewarded video is showing. BuildOverlay assembles
 * the widgets and passes the countdown and bar to the overlay through Wire; the network keeps the
 * playback clock, which Update reads until nothing is showing and the overlay destroys itself.
 * Input capture and lowered music last from Awake to OnDestroy. Open must follow the network's
 * Show, because Awake takes the remaining time as the full length and Update removes an overlay
 * with no video.
 */
#include "game/ads/rewarded_video_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/ui/popup_layout.h"
#include "game/ui/scale_effect_ui.h"
#include "game/ui/ui_builder.h"

namespace game {

namespace {

// Also the key by which Current finds an open overlay.
constexpr const char* kObjectName = "RewardedVideo";

void BuildOverlay(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>(RewardedVideoOverlay::kSortingOrder);
    auto& overlay = root.AddComponent<RewardedVideoOverlay>();
    engine::Transform& r = root.transform();
    // Swallows every touch that misses the controls.
    ui::MakeFill(r, "Blocker", engine::Color(0.02f, 0.02f, 0.05f, 0.96f));

    // The "advert": our own game, on a dark card.
    engine::UiImage& card = ui::MakeImage(r, "Advert", "ui/panel_dark", {{0.5f, 0.52f}, {1180, 700}, {}});
    card.SetSliced({56, 60, 56, 100}, 1.24f);
    // The decorations are not pointer targets, so touches on them fall through to the blocker.
    card.SetRaycastTarget(false);
    ui::MakeText(card.transform(), "Sponsor", "SPONSORED VIDEO", {{0.5f, 1.0f}, {900, 90}, {0, -58}}, 52,
                 engine::TextAlign::MiddleCenter, ui::kGold)
        .SetRaycastTarget(false);
    auto& logo = ui::MakeImage(card.transform(), "Logo", "ui/logo", {{0.5f, 0.55f}, {600, 300}, {}});
    logo.SetRaycastTarget(false);
    logo.gameObject().AddComponent<ScaleEffectUI>(ScaleEffectUI::Settings{
        .scale = {1.06f, 1.06f, 1}, .duration = 0.8f, .ease = engine::Ease::InOutSine, .isPlayOnAwake = true});
    ui::MakeText(card.transform(), "Pitch", "Watch to the end to earn your reward!",
                 {{0.5f, 0.0f}, {1000, 70}, {0, 150}}, 44)
        .SetRaycastTarget(false);

    // Countdown and its bar.
    auto& frame = ui::MakeImage(card.transform(), "Bar", "ui/hp_bar_frame", {{0.5f, 0.0f}, {800, 64}, {0, 70}});
    frame.SetRaycastTarget(false);
    auto& fill = ui::MakeImage(frame.transform(), "Fill", "ui/hp_bar_fill_blue", {{0.5f, 0.5f}, {800, 64}, {}});
    // Starts empty; Refresh fills it as time passes.
    fill.SetFilled(engine::UiImage::FillMethod::Horizontal, 0);
    fill.SetRaycastTarget(false);
    engine::UiText& countdown = ui::MakeText(r, "Countdown", "", {{0.0f, 1.0f}, {640, 90}, {360, -70}}, 48);
    countdown.SetRaycastTarget(false);

    // The handler holds a plain pointer to the overlay, which sits on the root object this button
    // belongs to.
    ui::MakeZoomButton(
        r, "Close", "ui/button_round", "", {{1.0f, 1.0f}, {120, 120}, {-90, -80}},
        [o = &overlay] { o->OnCloseEarly(); }, "ui/icon_close");
    overlay.Wire({.txtCountdown = &countdown, .progress = &fill});
}

}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Current(engine::Engine& engine) {
    engine::GameObject* o = engine.FindObject(kObjectName);
    // An object already marked destroyed counts as absent, so Open can build a new overlay instead
    // of returning a dying one.
    return o && !o->IsDestroyed() ? o->GetComponent<RewardedVideoOverlay>() : nullptr;
}

RewardedVideoOverlay* RewardedVideoOverlay::Open(engine::Engine& engine) {
    // A second call while one is open returns it, so input and music are not taken over twice.
    if (RewardedVideoOverlay* open = Current(engine)) return open;
    engine::GameObject& root = engine.Instantiate({kObjectName, BuildOverlay}, engine::Vec3{});
    // Lets the overlay outlast a scene change during the video.
    engine.DontDestroyOnLoad(root);
    return root.GetComponent<RewardedVideoOverlay>();
}

engine::RewardedVideoNetwork* RewardedVideoOverlay::Network() const { return engine().services().rewardedVideo.get(); }

void RewardedVideoOverlay::Awake() {
    engine().input().SetCaptured(true);
    // Sampled once as the whole duration; without a network _total is not set here.
    if (engine::RewardedVideoNetwork* network = Network()) _total = network->RemainingSeconds();
    Duck(true);
    Refresh();
}

void RewardedVideoOverlay::Update() {
    engine::RewardedVideoNetwork* network = Network();
    if (!network || !network->IsShowing()) {
        engine().Destroy(gameObject());
        return;
    }
    Refresh();
}

void RewardedVideoOverlay::Refresh() {
    engine::RewardedVideoNetwork* network = Network();
    const float remaining = network ? network->RemainingSeconds() : 0.0f;
    // Wire runs at the end of BuildOverlay, so a refresh before it skips the unset widgets.
    // Rounding up makes 4.2 seconds read 5, and 0 appears only when no time is left.
    if (_w.txtCountdown)
        _w.txtCountdown->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f)))));
    // With 30 seconds in total and 12 remaining the bar is at 0.6; the test on _total avoids
    // dividing by zero.
    if (_w.progress && _total > 0) _w.progress->SetFillAmount(1.0f - remaining / _total);
}

void RewardedVideoOverlay::OnCloseEarly() {
    // Only tells the network; the overlay goes away in Update once the video is no longer showing.
    if (engine::RewardedVideoNetwork* network = Network()) network->CloseEarly();
}

void RewardedVideoOverlay::Duck(bool ducked) {
    // The flag pairs the calls: restoring does nothing unless an earlier call lowered the music.
    if (ducked == _ducked || !SoundManager::Active()) return;
    _ducked = ducked;
    SoundManager& sound = SoundManager::Instance();
    if (!sound.MusicEnabled()) return;
    // Computed from the configured volume, not the channel's current one, so restoring needs no
    // saved value and picks up a setting changed meanwhile.
    if (engine::AudioChannel* music = sound.MusicSource())
        music->SetVolume(sound.MusicVolume() * (ducked ? kMusicDuck : 1.0f));
}

void RewardedVideoOverlay::OnDestroy() {
    // Releases the capture taken in Awake; without this the game would stay cut off from input.
    engine().input().SetCaptured(false);
    Duck(false);
}

}  // namespace game
