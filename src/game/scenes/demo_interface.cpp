/*
 * Builds a tree of interface objects under one canvas: a panel that holds a title, a hint and a
 * button with its own caption. Element creates and places the rectangles, and Label gives the
 * texts a shared look. The button's handlers then link the parts, scaling the button while it is
 * held and writing the click count into the hint.
 */
#include "game/scenes/demo_interface.h"

#include <memory>
#include <string>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace game {
namespace {

using namespace engine;

GameObject& Element(Engine& engine, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 position) {
    GameObject& o = engine.CreateObject(name, &parent);
    o.AddComponent<UiRect>().Place(anchor, size, position);
    return o;
}

// Returns the text so that a caller can adjust it further, as the button's caption does with its
// colour.
UiText& Label(GameObject& o, std::string text, float size, bool bold) {
    UiText& t = o.AddComponent<UiText>(std::move(text), size);
    t.SetBold(bold);
    t.SetOutline(Color::FromHex(0x1B1F3BFF), 3);
    t.SetShadow(Color(0, 0, 0, 0.35f), {0, -4});
    return t;
}

}  // namespace

void BuildDemoInterface(Engine& engine) {
    SpriteLibrary& art = engine.GetSubsystem<SpriteLibrary>();

    GameObject& root = engine.CreateObject("DemoInterface");
    root.AddComponent<Canvas>(10);

    GameObject& panel = Element(engine, "Panel", root.transform(), {0.5f, 0.5f}, {960, 600}, {});
    panel.AddComponent<UiImage>(art.Get("ui/panel")).SetSliced({40, 40, 40, 40});

    GameObject& title = Element(engine, "Title", panel.transform(), {0.5f, 1}, {880, 100}, {0, -60});
    Label(title, "<color=#2F80FFFF>BLUE</color> vs <color=#FF5533FF>RED</color>", 72, true);

    GameObject& hint = Element(engine, "Hint", panel.transform(), {0.5f, 0.5f}, {820, 160}, {0, 30});
    UiText& hintText = Label(hint, "Tap <color=#FFD23FFF>PLAY</color> to fight!", 48, false);

    GameObject& button = Element(engine, "PlayButton", panel.transform(), {0.5f, 0}, {360, 120}, {0, 110});
    button.AddComponent<UiImage>(art.Get("ui/button_green")).SetSliced({45, 0, 45, 0});
    UiButton& play = button.AddComponent<UiButton>();
    GameObject& label = engine.CreateObject("Label", &button.transform());
    // Element would give the caption a fixed size, so its rectangle is added directly and
    // stretched to follow the button.
    label.AddComponent<UiRect>().Stretch({0, 14}, {0, 0});
    Label(label, "PLAY", 56, true).SetColor(Color::White());

    // Press-in feedback on top of the colour tint, and a visible count of clicks.
    Transform* buttonTransform = &button.transform();
    // The caption is a child of the button and shrinks with it: 360 by 120 is drawn at about 331
    // by 110.
    play.OnPress().Add([buttonTransform] { buttonTransform->SetLocalScale({0.92f, 0.92f, 1}); });
    play.OnRelease().Add([buttonTransform] { buttonTransform->SetLocalScale({1, 1, 1}); });
    // The count must outlive this function, so the click handler shares ownership of it; copies of
    // the handler still use the same number.
    auto clicks = std::make_shared<int>(0);
    Ref<UiText> hintRef(&hintText);
    play.OnClick().Add([clicks, hintRef] {
        // The hint is a separate object from the button, so it is looked up on each click and may
        // be gone. The count rises inside this statement, so clicks without a hint are not
        // counted, and the first counted click shows 1.
        if (UiText* t = hintRef.Get())
            t->SetText("Pressed <color=#FFD23FFF>" + std::to_string(++*clicks) + "</color> times");
    });
}

}  // namespace game
