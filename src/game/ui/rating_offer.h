// The rating offer made when a match ends: the game-over popup runs it as it opens.
//
//   RatingOffer::Run(*gameOverPopup.transform().Parent());
//
// Counts the match end (GameManager::CountShowRate - 1) and, when the count has reached 0 or
// less, the device is online and the game has not been rated, opens the rating prompt under
// `parent`, so that it lies above the game-over popup. Returns the prompt, or null.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class RatePopup;

class RatingOffer {
public:
    RatingOffer() = delete;
    static RatePopup* Run(engine::Transform& parent);
};

}  // namespace game
