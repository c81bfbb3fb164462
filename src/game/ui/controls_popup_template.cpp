// The controls screen of the catalogue: the blue side's column on the left, the red side's on
// the right, the message line and the swap and reset controls below.
#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/game_content.h"
#include "game/ui/controls_popup.h"
#include "game/ui/popup_layout.h"

namespace game {
namespace {

// One binding line, used for both sides; y is measured from the panel's centre, upwards.
struct Row {
    BindingSlot slot;
    const char* caption;
    float y;
};
// The rows are 104 apart, so buttons 92 high leave 12 between them. Each row carries its slot, so
// the order here affects only the layout.
constexpr Row kRows[] = {{BindingSlot::JumpKey, "JUMP KEY", 180},
                         {BindingSlot::AttackKey, "ATTACK KEY", 76},
                         {BindingSlot::PadJump, "PAD JUMP", -28},
                         {BindingSlot::PadAttack, "PAD ATTACK", -132}};

// Builds one column centred on x and returns the labels that the popup will write to.
ControlsPopup::SideLabels BuildSide(engine::Transform& panel, ControlsPopup& popup, PlayerType side, float x) {
    const bool blue = IsPlayer1(side);
    ui::MakeText(panel, blue ? "BlueTitle" : "RedTitle", blue ? "BLUE SIDE" : "RED SIDE",
                 {{0.5f, 0.5f}, {600, 70}, {x, 282}}, 50, engine::TextAlign::MiddleCenter, blue ? ui::kBlue : ui::kRed);
    ControlsPopup::SideLabels labels;
    for (const Row& row : kRows) {
        ui::MakeInkText(panel, std::string(blue ? "Blue" : "Red") + row.caption, row.caption,
                        {{0.5f, 0.5f}, {300, 70}, {x - 160, row.y}}, 38, engine::TextAlign::MiddleLeft);
        // The object name ends in the slot's number, so the blue jump key's button is "BlueBind0".
        // The handler's plain pointer holds because the popup sits on the root object above this
        // button.
        engine::UiButton& button = ui::MakeZoomButton(
            panel, std::string(blue ? "Blue" : "Red") + "Bind" + std::to_string(static_cast<int>(row.slot)),
            blue ? "ui/button_blue" : "ui/button_red", "-", {{0.5f, 0.5f}, {270, 92}, {x + 150, row.y}},
            [p = &popup, side, slot = row.slot] { p->OnPick(side, slot); });
        // Indexed by slot and not by row position, as Refresh expects; the "-" stays until the
        // popup's first Refresh.
        labels.slots[static_cast<size_t>(row.slot)] = ui::ButtonLabel(button);
    }
    labels.pad =
        &ui::MakeInkText(panel, blue ? "BluePad" : "RedPad", "CONTROLLER", {{0.5f, 0.5f}, {600, 60}, {x, -222}}, 36);
    return labels;
}

// The popup component comes first because the button handlers capture its address, and Wire comes
// last because it needs the finished labels.
void BuildControlsPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<ControlsPopup>();
    popup.SetBackgroundAlpha(0.75f);
    engine::UiImage& panel = ui::MakePopupPanel(root, "CONTROLS", {1560, 920});
    engine::Transform& p = panel.transform();

    // Captions and buttons span -690 to -95 here and 70 to 665 on the red side, within the panel's
    // half width of 780.
    const ControlsPopup::SideLabels blue = BuildSide(p, popup, PlayerType::Player1, -380);
    const ControlsPopup::SideLabels red = BuildSide(p, popup, PlayerType::Player2, 380);

    engine::UiText& message = ui::MakeInkText(p, "Message", "", {{0.5f, 0.5f}, {1380, 64}, {0, -292}}, 34);
    // Refusals vary in length, so the text may shrink from 34 down to 22 to stay in its box.
    message.SetBestFit(true, 22);

    engine::UiButton& swap =
        ui::MakeZoomButton(p, "SwapPads", "ui/button_orange", "SWAP CONTROLLERS",
                           {{0.5f, 0.5f}, {580, 100}, {-300, -384}}, [s = &popup] { s->OnSwapPads(); });
    if (engine::UiText* label = ui::ButtonLabel(swap)) label->SetWrap(false);
    ui::MakeZoomButton(p, "Reset", "ui/button_grey", "RESET", {{0.5f, 0.5f}, {280, 100}, {170, -384}},
                       [s = &popup] { s->OnReset(); });
    ui::MakeZoomButton(p, "Done", "ui/button_green", "DONE", {{0.5f, 0.5f}, {260, 100}, {480, -384}},
                       [s = &popup] { s->OnExit(); });
    ui::MakeCloseButton(p, [s = &popup] { s->OnExit(); });

    popup.Wire({blue, red}, &message);
}

}  // namespace

// Only records the name and the build function; no object is created here.
void AuthorControlsPopup(PrefabsFactory& prefabs) { prefabs.ControlsPopup = {"ControlsPopup", BuildControlsPopup}; }

}  // namespace game
