/*
 * Builds the prize wheel screen in code: a camera, a turning wheel with pegs and prize labels, a
 * flap that the pegs knock aside, and a canvas with the controls. The sector table decides how
 * many pegs and labels there are and what each label says, so the picture and the prize data share
 * one order. The builders hand back the wheel body and the toggle, and the last step gives these,
 * with the texts and the table, to WheelRotation. That component holds plain pointers, so
 * everything it refers to has to exist before it is added.
 */
#include "game/rewards/prize_wheel_scene.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/world_text.h"
#include "game/audio/sound_clips.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/core/transition_manager.h"
#include "game/rewards/ticker_behaviour.h"
#include "game/rewards/wheel_rotation.h"
#include "game/rewards/wheel_sector_settings.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

constexpr engine::Vec2 kWheelCentre{0, -0.7f};
// Children of the wheel are placed in art units and scaled by this. The flap and the hint are not
// its children, so their positions multiply by it themselves.
constexpr float kWheelScale = 1.15f;
// Art units (100 px per unit) of the wheel's rim lights, where the pegs stand.
constexpr float kPegRadiusArt = 2.68f;
// In world units, unlike the two radii in art units around it.
constexpr float kPegRadius = 0.1f;
constexpr float kLabelRadiusArt = 1.75f;

// An empty text stands for None and for any value outside the enum. The switch has no default, so
// a compiler can warn when a new prize lacks a label.
std::string Label(WheelPrizes prize) {
    switch (prize) {
        case WheelPrizes::Prize100: return "100";
        case WheelPrizes::Prize1000: return "1000";
        case WheelPrizes::Prize2000: return "2000";
        case WheelPrizes::Prize5000: return "5000";
        case WheelPrizes::PrizeX: return "X2";
        case WheelPrizes::None: break;
    }
    return "";
}

// Eases out: fast at first, a long slow run into the prize.
float SpinCurve(float t) { return 1.0f - std::pow(1.0f - t, 3.0f); }

// Sector k spans [k, k + 1) sector widths clockwise from 12 o'clock: the art centres its
// segments on multiples of the width, so it is turned clockwise by half a sector.
engine::Rigidbody2D& MakeWheel(engine::Engine& engine, const WheelSectorSettings& sectors) {
    engine::GameObject& wheel = engine.CreateObject("Wheel");
    wheel.transform().SetPosition({kWheelCentre.x, kWheelCentre.y, 0});
    wheel.transform().SetLocalScale({kWheelScale, kWheelScale, 1});
    auto& body = wheel.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so neither gravity nor the push of the flap against the pegs moves the wheel;
    // only code turns it.
    body.SetBodyType(engine::BodyType::Kinematic);
    const std::size_t count = sectors.wheelSectors.size();
    // Needs at least one sector in the table. With 8 sectors this would be 45 degrees.
    const float sector = 360.0f / static_cast<float>(count);

    // The picture is a child of its own so that its half-sector turn leaves the pegs and labels
    // where they are.
    engine::GameObject& art = engine.CreateObject("Art", &wheel.transform());
    art.transform().SetLocalEulerAngles({0, 0, -sector * 0.5f});
    art.AddComponent<engine::SpriteRenderer>(GameSprite("ui/wheel")).SetSortingOrder(0);

    for (std::size_t k = 0; k < count; ++k) {
        // Clockwise from 12 o'clock is a negative angle from +y.
        const float border = -sector * static_cast<float>(k) * engine::kDegToRad;
        engine::GameObject& peg = engine.CreateObject("Peg" + std::to_string(k), &wheel.transform());
        peg.SetTag("Peg");
        // Rotating +y by the angle gives (-sin, cos). With 8 sectors, peg 2 has a border of -90
        // degrees and lands at (2.68, 0), which is 3 o'clock.
        peg.transform().SetLocalPosition({-std::sin(border) * kPegRadiusArt, std::cos(border) * kPegRadiusArt, 0});
        // Divided by the wheel's scale, which multiplies it again: about 0.087 locally becomes 0.1
        // in the world.
        peg.AddComponent<engine::CircleCollider2D>().SetRadius(kPegRadius / kWheelScale);

        // Labels sit half a sector past their peg, in the middle of the sector. With 8 sectors,
        // label 0 is at -22.5 degrees, and the same angle tilts its text so that its top points
        // outwards.
        const float middle = -(static_cast<float>(k) + 0.5f) * sector;
        engine::GameObject& label = engine.CreateObject("Label" + std::to_string(k), &wheel.transform());
        const float m = middle * engine::kDegToRad;
        label.transform().SetLocalPosition({-std::sin(m) * kLabelRadiusArt, std::cos(m) * kLabelRadiusArt, 0});
        label.transform().SetLocalEulerAngles({0, 0, middle});
        auto& text = label.AddComponent<engine::WorldText>(Label(sectors.wheelSectors[k].prizeType), 0.42f);
        text.SetOutline(ui::kInk, 0.05f);
        text.SetSortingOrder(1);
    }
    return body;
}

