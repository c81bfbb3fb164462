/*
 * Drives the ready screen from two events. Start slides the divider in and subscribes, each ready
 * event hides its indicator, and the last one starts the match and sends the divider back. The
 * popup destroys itself when that slide completes, or at once if there is no divider.
 */
#include "game/match/tutorial_popup.h"

#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/match/ready_button.h"

namespace game {

namespace {
// Any mode other than P2 counts as one-player, and then the second side's event is not listened
// to.
bool OnePlayerMode() { return Manager::Instance().GameMode() != GameMode::P2; }
}  // namespace

engine::GameObject* TutorialPopup::LineTop() const { return engine().Resolve(_lineTop); }

void TutorialPopup::Start() {
    if (engine::GameObject* line = LineTop()) {
        // Saved before the first slide, because OnReady later uses it as the way back.
        _startY = line->transform().Position().y;
        if (engine::Camera* camera = engine::Camera::Main(engine())) MoveLine(camera->transform().Position().y, false);
    }
    EventHandler::onReadyP1.Subscribe(this, &TutorialPopup::OnReadyP1);
    _listensP1 = true;
    if (OnePlayerMode()) {
        if (ReadyButton* ready = _readyP1.Get()) ready->Show();
    } else {
        EventHandler::onReadyP2.Subscribe(this, &TutorialPopup::OnReadyP2);
        _listensP2 = true;
        if (ReadyButton* ready = _readyP2.Get()) ready->Show();
    }
}

void TutorialPopup::OnDestroy() {
    // One flag per event, since the second subscription depends on the game mode read in Start.
    if (_listensP1) EventHandler::onReadyP1.Unsubscribe(this, &TutorialPopup::OnReadyP1);
    if (_listensP2) EventHandler::onReadyP2.Unsubscribe(this, &TutorialPopup::OnReadyP2);
    _listensP1 = _listensP2 = false;
}

void TutorialPopup::Hide(bool isOne) {
    if (OnePlayerMode()) {
        if (ReadyButton* ready = _readyP1.Get()) ready->HideReady1();
    } else if (ReadyButton* ready = _readyP2.Get()) {
        if (isOne) ready->HideReady1();
        else ready->HideReady2();
    }
}

void TutorialPopup::OnReadyP1() { OnReady(true); }

void TutorialPopup::OnReadyP2() { OnReady(false); }

void TutorialPopup::OnReady(bool isOne) {
    Hide(isOne);
    if (!GameManager::IsReadyAll()) return;
    EventHandler::StartGame();
    MoveLine(_startY, true);
}

void TutorialPopup::MoveLine(float y, bool thenDestroy) {
    engine::GameObject* line = LineTop();
    if (!line) {
        if (thenDestroy) engine().Destroy(gameObject());
        return;
    }
    engine::Transform& t = line->transform();
    // Both sides may be ready before the opening slide ends. Without this the old and the new
    // tween would pull the line to different heights.
    engine().tweens().KillByTarget(&t);
    const engine::Vec3 p = t.Position();
    // In the parent's space: the screen follows the camera's view.
    engine::Vec3 local{p.x, y, 0};
    if (const engine::Transform* parent = t.Parent()) local = engine::Vec3(parent->InverseTransformPoint({p.x, y}));
    // The conversion above covers x and y, so the line's own depth is put back.
    local.z = t.LocalPosition().z;
    engine::TweenRef move = engine::TweenLocalMove(engine().tweens(), t, local, kLineSeconds);
    if (thenDestroy) move.OnComplete([this] { engine().Destroy(gameObject()); });
}

}  // namespace game
