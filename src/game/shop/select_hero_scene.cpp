/*
 * Builds the whole career screen in code: camera, canvas, backdrop, banner, two fighter cards, the
 * ladder and the controls. The helpers lay out one piece each and return what must be wired later.
 * Names, avatars and fighters start out empty; the components added here hold pointers to those
 * places and fill them afterwards. SoloCareerPopup comes after the parts it is wired to and before
 * the buttons, whose handlers call it.
 */
#include "game/shop/select_hero_scene.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_view.h"
#include "game/audio/button_audio.h"
#include "game/core/configs.h"
#include "game/shop/competitor_content_ui.h"
#include "game/shop/competitor_info_ui.h"
#include "game/shop/competitor_preview_info_ui.h"
#include "game/shop/player_info_carrer_ui.h"
#include "game/shop/solo_career_popup.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

// From one rung's centre to the next: 96 of rung and a gap of 16. SoloCareerPopup is given the
// same distance, so both change together.
constexpr float kRungDistance = 112;
constexpr engine::Vec2 kFight{480, 136};
constexpr float kFightY = 110;  // centre above the bottom edge
// 110 + 68 = 178 above the bottom edge; the ladder window is placed from here, so moving or
// resizing the fight control moves the ladder too.
constexpr float kFightTop = kFightY + kFight.y * 0.5f;
constexpr engine::Vec2 kRung{420, 96};
// With its centre 300 in from the side, a card covers 50 to 550. Two cards and the 460 wide ladder
// window therefore need a canvas at least 1560 wide.
constexpr engine::Vec2 kCard{500, 640};
// Cards keep to the screen's sides, so the ladder between them fits from 4:3 to 21:9.
constexpr float kCardInset = 300;
// The stage reward: a thousand coins for eight wins.
const RewardData kStageReward(RewardType::Coin, 1000);

// A fighter's card: a dark panel with the name on top and a world view where the fighter stands.
struct Card {
    engine::UiText* name = nullptr;
    engine::Transform* stage = nullptr;  // the world view: the fighter's parent
    engine::Transform* panel = nullptr;
};

// `side` is the horizontal anchor and also picks the direction of the inset: 0 puts the centre 300
// right of the left edge, 1 puts it 300 left of the right edge.
Card MakeCard(engine::Transform& canvas, const std::string& name, const std::string& caption, float side,
              engine::Color band) {
    auto& panel =
        ui::MakeImage(canvas, name, "ui/panel_dark", {{side, 0.5f}, kCard, {(side > 0.5f ? -1 : 1) * kCardInset, -30}});
    panel.SetSliced({40, 40, 40, 40}, 1.0f);
    // The cards are for display only, so they must not catch taps.
    panel.SetRaycastTarget(false);
    engine::Transform& p = panel.transform();
    ui::MakeImage(p, "Band", "", {{0.5f, 1.0f}, {kCard.x - 40, 12}, {0, -104}}, band).SetRaycastTarget(false);
    ui::MakeText(p, "Caption", caption, {{0.5f, 1.0f}, {kCard.x - 60, 44}, {0, -40}}, 36,
                 engine::TextAlign::MiddleCenter, ui::kGold);
    auto& title = ui::MakeText(p, "Name", "", {{0.5f, 1.0f}, {kCard.x - 60, 60}, {0, -80}}, 50);
    // Names differ in length, so the text is fitted to its 440 by 60 box instead of being held at
    // 50.
    title.SetBestFit(true, 24);
    engine::GameObject& view = ui::MakeRect(p, "Fighter", {{0.5f, 0.0f}, {kCard.x - 40, kCard.y - 150}, {0, 260}});
    // Not clipped, so a fighter or weapon reaching past the 460 by 490 view is not cut off.
    view.AddComponent<engine::UiWorldView>().SetClips(false);
    return {&title, &view.transform(), &p};
}

// `index` counts from 0 at the foot, while the label counts from 1. Rung 3 reads "4" and has its
// centre at 48 + 3 * 112 = 384 above the ladder's lower edge.
CompetitorInfoUI& MakeRung(engine::Transform& ladder, int index) {
    auto& plate = ui::MakeImage(ladder, "Rung" + std::to_string(index), "ui/button_grey",
                                {{0.5f, 0.0f}, kRung, {0, kRung.y * 0.5f + index * kRungDistance}});
    plate.SetRaycastTarget(false);
    engine::Transform& r = plate.transform();
    ui::MakeText(r, "Number", std::to_string(index + 1), {{0.0f, 0.5f}, {60, 60}, {46, 4}}, 44);
    auto& avatar = ui::MakeImage(r, "Avatar", "", {{0.0f, 0.5f}, {86, 86}, {124, 4}});
    avatar.SetRaycastTarget(false);
    auto& name = ui::MakeText(r, "Name", "", {{0.0f, 0.5f}, {180, 56}, {265, 6}}, 36, engine::TextAlign::MiddleLeft);
    name.SetBestFit(true, 18);
    // The check and the lock share one place at the right end, so showing both would draw one over
    // the other.
    auto& beaten = ui::MakeImage(r, "Beaten", "ui/icon_check", {{1.0f, 0.5f}, {72, 72}, {-40, 6}});
    beaten.SetRaycastTarget(false);
    auto& lock = ui::MakeImage(r, "Lock", "ui/icon_lock", {{1.0f, 0.5f}, {60, 60}, {-40, 6}});
    lock.SetRaycastTarget(false);
    // The order matters: plate and avatar are both images, and the two marks are both game
    // objects, so a swapped pair would still compile.
    return plate.gameObject().AddComponent<CompetitorInfoUI>(
        CompetitorInfoUI::Wiring{&name, &plate, &avatar, &beaten.gameObject(), &lock.gameObject()});
}

