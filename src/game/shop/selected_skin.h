// The one selection frame of the shop screen, moved onto the icon of the item selected last.
// Reachable through Instance while it exists.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class SelectedSkin : public engine::Component {
public:
    static SelectedSkin* Instance() { return _instance; }

    // Becomes a child of `icon`, `size` big, at its centre with scale one, drawn over it.
    void AttachTo(engine::Transform& icon, engine::Vec2 size);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SelectedSkin* _instance = nullptr;
};

}  // namespace game
