// The rating offer made when a match ends: the game-over popup runs it as it opens.
//
//   RatingOffer::Run(*gameOverPopup.transform().Parent());
//
// Counts the match end (GameManager::CountShowRate - 1) and, when the count has reached 0 or
// less, the device is online and the game has not been rated, opens the rating prompt under
// `parent`, so that it lies above the game-over popup. Returns the prompt, or null.
//
// A prompt prepared ahead (PopupHelper::Prepare, while the match loads, when MayOpenAtNextEnd)
// is opened instead of a fresh one.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class RatePopup;

class RatingOffer {
public:
    RatingOffer() = delete;
    static RatePopup* Run(engine::Transform& parent, engine::GameObject* prepared = nullptr);
    // Whether the next match end may open the prompt (whether the device is online is only
    // known then).
    static bool MayOpenAtNextEnd();
};

}  // namespace game
