// The small "waiting for opponent" line over the match while the other device's inputs are
// late. It is shown only after a moment, so the usual short waits do not make it flicker.
//
// Objects made on one device alone would shift the order the engine runs the match's own
// components in, and part the two simulations: the line is built on both devices in the same
// frame (Build, from inside the lockstep), and a wait only changes its text.
#pragma once

#include "engine/core/handle.h"

namespace engine {
class Engine;
}  // namespace engine

namespace game::online {

inline constexpr double kWaitingNoticeSeconds = 0.5;

class WaitingNotice {
public:
    explicit WaitingNotice(engine::Engine& engine) : engine_(engine) {}
    // Every lockstep frame: builds the (empty) line when the scene has none.
    void Build();
    // `waitedSeconds`: how long the game has been held so far (0 when it runs).
    void Update(double waitedSeconds);

private:
    engine::Engine& engine_;
    engine::ObjectHandle label_;
};

}  // namespace game::online
