/*
 * Builds the match interface and the ready screen in code, as trees of objects whose components
 * are wired to each other at the end. BuildMatchInterface fills a canvas with health bars, score,
 * both control sets and buttons, then has MainGameUI and ScoreBanner prepare what they show later.
 * BuildReadyScreen works in world space instead, so it converts canvas positions through
 * CanvasToWorld to place its hands over the touch zones. Both use the insets and zone sizes from
 * the controls namespace, which keeps hands and zones aligned.
 */
#include "game/match/match_interface.h"

#include <string>
#include <type_traits>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/audio/button_audio.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/core/configs.h"
#include "game/fighters/button_attack.h"
#include "game/fighters/button_attack2.h"
#include "game/fighters/button_jump.h"
#include "game/fighters/button_jump2.h"
#include "game/match/arena_layout.h"
#include "game/match/camera_view_anchor.h"
#include "game/match/control_hint.h"
#include "game/match/controller_watch.h"
#include "game/match/entity_hp_ui.h"
#include "game/match/main_game_ui.h"
#include "game/match/preview_score.h"
#include "game/match/ready_button.h"
#include "game/match/score_banner.h"
#include "game/match/tap_to_start_button.h"
#include "game/match/tutorial_popup.h"
#include "game/ui/popup_text_warm_up.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

constexpr int kCanvasOrder = 10;
constexpr float kZoneAlpha = 0.55f;

// A health bar with its portrait, in the top corner of its side.
void MakeHpBar(engine::Transform& canvas, bool blue) {
    // Blue is laid out from the left edge and red is its mirror image: multiplying each x offset
    // by this sign gives 330 from the left for blue and -330 from the right for red.
    const float side = blue ? 1.0f : -1.0f;
    const engine::Vec2 corner{blue ? 0.0f : 1.0f, 1.0f};
    engine::GameObject& bar = ui::MakeRect(canvas, blue ? "HpBlue" : "HpRed", {corner, {600, 150}, {side * 330, -90}});
    auto& hp = bar.AddComponent<EntityHpUI>();

    // The minus sign puts the portrait on the outer end, at -225 for blue and 225 for red, while
    // the track below shifts 70 towards the middle of the screen.
    auto& badge =
        ui::MakeImage(bar.transform(), "Badge", "ui/portrait_ring", {{0.5f, 0.5f}, {150, 150}, {-side * 225, 0}});
    // Decoration must not take touches, so the bar's images are all switched off as targets.
    badge.SetRaycastTarget(false);
    badge.SetColor(blue ? ui::kBlue : ui::kRed);
    auto& avatar =
        ui::MakeImage(badge.transform(), "Avatar", "", {{0.5f, 0.52f}, {112, 112}, {}}, engine::Color::Clear());
    avatar.SetPreserveAspect(true);
    avatar.SetRaycastTarget(false);

    // Frame and fill share one place, so the fill lies exactly within the frame's rectangle.
    const ui::Place track{{0.5f, 0.5f}, {440, 60}, {side * 70, 0}};
    ui::MakeImage(bar.transform(), "Frame", "ui/hp_bar_frame", track).SetRaycastTarget(false);
    auto& fill = ui::MakeImage(bar.transform(), "Fill", blue ? "ui/hp_bar_fill_blue" : "ui/hp_bar_fill_red", track);
    // Each fill is anchored at its outer end, so both bars drain away from the middle of the
    // screen. The starting amount of 1 equals the one EntityHpUI begins with, so the bar is
    // already right before the component first sets it.
    fill.SetFilled(engine::UiImage::FillMethod::Horizontal, 1,
                   blue ? engine::UiImage::FillOrigin::Left : engine::UiImage::FillOrigin::Right);
    fill.SetRaycastTarget(false);
    ui::MakeText(bar.transform(), "Side", blue ? "BLUE" : "RED", {{0.5f, 0.5f}, {200, 44}, {side * -50, -54}}, 34,
                 blue ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight, blue ? ui::kBlue : ui::kRed);
    // The last argument decides which side's hit points and portrait this bar accepts, so it must
    // match the colours chosen above.
    hp.Wire(&fill, &avatar, blue);
}

