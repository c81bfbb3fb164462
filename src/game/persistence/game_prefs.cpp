/*
 * Reads and writes preferences through whichever store is in use at the moment of the call. The
 * named settings pair a key with a default and go through the typed Get and Set methods, with
 * booleans travelling as integers. Reads fall back to their defaults when there is no store, while
 * writes look it up through StoreForWrite, which adds the warning. Init has to run before the
 * cached computer mode and rated flag reflect what is stored.
 */
#include "game/persistence/game_prefs.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/persistence/keys.h"

namespace game {
namespace {

// Writes with no store are a wiring fault, not a player's problem: say it once, not per frame.
engine::PreferencesStore* StoreForWrite() {
    engine::PreferencesStore* store = GamePrefs::Store();
    // Never cleared, so there is one warning per process, even if a store appears and goes away
    // again later.
    static bool warned = false;
    if (!store && !warned) {
        warned = true;
        engine::log::Warning("GamePrefs: no preferences store; settings are not saved");
    }
    return store;
}

}  // namespace

engine::PreferencesStore* GamePrefs::Store() {
    if (_storeOverride) return _storeOverride;
    engine::Engine* current = engine::Engine::Current();
    return current ? current->services().prefs.get() : nullptr;
}

// Swapping the store does not reload the computer mode or the rated flag; they keep the old
// store's values until Init runs again.
void GamePrefs::UseStore(engine::PreferencesStore* store) { _storeOverride = store; }

void GamePrefs::Init() {
    // The defaults 1 and 0 match the fields' initial values and those set by Reset. They must stay
    // equal, because the setters skip a value that equals the cache and the key then stays absent.
    _computerMode = GetInt(Keys::ComputerMode(), 1);
    _isRated = GetInt(Keys::Rated(), 0) > 0;
}

bool GamePrefs::FirstOpen() { return GetBool(Keys::FirstOpen(), true); }
void GamePrefs::SetFirstOpen(bool value) { SetBool(Keys::FirstOpen(), value); }

std::string GamePrefs::UserData() { return GetString(Keys::UserData(), ""); }
void GamePrefs::SetUserData(const std::string& text) {
    if (engine::PreferencesStore* store = StoreForWrite()) {
        store->SetString(Keys::UserData(), text);
        store->FlushInBackground();
    }
}

bool GamePrefs::SoundEnabled() { return GetBool(Keys::SoundEnabled(), true); }
void GamePrefs::SetSoundEnabled(bool value) { SetBool(Keys::SoundEnabled(), value); }
bool GamePrefs::ReducedMotion() {
    const engine::PreferencesStore* store = Store();
    // Without a store the answer is the default and the cached pair is left alone, so it can still
    // serve if the same store returns unchanged.
    if (!store) return false;
    // Revisions are never shared between stores, so this also notices a store swapped in.
    if (store->Revision() != _reducedMotionRevision) {
        _reducedMotion = GetBool(Keys::ReducedMotion(), false);
        _reducedMotionRevision = store->Revision();
    }
    return _reducedMotion;
}
void GamePrefs::SetReducedMotion(bool value) { SetBool(Keys::ReducedMotion(), value); }
bool GamePrefs::MusicEnabled() { return GetBool(Keys::MusicEnabled(), true); }
void GamePrefs::SetMusicEnabled(bool value) { SetBool(Keys::MusicEnabled(), value); }

game::ComputerMode GamePrefs::ComputerMode() { return static_cast<game::ComputerMode>(_computerMode); }
void GamePrefs::SetComputerMode(game::ComputerMode mode) {
    const int value = static_cast<int>(mode);
    // The comparison is with the cache, not the store. Before Init the cache holds 1, so setting
    // mode 1 over a stored 2 would write nothing.
    if (value == _computerMode) return;
    _computerMode = value;
    SetInt(Keys::ComputerMode(), value);
}

bool GamePrefs::IsRated() { return _isRated; }
void GamePrefs::SetIsRated(bool value) {
    if (value == _isRated) return;
    _isRated = value;
    SetBool(Keys::Rated(), value);
}

std::string GamePrefs::Version() { return GetString(Keys::Version(), ""); }
void GamePrefs::SetVersion(const std::string& value) { SetString(Keys::Version(), value); }

// The default is passed on as 1 or 0, so a missing key comes back as the default after the > 0
// test. A stored 2 reads as true and a stored -1 as false.
bool GamePrefs::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) > 0; }
void GamePrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

int GamePrefs::GetInt(const std::string& key, int defaultValue) {
    engine::PreferencesStore* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}
void GamePrefs::SetInt(const std::string& key, int value) {
    if (engine::PreferencesStore* store = StoreForWrite()) store->SetInt(key, value);
}

float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
    engine::PreferencesStore* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}
void GamePrefs::SetFloat(const std::string& key, float value) {
    if (engine::PreferencesStore* store = StoreForWrite()) store->SetFloat(key, value);
}

std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    engine::PreferencesStore* store = Store();
    return store ? store->GetString(key, defaultValue) : defaultValue;
}
void GamePrefs::SetString(const std::string& key, const std::string& value) {
    if (engine::PreferencesStore* store = StoreForWrite()) store->SetString(key, value);
}

// No store gives the same answer as a missing key.
bool GamePrefs::HasKey(const std::string& key) {
    engine::PreferencesStore* store = Store();
    return store && store->HasKey(key);
}

void GamePrefs::Reset() {
    // The caches go back even when there is no store to clear. The progress record held in memory
    // by UserDataHelper is not touched, so its next save writes the old progress into the emptied
    // store.
    _computerMode = 1;
    _isRated = false;
    if (engine::PreferencesStore* store = StoreForWrite()) store->DeleteAll();
}

}  // namespace game
