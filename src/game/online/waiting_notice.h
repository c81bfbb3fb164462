// The small "waiting for opponent" line over the match while the other device's inputs are
// late. It is shown only after a moment, so the usual short waits do not make it flicker.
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
    // `waitedSeconds`: how long the game has been held so far (0 when it runs).
    void Update(double waitedSeconds);

private:
    engine::Engine& engine_;
    engine::ObjectHandle notice_;  // built on first use and again after a scene load
};

}  // namespace game::online
