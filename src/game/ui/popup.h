// Base of every modal window. A popup is created from a template under a screen's object
// (see PopupHelper), opens with the shared transition (content grows from half size while a
// dark layer fades in behind it, on real time) and is destroyed when it closes. The dark
// layer swallows every touch that misses the content.
//
// Template contract: the root carries the popup component and a stretched UiRect; its first
// child is the content root (the panel). A root without children logs a warning and opens
// without any transition.
//
// Three closes, each ending in OnPopupClosed (OnClosed, then the popup is destroyed):
//   PlayClosePopup         the whole popup grows to scale 1.5 over 0.15 s
//   PlayClosePopup2        the dark layer fades to 0.2 over 0.15 s; only the first call counts
//   OnClickPopupBackground the opening plays backwards (0.2 s); only while the opening
//                          sequence exists, i.e. for popups whose IsAutoKill() is false or
//                          while the opening still runs
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/cancel_handler.h"

namespace game {

class Popup : public engine::Component, public engine::CancelHandler {
public:
    static constexpr float kCloseDuration = 0.15f;
    static constexpr float kCloseGrowScale = 1.5f;
    static constexpr float kCloseFadeAlpha = 0.2f;

    // Whether the opening sequence is discarded as soon as it completes.
    virtual bool IsAutoKill() const { return true; }
    // Builds and starts the opening. Subclasses set OnShow, then call this.
    virtual void InitPopup();
    virtual void InitTransitionTween();
    virtual void OnClickPopupBackground();
    virtual void OnPopupShow();
    virtual void PlayClosePopup();
    virtual void PlayClosePopup2();
    virtual void OnPopupClosed();

    // The back control (Escape, a controller's Back) reached this popup: OnBack, unless the
    // popup is already closing, so a second press during the close does nothing.
    void OnCancel() final;
    // What back means for this popup; by default the growing close.
    virtual void OnBack();

    // Run once the close has finished, just before the popup is destroyed.
    std::function<void()> OnClosed;
    // Run when the opening has completed.
    std::function<void()> OnShow;

    float BackgroundAlpha() const { return _backgroundAlpha; }
    // Designer data: how dark the layer behind the content gets (0..1).
    void SetBackgroundAlpha(float alpha) { _backgroundAlpha = alpha; }
    bool IsClosed() const { return _isClosed; }
    // Some close has started.
    bool IsClosing() const { return _closing; }
    // The opening sequence (inactive once discarded).
    engine::SequenceRef TransitionSequence() const { return _transitionSequence; }

protected:
    float _backgroundAlpha = 0.75f;
    engine::SequenceRef _transitionSequence;
    bool _isClosed = false;
    bool _closing = false;  // a close has started
};

}  // namespace game
