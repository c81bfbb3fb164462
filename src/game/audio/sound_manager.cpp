/*
 * Keeps one looping channel for music and one channel per effect clip, built in Awake from the
 * clip lists and the saved switches, so the lists must be filled before that. The static play
 * calls go through the singleton to Play, which checks the sound switch, finds the channel by
 * SoundID and applies the SoundType. The music switch works through volume alone, while the
 * effects switch refuses new plays and disables the channels.
 */
#include "game/audio/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/services/services.h"
#include "game/persistence/game_prefs.h"

namespace game {

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    _isMusicEnabled = GamePrefs::MusicEnabled();
    _isSoundEnabled = GamePrefs::SoundEnabled();
    engine::AudioDevice& device = engine().GetSubsystem<engine::AudioSystem>().Device();
    _musicSource = device.CreateChannel();
    _musicSource->SetLoop(true);
    // PlayMusic sets the real volume from the switch.
    _musicSource->SetVolume(musicVolume);
    _soundSources.clear();
    // Each entry gets a channel, even a null clip, so that a channel's index stays equal to its
    // SoundID.
    for (const auto& clip : soundClips) {
        auto channel = device.CreateChannel();
        channel->SetClip(clip);
        channel->SetVolume(soundVolume);
        _soundSources.push_back(std::move(channel));
    }
}

void SoundManager::OnDestroy() {
    if (_musicSource) _musicSource->Stop();
    for (auto& s : _soundSources) s->Stop();
    Singleton<SoundManager>::OnDestroy();
}

// The id is used directly as an index: with eight clips, 0 to 7 find a channel, while None (-1)
// and Count (8) give nullptr.
engine::AudioChannel* SoundManager::SoundSource(SoundID id) const {
    const int i = static_cast<int>(id);
    if (i < 0 || i >= static_cast<int>(_soundSources.size())) return nullptr;
    return _soundSources[static_cast<size_t>(i)].get();
}

bool SoundManager::PlayMusic(MusicID id) {
    SoundManager& m = Instance();
    const int i = static_cast<int>(id);
    if (i < 0 || i >= static_cast<int>(m.musicClips.size()) || !m.musicClips[i] || !m._musicSource) return false;
    m._musicSource->SetClip(m.musicClips[i]);
    m._musicSource->Play();
    // Disabled music keeps running silently, so switching it on later is heard mid-track.
    m._musicSource->SetVolume(m._isMusicEnabled ? m.musicVolume : 0.0f);
    return true;
}

void SoundManager::StopMusic() {
    if (Active() && Instance()._musicSource) Instance()._musicSource->Stop();
}

bool SoundManager::IsPlayingMusic() {
    SoundManager& m = Instance();
    return m._musicSource && m._musicSource->IsPlaying();
}

bool SoundManager::PlaySound(SoundID id) {
    // None is a deliberate silence and counts as success here; the overloads that take a type or
    // delay pass it to Play, which returns false for it.
    if (id == SoundID::None) return true;
    return Instance().Play(id, SoundType::New, 0.0f);
}

bool SoundManager::PlaySound(SoundID id, SoundType type) { return Instance().Play(id, type, 0.0f); }

// Uses Replace because New returns from Play before the delay is looked at.
bool SoundManager::PlaySound(SoundID id, float delay) { return Instance().Play(id, SoundType::Replace, delay); }

bool SoundManager::PlaySound(SoundID id, SoundType type, float delay) { return Instance().Play(id, type, delay); }

bool SoundManager::PlayRandomSound(const std::vector<SoundID>& ids) {
    if (ids.empty()) return false;
    engine::Random& random = *engine::Engine::Current()->services().random;
    return PlaySound(ids[static_cast<size_t>(random.Range(0, static_cast<int>(ids.size())))]);
}

// False means that sound is off or the id has no channel. True does not promise a fresh start:
// Only and Loop leave a channel that is already playing to carry on.
bool SoundManager::Play(SoundID id, SoundType type, float delay) {
    if (!_isSoundEnabled) return false;
    engine::AudioChannel* channel = SoundSource(id);
    if (!channel) return false;
    // StopSound, StopAllSounds and switching sound off leave channels disabled, so each play has
    // to enable its own again.
    channel->SetEnabled(true);
    if (type == SoundType::Loop) {
        channel->SetLoop(true);
        if (channel->IsPlaying()) return true;
    } else {
        channel->SetLoop(false);
        switch (type) {
            case SoundType::Only:
                if (channel->IsPlaying()) return true;
                break;
            case SoundType::New: channel->PlayOneShot(); return true;
            case SoundType::Replace: break;
            default: return true;
        }
    }
    if (delay > 0) channel->PlayDelayed(delay);
    else channel->Play();
    return true;
}

void SoundManager::StopSound(SoundID id) {
    if (!Active()) return;
    if (engine::AudioChannel* channel = Instance().SoundSource(id)) {
        channel->Stop();
        channel->SetEnabled(false);
    }
}

void SoundManager::StopAllSounds() {
    if (!Active()) return;
    for (auto& channel : Instance()._soundSources) {
        channel->Stop();
        channel->SetEnabled(false);
    }
}

// An id without a channel counts as finished, so code waiting for it is not held up.
bool SoundManager::IsSoundFinished(SoundID id) {
    engine::AudioChannel* channel = Instance().SoundSource(id);
    return !channel || !channel->IsPlaying();
}

void SoundManager::SetMusicEnabled(bool v) {
    if (v == _isMusicEnabled) return;
    _isMusicEnabled = v;
    if (_musicSource) _musicSource->SetVolume(v ? musicVolume : 0.0f);
}

void SoundManager::SetSoundEnabled(bool v) {
    if (v == _isSoundEnabled) return;
    _isSoundEnabled = v;
    // Switching on again turns no channel on: each one is enabled when it next plays.
    if (!v)
        for (auto& channel : _soundSources) channel->SetEnabled(false);
}

// While music is off the new volume is only stored, and SetMusicEnabled(true) applies it later.
// Values are clamped, so 1.5 is kept as 1.
void SoundManager::SetMusicVolume(float v) {
    musicVolume = std::clamp(v, 0.0f, 1.0f);
    if (_isMusicEnabled && _musicSource) _musicSource->SetVolume(musicVolume);
}

// Reaches the channels even while sound is off, because Play does not set a volume itself.
void SoundManager::SetSoundVolume(float v) {
    soundVolume = std::clamp(v, 0.0f, 1.0f);
    for (auto& channel : _soundSources) channel->SetVolume(soundVolume);
}

// Acts on the channel alone: the music switch and the stored volume keep their values.
void SoundManager::SetMusicSourceEnabled(bool v) {
    if (_musicSource) _musicSource->SetEnabled(v);
}

}  // namespace game
