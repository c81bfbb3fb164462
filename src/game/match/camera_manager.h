// Drives the match's orthographic camera. While both fighters are on the roof it only zooms:
// out when one comes within OffsetX of a view edge, slowly back in while both are inside the
// starting view less its margins. When a fighter passes the arena's bounds it starts slow
// motion, finishes that fighter, glides to it and follows it down. The follow keeps the fighter
// where it is drawn in the same place on screen; the zoom and the range checks read the
// stepped pose, as all game logic does.
//
// Runs in LateUpdate, after every Update, tween and routine of the frame, so it sees where
// the fighters ended up; it must subscribe to StartCamera (its Start) before MainGame raises
// it, which the scene guarantees by creating the camera first.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class Background;
class Entity;
class Player;

class CameraManager : public engine::Component {
public:
    static constexpr float OffsetX = 2;
    static constexpr float MinPosY = -16;
    static constexpr float MaxPosY = 5;
    static constexpr float kZoomInRate = 0.05f;
    // The zoomed-in size over the starting size. On 16:9 the target is half the starting
    // half-width; every other screen shape narrows by the same share.
    static constexpr float kZoomInFactor = 0.5f * 16.0f / 9.0f;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kDepth = -10;

    // Listener of StartCamera: takes the fighters and the ground, and the margins of the
    // starting view.
    void OnStart();

    bool IsStarted() const { return _started; }
    bool IsOutRange() const { return _isOutRange; }
    bool IsFollow() const { return _isFollow; }
    Entity* TargetFollow() const;
    float OrthographicWidth() const { return _orthographicWidth; }
    float LeftDefault() const { return _leftDefault; }
    float RightDefault() const { return _rightDefault; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void CheckOutRangeBackGround();
    void MoveToEntity();
    void Follow();
    void FixCamera(engine::Vec3 target, float orthographicWidth);
    bool CheckInRangeDefult() const;
    bool Outside(const Entity* entity) const;
    // The blue fighter, then the red one (either may be null).
    std::array<const Entity*, 2> Fighters() const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<Player> _player;
    engine::Ref<Entity> _enemy;
    engine::Ref<Background> _background;
    float _orthographicWidth = 0;
    float _leftDefault = 0;
    float _rightDefault = 0;
    bool _isOutRange = false;
    engine::Ref<Entity> _targetFollow;
    bool _isFollow = false;
    engine::Vec3 _offsetEntity;
    bool _started = false;
    bool _subscribed = false;
};

}  // namespace game
