/*
 * Tracks which pointers press and hover over an element, and turns that into a state, a faded tint
 * and at most one click per accepted press. Pointer events edit three id lists, and the state is
 * derived from them and the interactable flag, not stored. Update fades towards the state's colour
 * and then rests, so each pointer handler calls Wake.
 */
#include "engine/ui/ui_selectable.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {
namespace {
bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
void AddOnce(std::vector<int>& ids, int id) {
    if (!Has(ids, id)) ids.push_back(id);
}
}  // namespace

void UiSelectable::Awake() {
    if (!targetChosen_) target_ = gameObject().GetComponent<UiGraphic>();
    ApplyTintNow();
}

void UiSelectable::OnEnable() { ApplyTintNow(); }

void UiSelectable::OnDisable() {
    Wake();
    down_.clear();
    released_.clear();
    inside_.clear();
    if (UiGraphic* g = target_.Get()) g->SetTint(Color::White());
    tintShown_ = false;
}

void UiSelectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    Wake();
    if (!on) {
        // A press held across this call is forgotten, so its release yields no click even if the
        // element is interactable again by then. inside_ stays, so hovering survives.
        down_.clear();
        released_.clear();
    }
}

void UiSelectable::SetTargetGraphic(UiGraphic* graphic) {
    if (UiGraphic* old = target_.Get(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    targetChosen_ = true;
    ApplyTintNow();
}

bool UiSelectable::IsPressed() const {
    // The same id must be in both lists: a pointer dragged off while held stops counting as
    // pressed, and counts again when it returns.
    return std::any_of(down_.begin(), down_.end(), [this](int id) { return Has(inside_, id); });
}

UiSelectable::State UiSelectable::CurrentState() const {
    if (!interactable_) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (!inside_.empty()) return State::Highlighted;
    return State::Normal;
}

bool UiSelectable::PressAccepted(int pointerId) const { return Has(down_, pointerId); }

Color UiSelectable::TargetTint() const {
    switch (CurrentState()) {
        case State::Normal: return colors_.normal;
        case State::Highlighted: return colors_.highlighted;
        case State::Pressed: return colors_.pressed;
        case State::Disabled: return colors_.disabled;
    }
    return colors_.normal;
}

void UiSelectable::ApplyTintNow() {
    Wake();
    tint_ = fadeFrom_ = fadeTo_ = TargetTint();
    // Marks the fade as finished, so Update does not replay it.
    fadeElapsed_ = colors_.fadeSeconds;
    if (UiGraphic* g = target_.Get()) g->SetTint(tint_);
    tintShown_ = true;
}

void UiSelectable::Update() {
    const Color wanted = TargetTint();
    if (!(wanted == fadeTo_)) {  // the state changed: fade from wherever the tint is now
        fadeFrom_ = tint_;
        fadeTo_ = wanted;
        fadeElapsed_ = 0;
    }
    // Settled and shown: the tint is this selectable's alone (see UiGraphic::SetTint), so it
    // stands until the state changes.
    if (tintShown_ && fadeElapsed_ >= colors_.fadeSeconds && tint_ == fadeTo_) return Rest();
    if (fadeElapsed_ < colors_.fadeSeconds) {
        fadeElapsed_ += engine().time().UnscaledDeltaTime();
        // With fadeSeconds 0.08, after 0.02 s a channel going from 1 to 0.78 stands at 0.945. A
        // fadeSeconds of 0 skips this branch and jumps to the goal.
        tint_ = Lerp(fadeFrom_, fadeTo_, Clamp01(fadeElapsed_ / colors_.fadeSeconds));
    } else {
        tint_ = fadeTo_;
    }
    if (UiGraphic* g = target_.Get()) g->SetTint(tint_);
    tintShown_ = true;
}

bool UiSelectable::ConsumeClick(int pointerId) {
    if (!Has(released_, pointerId)) return false;
    // Removed before the flag is checked, so one release can't answer twice.
    std::erase(released_, pointerId);
    return interactable_;
}

void UiSelectable::OnPointerDown(const PointerEvent& e) {
    Wake();
    std::erase(released_, e.pointerId);
    if (interactable_) AddOnce(down_, e.pointerId);
}

void UiSelectable::OnPointerUp(const PointerEvent& e) {
    Wake();
    // Must come before the erase below, which drops the proof that the press was accepted.
    if (Has(down_, e.pointerId)) AddOnce(released_, e.pointerId);
    std::erase(down_, e.pointerId);
}

void UiSelectable::OnPointerEnter(const PointerEvent& e) {
    Wake();
    AddOnce(inside_, e.pointerId);
}

void UiSelectable::OnPointerExit(const PointerEvent& e) {
    Wake();
    std::erase(inside_, e.pointerId);
}

}  // namespace engine
