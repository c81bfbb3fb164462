// The match's popups and start banner in the catalogue: game over, pause, "FIGHT!".
#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/audio/button_audio.h"
#include "game/catalogue/game_content.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/match/fighting_ui.h"
#include "game/match/game_over_popup.h"
#include "game/match/pause_popup.h"
#include "game/ui/popup_layout.h"
#include "game/ui/scale_effect_ui.h"

namespace game {
namespace {

constexpr float kBackgroundAlpha = 0.7f;

// Hidden until the popup plays its growth.
ScaleEffectUI& PopIn(engine::GameObject& element) {
    // Call this once per element, since each call adds another effect. The growth ends at full
    // size after 0.22 s, and OutBack overshoots it slightly before settling.
    return element.AddComponent<ScaleEffectUI>(
        ScaleEffectUI::Settings{.scale = {1, 1, 1}, .duration = 0.22f, .ease = engine::Ease::OutBack});
}

// Adds ButtonAudio on top of the shared icon-and-label button, so callers need not remember it.
// The returned reference lets them switch the button off or pass it to Wire.
engine::UiButton& PopupButton(engine::Transform& panel, const std::string& name, const std::string& sprite,
                              const std::string& icon, const std::string& label, const ui::Place& place,
                              std::function<void()> onClick) {
    engine::UiButton& button = ui::MakeIconLabelButton(panel, name, sprite, icon, label, place, std::move(onClick));
    button.gameObject().AddComponent<ButtonAudio>();
    return button;
}

// The popup component goes on the root first, because the button callbacks below keep its address
// and must not outlive it. Offsets in the panel run from its centre, with y upwards. Wire comes
// last, once the elements it takes exist.
void BuildGameOverPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<GameOverPopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::UiImage& panel = ui::MakePopupPanel(root, "GAME OVER", {1120, 780});
    engine::Transform& p = panel.transform();

    engine::UiText& winner = ui::MakeText(p, "TeamWin", "BLUE WIN", {{0.5f, 0.5f}, {900, 110}, {0, 195}}, 100,
                                          engine::TextAlign::MiddleCenter, ui::kGold);
    winner.SetBestFit(true, 40);

    // The score panel: blue and red, side by side.
    engine::GameObject& score = ui::MakeRect(p, "Score", {{0.5f, 0.5f}, {760, 200}, {0, 40}});
    ui::MakeImage(score.transform(), "Back", "ui/panel_dark", {{0.5f, 0.5f}, {760, 200}, {}}).SetRaycastTarget(false);
    ui::MakeText(score.transform(), "BlueLabel", "BLUE", {{0.5f, 0.5f}, {240, 50}, {-220, 60}}, 40,
                 engine::TextAlign::MiddleCenter, ui::kBlue);
    ui::MakeText(score.transform(), "RedLabel", "RED", {{0.5f, 0.5f}, {240, 50}, {220, 60}}, 40,
                 engine::TextAlign::MiddleCenter, ui::kRed);
    engine::UiText& blue = ui::MakeText(score.transform(), "ScoreBlue", "0", {{0.5f, 0.5f}, {240, 130}, {-220, -20}},
                                        120, engine::TextAlign::MiddleCenter, ui::kBlue);
    ui::MakeText(score.transform(), "Colon", ":", {{0.5f, 0.5f}, {80, 130}, {0, -20}}, 110);
    engine::UiText& red = ui::MakeText(score.transform(), "ScoreRed", "0", {{0.5f, 0.5f}, {240, 130}, {220, -20}}, 120,
                                       engine::TextAlign::MiddleCenter, ui::kRed);

    // Coins earned, below the score.
    engine::GameObject& coins = ui::MakeRect(p, "Coins", {{0.5f, 0.5f}, {400, 90}, {0, -105}});
    ui::MakeImage(coins.transform(), "Icon", "ui/icon_coin", {{0.5f, 0.5f}, {84, 84}, {-110, 0}})
        .SetRaycastTarget(false);
    // Left-aligned, so a longer reward grows to the right, away from the coin.
    engine::UiText& reward = ui::MakeInkText(coins.transform(), "CoinReward", "+0", {{0.5f, 0.5f}, {260, 84}, {50, 0}},
                                             66, engine::TextAlign::MiddleLeft);

