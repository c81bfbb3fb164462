#include "game/ui/popup_transition.h"

#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/catalogue/sprites_factory.h"
#include "game/ui/popup.h"

namespace game {
namespace {

// Makes the layer the receiver of every pointer that lands on it, so the touch ends here
// even when something above the popup in the hierarchy listens to pointers.
class SwallowTouches : public engine::Component, public engine::PointerHandler {};

// Moves `child` to the first place among its siblings, keeping the others' order.
void MoveToFront(engine::Transform& parent, engine::Transform& child) {
    const std::vector<engine::Transform*> others(parent.Children().begin(), parent.Children().end());
    for (engine::Transform* t : others) {
        if (t == &child) continue;
        t->SetParent(nullptr, false);
        t->SetParent(&parent, false);
    }
}

const engine::Sprite& PixelSprite() {
    const SpritesFactory* sprites = SpritesFactory::Instance();
    return GameSprite(sprites && !sprites->Pixel().empty() ? sprites->Pixel() : kPixelSprite);
}

}  // namespace

engine::TweenRef PopupTransition::ScalePopup(engine::Transform& content) {
    const engine::Vec3 s = content.LocalScale();
    content.SetLocalScale(s * StartScaleFactor);
    return engine::TweenScale(content.gameObject().engine().tweens(), content, s, ScaleDuration)
        .SetEase(engine::Ease::OutBack);
}

engine::TweenRef PopupTransition::FadeBackground(Popup& popup, float backgroundAlpha) {
    engine::Transform& root = popup.transform();
    engine::Engine& engine = popup.engine();
    engine::GameObject& bg = engine.CreateObject(kBackgroundName, &root);
    bg.AddComponent<engine::UiRect>().Stretch();
    MoveToFront(root, bg.transform());
    bg.AddComponent<SwallowTouches>();
    auto& image = bg.AddComponent<engine::UiImage>(PixelSprite(), engine::Color(0, 0, 0, 0));
    engine::UiImage* target = &image;
    return engine.tweens()
        .Float(0, backgroundAlpha, FadeDuration, [target](float a) { target->SetAlpha(a); })
        .SetLink(bg.Handle());
}

}  // namespace game
