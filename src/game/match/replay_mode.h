// Whether the match is re-running recorded frames for an instant replay. The re-run is the
// same game code on the same kind of world, so whatever it would do outside the world it
// re-simulates (score a point that was already scored, start a replay of the replay) checks
// this first and stays silent.
#pragma once

namespace game {

class ReplayMode {
public:
    ReplayMode() = delete;
    static bool Rerunning() { return _rerunning; }
    static void SetRerunning(bool on) { _rerunning = on; }

private:
    static inline bool _rerunning = false;
};

}  // namespace game
