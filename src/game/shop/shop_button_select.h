// A page tab of the shop: the tab of the page on show is enlarged and shines, the others are
// at scale one. The hero tab starts enlarged at once; every later change animates.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

class ShopShine;

class ShopButtonSelect : public engine::Component {
public:
    struct Settings {
        ButtonType type = ButtonType::PageHero;
        engine::Vec3 scale{1.12f, 1.12f, 1};
        float duration = 0.2f;
    };
    explicit ShopButtonSelect(const Settings& s) : _type(s.type), _scale(s.scale), _duration(s.duration) {}

    ButtonType Type() const { return _type; }
    bool IsShowing() const { return _isShowing; }
    ShopShine* Shine() const { return _shine; }

    void OnSelectedButton(ButtonType type);
    void OnShow();
    void OnHide();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ButtonType _type;
    engine::Vec3 _scale;
    float _duration;
    bool _isFast = true;
    bool _isShowing = false;
    ShopShine* _shine = nullptr;  // on the tab's own object
};

}  // namespace game
