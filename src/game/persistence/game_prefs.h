// Typed access to the game's stored preferences: a few settings and flags and the text of the
// saved progress. Keys go through Keys::Hash; the plain Get/Set operations take the key as given
// (the daily reward stores "GiftDaily" under its plain name).
//
// Booleans are stored as the integers 1 and 0 and read back as true when greater than 0.
// The computer mode and the is-rated flag are cached: they hold Normal and false from program
// start until Init() loads them, and their setters write nothing when the value is unchanged.
// The reduced-motion flag, read on every hit of a fight, is kept with the store's revision and
// read again once that moves (any change, load or reset) or another store is in use. Everything
// else reads the store on every get. Only SetUserData forces a flush; the other
// values reach the disk with the store's next flush.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/enums.h"

namespace engine {
class PreferencesStore;
}

namespace game {

class GamePrefs {
public:
    GamePrefs() = delete;

    // Not compared with the stored Version; kept for the settings screen.
    static inline const std::string VersitonGame = "1.0";

    // Loads the cached computer mode and is-rated flag. Called once at start-up, before the
    // saved progress is loaded.
    static void Init();

    static bool FirstOpen();  // default true
    static void SetFirstOpen(bool value);

    static std::string UserData();  // default empty
    // Writes the text and flushes the store at once, so saved progress is durable on return.
    static void SetUserData(const std::string& text);

    static bool SoundEnabled();  // default true
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();  // default true
    static void SetMusicEnabled(bool value);
    // Fights without camera shake and hit flashes.
    static bool ReducedMotion();  // default false
    static void SetReducedMotion(bool value);

    // Any stored integer is taken as the mode, unchecked.
    static game::ComputerMode ComputerMode();
    static void SetComputerMode(game::ComputerMode mode);

    static bool IsRated();
    static void SetIsRated(bool value);

    static std::string Version();  // default empty
    static void SetVersion(const std::string& value);

    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);

    // Caches back to Normal and false, then every stored preference is deleted.
    static void Reset();

    // The store in use: the one given to UseStore, else the current engine's. Null when there
    // is neither; reads then give their defaults and writes are dropped with a warning.
    static engine::PreferencesStore* Store();
    // Test seam: use `store` (not owned) instead of the engine's; null goes back to the engine's.
    static void UseStore(engine::PreferencesStore* store);

private:
    static inline engine::PreferencesStore* _storeOverride = nullptr;
    static inline int _computerMode = 1;
    static inline bool _isRated = false;
    // ReducedMotion() as read at _reducedMotionRevision; 0 is no store's revision.
    static inline bool _reducedMotion = false;
    static inline uint64_t _reducedMotionRevision = 0;
};

}  // namespace game
