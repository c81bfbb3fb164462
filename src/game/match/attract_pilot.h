// The attract mode's match: the computer plays the blue side too (through the side's own
// control events, as the on-screen buttons raise them), the menu's title stands over the play,
// and any key, tap or controller button, the first point or a time limit goes back to the
// menu. Nothing of it is stored: it ends before any game-over reward, and the menu resets
// the score it leaves.
#pragma once

#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace engine {
class Engine;
}

namespace game {

class AttractPilot : public engine::Component {
public:
    static constexpr float kLongestSeconds = 45;

    // Set by the menu before it opens the attract match; cleared when the match ends.
    static bool Active() { return _active; }
    static void SetActive(bool on) { _active = on; }

    // Adds the pilot and the title over the match to a gameplay scene being built.
    static void AddTo(engine::Engine& engine);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideTouchControls();
    void Drive(float dt);
    void Leave();
    void OnPoint(PlayerType side, int score);

    static inline bool _active = false;
    bool _leaving = false;
    bool _subscribed = false;
    float _elapsed = 0;
    float _nextJump = 0.8f;
    float _attackTimer = 1.0f;
    bool _holding = false;
};

}  // namespace game
