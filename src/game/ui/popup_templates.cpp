// The settings, notification and rating popups of the catalogue.
#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/audio/button_audio.h"
#include "game/catalogue/game_content.h"
#include "game/ui/nodify_popup.h"
#include "game/ui/popup_layout.h"
#include "game/ui/rate_popup.h"
#include "game/ui/scale_effect_ui.h"
#include "game/ui/setting_computer.h"
#include "game/ui/setting_music.h"
#include "game/ui/setting_popup.h"
#include "game/ui/setting_reduced_motion.h"
#include "game/ui/setting_sound.h"
#include "game/ui/vibration_ui.h"

namespace game {
namespace {

// Each builder below stores this on its popup, where InitTransitionTween later picks it up for the
// background fade.
constexpr float kBackgroundAlpha = 0.75f;

// Pops in when the popup plays it; until then the element is hidden.
ScaleEffectUI& PopIn(engine::UiButton& button) {
    // OutBack runs slightly past full size before settling, which gives the pop.
    return button.gameObject().AddComponent<ScaleEffectUI>(
        ScaleEffectUI::Settings{.scale = {1, 1, 1}, .duration = 0.22f, .ease = engine::Ease::OutBack});
}

// One setting of the settings panel: a round badge with an icon (or short text) and the
// caption; the control goes under the caption (kControl).
engine::Transform& MakeRow(engine::Transform& panel, const std::string& name, const std::string& caption,
                           const std::string& icon, engine::Vec2 at) {
    // Offsets count from the row's left edge. The badge covers 0 to 120, and the caption starts at
    // 150 and ends at 440, the row's full width. The caption spans 17 to 67 above the middle and
    // kControl ends at 16, so the two don't overlap.
    engine::GameObject& row = ui::MakeRect(panel, name, {{0.5f, 0.5f}, {440, 150}, at});
    auto& badge = ui::MakeImage(row.transform(), "Badge", "ui/button_round", {{0.0f, 0.5f}, {120, 120}, {60, 0}});
    badge.SetRaycastTarget(false);
    // True only when the string starts with "ui/", since the search is limited to position 0.
    // "ui/icon_pause" becomes an image, while "EN" is drawn as text.
    if (icon.rfind("ui/", 0) == 0) {
        ui::MakeImage(badge.transform(), "Icon", icon, {{0.5f, 0.52f}, {78, 78}, {}}).SetRaycastTarget(false);
    } else {
        ui::MakeText(badge.transform(), "Icon", icon, {{0.5f, 0.52f}, {100, 80}, {}}, 44);
    }
    ui::MakeInkText(row.transform(), "Caption", caption, {{0.0f, 0.5f}, {290, 50}, {150 + 145, 42}}, 40,
                    engine::TextAlign::MiddleLeft);
    return row.transform();
}

// The control under a row's caption.
constexpr ui::Place kControl{{0.0f, 0.5f}, {280, 88}, {150 + 140, -28}};

// On and off told by shape too: a tick or cross at the pill's left end, and the row's badge
// icon with or without its slash.
void AddStateMarks(SettingSwitchRow& row, engine::Transform& rowTransform, engine::UiButton& pill,
                   const std::string& icon) {
    // Centred at 44 and 58 wide, the mark covers 15 to 73 from the pill's left end.
    auto& mark = ui::MakeImage(pill.transform(), "Mark", SettingSwitchRow::MarkOn, {{0.0f, 0.55f}, {58, 58}, {44, 0}});
    mark.SetRaycastTarget(false);
    // Finds the parts by the names MakeRow gives them, so the names must agree. A row whose badge
    // holds text has no image there, and null is passed on.
    engine::Transform* badge = rowTransform.Find("Badge");
    engine::Transform* badgeIcon = badge ? badge->Find("Icon") : nullptr;
    // `icon` is the sprite name without its ending: "ui/icon_music" gives "ui/icon_music_on" and
    // "ui/icon_music_off".
    row.WireMarks(&mark, badgeIcon ? badgeIcon->gameObject().GetComponent<engine::UiImage>() : nullptr, icon + "_on",
                  icon + "_off");
}

// The coloured on/off words need a heavier outline to read on the blue pill.
engine::UiText& StateLabel(engine::UiButton& button) {
    // The button must have been made with a label, because the result of ButtonLabel is
    // dereferenced directly.
    engine::UiText& label = *ui::ButtonLabel(button);
    label.SetOutline(ui::kInk, 6.0f);
    return label;
}

// Builds two columns of settings. Each switch follows one order: make the row, make the button,
// add the setting component to that button, then bind the click to the component. The handlers
// keep plain pointers to components on the button or on the popup root, so those components must
// live as long as the buttons.
void BuildSettingPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<SettingPopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::UiImage& panel = ui::MakePopupPanel(root, "SETTINGS", {1100, 870});
    engine::Transform& p = panel.transform();

