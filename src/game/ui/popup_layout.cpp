/*
 * Assembles the common parts of popups from the basic builders. Buttons are layered: MakeButton
 * creates one, MakeZoomButton adds press feedback, and MakeIconLabelButton adds an icon and moves
 * the label aside for it. Sizes inside a button derive from its Place, so differently sized
 * buttons keep their proportions.
 */
#include "game/ui/popup_layout.h"

#include <algorithm>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/button_zoom.h"

namespace game::ui {
namespace {

// The panel art is 600 × 420 with a 92 px header band: slices keep the header and the
// rounded corners intact at any size.
constexpr engine::Borders kPanelBorder{56, 60, 56, 100};
// The 100 px border at this scale is 100 × 1.24 = 124, the value of kPanelHeader, so the two have
// to change together.
constexpr float kPanelBorderScale = 1.24f;

}  // namespace

engine::UiImage& MakePopupPanel(engine::GameObject& root, const std::string& title, engine::Vec2 size) {
    // A root that already has a UiRect keeps it as it is; only a newly added one is stretched.
    if (!root.GetComponent<engine::UiRect>()) root.AddComponent<engine::UiRect>().Stretch();
    engine::UiImage& panel = MakeImage(root.transform(), "Panel", "ui/panel", {{0.5f, 0.5f}, size, {}});
    panel.SetSliced(kPanelBorder, kPanelBorderScale);
    // The header band is 86 px of art (y 6..92), drawn at the border scale.
    const float bandCentre = -(6 + 86 * 0.5f) * kPanelBorderScale;
    // The band centre is -(6 + 43) × 1.24 = -60.76 from the panel's top, and the title sits 4
    // higher. Taking 260 off the width leaves 130 free on each side, which keeps the title away
    // from the corner close control.
    auto& text = MakeText(panel.transform(), "Title", title,
                          {{0.5f, 1.0f}, {size.x - 260, 86 * kPanelBorderScale}, {0, bandCentre + 4}}, 64);
    text.SetBestFit(true, 28);
    return panel;
}

engine::UiButton& MakeCloseButton(engine::Transform& panel, std::function<void()> onClick) {
    return MakeZoomButton(panel, "Close", "ui/button_round", "", {{1.0f, 1.0f}, {112, 112}, {-20, -20}},
                          std::move(onClick), "ui/icon_close");
}

engine::UiText& MakeInkText(engine::Transform& parent, const std::string& name, const std::string& text,
                            const Place& place, float fontSize, engine::TextAlign align) {
    engine::UiText& label = MakeText(parent, name, text, place, fontSize, align, kInk);
    label.SetOutline(engine::Color::Clear(), 0);
    return label;
}

engine::UiButton& MakeZoomButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                 const std::string& label, const Place& place, std::function<void()> onClick,
                                 const std::string& icon) {
    engine::UiButton& button = MakeButton(parent, name, sprite, label, place, std::move(onClick), icon);
    button.gameObject().AddComponent<ButtonZoom>();
    return button;
}

engine::UiButton& MakeIconLabelButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                      const std::string& icon, const std::string& label, const Place& place,
                                      std::function<void()> onClick) {
    engine::UiButton& button = MakeZoomButton(parent, name, sprite, label, place, std::move(onClick));
    // For a 420 × 120 button the icon is 79.2 wide with a 21.6 pad, so its centre lies 61.2 from
    // the left edge.
    const float side = place.size.y * 0.66f;
    const float pad = place.size.y * 0.18f;
    auto& image = MakeImage(button.transform(), "Icon", icon, {{0.0f, 0.55f}, {side, side}, {pad + side * 0.5f, 0}});
    // Keeps the icon from taking touches meant for the button.
    image.SetRaycastTarget(false);
    if (engine::UiText* text = ButtonLabel(button)) {
        // The label takes the room right of the icon.
        auto* rect = text->gameObject().GetComponent<engine::UiRect>();
        // With the same 420 × 120 button, left is 100.8 and the label is 297.6 wide. Moving it by
        // half of left, 50.4, centres it in the room that remains.
        const float left = pad + side;
        rect->Place({0.5f, 0.55f}, {place.size.x - left - pad, place.size.y * 0.8f}, {left * 0.5f, 0});
        // One line at one size for every such button; only a label too long for it shrinks.
        text->SetWrap(false);
        text->SetFontSize(place.size.y * 0.31f);
    }
    return button;
}

// The lookup is by child name, so renaming that child makes this return null.
engine::UiText* ButtonLabel(engine::UiButton& button) {
    engine::Transform* label = button.transform().Find("Label");
    return label ? label->gameObject().GetComponent<engine::UiText>() : nullptr;
}

}  // namespace game::ui
