/*
 * Clicks when a tagged peg strikes the ticker, using the audio channel's enabled state as the
 * switch that Awake holds off for the first kSilentSeconds.
 */
#include "game/rewards/ticker_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collision_2d.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace game {

void TickerBehaviour::Awake() {
    engine::AudioChannel* channel = auSource ? auSource->Channel() : nullptr;
    if (!channel) return;
    channel->SetEnabled(false);
    engine().tweens().DelayedCall(kSilentSeconds, [channel] { channel->SetEnabled(true); }).SetLink(Handle());
}

void TickerBehaviour::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->Tag() != tagForPeg) return;
    engine::AudioChannel* channel = auSource ? auSource->Channel() : nullptr;
    // Contacts during the silent start are neither heard nor counted in _clicks.
    if (!channel || !channel->Enabled()) return;
    channel->SetClip(auClipPeg.Sound());
    channel->SetVolume(auClipPeg.Volume());
    channel->PlayOneShot();
    ++_clicks;
}

}  // namespace game
