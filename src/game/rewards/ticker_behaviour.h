// The wheel's ticker: a flap that the rim's pegs knock aside; every peg that strikes it clicks
// on its own audio source (clicks may overlap). Silent for its first half second, so settling
// into place makes no sound.
#pragma once

#include <string>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game {

struct AudioClipHolder {
    engine::AudioClipPtr sound;
    float volume = 1;
    const engine::AudioClipPtr& Sound() const { return sound; }
    float Volume() const { return volume; }
};

class TickerBehaviour : public engine::Component {
public:
    static constexpr float kSilentSeconds = 0.5f;

    TickerBehaviour(engine::AudioSource* source, AudioClipHolder clip) : auSource(source), auClipPeg(std::move(clip)) {}

    std::string tagForPeg = "Peg";
    engine::AudioSource* auSource;
    AudioClipHolder auClipPeg;
    // Clicks played so far.
    int Clicks() const { return _clicks; }

protected:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    int _clicks = 0;
};

}  // namespace game
