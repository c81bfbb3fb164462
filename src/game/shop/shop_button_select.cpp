/*
 * Each tab listens to the same click event and compares the type with its own, so one click
 * enlarges one tab and shrinks the rest without the tabs knowing each other.
 */
#include "game/shop/shop_button_select.h"

#include "engine/tween/transform_tweens.h"
#include "game/core/event_handler.h"
#include "game/shop/shop_shine.h"

namespace game {

void ShopButtonSelect::Awake() { EventHandler::onClickButton.Subscribe(this, &ShopButtonSelect::OnSelectedButton); }

void ShopButtonSelect::Start() {
    // _isFast is still true during this call, so the hero tab jumps to its size; clearing it
    // afterwards makes later changes animate.
    OnSelectedButton(ButtonType::PageHero);
    _isFast = false;
}

void ShopButtonSelect::OnDestroy() {
    EventHandler::onClickButton.Unsubscribe(this, &ShopButtonSelect::OnSelectedButton);
}

void ShopButtonSelect::OnSelectedButton(ButtonType type) {
    if (type == _type) {
        OnShow();
    } else {
        OnHide();
    }
}

void ShopButtonSelect::OnShow() {
    // Tapping the tab already on show must not restart its shine or tween.
    if (_isShowing) return;
    _isShowing = true;
    if (!_shine) _shine = &gameObject().AddComponent<ShopShine>();
    _shine->Setup();
    _shine->Play();
    // A shrink still running from OnHide would work against the new scale.
    engine().tweens().KillByTarget(&transform());
    if (_isFast) {
        transform().SetLocalScale({_scale.x, _scale.x, _scale.x});
    } else {
        engine::TweenScale(engine().tweens(), transform(), _scale, _duration);
    }
}

void ShopButtonSelect::OnHide() {
    if (_shine) _shine->Stop();
    _isShowing = false;
    engine().tweens().KillByTarget(&transform());
    engine::TweenScale(engine().tweens(), transform(), {1, 1, 1}, _duration);
}

}  // namespace game
