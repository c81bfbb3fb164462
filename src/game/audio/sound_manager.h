// Plays the background music and every sound effect. Each effect has a channel of its own,
// so effects never borrow each other's channel; music and effects switch on and off apart.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "game/core/singleton.h"

namespace game {

enum class SoundID : int {
    None = -1,
    Button = 0,
    Jump = 1,
    Shot = 2,
    Hit = 3,
    Point = 4,
    Ready = 5,
    Cannon = 6,
    Poleax = 7,
    Count = 8
};
enum class MusicID : int { BGM = 0, Count = 1 };
// How a play request treats an effect that may already be sounding.
enum class SoundType : int { Replace = 0, New = 1, Only = 2, Loop = 3 };

class SoundManager : public Singleton<SoundManager> {
public:
    // Designer data, filled by the template before the manager wakes.
    std::vector<engine::AudioClipPtr> musicClips;  // indexed by MusicID
    std::vector<engine::AudioClipPtr> soundClips;  // indexed by SoundID
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;

    static bool PlayMusic(MusicID id);
    static void StopMusic();
    static bool IsPlayingMusic();
    static bool PlaySound(SoundID id);
    static bool PlaySound(SoundID id, SoundType type);
    static bool PlaySound(SoundID id, float delay);
    static bool PlaySound(SoundID id, SoundType type, float delay);
    static bool PlayRandomSound(const std::vector<SoundID>& ids);
    static void StopSound(SoundID id);
    static void StopAllSounds();
    static bool IsSoundFinished(SoundID id);

    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float v);
    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float v);
    bool MusicEnabled() const { return _isMusicEnabled; }
    void SetMusicEnabled(bool v);
    bool SoundEnabled() const { return _isSoundEnabled; }
    void SetSoundEnabled(bool v);
    void SetMusicSourceEnabled(bool v);

    // The channels, for tests and diagnostics.
    engine::AudioChannel* MusicSource() const { return _musicSource.get(); }
    engine::AudioChannel* SoundSource(SoundID id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Play(SoundID id, SoundType type, float delay);

    std::unique_ptr<engine::AudioChannel> _musicSource;
    std::vector<std::unique_ptr<engine::AudioChannel>> _soundSources;
    bool _isMusicEnabled = true;
    bool _isSoundEnabled = true;
};

}  // namespace game
