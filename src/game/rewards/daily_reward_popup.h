// The daily reward calendar popup: its tiles, the collect control and a close control. When the
// opening completes the tiles pop in one after another, then (1 s later) the collect control.
// Collecting pays the tile for today, if any, and closes the popup with the fading close;
// closing without collecting leaves the tile waiting.
#pragma once

#include <vector>

#include "game/ui/popup.h"

namespace game {

class DailyUI;
class ScaleEffectUI;

class DailyRewardPopup : public Popup {
public:
    void Wire(std::vector<ScaleEffectUI*> scaleEffects, std::vector<DailyUI*> dailyUIs, ScaleEffectUI* btnOK) {
        _scaleEffects = std::move(scaleEffects);
        _dailyUIs = std::move(dailyUIs);
        _btnOK = btnOK;
    }

    void InitPopup() override;
    void OnCollect();
    void OnClose();

    const std::vector<DailyUI*>& DailyUIs() const { return _dailyUIs; }

private:
    void PlayElements();

    std::vector<ScaleEffectUI*> _scaleEffects;
    std::vector<DailyUI*> _dailyUIs;
    ScaleEffectUI* _btnOK = nullptr;
};

}  // namespace game
