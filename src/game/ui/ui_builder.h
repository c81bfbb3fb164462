// Short-hands for laying out the game's screens in code: every screen is built from these,
// so the look (fonts, outlines, button art) is the same everywhere.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_text.h"

namespace engine {
class UiButton;
class UiImage;
class UiRect;
}  // namespace engine

namespace game::ui {

// Colours of the interface.
inline constexpr engine::Color kInk = engine::Color::FromHex(0x1E1B2EFF);
inline constexpr engine::Color kBlue = engine::Color::FromHex(0x2F80FFFF);
inline constexpr engine::Color kRed = engine::Color::FromHex(0xFF5533FF);
inline constexpr engine::Color kGold = engine::Color::FromHex(0xFFC93CFF);
inline constexpr engine::Color kWhite = engine::Color::White();

// Where an element sits in its parent: anchor point (0..1), size and offset in reference
// pixels (1920 × 1080 canvas).
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 size{100, 100};
    engine::Vec2 offset{};
};

// A root canvas object (sorting order: higher draws on top).
engine::GameObject& MakeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0);
// An empty rectangle, for grouping.
engine::GameObject& MakeRect(engine::Transform& parent, const std::string& name, const Place& place);
// A rectangle that fills its parent, with margins.
engine::GameObject& MakeStretched(engine::Transform& parent, const std::string& name, engine::Vec2 insetMin = {},
                                  engine::Vec2 insetMax = {});
engine::UiImage& MakeImage(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const Place& place, engine::Color color = engine::Color::White());
// A full-size tinted layer (popup dimmers, backgrounds); blocks touches below it.
engine::UiImage& MakeFill(engine::Transform& parent, const std::string& name, engine::Color color);
engine::UiText& MakeText(engine::Transform& parent, const std::string& name, const std::string& text,
                         const Place& place, float fontSize, engine::TextAlign align = engine::TextAlign::MiddleCenter,
                         engine::Color color = engine::Color::White());
// A pill button with a label (sprite e.g. "ui/button_green"), or an icon button when
// `label` is empty and `icon` names a sprite.
engine::UiButton& MakeButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                             const std::string& label, const Place& place, std::function<void()> onClick = {},
                             const std::string& icon = {});

}  // namespace game::ui