    // Rows are 440 wide, so the columns cover -482 to -42 and 42 to 482, inside the panel's ±550.
    constexpr float kLeft = -262, kRight = 262;
    // Rows are 172 apart and 150 high, leaving gaps of 22. The top row reaches 287, below the 124
    // header that ends at 435 - 124 = 311; the bottom row ends at -379, above the panel's edge at
    // -435.
    constexpr float kTop = 212, kMid = 40, kLow = -132, kBottom = -304;

    // Music.
    engine::Transform& music = MakeRow(p, "Music", "MUSIC", "ui/icon_music_on", {kLeft, kTop});
    engine::UiButton& musicButton = ui::MakeZoomButton(music, "Switch", "ui/button_blue", "On", kControl);
    // The component receives the label so that it can show its state there; StateLabel also
    // thickens the outline.
    auto& musicSwitch = musicButton.gameObject().AddComponent<SettingMusic>(&StateLabel(musicButton));
    musicButton.OnClick().Add([s = &musicSwitch] { s->Setting(); });
    AddStateMarks(musicSwitch, music, musicButton, "ui/icon_music");
    musicButton.gameObject().AddComponent<ButtonAudio>();

    // Sound effects.
    engine::Transform& sound = MakeRow(p, "Sound", "SOUND", "ui/icon_sound_on", {kLeft, kMid});
    engine::UiButton& soundButton = ui::MakeZoomButton(sound, "Switch", "ui/button_blue", "On", kControl);
    auto& soundSwitch = soundButton.gameObject().AddComponent<SettingSound>(&StateLabel(soundButton));
    soundButton.OnClick().Add([s = &soundSwitch] { s->Setting(); });
    AddStateMarks(soundSwitch, sound, soundButton, "ui/icon_sound");
    soundButton.gameObject().AddComponent<ButtonAudio>();

    // Vibration: the icon on the control flips.
    engine::Transform& vibration = MakeRow(p, "Vibration", "VIBRATION", "ui/icon_vibration", {kLeft, kLow});
    // The label is empty and the click handler is left out here, because the handler needs the
    // VibrationUI, which can only be added once the button exists.
    engine::UiButton& vibrationButton =
        ui::MakeZoomButton(vibration, "Switch", "ui/button_grey", "", kControl, {}, "ui/icon_close");
    // MakeRow's badge also has a child named "Icon"; searching from the button's transform picks
    // the one on the control, and the badge stays unchanged.
    engine::Transform* vibrationIcon = vibrationButton.transform().Find("Icon");
    auto& vibrationSwitch = vibrationButton.gameObject().AddComponent<VibrationUI>(
        vibrationIcon ? vibrationIcon->gameObject().GetComponent<engine::UiImage>() : nullptr, "ui/icon_vibration",
        "ui/icon_close");
    vibrationButton.OnClick().Add([s = &vibrationSwitch] { s->OnClick(); });
    vibrationButton.gameObject().AddComponent<ButtonAudio>();

    // Reduced motion: no camera shake and no hit flashes in fights.
    engine::Transform& motion = MakeRow(p, "ReducedMotion", "CALM MODE", "ui/icon_pause", {kLeft, kBottom});
    // This switch tells its state by the label alone; no marks are added, and the badge keeps one
    // icon.
    engine::UiButton& motionButton = ui::MakeZoomButton(motion, "Switch", "ui/button_blue", "Off", kControl);
    auto& motionSwitch = motionButton.gameObject().AddComponent<SettingReducedMotion>(&StateLabel(motionButton));
    motionButton.OnClick().Add([s = &motionSwitch] { s->Setting(); });
    motionButton.gameObject().AddComponent<ButtonAudio>();

    // Computer difficulty.
    engine::Transform& computer = MakeRow(p, "Computer", "COMPUTER", "ui/icon_attack", {kRight, kTop});
    engine::UiButton& computerButton = ui::MakeZoomButton(computer, "Switch", "ui/button_orange", "Normal", kControl);
    // Uses ButtonLabel rather than StateLabel, so the text keeps the outline MakeButton gave it.
    auto& computerSwitch = computerButton.gameObject().AddComponent<SettingComputer>(ui::ButtonLabel(computerButton));
    computerButton.OnClick().Add([s = &computerSwitch] { s->Setting(); });
    computerButton.gameObject().AddComponent<ButtonAudio>();

    // Language: one language for now; the control is there for the look.
    engine::Transform& language = MakeRow(p, "Language", "LANGUAGE", "EN", {kRight, kMid});
    engine::UiButton& languageButton = ui::MakeZoomButton(language, "Switch", "ui/button_blue", "ENGLISH", kControl);

    // Rate us.
    engine::UiButton& rateButton = ui::MakeIconLabelButton(p, "Rate", "ui/button_green", "ui/icon_star", "RATE US",
                                                           {{0.5f, 0.5f}, {420, 120}, {kRight, kLow}});
    rateButton.OnClick().Add([s = &popup] { s->OnRate(); });
    rateButton.gameObject().AddComponent<ButtonAudio>();

    engine::UiButton& close = ui::MakeCloseButton(p, [s = &popup] { s->BtnClose(); });

