// The game-over popup: final scores, the winner, the coins earned (100 per blue point in the
// one-player and career modes, none with two players), the career advance after a career
// win with its next-competitor button, and the rating offer. Its elements pop in on real
// time once it has opened.
#pragma once

#include "engine/scene/game_object.h"
#include "game/ui/popup.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class ScaleEffectUI;

class GameOverPopup : public Popup {
public:
    struct Wiring {
        engine::UiText* txtScoreBlue = nullptr;
        engine::UiText* txtSScoreRed = nullptr;
        engine::UiText* txtTeamWin = nullptr;
        engine::UiText* txtCoinReward = nullptr;
        ScaleEffectUI* nextCarrer = nullptr;
        ScaleEffectUI* score = nullptr;
        ScaleEffectUI* restart = nullptr;
        ScaleEffectUI* menu = nullptr;
        // Shown only when the final point was recorded (not online, not after a focus loss).
        engine::UiButton* replay = nullptr;
    };
    void Wire(const Wiring& w) { _w = w; }

    bool IsShowing() const;
    // Coins this popup credited.
    int CoinReward() const { return _coinReward; }

    // Rasterises every text the popup can show (each score, winner and coin figure) while it
    // waits prepared, so opening it rasterises nothing.
    void WarmUpTexts();
    // The rating prompt prepared for this match end, opened if the offer is made.
    void UseRatePopup(engine::GameObject* prepared) {
        _ratePopup = prepared ? prepared->Handle() : engine::ObjectHandle{};
    }

    // An online duel's end: RESTART would start a match on this device alone, so it goes and
    // MENU takes the middle. Before the popup opens.
    void MakeOnline();

    void InitPopup() override;
    void OnShowed(int scoreBlue, int scoreRed);
    void InitAnim();
    void OnRestart();
    void OnNextCarrer();
    void OnHome();
    // Shows the final point again, then the popup comes back as it was.
    void OnReplay();
    // Back leads home: the match is over, there is nothing to go back to.
    void OnBack() override { OnHome(); }

private:
    bool CareerWin() const;

    Wiring _w;
    int _coinReward = 0;
    bool _online = false;
    engine::ObjectHandle _ratePopup;
};

}  // namespace game
