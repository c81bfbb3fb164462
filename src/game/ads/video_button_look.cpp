/*
 * Checks on each update whether a rewarded video is ready and recolours the control only when the
 * answer has changed.
 */
#include "game/ads/video_button_look.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_graphic.h"
#include "game/ads/video_reward_request.h"

namespace game {

void VideoButtonLook::Start() { Apply(RewardedVideoReady()); }

void VideoButtonLook::Update() {
    const bool ready = RewardedVideoReady();
    // _enabled starts out true, so without _applied a video that is ready at first would pass for
    // no change.
    if (!_applied || ready != _enabled) Apply(ready);
}

void VideoButtonLook::Apply(bool enabled) {
    _enabled = enabled;
    _applied = true;
    const engine::Color tint = enabled ? engine::Color::White() : engine::Color(0.62f, 0.62f, 0.66f, kDisabledAlpha);
    // Every graphic of the control (face, icon, label) greys together.
    for (engine::UiGraphic* g : gameObject().GetComponentsInChildren<engine::UiGraphic>(true)) {
        if (_button && g == _button->TargetGraphic()) continue;  // the button tints its face itself
        g->SetTint(tint);
    }
    // The loop skipped the button's own face, so its tint goes in through the normal and
    // highlighted colours; the other state colours are kept.
    if (_button) {
        engine::SelectableColors colors = _button->Colors();
        colors.normal = tint;
        colors.highlighted = tint;
        _button->SetColors(colors);
    }
}

}  // namespace game
