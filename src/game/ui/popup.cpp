/*
 * Runs a popup's life from opening to destruction. InitPopup builds one sequence whose forward end
 * reports the popup as shown and whose rewind to the start reports it as closed. The other closes
 * run their own tween or delay, and each way out meets in OnPopupClosed.
 */
#include "game/ui/popup.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "game/ui/popup_transition.h"

namespace game {

void Popup::InitPopup() {
    if (transform().ChildCount() == 0) {
        engine::log::Warning("TODO: Popup:" + gameObject().Name() + " need a root object as child");
        return;
    }
    _transitionSequence = engine()
                              .tweens()
                              .Sequence()
                              .SetUnscaled()
                              .SetAutoKill(IsAutoKill())
                              .SetLink(Handle())
                              .OnComplete([this] { OnPopupShow(); })
                              .OnRewind([this] { OnPopupClosed(); });
    InitTransitionTween();
}

void Popup::InitTransitionTween() {
    engine::Transform* content = transform().GetChild(0);
    // The content scale goes in first, and Join then runs the fade alongside it.
    _transitionSequence.Append(PopupTransition::ScalePopup(*content));
    _transitionSequence.Join(PopupTransition::FadeBackground(*this, _backgroundAlpha));
}

void Popup::OnClickPopupBackground() { _transitionSequence.PlayBackwards(); }

void Popup::OnPopupShow() {
    // A copy: the callback may replace itself.
    if (auto show = OnShow) show();
}

void Popup::OnCancel() {
    if (!_closing) OnBack();
}

void Popup::OnBack() { PlayClosePopup(); }

void Popup::PlayClosePopup() {
    // Set before the tween starts, so a back press during the 0.15 s is ignored by OnCancel.
    _closing = true;
    const float s = kCloseGrowScale;
    // Scales the popup's own transform, so everything under it grows too. Unscaled time lets the
    // close finish while the game is paused.
    engine::TweenScale(engine().tweens(), transform(), {s, s, s}, kCloseDuration)
        .SetUnscaled()
        .SetLink(Handle())
        .OnComplete([this] { OnPopupClosed(); });
}

void Popup::PlayClosePopup2() {
    if (_isClosed) return;
    _isClosed = true;
    _closing = true;
    engine::TweenManager& tweens = engine().tweens();
    engine::Transform* first = transform().GetChild(0);
    // The fade needs an image on the first child; without a child or an image, the delayed close
    // below is used.
    engine::UiImage* image = first ? first->gameObject().GetComponent<engine::UiImage>() : nullptr;
    if (!image) {
        // Nothing to fade: close after the same time, so callers see one behaviour.
        tweens.DelayedCall(kCloseDuration, [this] { OnPopupClosed(); }).SetUnscaled().SetLink(Handle());
        return;
    }
    tweens
        .To<float>([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, kCloseFadeAlpha,
                   kCloseDuration)
        .SetUnscaled()
        .SetLink(Handle())
        .OnComplete([this] { OnPopupClosed(); });
}

void Popup::OnPopupClosed() {
    // Called through a copy, as in OnPopupShow, and before Destroy so the callback can still use
    // the popup.
    if (auto closed = OnClosed) closed();
    engine().Destroy(gameObject());
}

}  // namespace game
