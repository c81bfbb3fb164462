// The obstacle of the current round: none, the elevator or the ball. Rolled by MapManager
// for the two harder map types; kept until the next roll.
#pragma once

namespace game {

enum class ObstacleType : int { None = 0, Elevator = 1, Ball = 2 };

class ObstacleManager {
public:
    ObstacleManager() = delete;

    static game::ObstacleType ObstacleType() { return _type; }
    static void Reset() { _type = game::ObstacleType::None; }
    // 0-5 of eleven values: none, 6-8: ball, 9-10: elevator.
    static void Random();
    // The obstacle a draw of 0..10 gives.
    static game::ObstacleType FromRoll(int q);

private:
    static inline game::ObstacleType _type = game::ObstacleType::None;
};

}  // namespace game
