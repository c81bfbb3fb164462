/*
 * Builds the choice, host and join popups in code. Each Open function pairs a name with a build
 * function in a template; PopupHelper::Open copies it under the parent, looks up the popup
 * component on the root and starts the opening. A build function therefore has to add the
 * component type its Open function asks for, and the panel as the root's first child. Buttons
 * reach their popup through a captured pointer, and the choice leads on to the other two under its
 * own parent.
 */
#include "game/ui/online_popups.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/ui/online_host_popup.h"
#include "game/ui/online_join_popup.h"
#include "game/ui/popup_helper.h"
#include "game/ui/popup_layout.h"

namespace game {
namespace {

constexpr float kBackgroundAlpha = 0.75f;
// Shared by the host and join popups. Offsets count from the panel's centre, so its top and bottom
// edges lie at 380 and -380. In the host popup the status line at -130, 110 high, ends at -185,
// and Cancel at -262 starts at -207.
constexpr engine::Vec2 kPanel{1100, 760};

// The message line near the panel's foot, where both popups say how things go.
engine::UiText& MakeStatusLine(engine::Transform& panel, const char* name, float y) {
    engine::UiText& line = ui::MakeInkText(panel, name, "", {{0.5f, 0.5f}, {960, 110}, {0, y}}, 40);
    line.SetBestFit(true, 22);
    return line;
}

// Opens the next popup beside this one, then closes this one.
void Switch(Popup& from, Popup* (*open)(engine::Transform&)) {
    SoundManager::PlaySound(SoundID::Button);
    // The new popup goes under the parent, not under this popup, because the finished close
    // destroys this popup with everything below it.
    if (engine::Transform* parent = from.transform().Parent()) open(*parent);
    from.PlayClosePopup();
}

void BuildChoice(engine::GameObject& root) {
    auto& popup = root.AddComponent<Popup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::Transform& p = ui::MakePopupPanel(root, "PLAY ONLINE", {1100, 640}).transform();
    ui::MakeInkText(p, "Intro", "Fight a friend on another device.\nOne of you hosts, the other joins.",
                    {{0.5f, 0.5f}, {960, 140}, {0, 120}}, 42)
        .SetBestFit(true, 24);
    // The inner lambda captures nothing and names Popup* as its return type, because Switch takes
    // a plain function pointer and the opener returns a derived type. Centred at -230 and 230 and
    // 420 wide, the two buttons leave a gap of 40.
    ui::MakeIconLabelButton(
        p, "Host", "ui/button_blue", "ui/icon_online", "HOST", {{0.5f, 0.5f}, {420, 130}, {-230, -60}},
        [s = &popup] { Switch(*s, [](engine::Transform& t) -> Popup* { return OpenOnlineHostPopup(t); }); });
    ui::MakeIconLabelButton(
        p, "Join", "ui/button_red", "ui/icon_arrow_right", "JOIN", {{0.5f, 0.5f}, {420, 130}, {230, -60}},
        [s = &popup] { Switch(*s, [](engine::Transform& t) -> Popup* { return OpenOnlineJoinPopup(t); }); });
    ui::MakeInkText(p, "Note", "Both devices need this same version of the game.", {{0.5f, 0.5f}, {960, 60}, {0, -200}},
                    32)
        .SetBestFit(true, 20);
    ui::MakeCloseButton(p, [s = &popup] {
        SoundManager::PlaySound(SoundID::Button);
        s->PlayClosePopup();
    });
}

void BuildHost(engine::GameObject& root) {
    auto& popup = root.AddComponent<OnlineHostPopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::Transform& p = ui::MakePopupPanel(root, "HOST A DUEL", kPanel).transform();
    ui::MakeInkText(p, "Intro", "Your friend types this address into JOIN:", {{0.5f, 0.5f}, {960, 70}, {0, 200}}, 40)
        .SetBestFit(true, 24);
    auto& box = ui::MakeImage(p, "AddressBox", "ui/panel_dark", {{0.5f, 0.5f}, {860, 220}, {0, 50}});
    box.SetRaycastTarget(false);
    engine::UiText& addresses = ui::MakeText(box.transform(), "Addresses", "", {{0.5f, 0.5f}, {800, 190}, {}}, 60,
                                             engine::TextAlign::MiddleCenter, ui::kGold);
    addresses.SetBestFit(true, 24);
    engine::UiText& status = MakeStatusLine(p, "Status", -130);
    ui::MakeZoomButton(p, "Cancel", "ui/button_grey", "CANCEL", {{0.5f, 0.5f}, {340, 110}, {0, -262}},
                       [s = &popup] { s->OnCancelHosting(); });
    ui::MakeCloseButton(p, [s = &popup] { s->OnCancelHosting(); });
    popup.Wire(&addresses, &status);
}

void BuildJoin(engine::GameObject& root) {
    auto& popup = root.AddComponent<OnlineJoinPopup>();
    popup.SetBackgroundAlpha(kBackgroundAlpha);
    engine::Transform& p = ui::MakePopupPanel(root, "JOIN A DUEL", kPanel).transform();
    ui::MakeInkText(p, "Intro", "Your friend's address (HOST:PORT):", {{0.5f, 0.5f}, {960, 70}, {0, 200}}, 40)
        .SetBestFit(true, 24);
    auto& box = ui::MakeImage(p, "Field", "ui/panel_dark", {{0.5f, 0.5f}, {860, 130}, {0, 80}});
    box.SetRaycastTarget(false);
    engine::UiText& field = ui::MakeText(box.transform(), "Text", "", {{0.5f, 0.5f}, {800, 100}, {}}, 56,
                                         engine::TextAlign::MiddleLeft, ui::kWhite);
    field.SetBestFit(true, 24);
    // Keeps the address on one line however long it gets (the popup's limit is 64 characters), so
    // best fit has to shrink the letters instead.
    field.SetWrap(false);
    engine::UiText& message = MakeStatusLine(p, "Message", -70);
    // JOIN first: the focus starts on it.
    ui::MakeZoomButton(p, "Join", "ui/button_green", "JOIN", {{0.5f, 0.5f}, {340, 110}, {190, -250}},
                       [s = &popup] { s->OnJoin(); });
    // Built after JOIN although it stands to its left: the build order matters here, not the
    // position.
    ui::MakeZoomButton(p, "Cancel", "ui/button_grey", "CANCEL", {{0.5f, 0.5f}, {340, 110}, {-190, -250}},
                       [s = &popup] { s->OnCancelJoin(); });
    ui::MakeCloseButton(p, [s = &popup] { s->OnCancelJoin(); });
    // The popup's text pointers are null until this call, which comes during the build and so
    // before Open runs InitPopup.
    popup.Wire(&field, &message);
}

}  // namespace

// The template is made on the first call and then reused; each call still builds a new popup from
// it.
Popup* OpenOnlineChoicePopup(engine::Transform& parent) {
    static const engine::Template kChoice{"OnlineChoicePopup", BuildChoice};
    return PopupHelper::Open<Popup>(kChoice, parent);
}

OnlineHostPopup* OpenOnlineHostPopup(engine::Transform& parent) {
    static const engine::Template kHost{"OnlineHostPopup", BuildHost};
    return PopupHelper::Open<OnlineHostPopup>(kHost, parent);
}

OnlineJoinPopup* OpenOnlineJoinPopup(engine::Transform& parent) {
    static const engine::Template kJoin{"OnlineJoinPopup", BuildJoin};
    return PopupHelper::Open<OnlineJoinPopup>(kJoin, parent);
}

}  // namespace game
