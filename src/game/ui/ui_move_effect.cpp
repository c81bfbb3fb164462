/*
 * Builds one sequence in Awake and reuses it until the component is destroyed: showing plays it
 * forwards and hiding plays it backwards. Awake has to run first, since the play methods use the
 * sequence it stores.
 */
#include "game/ui/ui_move_effect.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace game {

void UIMoveEffect::Awake() {
    engine::TweenManager& tweens = engine().tweens();
    // Auto-kill is off because a finished sequence must remain so that it can be played backwards.
    _transitionSequence = tweens.Sequence().SetUnscaled().SetAutoKill(false).SetLink(Handle());
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) {
        _transitionSequence.Append(tweens
                                       .To<engine::Vec2>([rect] { return rect->AnchoredPosition(); },
                                                         [rect](engine::Vec2 p) { rect->SetAnchoredPosition(p); },
                                                         _target, _duration)
                                       .SetEase(_ease));
    }
    _transitionSequence.OnComplete([this] {
        if (OnCompleteMove) OnCompleteMove();
    });
    if (!_isPlayOnAwake) _transitionSequence.Pause();
}

void UIMoveEffect::OnDestroy() { _transitionSequence.Kill(); }

void UIMoveEffect::OnPlay() { _transitionSequence.PlayForward(); }

void UIMoveEffect::OnHide() { _transitionSequence.PlayBackwards(); }

// Without a UiRect the target keeps its earlier value.
void UIMoveEffect::GetTarget() {
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) _target = rect->AnchoredPosition();
}

}  // namespace game
