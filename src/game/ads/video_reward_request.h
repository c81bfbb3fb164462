// Asking for a rewarded video on a player's tap. With a video ready it plays (the overlay
// shows) and `onReward` runs if it is watched to the end. With none ready (still loading, no
// fill, offline) a new one is requested and the player is told so in a notice, instead of the
// tap doing nothing. `onReward` must hold handles, not pointers: it may run after the screen
// that asked has gone.
#pragma once

#include <functional>

namespace game {

inline constexpr const char* kNoVideoMessage = "No video available, try again later";

// Whether a video is ready to show now.
bool RewardedVideoReady();
// True when the video started; false when the notice was shown instead.
bool ShowRewardedVideo(std::function<void()> onReward);

}  // namespace game