// Builds a fixed window and, inside it, the ladder that carries the rungs and can be moved as one
// piece.
CompetitorContentUI& MakeLadder(engine::Transform& canvas) {
    // The window onto the ladder: the last beaten rung at its foot, the next one above it and
    // three ahead. It stands on the fight control, so the wide screen's short canvas does not
    // overlap them.
    constexpr float kFoot = 20;
    // 20 + 448 + 96 + 10 = 574, so the window reaches from 194 to 768 above the bottom edge.
    constexpr float kWindowHeight = kFoot + 4 * kRungDistance + kRung.y + 10;  // five whole rungs
    engine::GameObject& window =
        ui::MakeRect(canvas, "LadderWindow",
                     {{0.5f, 0.0f}, {kRung.x + 40, kWindowHeight}, {0, kFightTop + 16 + kWindowHeight * 0.5f}});
    // Eight rungs need 7 * 112 + 96 = 880, more than the window's height; clipping hides those
    // outside it.
    window.GetComponent<engine::UiRect>()->SetClipsChildren(true);
    // Starts one rung distance above the foot, at 132, so before any move the lowest place is
    // empty and rung 0 stands where the next opponent belongs.
    engine::GameObject& ladder =
        ui::MakeRect(window.transform(), "Ladder", {{0.5f, 0.0f}, {kRung.x, 10}, {0, kFoot + kRungDistance}});
    // Rung 0 is the last child, so the children are made from the top rung down.
    for (int i = Configs::MaxCarrerId - 1; i >= 0; --i) MakeRung(ladder.transform(), i);
    // Constructed only after the loop, when every rung is already a child of the ladder.
    auto& content = ladder.AddComponent<CompetitorContentUI>();
    content.Construct();
    return content;
}

}  // namespace

void BuildSelectHeroScene(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(ui::kInk);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    engine::Transform& c = canvas.transform();
    // Backdrop and shade are made first, so everything added later is drawn over them.
    ui::MakeImage(c, "Backdrop", "arena/map_sunset", {{0.5f, 0.5f}, {2640, 1320}, {}}).SetRaycastTarget(false);
    ui::MakeFill(c, "Shade", engine::Color(0.06f, 0.05f, 0.12f, 0.45f)).SetRaycastTarget(false);

    auto& banner = ui::MakeImage(c, "StageBanner", "ui/button_orange", {{0.5f, 1.0f}, {560, 130}, {0, -90}});
    banner.SetRaycastTarget(false);
    auto& stage = ui::MakeText(banner.transform(), "Stage", "STAGE 1", {{0.5f, 0.55f}, {500, 90}, {}}, 64);

    Card player = MakeCard(c, "PlayerCard", "YOU", 0.0f, ui::kBlue);
    auto& avatar = ui::MakeImage(*player.panel, "Avatar", "", {{0.0f, 1.0f}, {96, 96}, {80, -190}});
    avatar.SetRaycastTarget(false);
    // Gets the card's name text and world view; the fighter appears under that view when Init
    // runs, not here.
    auto& playerInfo = player.panel->gameObject().AddComponent<PlayerInfoCarrerUI>(&avatar, player.name, player.stage);

    Card rival = MakeCard(c, "CompetitorCard", "NEXT OPPONENT", 1.0f, ui::kRed);
    rival.panel->gameObject().AddComponent<CompetitorPreviewInfoUI>(rival.name, rival.stage);

    CompetitorContentUI& ladder = MakeLadder(c);

    // The ladder, player card and stage title must exist by now, since the wiring takes their
    // addresses.
    auto& screen = canvas.AddComponent<SoloCareerPopup>(
        SoloCareerPopup::Wiring{&ladder, &playerInfo, &stage, kStageReward, kRungDistance});
    SoloCareerPopup* s = &screen;  // the controls are children of the screen's object

    auto& fight = ui::MakeIconLabelButton(c, "Fight", "ui/button_green", "ui/icon_play", "FIGHT",
                                          {{0.5f, 0.0f}, kFight, {0, kFightY}}, [s] { s->OnGamePlay(); });
    (void)fight;
    // Home and Shop are 124 wide with centres 92 and 236 from the left, which leaves 20 between
    // them.
    ui::MakeZoomButton(
        c, "Home", "ui/button_round", "", {{0.0f, 1.0f}, {124, 124}, {92, -84}}, [s] { s->OnMainMenu(); },
        "ui/icon_home");
    ui::MakeZoomButton(
        c, "Shop", "ui/button_round", "", {{0.0f, 1.0f}, {124, 124}, {236, -84}}, [s] { s->OnShop(); }, "ui/icon_shop");
    // Mirrors Home at the right edge, with the same 92 and 84 insets.
    ui::MakeZoomButton(
        c, "Settings", "ui/button_round", "", {{1.0f, 1.0f}, {124, 124}, {-92, -84}}, [s] { s->OnSettingPopup(); },
        "ui/icon_settings");
}

}  // namespace game
