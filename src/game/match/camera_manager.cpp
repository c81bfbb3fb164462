/*
 * Runs the match camera as a one-way sequence: idle until OnStart has captured the fighters, the
 * ground and the starting view, then zooming, then following whoever left the arena. LateUpdate
 * picks the stage from _started, _isOutRange and _isFollow. Between leaving and following, a tween
 * moves the camera, and its completion records the offset that Follow keeps.
 */
#include "game/match/camera_manager.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"
#include "game/match/background.h"

namespace game {

void CameraManager::Awake() { _camera = gameObject().GetComponent<engine::Camera>(); }

void CameraManager::Start() {
    EventHandler::onStartCamera.Subscribe(this, &CameraManager::OnStart);
    _subscribed = true;
}

void CameraManager::OnDestroy() {
    if (_subscribed) EventHandler::onStartCamera.Unsubscribe(this, &CameraManager::OnStart);
    _subscribed = false;
}

Entity* CameraManager::TargetFollow() const { return _targetFollow.Get(); }

std::array<const Entity*, 2> CameraManager::Fighters() const { return {_player.Get(), _enemy.Get()}; }

void CameraManager::OnStart() {
    engine::Camera* camera = _camera.Get();
    // Without a camera _started stays false, and LateUpdate does nothing beyond the R shortcut.
    if (!camera) return;
    _player = GameManager::MainPlayer.Get();
    const GameMode mode = Manager::Instance().GameMode();
    if (mode == GameMode::P1 || mode == GameMode::Career) _enemy = GameManager::Enemy.Get();
    else _enemy = GameManager::MainPlayer2.Get();
    const float halfWidth = camera->HalfWidth();
    const float x = transform().Position().x;
    // A share of the starting size, not of the half-width: half the half-width read as a
    // size would zoom 4:3 in by a third and 21:9 out.
    _orthographicWidth = camera->OrthographicSize() * kZoomInFactor;
    // At x = 0 with a half-width of 8 the inner range is -6 to 6. It stays fixed while the view
    // zooms, so zooming in cannot shift its own condition.
    _leftDefault = x - halfWidth + OffsetX;
    _rightDefault = x + halfWidth - OffsetX;
    _background = GameManager::GroundMain.Get();
    _started = true;
}

void CameraManager::LateUpdate() {
    if (engine().input().GetKeyDown(engine::Key::R)) Configs::LoadSceneMenu();
    engine::Camera* camera = _camera.Get();
    if (!_started || !camera) return;
    // Read once: the steps below keep using them after they change the zoom.
    const float w = camera->HalfWidth();
    const float x = transform().Position().x;
    const float l = x - w;
    const float r = x + w;
    // Nothing here clears _isOutRange, so zooming and bounds checks end for good. Until the glide
    // completes _isFollow is false and the tween alone moves the camera.
    if (_isOutRange) {
        if (_isFollow) Follow();
        return;
    }
    CheckOutRangeBackGround();
    for (const Entity* fighter : Fighters()) {
        if (!fighter) continue;
        const engine::Vec3 p = fighter->transform().Position();
        if (p.x > r - OffsetX || p.x < l + OffsetX) FixCamera(p, w);
    }
    if (CheckInRangeDefult()) {
        const float size = camera->OrthographicSize();
        // Closes 5% of the remaining gap each frame: from size 5 towards 4.44 the first step is
        // about 0.028.
        camera->SetOrthographicSize(size + (_orthographicWidth - size) * kZoomInRate);
    }
}

// Zooms out in proportion to the overshoot. With a half-width of 8 and a fighter 7 to the right,
// |7 + 2| - 8 = 1, so the size grows by 1 / 8 = 0.125. The sign of s pushes the margin outward on
// either side. The caller must have checked the camera, as it is not tested here.
void CameraManager::FixCamera(engine::Vec3 target, float orthographicWidth) {
    engine::Camera* camera = _camera.Get();
    const float d = target.x - transform().Position().x;
    const float s = d > 0 ? 2.0f : -2.0f;
    camera->SetOrthographicSize(camera->OrthographicSize() +
                                (std::fabs(d + s) - orthographicWidth) / orthographicWidth);
}

bool CameraManager::CheckInRangeDefult() const {
    for (const Entity* fighter : Fighters()) {
        if (!fighter) continue;
        const float x = fighter->transform().Position().x;
        if (!(x > _leftDefault && x < _rightDefault)) return false;
    }
    return true;
}

bool CameraManager::Outside(const Entity* entity) const {
    const Background* ground = _background.Get();
    // A missing fighter or ground counts as inside, so it cannot set off the slow motion.
    if (!entity || !ground) return false;
    const float x = entity->transform().Position().x;
    return x > ground->Right() || x < ground->Left();
}

void CameraManager::CheckOutRangeBackGround() {
    Entity* out = nullptr;
    // The blue fighter first: when both leave in the same frame only it is followed.
    if (Outside(_player.Get())) out = _player.Get();
    else if (Outside(_enemy.Get())) out = _enemy.Get();
    if (!out) return;
    if (!_isOutRange) {
        _isOutRange = true;
        Manager::Instance().OnSlowMotion();
        out->Finish();
    }
    _targetFollow = out;
    MoveToEntity();
}

void CameraManager::MoveToEntity() {
    Entity* target = _targetFollow.Get();
    if (!target) return;
    const engine::Vec3 p = target->transform().Position();
    const float y = engine::Clamp(p.y, MinPosY, MaxPosY);
    // Aims at where the fighter is now. It may move on during the glide, so the offset is taken on
    // completion, from the positions at that moment, and the follow starts without a jump.
    engine::TweenMove(engine().tweens(), transform(), {p.x, y, kDepth}, kGlideSeconds).OnComplete([this] {
        Entity* followed = _targetFollow.Get();
        if (!followed) return;
        _isFollow = true;
        _offsetEntity = transform().Position() - followed->transform().DrawPosition();
    });
}

void CameraManager::Follow() {
    Entity* target = _targetFollow.Get();
    if (!target) return;
    // Where the fighter is drawn, between physics steps: a view that followed the stepped pose
    // would shake against the fighter on screen.
    const engine::Vec3 t = target->transform().DrawPosition();
    // Starting from the current position keeps z, and also y once it has left the MinPosY to
    // MaxPosY band, while x goes on following.
    engine::Vec3 c = transform().Position();
    c.x = t.x + _offsetEntity.x;
    // Stops following down once it has passed the lowest framing height.
    if (c.y >= MinPosY && c.y <= MaxPosY) c.y = t.y + _offsetEntity.y;
    transform().SetPosition(c);
}

}  // namespace game
