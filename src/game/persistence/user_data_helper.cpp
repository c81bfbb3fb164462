/*
 * Keeps one progress record in memory and moves it between the preferences and the game as JSON.
 * TryLoad reads the stored text, falls back to the backup, and passes the result to Adopt; Init
 * fills in a fresh record if that fails and then saves. Damaged text is copied aside before the
 * record is adopted, since the save that follows overwrites it. SaveBatch objects share a depth
 * counter and a due flag with SaveData, which defers its work while the depth is above zero.
 */
#include "game/persistence/user_data_helper.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"
#include "game/persistence/user_data_json.h"

namespace game {
namespace {

// The engine's clock when there is one, so tests with a fixed date name the copy predictably.
long long UnixSecondsNow() {
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    if (engine::Engine* e = engine::Engine::Current(); e && e->services().clock) now = e->services().clock->Now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

game::UserData& UserDataHelper::UserData() {
    if (!_userData) Init();
    return *_userData;
}

void UserDataHelper::Init() {
    // When nothing can be loaded, a record already in memory is overwritten with fresh values too.
    if (!TryLoad()) LoadDataDefault();
    SaveData();
}

void UserDataHelper::LoadData() { TryLoad(); }

bool UserDataHelper::TryLoad() {
    engine::PreferencesStore* store = GamePrefs::Store();
    const std::string key = Keys::UserData();
    const bool isText = !store || store->TypeOf(key) == engine::PreferencesStore::ValueType::String;
    // An absent value is a first launch, not damage. Without this return it would count as "not
    // text" and be kept aside as unreadable.
    if (store && store->TypeOf(key) == engine::PreferencesStore::ValueType::None) return false;
    const std::string text = GamePrefs::UserData();
    if (isText && text.empty()) return false;

    // A value of another type skips the parser; the empty result has a null record and so takes
    // the backup path below.
    UserDataReadResult read = isText ? UserDataFromJson(text) : UserDataReadResult{};
    if (!read.record) {
        // Read the backup before keeping the bad copy: that save rotates the backup away.
        std::unique_ptr<game::UserData> backup = ReadBackupRecord();
        const std::string what = isText ? "it is not a JSON object" : "it is not text";
        KeepUnreadableText(what +
                           (backup ? "; restored the progress of the backup" : "; starting from a fresh record"));
        if (!backup) return false;
        Adopt(std::move(backup));
        return true;
    }
    if (!read.problems.empty()) KeepUnreadableText("fresh values replace " + Join(read.problems));
    Adopt(std::move(read.record));
    return true;
}

std::unique_ptr<game::UserData> UserDataHelper::ReadBackupRecord() {
    engine::PreferencesStore* store = GamePrefs::Store();
    if (!store) return nullptr;
    const std::optional<std::string> text = store->BackupString(Keys::UserData());
    if (!text || text->empty()) return nullptr;
    UserDataReadResult read = UserDataFromJson(*text);
    // Only a backup that reads in full: anything less is no better than a fresh record.
    if (!read.record || !read.problems.empty()) return nullptr;
    // The explicit move is needed because a member of a local is not moved implicitly on return,
    // and unique_ptr cannot be copied.
    return std::move(read.record);
}

void UserDataHelper::LoadDataDefault() { Adopt(std::make_unique<game::UserData>()); }

void UserDataHelper::Adopt(std::unique_ptr<game::UserData> record) {
    // Assigning in place keeps references to the record valid, but its shared pointers are
    // replaced: a daily, hero or weapon pointer copied earlier still points to the old object.
    if (_userData) *_userData = std::move(*record);
    else _userData = std::move(record);
}

UserDataHelper::SaveBatch::~SaveBatch() {
    // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and saves. The decrement must come first, or SaveData would only mark the save due
    // again.
    if (--_batchDepth > 0 || !_batchSaveDue) return;
    _batchSaveDue = false;
    SaveData();
}

void UserDataHelper::SaveData() {
    if (!_userData) return;
    if (_batchDepth > 0) {
        _batchSaveDue = true;
        return;
    }
    // The text is made here, not when a batched save was requested, so it holds the values as they
    // stand when the batch ends.
    const std::string text = UserDataToJson(*_userData);
    engine::log::Info("Save " + text);
    GamePrefs::SetUserData(text);
}

// The stored text stays, so the next UserData() call loads it again through Init.
void UserDataHelper::ResetForTests() { _userData.reset(); }

void UserDataHelper::KeepUnreadableText(const std::string& why) {
    engine::PreferencesStore* store = GamePrefs::Store();
    if (!store) return;
    const std::string base = kUnreadablePrefix + std::to_string(UnixSecondsNow());
    std::string key = base;
    // A second copy within the same second gets ".1" added to its key, the next ".2", until a free
    // key is found.
    for (int n = 1; GamePrefs::HasKey(key); ++n) key = base + "." + std::to_string(n);
    // Copied with its type: a number where the text belongs is kept as that number.
    store->CopyKey(Keys::UserData(), key);
    store->FlushInBackground();
    engine::log::Warning("UserData: stored progress could not be read in full; kept aside under \"" + key + "\"; " +
                         why);
}

}  // namespace game
