#include "game/match/controller_watch.h"

#include "engine/input/device_watch.h"
#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/side_controls.h"
#include "game/match/game_over_popup.h"
#include "game/match/main_game_ui.h"
#include "game/match/pause_popup.h"

namespace game {
namespace {

constexpr PlayerType kSides[] = {PlayerType::Player1, PlayerType::Player2};
size_t IndexOf(PlayerType side) { return IsPlayer1(side) ? 0 : 1; }

}  // namespace

const char* ControllerWatch::LostMessage(PlayerType side) {
    return IsPlayer1(side) ? "The blue side's controller is disconnected."
                           : "The red side's controller is disconnected.";
}

bool ControllerWatch::InPlay(PlayerType side) const {
    // Blue is watched in every mode, red in P2 alone.
    return IsPlayer1(side) || Manager::Instance().GameMode() == GameMode::P2;
}

void ControllerWatch::Start() {
    for (PlayerType side : kSides) _connected[IndexOf(side)] = engine().input().PadConnected(ControlsOf(side).pad);
    // Only a controller coming or going changes what it sees (the sides' slots change on the
    // controls screen alone, away from a match): it rests until the devices' notice.
    engine().GetSubsystem<engine::DeviceWatch>().Add(*this);
    Rest();
}

void ControllerWatch::Update() {
    for (PlayerType side : kSides) {
        const bool now = engine().input().PadConnected(ControlsOf(side).pad);
        bool& was = _connected[IndexOf(side)];
        if (was && !now && InPlay(side)) OnLost(side);
        if (!was && now && _lost == side) OnBack();
        was = now;
    }
    Rest();
}

void ControllerWatch::OnLost(PlayerType side) {
    // Over is over: the game-over popup already stopped play.
    if (engine().FindObjectOfType<GameOverPopup>()) return;
    _lost = side;
    PausePopup* popup = engine().FindObjectOfType<PausePopup>();
    if (!popup || popup->IsClosing()) {
        if (auto* ui = gameObject().GetComponent<MainGameUI>()) ui->PauseGame();
        // PauseGame returns no popup to this code, so it is looked up again; if there is still
        // none, the notice is skipped.
        popup = engine().FindObjectOfType<PausePopup>();
    }
    if (popup) popup->SetNotice(LostMessage(side));
}

void ControllerWatch::OnBack() {
    _lost.reset();
    PausePopup* popup = engine().FindObjectOfType<PausePopup>();
    // If the player has already closed the popup, or it is closing, there is nothing left to
    // resume.
    if (popup && !popup->IsClosing()) popup->OnResume();
}

}  // namespace game