// A flap hanging from a pin above the wheel's top, its tip between the pegs.
void MakeTicker(engine::Engine& engine) {
    // World height of the topmost peg's centre: -0.7 + 2.68 * 1.15 = 2.382. The flap's centre is
    // 0.38 higher and its half height is 0.4, so its tip reaches 0.02 below that centre and a
    // passing peg has to push it aside. Changing the flap's size or offset changes this overlap.
    const float rim = kWheelCentre.y + kPegRadiusArt * kWheelScale;
    engine::GameObject& ticker = engine.CreateObject("Ticker");
    ticker.transform().SetPosition({0, rim + 0.38f, 0});
    auto& body = ticker.AddComponent<engine::Rigidbody2D>();
    body.SetAngularDamping(4);
    body.SetMass(0.2f);
    auto& flap = ticker.AddComponent<engine::BoxCollider2D>();
    flap.SetSize({0.3f, 0.8f});
    flap.SetFriction(0);
    ticker.AddComponent<engine::SpriteRenderer>(GameSprite("ui/wheel_pointer")).SetSortingOrder(2);
    auto& hinge = ticker.AddComponent<engine::HingeJoint2D>();
    // The pin is near the flap's upper end, 0.04 below the edge, so the lower end does the
    // swinging.
    hinge.SetAnchor({0, 0.36f});
    // Without limits a hard knock could swing the flap right over its pin.
    hinge.SetUseLimits(true);
    hinge.SetLimits(-40, 40);
    auto& source = ticker.AddComponent<engine::AudioSource>();
    ticker.AddComponent<TickerBehaviour>(&source, AudioClipHolder{GameSoundClips(ticker.engine()).pegTick, 0.8f});
}

engine::UiToggle& MakeClockwiseToggle(engine::Transform& canvas) {
    auto& plate = ui::MakeImage(canvas, "ClockWise", "ui/button_blue", {{1.0f, 0.0f}, {470, 120}, {-280, 110}});
    auto& toggle = plate.gameObject().AddComponent<engine::UiToggle>(false);
    toggle.SetTargetGraphic(&plate);
    auto& box = ui::MakeImage(plate.transform(), "Box", "ui/button_round", {{0.0f, 0.55f}, {84, 84}, {60, 0}});
    // The box, tick and caption lie over the plate and would otherwise take taps meant for the
    // toggle on it.
    box.SetRaycastTarget(false);
    auto& tick = ui::MakeImage(box.transform(), "Tick", "ui/icon_check", {{0.5f, 0.5f}, {70, 70}, {}});
    tick.SetRaycastTarget(false);
    toggle.SetCheckGraphic(&tick);
    ui::MakeText(plate.transform(), "Label", "CLOCKWISE", {{0.5f, 0.56f}, {320, 70}, {44, 0}}, 44)
        .SetRaycastTarget(false);
    return toggle;
}

}  // namespace

void BuildPrizeWheelScene(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(engine::Color::FromHex(0x3B2E6EFF));
    camera.SetOrthographicSize(5.2f);

    // Kept as a reference because WheelRotation stores the table's address; a local copy would be
    // gone once this function returns.
    const WheelSectorSettings& sectors = AuthoredWheelSectors();
    engine::Rigidbody2D& wheel = MakeWheel(engine, sectors);
    MakeTicker(engine);

    engine::GameObject& hint = engine.CreateObject("SpinHint");
    hint.transform().SetPosition({0, kWheelCentre.y - kPegRadiusArt * kWheelScale - 0.75f, 0});
    auto& textMesh = hint.AddComponent<engine::WorldText>("TAP TO SPIN!", 0.55f);
    textMesh.SetColor(ui::kGold);
    textMesh.SetOutline(ui::kInk, 0.07f);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    engine::Transform& c = canvas.transform();
    auto& banner = ui::MakeImage(c, "TitleBanner", "ui/button_orange", {{0.5f, 1.0f}, {600, 130}, {0, -84}});
    banner.SetRaycastTarget(false);
    ui::MakeText(banner.transform(), "Title", "PRIZE WHEEL", {{0.5f, 0.55f}, {540, 90}, {}}, 60)
        .SetRaycastTarget(false);
    auto& prizePlate = ui::MakeImage(c, "PrizePlate", "ui/button_grey", {{0.0f, 0.0f}, {470, 120}, {280, 110}});
    prizePlate.SetRaycastTarget(false);
    ui::MakeText(prizePlate.transform(), "Caption", "YOUR PRIZE", {{0.5f, 1.0f}, {420, 50}, {0, 26}}, 34)
        .SetRaycastTarget(false);
    auto& prize = ui::MakeText(prizePlate.transform(), "SelectedPrize", "", {{0.5f, 0.56f}, {420, 70}, {}}, 48,
                               engine::TextAlign::MiddleCenter, ui::kGold);
    prize.SetRaycastTarget(false);
    engine::UiToggle& toggle = MakeClockwiseToggle(c);
    ui::MakeZoomButton(
        c, "Home", "ui/button_round", "", {{0.0f, 1.0f}, {124, 124}, {92, -84}},
        [] { TransitionManager::LoadMainMenuSnece(); }, "ui/icon_home");

    // Added last, when all it points to is built. SpinCurve maps progress 0 to 1 onto 0 to 1: at
    // half the time it gives 0.875, leaving an eighth of the way for the slow second half.
    canvas.AddComponent<WheelRotation>(WheelRotation::Settings{.transWheel = &wheel.transform(),
                                                               .wheelBody = &wheel,
                                                               .txtSelectedPrize = &prize,
                                                               .toggleClockWise = &toggle,
                                                               .timeCoeff = 5,
                                                               .wheelSectorSettings = &sectors,
                                                               .animationCurve = SpinCurve,
                                                               .textMesh = &textMesh});
}

}  // namespace game
