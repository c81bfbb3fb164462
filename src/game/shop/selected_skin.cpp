/*
 * Registers the frame while it exists and moves it between icons.
 */
#include "game/shop/selected_skin.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_rect.h"

namespace game {

void SelectedSkin::Awake() { _instance = this; }

void SelectedSkin::OnDestroy() {
    // Another frame may have registered since, and its entry must stay.
    if (_instance == this) _instance = nullptr;
}

void SelectedSkin::AttachTo(engine::Transform& icon, engine::Vec2 size) {
    transform().SetParent(&icon, false);
    transform().SetAsLastSibling();
    // Position and scale are reset so nothing carries over from the last icon.
    transform().SetLocalPosition({});
    transform().SetLocalScale({1, 1, 1});
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({});
        rect->SetSizeDelta(size);
    }
}

}  // namespace game
