// The settings popup: sound, music, difficulty, vibration, language and the store rating
// link. Its five main buttons pop in one after another once the opening has finished.
#pragma once

#include "game/ui/popup.h"

namespace game {

class ScaleEffectUI;

class SettingPopup : public Popup {
public:
    struct Wiring {
        ScaleEffectUI* btnSound = nullptr;
        ScaleEffectUI* btnMusic = nullptr;
        ScaleEffectUI* btnLanguage = nullptr;
        ScaleEffectUI* btnRate = nullptr;
        ScaleEffectUI* btnExit = nullptr;
    };
    void Wire(const Wiring& w) {
        _btnSound = w.btnSound;
        _btnMusic = w.btnMusic;
        _btnLanguage = w.btnLanguage;
        _btnRate = w.btnRate;
        _btnExit = w.btnExit;
    }

    void InitPopup() override;
    // Opens the store page of the game.
    void OnRate();
    // Click sound, then the growing close.
    void BtnClose();
    // Click sound, then the controls screen above the settings.
    void OnControls();
    void OnBack() override { BtnClose(); }

private:
    void InitAnim();

    ScaleEffectUI* _btnSound = nullptr;
    ScaleEffectUI* _btnMusic = nullptr;
    ScaleEffectUI* _btnLanguage = nullptr;
    ScaleEffectUI* _btnRate = nullptr;
    ScaleEffectUI* _btnExit = nullptr;
};

}  // namespace game