void MakeScore(engine::Transform& canvas) {
    engine::GameObject& score = ui::MakeRect(canvas, "Score", {{0.5f, 1.0f}, {420, 220}, {0, -110}});
    auto& preview = score.AddComponent<PreviewScore>();
    auto& blue = ui::MakeText(score.transform(), "Blue", "0", {{0.5f, 0.5f}, {160, 130}, {-100, 25}}, 120,
                              engine::TextAlign::MiddleCenter, ui::kBlue);
    ui::MakeText(score.transform(), "Colon", ":", {{0.5f, 0.5f}, {60, 130}, {0, 30}}, 110);
    auto& red = ui::MakeText(score.transform(), "Red", "0", {{0.5f, 0.5f}, {160, 130}, {100, 25}}, 120,
                             engine::TextAlign::MiddleCenter, ui::kRed);
    auto& mode = ui::MakeText(score.transform(), "ComputerMode", "Normal", {{0.5f, 0.5f}, {360, 56}, {0, -62}}, 44,
                              engine::TextAlign::MiddleCenter, ui::kGold);
    // PreviewScore gets the three texts that may change; the colon is fixed and stays out.
    preview.Wire(&blue, &red, &mode);
    // Every score either side can reach, so a point rasterises no digit.
    for (int score = 0; score <= Configs::ScoreWin; ++score)
        for (engine::UiText* text : {&blue, &red}) WarmUpText(*text, std::to_string(score));
}

constexpr const char* kJumpIcon = "ui/icon_jump";
constexpr const char* kAttackIcon = "ui/icon_attack";

// One big translucent touch zone with its glyph and its key hint; the control component
// comes with T.
template <class T>
engine::GameObject& MakeZone(engine::Transform& parent, const std::string& name, const std::string& icon,
                             const std::string& label, engine::Vec2 corner, engine::Vec2 offset, float size,
                             engine::Color tint, PlayerType side) {
    // Everything inside scales with the zone: a size of 300 gives a 126 glyph, a label box 48 high
    // and a font size of 33. Only this image stays a touch target; glyph and label are switched
    // off so a finger on them still reaches the control.
    auto& zone =
        ui::MakeImage(parent, name, "ui/touch_zone", {corner, {size, size}, offset}, tint.WithAlpha(kZoneAlpha));
    auto& glyph = ui::MakeImage(zone.transform(), "Icon", icon, {{0.5f, 0.56f}, {size * 0.42f, size * 0.42f}, {}});
    glyph.SetRaycastTarget(false);
    auto& text =
        ui::MakeText(zone.transform(), "Label", label, {{0.5f, 0.24f}, {size, size * 0.16f}, {}}, size * 0.11f);
    text.SetRaycastTarget(false);
    zone.gameObject().AddComponent<T>();
    // The flag is true for the two jump controls and false for the rest. A further jump component
    // must be added to this test, or its hint is built as for an attack.
    ControlHint::Build(zone.transform(), size, side, std::is_same_v<T, ButtonJump> || std::is_same_v<T, ButtonJump2>);
    return zone.gameObject();
}

// One player has the whole width: jump in the bottom left corner, attack in the bottom right. The
// x inset is negated on the right because offsets count from the chosen corner.
engine::GameObject& MakeControlsP1(engine::Transform& canvas) {
    using namespace controls;
    engine::GameObject& set = ui::MakeStretched(canvas, "ActionP1");
    MakeZone<ButtonJump>(set.transform(), "Jump", kJumpIcon, "JUMP", {0, 0}, {kInsetP1, kInsetP1}, kZoneP1, ui::kBlue,
                         PlayerType::Player1);
    MakeZone<ButtonAttack>(set.transform(), "Attack", kAttackIcon, "ATTACK", {1, 0}, {-kInsetP1, kInsetP1}, kZoneP1,
                           ui::kBlue, PlayerType::Player1);
    return set;
}

