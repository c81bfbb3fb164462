/*
 * Builds the menu's whole object tree in code: camera, canvas, backdrop, logo, five large buttons,
 * the coin and hero cards and the round corner controls. BuildMenuScene creates the canvas with
 * its MainMenuUI before any control, because every click handler captures a raw pointer to that
 * component. The Make helpers take a parent transform, place pieces by anchor, size and centre
 * offset, and attach components that keep the changing parts up to date. Images that only decorate
 * have their raycast target switched off, so they do not take touches meant for the buttons.
 */
#include "game/ui/main_menu_scene.h"

#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/rewards/daily_config.h"
#include "game/rewards/daily_reward_checker.h"
#include "game/shop/player_info_home_ui.h"
#include "game/ui/attract_mode.h"
#include "game/ui/main_menu_daily_button.h"
#include "game/ui/main_menu_ui.h"
#include "game/ui/menu_coin_label.h"
#include "game/ui/popup_layout.h"
#include "game/ui/scale_effect_ui.h"
#include "game/ui/shake_button_animation.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

using ui::Place;

// Everything sits relative to the centre or to a corner, so the menu keeps its shape from
// 4:3 (about 1660 × 1250 canvas units) to 21:9 (about 2200 × 940).
constexpr engine::Vec2 kBigButton{540, 136};
// Distance of each column's centre from the middle. A 540-wide button centred at 288 spans 18 to
// 558, so the two columns stay 36 units apart; a wider kBigButton needs a larger value here.
constexpr float kColumn = 288;
// The online duel's row centred under the grid of the other four.
constexpr float kRowTop = -44, kRowBottom = -200, kRowOnline = -356;
constexpr float kRound = 124;

void MakeBackdrop(engine::Transform& canvas) {
    // 2:1 art larger than the widest and the tallest canvas, so no edge ever shows.
    ui::MakeImage(canvas, "Backdrop", "arena/map_sunset", {{0.5f, 0.5f}, {2640, 1320}, {}}).SetRaycastTarget(false);
    ui::MakeFill(canvas, "Shade", engine::Color(0.06f, 0.05f, 0.12f, 0.28f)).SetRaycastTarget(false);
}

// An empty caption creates no text and leaves `captionOut` unwritten, so a caller that passes it
// must start its pointer at null or give a caption.
engine::UiButton& MakeRoundButton(engine::Transform& canvas, const std::string& name, const std::string& icon,
                                  const std::string& caption, const Place& place, std::function<void()> onClick,
                                  engine::UiText** captionOut = nullptr) {
    engine::UiButton& button = ui::MakeZoomButton(canvas, name, "ui/button_round", "", place, std::move(onClick), icon);
    if (!caption.empty()) {
        auto& text = ui::MakeText(button.transform(), "Caption", caption, {{0.5f, 0.0f}, {184, 40}, {0, -14}}, 30);
        text.SetRaycastTarget(false);
        text.SetBestFit(true, 18);
        if (captionOut) *captionOut = &text;
    }
    return button;
}

void MakeCoinCounter(engine::Transform& canvas) {
    auto& pill = ui::MakeImage(canvas, "Coins", "ui/button_grey", {{0.0f, 1.0f}, {330, 100}, {205, -72}});
    pill.SetRaycastTarget(false);
    // Anchored to the pill's left edge, the icon spans -22 to 82 and so hangs over that edge. The
    // amount's box, centred 34 right of the pill's middle, starts at 165 + 34 - 100 = 99 and
    // clears it.
    ui::MakeImage(pill.transform(), "Icon", "ui/icon_coin", {{0.0f, 0.55f}, {104, 104}, {30, 0}})
        .SetRaycastTarget(false);
    auto& amount = ui::MakeText(pill.transform(), "Amount", "0", {{0.5f, 0.56f}, {200, 70}, {34, 0}}, 48,
                                engine::TextAlign::MiddleCenter, ui::kGold);
    amount.SetBestFit(true, 20);
    // The component sits on the pill and points at the pill's own child, so label and text go away
    // together.
    pill.gameObject().AddComponent<MenuCoinLabel>(&amount);
}

// The hero in use, beside the coins: its portrait on a badge and its name.
void MakeHeroCard(engine::Transform& canvas) {
    // Spans 400 to 760 from the left edge. The coin pill ends at 205 + 165 = 370, which leaves 30
    // units between them; widening either one means moving this offset.
    auto& pill = ui::MakeImage(canvas, "HeroCard", "ui/button_blue", {{0.0f, 1.0f}, {360, 100}, {580, -72}});
    pill.SetRaycastTarget(false);
    auto& badge = ui::MakeImage(pill.transform(), "Badge", "ui/button_round", {{0.0f, 0.55f}, {112, 112}, {34, 0}});
    badge.SetRaycastTarget(false);
    auto& icon = ui::MakeImage(badge.transform(), "Icon", "", {{0.5f, 0.52f}, {88, 88}, {}});
    icon.SetRaycastTarget(false);
    auto& name = ui::MakeText(pill.transform(), "Name", "", {{0.5f, 0.56f}, {230, 64}, {44, 0}}, 40);
    name.SetBestFit(true, 20);
    pill.gameObject().AddComponent<PlayerInfoHomeUI>(&icon, &name);
}

}  // namespace

