// The rating prompt: asks the player to rate the game in the store. Yes opens the store page
// and No declines; both end the offers for good. Later and the close control postpone it to the
// next match end. Its animation runs on real time, so it plays over a paused match too.
#pragma once

#include "game/ui/popup.h"

namespace game {

class ScaleEffectUI;

class RatePopup : public Popup {
public:
    static constexpr float kNoDelay = 1.5f;

    void Wire(ScaleEffectUI* yes, ScaleEffectUI* no) {
        _yes = yes;
        _no = no;
    }

    void InitPopup() override;
    void OnYes();
    void OnNo();
    void OnLate();
    void OnExit();
    // Back asks again later, like the exit control.
    void OnBack() override { OnExit(); }

private:
    void InitAnim();

    ScaleEffectUI* _yes = nullptr;
    ScaleEffectUI* _no = nullptr;
};

}  // namespace game