// Two players share the screen, blue on the left and red on the right, with red's layout mirrored.
// Both sets are always built; MainGameUI::SetAction then shows one of them and, online, only the
// local side's buttons.
engine::GameObject& MakeControlsP2(engine::Transform& canvas) {
    using namespace controls;
    engine::GameObject& set = ui::MakeStretched(canvas, "ActionP2");
    MakeZone<ButtonJump>(set.transform(), "Jump", kJumpIcon, "JUMP", {0, 0}, {kInsetP2, kInsetP2}, kZoneP2, ui::kBlue,
                         PlayerType::Player1);
    // Attack lies further in than jump, towards the middle: an inset of 150 and a gap of 300 would
    // put it at 450 from the left, and Attack2 at -450 from the right.
    MakeZone<ButtonAttack>(set.transform(), "Attack", kAttackIcon, "ATTACK", {0, 0}, {kInsetP2 + kGapP2, kInsetP2},
                           kZoneP2, ui::kBlue, PlayerType::Player1);
    MakeZone<ButtonJump2>(set.transform(), "Jump2", kJumpIcon, "JUMP", {1, 0}, {-kInsetP2, kInsetP2}, kZoneP2, ui::kRed,
                          PlayerType::Player2);
    MakeZone<ButtonAttack2>(set.transform(), "Attack2", kAttackIcon, "ATTACK", {1, 0}, {-kInsetP2 - kGapP2, kInsetP2},
                            kZoneP2, ui::kRed, PlayerType::Player2);
    return set;
}

// Under the score, clear of the fighters and of the controls on every screen shape.
void MakeTapToStart(engine::Transform& canvas) {
    auto& tap = ui::MakeImage(canvas, "TapToStart", "ui/button_grey", {{0.5f, 1.0f}, {540, 150}, {0, -310}},
                              engine::Color(1, 1, 1, 0.9f));
    // The component sits on the background image, which stays a touch target, while the two texts
    // on it are switched off so that they cannot cover it.
    tap.gameObject().AddComponent<TapToStartButton>();
    auto& label = ui::MakeText(tap.transform(), "Label", "TAP TO START", {{0.5f, 0.6f}, {460, 80}, {}}, 62);
    label.SetRaycastTarget(false);
    label.SetBestFit(true, 30);
    ui::MakeText(tap.transform(), "Hint", "or press JUMP", {{0.5f, 0.24f}, {460, 44}, {}}, 34,
                 engine::TextAlign::MiddleCenter, ui::kGold)
        .SetRaycastTarget(false);
}

// World position of a point of the canvas given in reference pixels from its bottom-left.
engine::Vec2 CanvasToWorld(const engine::Camera& camera, engine::Vec2 outputSize, engine::Vec2 reference) {
    // The reference size and the 0.5 match must be those of the match canvas, or the result drifts
    // away from the controls on other screen shapes.
    const float scale = engine::Canvas::ScaleFor(outputSize, {1920, 1080}, 0.5f);
    // The reference y counts up from the bottom but the screen's counts down from the top, hence
    // the subtraction. On a 1920 by 1080 output, where the scale is 1, the point (200, 300)
    // becomes (200, 780).
    return camera.ScreenToWorld({reference.x * scale, outputSize.y - reference.y * scale});
}

engine::GameObject& MakeIndicator(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                                  engine::Vec2 at) {
    // Made a child of the ready object, so hiding that object hides the hand too. The position set
    // next is a world position, independent of where the parent stands.
    engine::GameObject& hand = engine.CreateObject(name, &parent);
    // The fingertip of the art is near its top; the hand points down at the control.
    hand.transform().SetPosition({at.x, at.y, 0});
    hand.transform().SetLocalEulerAngles({0, 0, 180});
    hand.AddComponent<engine::SpriteRenderer>(GameSprite("ui/tutorial_hand")).SetSortingOrder(arena::order::kReady);
    return hand;
}

}  // namespace

// Call while the scene loads: the popup and the banners are prepared here so that the match itself
// need not build them. MainGameUI is added first because the button callbacks and the wiring below
// need it.
engine::GameObject& BuildMatchInterface(engine::Engine& engine) {
    engine::GameObject& canvas = ui::MakeCanvas(engine, "MatchCanvas", kCanvasOrder);
    auto& root = canvas.AddComponent<MainGameUI>();
    canvas.AddComponent<ControllerWatch>();
    auto& banners = canvas.AddComponent<ScoreBanner>();
    engine::Transform& c = canvas.transform();
    MakeHpBar(c, true);
    MakeHpBar(c, false);
    MakeScore(c);
    engine::GameObject& p1 = MakeControlsP1(c);
    engine::GameObject& p2 = MakeControlsP2(c);
    MakeTapToStart(c);
    // Sits just under the blue health bar: the bar reaches 165 below the top edge (90 plus half of
    // 150) and this button begins at 175 (235 less half of 120). The callback keeps a plain
    // pointer to MainGameUI, which lives on the same canvas as the button.
    engine::UiButton& pause = ui::MakeButton(
        c, "Pause", "ui/button_round", "", {{0, 1}, {120, 120}, {95, -235}}, [ui = &root] { ui->PauseGame(); },
        "ui/icon_pause");
    (void)pause;
    engine::UiButton& more = ui::MakeButton(
        c, "MoreGame", "ui/button_round", "", {{1, 1}, {120, 120}, {-95, -235}}, [ui = &root] { ui->MoreGame(); },
        "ui/icon_star");
    more.gameObject().AddComponent<ButtonAudio>();
    // Has to happen before MainGameUI::Start, whose SetAction finds the two control sets through
    // these handles and skips a set it cannot resolve.
    root.Wire(&p1, &p2);
    root.PrepareGameOverPopup();
    banners.Prepare();
    return canvas;
}

