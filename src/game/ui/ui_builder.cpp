/*
 * Builds screen elements as objects with components, from simple to compound: the rectangle makers
 * create a child object and place it, images and texts add their component to such a rectangle,
 * and a button is an image with a button component and optional children. Each maker returns a
 * reference to the object or component it made, so the caller can adjust it or use its transform
 * as the next parent.
 */
#include "game/ui/ui_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/catalogue/sprite_lookup.h"

namespace game::ui {

engine::GameObject& MakeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder) {
    engine::GameObject& root = engine.CreateObject(name);
    root.AddComponent<engine::Canvas>(sortingOrder);
    return root;
}

engine::GameObject& MakeRect(engine::Transform& parent, const std::string& name, const Place& place) {
    engine::GameObject& o = parent.gameObject().engine().CreateObject(name, &parent);
    o.AddComponent<engine::UiRect>().Place(place.anchor, place.size, place.offset);
    return o;
}

engine::GameObject& MakeStretched(engine::Transform& parent, const std::string& name, engine::Vec2 insetMin,
                                  engine::Vec2 insetMax) {
    engine::GameObject& o = parent.gameObject().engine().CreateObject(name, &parent);
    o.AddComponent<engine::UiRect>().Stretch(insetMin, insetMax);
    return o;
}

engine::UiImage& MakeImage(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const Place& place, engine::Color color) {
    engine::GameObject& o = MakeRect(parent, name, place);
    // An empty sprite name skips the lookup and gives a plain coloured image.
    auto& image = sprite.empty() ? o.AddComponent<engine::UiImage>(color)
                                 : o.AddComponent<engine::UiImage>(GameSprite(sprite), color);
    return image;
}

engine::UiImage& MakeFill(engine::Transform& parent, const std::string& name, engine::Color color) {
    engine::GameObject& o = MakeStretched(parent, name);
    return o.AddComponent<engine::UiImage>(color);
}

// The outline grows with the font, so a size of 50 gets an outline of 4.
engine::UiText& MakeText(engine::Transform& parent, const std::string& name, const std::string& text,
                         const Place& place, float fontSize, engine::TextAlign align, engine::Color color) {
    engine::GameObject& o = MakeRect(parent, name, place);
    auto& label = o.AddComponent<engine::UiText>(text, fontSize);
    label.SetAlignment(align);
    label.SetColor(color);
    label.SetBold(true);
    // A dark outline keeps white text readable over any backdrop.
    label.SetOutline(kInk, fontSize * 0.08f);
    return label;
}

// Label and icon are independent: either, both or neither may be given.
engine::UiButton& MakeButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                             const std::string& label, const Place& place, std::function<void()> onClick,
                             const std::string& icon) {
    engine::UiImage& background = MakeImage(parent, name, sprite, place);
    engine::GameObject& o = background.gameObject();
    auto& button = o.AddComponent<engine::UiButton>();
    button.SetTargetGraphic(&background);
    if (!label.empty()) {
        // The font size follows the button's height: 100 high gives 42 before best fit adapts it.
        auto& text = MakeText(o.transform(), "Label", label, {{0.5f, 0.55f}, place.size, {}}, place.size.y * 0.42f);
        text.SetBestFit(true, 16);
    }
    if (!icon.empty()) {
        // The shorter side decides, so the icon stays square and within a wide button: 300 by 100
        // gives 62 by 62.
        const float side = std::min(place.size.x, place.size.y) * 0.62f;
        auto& image = MakeImage(o.transform(), "Icon", icon, {{0.5f, 0.5f}, {side, side}, {}});
        // The icon lies over the button's own image and must not take its touches.
        image.SetRaycastTarget(false);
    }
    // An empty function is not registered, since calling one throws.
    if (onClick) button.OnClick().Add(std::move(onClick));
    return button;
}

}  // namespace game::ui
