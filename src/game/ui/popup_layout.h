// Building blocks shared by the popup templates, so every popup has the same frame: the
// popup root stretched over its parent, the cream panel as the content root (first child)
// with the title on its header band, a round close control on the panel's corner, dark text
// for the panel's face and buttons that grow while pressed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_text.h"
#include "game/ui/ui_builder.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace game::ui {

// Height of the panel's header band at the scale MakePopupPanel draws it.
inline constexpr float kPanelHeader = 124.0f;

// Stretches the popup root over its parent and adds the panel (its first child) of `size`
// with `title` on the header band. Returns the panel, the popup's content root.
engine::UiImage& MakePopupPanel(engine::GameObject& root, const std::string& title, engine::Vec2 size);
// The round close control on the panel's top-right corner.
engine::UiButton& MakeCloseButton(engine::Transform& panel, std::function<void()> onClick);
// Dark text for the panel's face (no outline).
engine::UiText& MakeInkText(engine::Transform& parent, const std::string& name, const std::string& text,
                            const Place& place, float fontSize,
                            engine::TextAlign align = engine::TextAlign::MiddleCenter);
// MakeButton plus press feedback (ButtonZoom).
engine::UiButton& MakeZoomButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                 const std::string& label, const Place& place, std::function<void()> onClick = {},
                                 const std::string& icon = {});
// A pill button with an icon on its left and the label beside it.
engine::UiButton& MakeIconLabelButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                      const std::string& icon, const std::string& label, const Place& place,
                                      std::function<void()> onClick = {});
// The button's label text (the "Label" child MakeButton adds), or null.
engine::UiText* ButtonLabel(engine::UiButton& button);

}  // namespace game::ui
