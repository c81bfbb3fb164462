/*
 * Drives matches from one hook that runs after each frame's updates. Tick lifts the touches that
 * are due, looks at the active scene, and hands over to InMenu, Fight or AtGameOver. Game events
 * only leave facts behind (a point, a hit, a game over), and later ticks act on them. Every finger
 * going down is remembered in held_, and QueueUp sends a release only for a finger found there, at
 * the place it went down. Nothing runs until Install has been called.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/fighters/button_attack.h"
#include "game/fighters/button_attack2.h"
#include "game/fighters/button_jump.h"
#include "game/fighters/button_jump2.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"
#include "game/match/game_over_popup.h"
#include "game/match/pause_popup.h"
#include "game/match/replay_mode.h"
#include "game/match/score_helper.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/main_menu_ui.h"
#include "game/ui/popup.h"
#include "game/ui/rate_popup.h"

namespace app {
namespace {

// Touch ids: one finger per control, so a side can hold attack while it taps jump.
constexpr int kBlueFingers = 10;
constexpr int kRedFingers = 20;
constexpr int kMenuFinger = 30;
// Added to a side's base id: blue jumps with finger 10 and attacks with 11, red uses 20 and 21.
constexpr int kJump = 0;
constexpr int kAttack = 1;
// FlushPresses counts this down at the start of a tick, so a tap queued in tick N is lifted in
// tick N+2.
constexpr int kTapFrames = 2;
constexpr size_t kFingers = 5;          // two per side and the menu's
constexpr float kMenuPause = 0.6f;      // real seconds between menu and popup taps
constexpr float kGameOverPause = 1.2f;  // a look at the result before leaving

// The tuning of the bot: how often it thinks, and its odds per thought.
constexpr float kThinkMin = 0.08f, kThinkSpan = 0.17f;
// Horizontal distance between the fighters below which the near odds apply: closer in the bot
// attacks more, further out it jumps more.
constexpr float kNear = 4.0f;
constexpr float kAttackNear = 0.55f, kAttackFar = 0.3f;
// Each span is scaled by a draw from 0 up to 1, so the bot holds attack for 0.12 to 0.62 seconds.
constexpr float kHoldMin = 0.12f, kHoldSpan = 0.5f;
constexpr float kJumpNear = 0.22f, kJumpFar = 0.45f;
// The presser strategies: how long attack is held, and the pause after a release.
constexpr float kTapHoldMin = 0.03f, kTapHoldSpan = 0.17f;
constexpr float kTapGapMin = 0.05f, kTapGapSpan = 0.15f;
constexpr float kWindupHoldMin = 0.35f, kWindupHoldSpan = 0.85f;
constexpr float kWindupGapMin = 0.1f, kWindupGapSpan = 0.3f;

// Searches depth first, the root included, and gives the first object of that name or null. It
// doesn't look at whether the object is showing; Tap checks that.
engine::GameObject* FindDeep(engine::Transform& root, std::string_view name) {
    if (root.gameObject().Name() == name) return &root.gameObject();
    for (engine::Transform* child : root.Children())
        if (engine::GameObject* found = FindDeep(*child, name)) return found;
    return nullptr;
}

bool IsGamePlay(const std::string& scene) {
    return scene == game::Configs::GamePlayScene || scene == game::Configs::GamePlay2Scene ||
           scene == game::Configs::GamePlay3Scene;
}

template <class T>
engine::GameObject* ControlObject(engine::Engine& engine) {
    T* control = engine.FindObjectOfType<T>();
    return control ? &control->gameObject() : nullptr;
}

}  // namespace

// A match count of zero or less still plays one match. The same seed gives the same sequence of
// draws.
Autoplay::Autoplay(engine::Engine& engine, AutoplayMode mode, int matches, uint64_t seed, std::FILE* out)
    : engine_(engine), mode_(mode), matches_(std::max(matches, 1)), out_(out), random_(seed ^ 0x9E3779B97F4A7C15ull) {
    // One entry a finger at most: the bot's presses never allocate in a frame.
    presses_.reserve(kFingers);
    held_.reserve(kFingers);
}

// The events belong to the class EventHandler and outlive this object, so each subscription made
// by Install has to be undone here.
Autoplay::~Autoplay() {
    if (!installed_) return;
    game::EventHandler::onChangeScore.Unsubscribe(this, &Autoplay::OnScore);
    game::EventHandler::onStartCamera.Unsubscribe(this, &Autoplay::OnRoundStart);
    game::EventHandler::onGameOver.Unsubscribe(this, &Autoplay::OnGameOver);
    game::EventHandler::onHpEntityChanged.Unsubscribe(this, &Autoplay::OnHpChanged);
    game::EventHandler::onUpdateAvatarGamePlay.Unsubscribe(this, &Autoplay::OnAvatar);
}

void Autoplay::Install() {
    if (installed_) return;
    installed_ = true;
    game::EventHandler::onChangeScore.Subscribe(this, &Autoplay::OnScore);
    game::EventHandler::onStartCamera.Subscribe(this, &Autoplay::OnRoundStart);
    game::EventHandler::onGameOver.Subscribe(this, &Autoplay::OnGameOver);
    game::EventHandler::onHpEntityChanged.Subscribe(this, &Autoplay::OnHpChanged);
    game::EventHandler::onUpdateAvatarGamePlay.Subscribe(this, &Autoplay::OnAvatar);
    // After the frame's updates: what the bot queues is routed at the start of the next frame.
    engine_.AddStageHook(engine::FrameStage::PostUpdate, [this] { Tick(); });
}

// Takes the top 24 of 64 random bits and divides by 2^24. A float holds 24 bits exactly, so the
// result is at least 0 and never rounds up to 1.
float Autoplay::Chance() { return static_cast<float>(random_() >> 40) / static_cast<float>(1ull << 24); }

// Dropping the control handles makes Fight search for the new round's controls. Fresh sides have
// their timers at zero, so both may act on the first tick, and an idle side's endless wait ends
// here.
void Autoplay::OnRoundStart() {
    roundStart_ = engine_.time().UnscaledNow();
    roundGameStart_ = engine_.time().Now();
    roundScored_ = false;
    blueHit_ = redHit_ = false;
    controls_ = {};
    blue_ = Side{true};
    red_ = Side{false};
}

void Autoplay::OnScore(game::PlayerType type, int) {
    std::fprintf(out_, "point BLUE %d RED %d\n", game::ScoreHelper::ScorePlayer1(), game::ScoreHelper::ScorePlayer2());
    std::fflush(out_);
    // A second point in the same round is printed but not recorded, which keeps points_,
    // roundSeconds_ and roundGameSeconds_ at one entry a round with matching indexes.
    if (roundScored_) return;
    roundScored_ = true;
    const bool blue = game::IsPlayer1(type);
    // The flag belongs to the loser: when blue scores, it is red's hit that counts.
    points_.push_back({blue, blue ? redHit_ : blueHit_});
    roundSeconds_.push_back(engine_.time().UnscaledNow() - roundStart_);
    roundGameSeconds_.push_back(engine_.time().Now() - roundGameStart_);
}

// Only a flag, because the popup may not exist yet; AtGameOver looks for it on the following
// ticks.
void Autoplay::OnGameOver() { gameOverPending_ = true; }

// Hit points change only through hits and the refill after a stun, which needs a hit first.
void Autoplay::OnHpChanged(game::Entity* entity) {
    // Changes after the point are ignored, so the flags tell what happened before the fall. With
    // entity known to be non-null, a missing fighter can't match below.
    if (roundScored_ || !entity) return;
    if (entity == BlueFighter()) blueHit_ = true;
    else if (entity == RedFighter()) redHit_ = true;
}

void Autoplay::OnAvatar(const std::string& sprite, bool isP1) {
    if (isP1) blueAvatar_ = sprite;
}

game::Entity* Autoplay::BlueFighter() const { return game::GameManager::MainPlayer.Get(); }

// Against the computer the red side is the Enemy object; in the other modes it is the second
// player.
game::Entity* Autoplay::RedFighter() const {
    if (mode_ != AutoplayMode::P1) return game::GameManager::MainPlayer2.Get();
    return game::GameManager::Enemy.Get();
}

void Autoplay::Tick() {
    // A replay re-runs frames whose presses are in its recording already.
    if (game::ReplayMode::Rerunning()) return;
    // Stands before the other early returns, so a tapped finger is still lifted while a transition
    // covers the screen or after the quit was asked for.
    FlushPresses();
    // Menu pauses run on unscaled time, so slow motion doesn't stretch them.
    const float realDt = engine_.time().UnscaledDeltaTime();
    cooldown_ = std::max(0.0f, cooldown_ - realDt);
    if (quitAsked_) return;
    // Before the match scene starts, so the computer never decides on the menu's draw.
    if (difficulty_ && game::GamePrefs::ComputerMode() != *difficulty_) game::GamePrefs::SetComputerMode(*difficulty_);
    // Reached once, as quitAsked_ stops later ticks above. After the last match the game-over
    // popup is therefore left open.
    if (Done() || stuck_) {
        quitAsked_ = true;
        engine_.RequestQuit();
        return;
    }
    if (game::TransitionManager::Active() && game::TransitionManager::Instance().Covering()) return;
    const Screen screen = CurrentScreen();
    if (screen == Screen::Menu) {
        // Renewed on every menu tick, so the match clock counts from the last tick spent in the
        // menu.
        matchGameStart_ = engine_.time().Now();
        InMenu();
        return;
    }
    if (screen != Screen::Match) return;
    // The limit is 1800 seconds of game time. Setting stuck_ makes the next tick ask for the quit,
    // and the unfinished match gets no result.
    if (engine_.time().Now() - matchGameStart_ > kStuckMatchSeconds) {
        std::fprintf(stderr, "autoplay: a match has run for %.0f s of game time without ending\n", kStuckMatchSeconds);
        stuck_ = true;
        return;
    }
    // The pending flag covers the wait for the popup, and the handle covers the time after it was
    // reported, so nobody fights under it.
    if (gameOverPending_ || !gameOver_.IsNull()) {
        AtGameOver();
        return;
    }
    if (game::GameManager::IsPause) {
        // Paused from outside (the window lost focus): carry on once it is back.
        if (cooldown_ > 0 || !presses_.empty()) return;
        // The button is tapped only once it has grown to nearly full size. A failed tap leaves the
        // cooldown at zero, so the next tick tries again.
        if (game::PausePopup* pause = engine_.FindObjectOfType<game::PausePopup>())
            if (engine::GameObject* resume = FindDeep(pause->transform(), "Resume"))
                if (resume->transform().LocalScale().x >= 0.99f && Tap(*resume, kMenuFinger)) cooldown_ = kMenuPause;
        return;
    }
    // The fight timers use scaled time, so holds and pauses slow down together with the game.
    const float dt = engine_.time().DeltaTime();
    if (mode_ == AutoplayMode::Online) {
        // Only this device's side: the other device plays the other.
        if (game::IsPlayer1(onlineSide_)) Fight(blue_, kBlueFingers, dt);
        else Fight(red_, kRedFingers, dt);
        return;
    }
    Fight(blue_, kBlueFingers, dt);
    if (mode_ == AutoplayMode::P2) Fight(red_, kRedFingers, dt);
}

Autoplay::Screen Autoplay::CurrentScreen() {
    // The count starts at -1, which no load count equals, so the first call always reads the scene
    // name.
    if (const int loads = engine_.SceneLoads(); loads != screenLoads_) {
        screenLoads_ = loads;
        const std::string& scene = engine_.ActiveSceneName();
        screen_ = scene == game::Configs::MenuScene ? Screen::Menu : IsGamePlay(scene) ? Screen::Match : Screen::Other;
    }
    return screen_;
}

// Plays one side for one tick: find its controls, ready it, release an attack that is due, then
// think. The release comes before the thought so that a new press can follow in the same tick.
void Autoplay::Fight(Side& side, int fingers, float dt) {
    Controls::Pair& pair = side.blue ? controls_.blue : controls_.red;
    engine::GameObject* jump = engine_.Resolve(pair.jump);
    engine::GameObject* attack = engine_.Resolve(pair.attack);
    // The scene is searched only when a stored handle no longer resolves. If a control isn't there
    // yet, the side skips the tick and its timers stand still.
    if (!jump || !attack) {
        jump = side.blue ? ControlObject<game::ButtonJump>(engine_) : ControlObject<game::ButtonJump2>(engine_);
        attack = side.blue ? ControlObject<game::ButtonAttack>(engine_) : ControlObject<game::ButtonAttack2>(engine_);
        if (!jump || !attack) return;
        pair.jump = jump->Handle();
        pair.attack = attack->Handle();
    }
    side.nextThink -= dt;
    side.holdLeft -= dt;

    const bool ready = side.blue ? game::GameManager::IsReadyP1 : game::GameManager::IsReadyP2;
    // A tap that succeeds waits 0.3 seconds before another; one that fails is tried again on the
    // next tick.
    if (!ready) {
        // The first press of a side's jump control readies it.
        if (side.nextThink <= 0 && Tap(*jump, fingers + kJump)) side.nextThink = 0.3f;
        return;
    }
    game::Entity* self = side.blue ? BlueFighter() : RedFighter();
    game::Entity* other = side.blue ? RedFighter() : BlueFighter();
    const bool playing = self && !self->IsFinish() && !roundScored_;
    // Attack is also let go as soon as the point is scored or the fighter is finished, so the
    // finger isn't carried into the next round.
    if (side.attackHeld && (side.holdLeft <= 0 || !playing)) {
        QueueUp(fingers + kAttack);
        side.attackHeld = false;
    }
    if (!playing || side.nextThink > 0) return;
    // A missing opponent counts as distance 0, so the near odds apply.
    const float distance = other ? std::fabs(other->transform().Position().x - self->transform().Position().x) : 0;
    Think(side, *jump, *attack, fingers, distance);
}

void Autoplay::Think(Side& side, engine::GameObject& jump, engine::GameObject& attack, int fingers, float distance) {
    switch (strategy_) {
        // Waits practically forever, until the next round start resets the side. An idle side
        // still readies itself, since Fight does that before it thinks.
        case Strategy::Idle: side.nextThink = 1e9f; return;
        case Strategy::Tap:
            PressAttack(side, attack, fingers, kTapHoldMin, kTapHoldSpan);
            // The next thought is set after the release, so presses never overlap. With both draws
            // at 0.5 the hold is 0.115 s and the gap 0.125 s, giving a new press after 0.24 s.
            side.nextThink = side.holdLeft + kTapGapMin + kTapGapSpan * Chance();
            return;
        case Strategy::Windup:
            PressAttack(side, attack, fingers, kWindupHoldMin, kWindupHoldSpan);
            side.nextThink = side.holdLeft + kWindupGapMin + kWindupGapSpan * Chance();
            return;
        case Strategy::Bot: {
            // Thoughts come every 0.08 to 0.25 seconds, often within one hold, hence the
            // attackHeld test below. Attack and jump are drawn separately and use separate
            // fingers, so one thought can do both.
            side.nextThink = kThinkMin + kThinkSpan * Chance();
            const bool near = distance < kNear;
            if (!side.attackHeld && Chance() < (near ? kAttackNear : kAttackFar))
                PressAttack(side, attack, fingers, kHoldMin, kHoldSpan);
            if (Chance() < (near ? kJumpNear : kJumpFar)) Tap(jump, fingers + kJump);
            return;
        }
    }
}

// Starts a hold that Fight ends when holdLeft runs out. If the control has no bounds, no touch is
// queued, and the later QueueUp finds nothing to lift.
void Autoplay::PressAttack(Side& side, engine::GameObject& attack, int fingers, float holdMin, float holdSpan) {
    QueueDown(attack, fingers + kAttack);
    side.attackHeld = true;
    side.holdLeft = holdMin + holdSpan * Chance();
}

void Autoplay::InMenu() {
    // An online duel starts from the menu by itself, on both devices in the same frame.
    if (mode_ == AutoplayMode::Online) return;
    // Waits for the last tap to be lifted too, because all menu taps share one finger.
    if (cooldown_ > 0 || !presses_.empty()) return;
    if (hero_) {
        game::UserData& data = game::UserDataHelper::UserData();
        if (!data.HeroCurrent() || data.HeroCurrent()->Type() != *hero_)
            data.SetHeroCurrent(std::make_shared<game::HeroDataSave>(*hero_, 0));
    }
    // A popup over the menu (a reward, the settings) is closed first.
    if (game::Popup* popup = engine_.FindObjectOfType<game::Popup>()) {
        // Names are tried in this order. Once one is found the method returns even if the tap
        // failed, so nothing behind the popup is pressed; with none found it goes on to the menu.
        for (const char* name : {"Close", "Exit", "Ok", "Later", "Claim"})
            if (engine::GameObject* button = FindDeep(popup->transform(), name)) {
                if (Tap(*button, kMenuFinger)) cooldown_ = kMenuPause;
                return;
            }
    }
    const bool two = mode_ == AutoplayMode::P2;
    if (engine::GameObject* button = engine_.FindObject(two ? "TwoPlayers" : "OnePlayer")) {
        if (Tap(*button, kMenuFinger)) cooldown_ = kMenuPause;
        return;
    }
    // No menu control to press: the same operation the control is bound to.
    if (game::MainMenuUI* menu = engine_.FindObjectOfType<game::MainMenuUI>()) {
        if (two) menu->ActionTwoPlayer();
        else menu->ActionOnePlayer();
    } else {
        game::Manager::Instance().SetGameMode(two ? game::GameMode::P2 : game::GameMode::P1);
        game::TransitionManager::LoadGamePlayScene();
    }
    // Set without a tap here, so the start isn't repeated on the next tick while the scene
    // changes.
    cooldown_ = kMenuPause;
}

// Works in two steps: the first call that finds the popup records the result once, and later calls
// leave through its menu control.
void Autoplay::AtGameOver() {
    if (gameOverPending_) {
        game::GameOverPopup* popup = engine_.FindObjectOfType<game::GameOverPopup>();
        if (!popup) return;
        gameOverPending_ = false;
        gameOver_ = popup->Handle();
        const Result result{game::ScoreHelper::ScorePlayer1(), game::ScoreHelper::ScorePlayer2(), popup->CoinReward(),
                            blueAvatar_};
        results_.push_back(result);
        coinsPaid_.push_back(result.coins);
        std::fprintf(out_, "game over: %s %d:%d coins +%d\n", result.blue < result.red ? "RED WIN" : "BLUE WIN",
                     result.blue, result.red, result.coins);
        std::fflush(out_);
        ++matchesDone_;
        cooldown_ = kGameOverPause;
        // Let go of anything still held.
        for (int finger : {kBlueFingers + kAttack, kRedFingers + kAttack}) QueueUp(finger);
        return;
    }
    if (Done() || cooldown_ > 0 || !presses_.empty()) return;
    engine::GameObject* popupObject = engine_.Resolve(gameOver_);
    // The popup is gone. Ticks in the menu don't come here, so an old handle is cleared in the
    // next match, and fighting can begin on the tick after.
    if (!popupObject) {
        gameOver_ = {};
        return;
    }
    // The rating prompt lies over the game-over popup: put it off.
    if (game::RatePopup* rate = engine_.FindObjectOfType<game::RatePopup>()) {
        if (engine::GameObject* later = FindDeep(rate->transform(), "Later"))
            if (Tap(*later, kMenuFinger)) cooldown_ = kMenuPause;
        return;
    }
    engine::GameObject* menu = FindDeep(popupObject->transform(), "Menu");
    // Wait until it has grown in.
    if (!menu || menu->transform().LocalScale().x < 0.99f) return;
    if (Tap(*menu, kMenuFinger)) cooldown_ = kMenuPause;
}

// Gives the middle of the element in output pixels: bounds from (100, 40) to (300, 80) give (200,
// 60). On false, out is left as it was.
bool Autoplay::Centre(engine::GameObject& element, engine::Vec2& out) const {
    // Through routing's trees when it holds the element: no search of the objects above.
    std::optional<engine::UiBounds> bounds = engine_.GetSubsystem<engine::EventSystem>().ShowingBounds(element);
    if (!bounds) {
        const auto* rect = element.GetComponent<engine::UiRect>();
        if (!rect || !element.ActiveInHierarchy()) return false;
        bounds = rect->ScreenBounds();
    }
    if (!bounds) return false;
    out = {(bounds->min.x + bounds->max.x) * 0.5f, (bounds->min.y + bounds->max.y) * 0.5f};
    return true;
}

bool Autoplay::Tap(engine::GameObject& element, int pointer) {
    engine::Vec2 at;
    if (!Centre(element, at)) return false;
    // Only what a finger could reach: nothing else may lie on top of it.
    engine::UiGraphic* top = engine_.GetSubsystem<engine::EventSystem>().Raycast(at);
    if (!top || !top->transform().IsChildOf(element.transform())) return false;
    // The down goes out now and is noted in held_; the entry in presses_ brings the matching
    // release through FlushPresses.
    QueuePointer(pointer, at, true);
    presses_.push_back({pointer, at, false, kTapFrames});
    return true;
}

// Schedules no release, so the caller has to call QueueUp for this finger later.
void Autoplay::QueueDown(engine::GameObject& element, int pointer) {
    engine::Vec2 at;
    if (!Centre(element, at)) return;
    QueuePointer(pointer, at, true);
}

void Autoplay::QueueUp(int pointer) {
    auto held = std::find_if(held_.begin(), held_.end(), [pointer](const Held& h) { return h.pointer == pointer; });
    if (held == held_.end()) return;
    // Copied before the erase, which would leave the iterator invalid.
    const engine::Vec2 at = held->position;
    held_.erase(held);
    engine_.input().QueuePointer(pointer, WindowPixel(at), false);
}

// Keeps one held_ entry a finger: a second down on the same finger moves its entry instead of
// adding another.
void Autoplay::QueuePointer(int pointer, engine::Vec2 outputPixel, bool down) {
    if (down) {
        auto held = std::find_if(held_.begin(), held_.end(), [pointer](const Held& h) { return h.pointer == pointer; });
        if (held != held_.end()) held->position = outputPixel;
        else held_.push_back({pointer, outputPixel});
    }
    engine_.input().QueuePointer(pointer, WindowPixel(outputPixel), down);
}

engine::Vec2 Autoplay::WindowPixel(engine::Vec2 outputPixel) const {
    // Output pixels are window pixels times this scale: at scale 2, output x 800 is window x 400.
    const engine::Vec2 scale = engine_.GetSubsystem<engine::CanvasSystem>().PointerScale();
    return {outputPixel.x / scale.x, outputPixel.y / scale.y};
}

void Autoplay::FlushPresses() {
    for (Press& p : presses_) --p.frames;
    for (auto it = presses_.begin(); it != presses_.end();) {
        if (it->frames > 0) {
            ++it;
            continue;
        }
        QueueUp(it->pointer);
        it = presses_.erase(it);
    }
}

std::string Autoplay::RoundSummary() const {
    // Has to come first, since size() - 1 would wrap around on an empty list.
    if (roundSeconds_.empty()) return "rounds 0";
    std::vector<double> sorted = roundSeconds_;
    std::sort(sorted.begin(), sorted.end());
    // Picks the nearest entry without averaging. For 10 rounds, q 0.9 gives 0.9 * 9 + 0.5 = 8.6,
    // so index 8; for 4 rounds, q 0.5 gives index 2, the upper of the middle two.
    auto at = [&](double q) { return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5)]; };
    char line[160];
    std::snprintf(line, sizeof line, "rounds %zu, median %.1f s, p90 %.1f s, longest %.1f s", sorted.size(), at(0.5),
                  at(0.9), sorted.back());
    return line;
}

}  // namespace app
