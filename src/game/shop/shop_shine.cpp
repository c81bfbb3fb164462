/*
 * Runs an endless tween that moves one band image across the tab. Play creates the band on first
 * use, stops any earlier sweep and starts a new one; Stop hides the band but keeps it for the next
 * Play.
 */
#include "game/shop/shop_shine.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/ui_builder.h"

namespace game {

namespace {
constexpr float kBandWidth = 90.0f;
}

void ShopShine::Setup() {
    if (_band) return;
    // Without clipping, the band would show beside the tab at both ends of its path.
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) rect->SetClipsChildren(true);
    _band = &ui::MakeImage(transform(), "Shine", "ui/shine", {{0.0f, 0.5f}, {kBandWidth, 200}, {-kBandWidth, 0}});
    _band->SetRaycastTarget(false);
    _band->gameObject().SetActive(false);
}

void ShopShine::Play() {
    Setup();
    // Ends a running sweep first, so calling Play twice never leaves two tweens moving the same
    // band.
    Stop();
    _band->gameObject().SetActive(true);
    auto* band = _band->gameObject().GetComponent<engine::UiRect>();
    auto* tab = gameObject().GetComponent<engine::UiRect>();
    const float width = tab ? tab->Size().x : 300.0f;
    // Unscaled time keeps the sweep moving while the game is slowed or paused. One loop lasts 0.9
    // + 1.6 = 2.5 seconds.
    _sweep = engine().tweens().Sequence().SetLink(Handle()).SetUnscaled().SetLoops(-1);
    _sweep.Append(engine()
                      .tweens()
                      .Float(-kBandWidth, width + kBandWidth, kSweepSeconds,
                             [band](float x) {
                                 band->SetAnchoredPosition({x, 0});
                             })
                      .SetEase(engine::Ease::InOutSine));
    _sweep.AppendInterval(kPauseSeconds);
}

void ShopShine::Stop() {
    _sweep.Kill();
    if (_band) _band->gameObject().SetActive(false);
}

void ShopShine::OnDestroy() { _sweep.Kill(); }

}  // namespace game