// Builds the divider and the hands for one and for two players, and gives them to TutorialPopup.
// Positions are worked out once, from the camera and the output size at the time of the call, so
// the camera must already be in place.
engine::GameObject& BuildReadyScreen(engine::Engine& engine, const engine::Camera& camera) {
    using namespace controls;
    const engine::Vec2 output = engine.GetSubsystem<engine::CanvasSystem>().OutputSize();
    const engine::Vec3 eye = camera.transform().Position();
    engine::GameObject& screen = engine.CreateObject("ReadyScreen");
    // Follows the camera in x and y only; z is 0, since at the camera's own depth the screen would
    // not lie in front of it.
    screen.transform().SetPosition({eye.x, eye.y, 0});
    screen.AddComponent<CameraViewAnchor>();
    auto& tutorial = screen.AddComponent<TutorialPopup>();

    // The divider waits above the view and slides down to its middle.
    engine::GameObject& line = engine.CreateObject("LineTop", &screen.transform());
    // The orthographic size is half the view's height. With a size of 5 the line is 10 long and
    // centred 10 above the eye, so it spans 5 to 15 and its lower end just touches the top of the
    // view.
    const float height = camera.OrthographicSize() * 2;
    line.transform().SetPosition({eye.x, eye.y + height, 0});
    line.transform().SetLocalScale({0.07f, height, 1});  // the pixel sprite is one unit square
    auto& lineSprite = line.AddComponent<engine::SpriteRenderer>(GameSprite(kPixelSprite));
    lineSprite.SetColor(engine::Color(1, 1, 1, 0.6f));
    lineSprite.SetSortingOrder(arena::order::kReady);

    // Indicators hover over the jump zones, a zone's height above their centres.
    auto over = [&](float x, float inset, float zone) {
        // The zone's centre lies at its inset, so an inset of 200 and a zone of 300 put the hand
        // at 200 + 285 = 485 above the bottom.
        return CanvasToWorld(camera, output, {x, inset + zone * 0.95f});
    };
    engine::GameObject& one = engine.CreateObject("ReadyP1", &screen.transform());
    auto& readyP1 = one.AddComponent<ReadyButton>();
    // One player has a single jump zone, so there is no second hand.
    readyP1.Wire(&MakeIndicator(engine, one.transform(), "Ready1", over(kInsetP1, kInsetP1, kZoneP1)), nullptr);
    one.SetActive(false);

    engine::GameObject& two = engine.CreateObject("ReadyP2", &screen.transform());
    auto& readyP2 = two.AddComponent<ReadyButton>();
    // The canvas width in reference pixels, needed because red's zone is inset from the right
    // while CanvasToWorld measures from the left. A 3840 by 2160 output has a scale of 2 and a
    // width of 1920, so an inset of 200 becomes x = 1720.
    const float width = output.x / engine::Canvas::ScaleFor(output, {1920, 1080}, 0.5f);
    readyP2.Wire(&MakeIndicator(engine, two.transform(), "Ready1", over(kInsetP2, kInsetP2, kZoneP2)),
                 &MakeIndicator(engine, two.transform(), "Ready2", over(width - kInsetP2, kInsetP2, kZoneP2)));
    two.SetActive(false);

    // Both ready objects are handed over hidden, next to the divider that is already active.
    tutorial.Wire(&line, &readyP1, &readyP2);
    return screen;
}

}  // namespace game