    // The bottom row holds three buttons 320 wide with centres 360 apart, which leaves gaps of 40.
    // The outer edges at 520 stay 40 inside the panel's half-width of 560.
    engine::UiButton& next = PopupButton(p, "NextCarrer", "ui/button_green", "ui/icon_arrow_right", "NEXT",
                                         {{0.5f, 0.5f}, {320, 115}, {0, -265}}, [s = &popup] { s->OnNextCarrer(); });
    // Starts inactive, so the middle of the row stays empty until the object is switched on. It is
    // still wired below, so the popup can reach it.
    next.gameObject().SetActive(false);
    engine::UiButton& restart = PopupButton(p, "Restart", "ui/button_orange", "ui/icon_restart", "RESTART",
                                            {{0.5f, 0.5f}, {320, 115}, {-360, -265}}, [s = &popup] { s->OnRestart(); });
    engine::UiButton& menu = PopupButton(p, "Menu", "ui/button_blue", "ui/icon_home", "MENU",
                                         {{0.5f, 0.5f}, {320, 115}, {360, -265}}, [s = &popup] { s->OnHome(); });
    // The right edge is at 375 + 145 = 520, in line with MENU below; the left edge at 230 clears
    // the coins row, which ends at 200.
    engine::UiButton& replay = PopupButton(p, "Replay", "ui/button_green", "ui/icon_play", "REPLAY",
                                           {{0.5f, 0.5f}, {290, 100}, {375, -105}}, [s = &popup] { s->OnReplay(); });

    // Score has its effect on the parent rect, so backing, labels and digits grow as one. REPLAY
    // is passed as a plain button, without a growth effect.
    popup.Wire({.txtScoreBlue = &blue,
                .txtSScoreRed = &red,
                .txtTeamWin = &winner,
                .txtCoinReward = &reward,
                .nextCarrer = &PopIn(next.gameObject()),
                .score = &PopIn(score),
                .restart = &PopIn(restart.gameObject()),
                .menu = &PopIn(menu.gameObject()),
                .replay = &replay});
}

void BuildPausePopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<PausePopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::UiImage& panel = ui::MakePopupPanel(root, "PAUSED", {820, 780});
    engine::Transform& p = panel.transform();
    engine::UiButton& resume = PopupButton(p, "Resume", "ui/button_green", "ui/icon_play", "RESUME",
                                           {{0.5f, 0.5f}, {460, 130}, {0, 120}}, [s = &popup] { s->OnResume(); });
    engine::UiButton& restart = PopupButton(p, "Restart", "ui/button_orange", "ui/icon_restart", "RESTART",
                                            {{0.5f, 0.5f}, {460, 130}, {0, -40}}, [s = &popup] { s->OnRestart(); });
    engine::UiButton& home = PopupButton(p, "Home", "ui/button_blue", "ui/icon_home", "HOME",
                                         {{0.5f, 0.5f}, {460, 130}, {0, -200}}, [s = &popup] { s->OnHome(); });
    // This button does not go through PopupButton, so ButtonAudio is added by hand. Wire does not
    // receive it either: PausePopup::MakeOnline looks up a child named Close under Panel.
    ui::MakeCloseButton(p, [s = &popup] { s->OnClose(); }).gameObject().AddComponent<ButtonAudio>();
    popup.Wire(&PopIn(resume.gameObject()), &PopIn(restart.gameObject()), &PopIn(home.gameObject()));
    // Starts empty and is filled through SetNotice. Its top edge at -285 lies 20 below HOME, whose
    // bottom edge is at -265.
    engine::UiText& notice = ui::MakeText(p, "Notice", "", {{0.5f, 0.5f}, {740, 70}, {0, -320}}, 36,
                                          engine::TextAlign::MiddleCenter, engine::Color::FromHex(0xB0122AFF));
    notice.SetOutline(engine::Color::Clear(), 0);  // plain dark red reads best on the cream panel
    notice.SetBestFit(true, 20);
    popup.WireNotice(&notice);
}

// The root is itself the picture, with no panel around it. Image and label both ignore raycasts,
// so the banner does not catch taps meant for something else.
void BuildFightingUI(engine::GameObject& root) {
    root.AddComponent<engine::UiRect>().Place({0.5f, 0.55f}, {760, 230});
    auto& image = root.AddComponent<engine::UiImage>(GameSprite("ui/button_orange"));
    image.SetRaycastTarget(false);
    engine::UiText& text = ui::MakeText(root.transform(), "Label", "FIGHT!", {{0.5f, 0.56f}, {700, 200}, {}}, 150);
    text.SetRaycastTarget(false);
    // Starts at a fifth of its size: 760 by 230 shows as 152 by 46 until something scales it up.
    root.transform().SetLocalScale({0.2f, 0.2f, 1});
    root.AddComponent<FightingUI>();
}

}  // namespace

// Builds nothing yet: each entry pairs a name with the function that fills a given root object.
void AuthorMatchInterface(PrefabsFactory& prefabs) {
    prefabs.GameOverPopup = {"GameOverPopup", BuildGameOverPopup};
    prefabs.PausePopup = {"PausePopup", BuildPausePopup};
    prefabs.FightingUI = {"FightingUI", BuildFightingUI};
}

}  // namespace game
