// The rewarded video as the player sees it: a full-screen layer above everything (screens,
// popups), with the "advert", a countdown to the reward and a close control. It swallows
// every touch and, while it shows, no key or pad reaches the game. Music ducks under it.
// Closing early ends the video without a reward. It goes away by itself when the network
// reports the video over, whatever screen is loaded by then.
//
// The network runs the countdown and owns the video; the game draws it, because drawing
// needs the game's art, fonts and sound manager, which the engine does not know.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Engine;
class RewardedVideoNetwork;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class RewardedVideoOverlay : public engine::Component {
public:
    // Above every screen canvas and popup.
    static constexpr int kSortingOrder = 5000;
    // Music volume under the video, as a share of the player's music volume.
    static constexpr float kMusicDuck = 0.2f;

    struct Wiring {
        engine::UiText* txtCountdown = nullptr;
        engine::UiImage* progress = nullptr;
    };
    void Wire(const Wiring& w) { _w = w; }

    // Shows the overlay for the video now playing; the one already open when there is one.
    static RewardedVideoOverlay* Open(engine::Engine& engine);
    static RewardedVideoOverlay* Current(engine::Engine& engine);

    // Bound to the close control: the video ends now, without reward.
    void OnCloseEarly();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::RewardedVideoNetwork* Network() const;
    void Refresh();
    void Duck(bool ducked);

    Wiring _w;
    float _total = 0;
    bool _ducked = false;
};

}  // namespace game
