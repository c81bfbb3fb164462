// One health bar of the match interface, with the fighter's portrait. The blue bar follows
// player 1; the other bar follows the computer fighter or player 2. The bar glides to the
// new hit points in 0.5 s of game time.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"

namespace game {

class Entity;

class EntityHpUI : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.5f;

    // Designer wiring.
    void Wire(engine::UiImage* hpFill, engine::UiImage* avatar, bool isPlayerOrPlayer1) {
        _hpFill = hpFill;
        _avatar = avatar;
        _isPlayerOrPlayer1 = isPlayerOrPlayer1;
    }

    // Shows `icon` (a sprite name) when the side flag is this bar's.
    void UpdateAvatar(const std::string& icon, bool isP1);
    void OnHpChanged(Entity* entity);
    void UpdataFill();

    float Amount() const { return _amount; }
    bool IsPlayerOrPlayer1() const { return _isPlayerOrPlayer1; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::UiImage> _hpFill;
    engine::Ref<engine::UiImage> _avatar;
    bool _isPlayerOrPlayer1 = true;
    float _amount = 1;
    engine::TweenRef _glide;  // the running glide to the last hit points, if any
    bool _subscribed = false;
};

}  // namespace game
