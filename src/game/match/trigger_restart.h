// The solid floor stretched below the arena. The first fighter to land on it in a round
// gives the other side a point; 3 s later the round's scene is loaded again directly (the
// ready flags stay set, so the next round starts at once), or, once a side has the winning
// score, the match ends with GameOver.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class Entity;

class TriggerRestart : public engine::Component {
public:
    static constexpr float kRoundEndSeconds = 3.0f;
    static constexpr engine::Vec3 kMarkerLift{0, 2, 0};

    void CheckWin(Entity& entity);
    void CheckScore(Entity& entity);
    void SpawnPoint(engine::Vec3 position, bool isRed);

    bool IsReset() const { return _isReset; }

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool AnyPointMarker() const;

    bool _isReset = false;
};

}  // namespace game