void MakeMenuLogo(engine::Transform& canvas) {
    // Lengths measured on the art are multiplied by k, so the title stays on the ribbon at any
    // scale. The ribbon's middle is y 209 and the art's is 150, counted downwards, which puts the
    // text 59 * 1.2 = 70.8 units below the logo's centre.
    constexpr float k = 1.2f;  // the emblem's art is 600 × 300
    // At 720 × 360 and 250 above the middle, the emblem spans 70 to 430. The top buttons end at
    // -44 + 68 = 24, and the shortest canvas reaches about 470.
    auto& logo = ui::MakeImage(canvas, "Logo", "ui/logo", {{0.5f, 0.5f}, {600 * k, 300 * k}, {0, 250}});
    logo.SetRaycastTarget(false);
    // The ribbon's text box is x 90..510, y 178..240 of the art.
    auto& title = ui::MakeText(logo.transform(), "Title", "HINGE HEROES",
                               {{0.5f, 0.5f}, {420 * k, 62 * k}, {0, (150 - 209) * k}}, 60);
    title.SetBestFit(true, 24);
    // A slow breathing pulse keeps the title alive without pulling the eye from the buttons.
    logo.gameObject().AddComponent<ScaleEffectUI>(ScaleEffectUI::Settings{
        .scale = {1.035f, 1.035f, 1}, .duration = 1.6f, .ease = engine::Ease::InOutSine, .isPlayOnAwake = true});
}

void BuildMenuScene(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(ui::kInk);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    auto& menu = canvas.AddComponent<MainMenuUI>();
    canvas.AddComponent<AttractMode>();
    engine::Transform& c = canvas.transform();
    MainMenuUI* m = &menu;  // the controls are children of the menu's object: they never outlive it

    MakeBackdrop(c);
    MakeMenuLogo(c);

    // The rows are 156 apart and the buttons 136 high, which leaves 20 units between rows.
    ui::MakeIconLabelButton(c, "OnePlayer", "ui/button_blue", "ui/icon_play", "ONE PLAYER",
                            {{0.5f, 0.5f}, kBigButton, {-kColumn, kRowTop}}, [m] { m->ActionOnePlayer(); });
    ui::MakeIconLabelButton(c, "TwoPlayers", "ui/button_red", "ui/icon_attack", "TWO PLAYERS",
                            {{0.5f, 0.5f}, kBigButton, {kColumn, kRowTop}}, [m] { m->ActionTwoPlayer(); });
    ui::MakeIconLabelButton(c, "Career", "ui/button_orange", "ui/icon_career", "CAREER",
                            {{0.5f, 0.5f}, kBigButton, {-kColumn, kRowBottom}}, [m] { m->OnLoadCarrerMode(); });
    ui::MakeIconLabelButton(c, "Shop", "ui/button_green", "ui/icon_shop", "SHOP",
                            {{0.5f, 0.5f}, kBigButton, {kColumn, kRowBottom}}, [m] { m->OnShopScene(); });
    // This lowest row ends at -356 - 68 = -424, still inside a 940-high canvas, whose bottom is at
    // -470.
    ui::MakeIconLabelButton(c, "Online", "ui/button_purple", "ui/icon_online", "ONLINE",
                            {{0.5f, 0.5f}, kBigButton, {0, kRowOnline}}, [m] { m->BtnOnline(); });

    MakeCoinCounter(c);
    MakeHeroCard(c);
    MakeRoundButton(c, "Settings", "ui/icon_settings", "", {{1.0f, 1.0f}, {kRound, kRound}, {-92, -84}},
                    [m] { m->BtnSetting(); });
    // The calendar's check runs when the menu starts; its popups open under the canvas.
    auto& checker = canvas.AddComponent<DailyRewardChecker>(DailyRewardChecker::Settings{.tileDays = DailyTileDays()});
    // Filled by MakeRoundButton through its last argument, which happens because the caption
    // passed is not empty. The order matters: the checker, this text and the shake must all exist
    // before MainMenuDailyButton is attached, since its constructor takes pointers to them.
    engine::UiText* dailyCaption = nullptr;
    engine::UiButton& daily = MakeRoundButton(
        c, "DailyReward", "ui/icon_gift", MainMenuDailyButton::kWaitingCaption,
        {{0.0f, 1.0f}, {kRound, kRound}, {100, -232}}, [m] { m->OnDailyReward(); }, &dailyCaption);
    auto& shake = daily.gameObject().AddComponent<ShakeButtonAnimation>();
    daily.gameObject().AddComponent<MainMenuDailyButton>(&checker, &shake, dailyCaption);

    // The height of 124 leaves room for the caption under the button: the button's lower edge is
    // at 62, and the 40-high caption box is centred 14 below that, so it spans 28 to 68.
    MakeRoundButton(c, "Share", "ui/icon_share", "SHARE", {{0.0f, 0.0f}, {kRound, kRound}, {100, 124}},
                    [m] { m->BtnFaceBook(); });
    MakeRoundButton(c, "Like", "ui/icon_star", "LIKE", {{0.0f, 0.0f}, {kRound, kRound}, {250, 124}},
                    [m] { m->BtnTwitter(); });
    MakeRoundButton(c, "MoreGames", "ui/icon_play", "MORE", {{1.0f, 0.0f}, {kRound, kRound}, {-100, 124}},
                    [m] { m->BtnMoreGame(); });
}

}  // namespace game