    // Keys and controllers, on the panel's bottom edge.
    ui::MakeIconLabelButton(p, "Controls", "ui/button_orange", "ui/icon_settings", "CONTROLS",
                            {{0.5f, 0.0f}, {440, 116}, {0, 0}}, [s = &popup] { s->OnControls(); });

    // PopIn adds the effect component to each button as the argument is built. Buttons not listed,
    // such as vibration and computer, get no effect and so aren't hidden before it plays.
    popup.Wire({.btnSound = &PopIn(soundButton),
                .btnMusic = &PopIn(musicButton),
                .btnLanguage = &PopIn(languageButton),
                .btnRate = &PopIn(rateButton),
                .btnExit = &PopIn(close)});
}

void BuildNotificationPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<NodifyPopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::UiImage& panel = ui::MakePopupPanel(root, "NOTICE", {860, 500});
    engine::Transform& p = panel.transform();
    // Starts empty; CreatNodifyPopup fills it through SetMessage, which relies on the Wire call at
    // the end of this builder.
    engine::UiText& message = ui::MakeInkText(p, "Message", "", {{0.5f, 0.5f}, {720, 200}, {0, 10}}, 44);
    // The length is up to the caller, so the text may shrink from 44 down to 24 to fit its 720 ×
    // 200 box.
    message.SetBestFit(true, 24);
    engine::UiButton& ok = ui::MakeZoomButton(p, "Ok", "ui/button_green", "OK", {{0.5f, 0.0f}, {300, 110}, {0, 90}},
                                              [s = &popup] { s->OnExit(); });
    ok.gameObject().AddComponent<ButtonAudio>();
    popup.Wire(&message);
}

void BuildRatePopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<RatePopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::UiImage& panel = ui::MakePopupPanel(root, "RATE US", {940, 700});
    engine::Transform& p = panel.transform();

    for (int i = 0; i < 5; ++i) {
        // Stars are centred on the middle one: i = 0 to 4 gives x = -236, -118, 0, 118, 236. At
        // 112 wide, a spacing of 118 leaves 6 between neighbours.
        const float x = (i - 2) * 118.0f;
        // Gives heights of 142, 150, 160, 150, 142 from left to right.
        const float y = 142 + (i == 2 ? 18.0f : (i == 1 || i == 3) ? 8.0f : 0.0f);  // a gentle arc
        ui::MakeImage(p, "Star" + std::to_string(i + 1), "ui/icon_star", {{0.5f, 0.5f}, {112, 112}, {x, y}})
            .SetRaycastTarget(false);
    }
    engine::UiText& message = ui::MakeInkText(p, "Message", "Enjoying HINGE HEROES?\nGive us five stars in the store!",
                                              {{0.5f, 0.5f}, {800, 130}, {0, 10}}, 42);
    message.SetBestFit(true, 24);

    // At ±195 and 360 wide, this button and "No" leave a gap of 30 between them.
    engine::UiButton& yes =
        ui::MakeIconLabelButton(p, "Yes", "ui/button_green", "ui/icon_star", "RATE NOW",
                                {{0.5f, 0.5f}, {360, 116}, {-195, -135}}, [s = &popup] { s->OnYes(); });
    // MakeIconLabelButton sizes its text by height, 116 × 0.31 = 35.96, which is where the 36
    // below comes from. A new height for "Yes" calls for a new size here.
    engine::UiButton& no = ui::MakeZoomButton(p, "No", "ui/button_red", "NO, THANKS",
                                              {{0.5f, 0.5f}, {360, 116}, {195, -135}}, [s = &popup] { s->OnNo(); });
    // Same type size as the icon button beside it.
    ui::ButtonLabel(no)->SetFontSize(36);
    // Its top edge is at -262 + 45 = -217, which is 24 below the bottom of the two buttons above,
    // at -193.
    engine::UiButton& later = ui::MakeZoomButton(p, "Later", "ui/button_grey", "LATER",
                                                 {{0.5f, 0.5f}, {260, 90}, {0, -262}}, [s = &popup] { s->OnLate(); });
    // Bound to OnExit, separate from the OnLate of the "Later" button, so the two can act
    // differently.
    ui::MakeCloseButton(p, [s = &popup] { s->OnExit(); });
    for (engine::UiButton* b : {&yes, &no, &later}) b->gameObject().AddComponent<ButtonAudio>();

    // Only these two buttons pop in; "Later" and the close control have no effect component.
    popup.Wire(&PopIn(yes), &PopIn(no));
}

}  // namespace

// Stores a name and a builder function for each popup; no objects are made here. Until this has
// run, the helper has no content for these three fields to copy, so it must come before the first
// popup is requested.
void AuthorPopups(PrefabsFactory& prefabs) {
    prefabs.SettingPopup = {"SettingPopup", BuildSettingPopup};
    prefabs.NotificationPopup = {"NotificationPopup", BuildNotificationPopup};
    prefabs.RatePopup = {"RatePopup", BuildRatePopup};
}

}  // namespace game
