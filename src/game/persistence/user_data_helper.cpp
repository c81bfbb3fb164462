#include "game/persistence/user_data_helper.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/persistence/game_prefs.h"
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
    if (!TryLoad()) LoadDataDefault();
    SaveData();
}

void UserDataHelper::LoadData() { TryLoad(); }

bool UserDataHelper::TryLoad() {
    const std::string text = GamePrefs::UserData();
    if (text.empty()) return false;

    UserDataReadResult read = UserDataFromJson(text);
    if (!read.record) {
        KeepUnreadableText(text, "it is not a JSON object; starting from a fresh record");
        return false;
    }
    if (!read.problems.empty()) KeepUnreadableText(text, "fresh values replace " + Join(read.problems));
    Adopt(std::move(read.record));
    return true;
}

void UserDataHelper::LoadDataDefault() { Adopt(std::make_unique<game::UserData>()); }

void UserDataHelper::Adopt(std::unique_ptr<game::UserData> record) {
    if (_userData)
        *_userData = std::move(*record);
    else
        _userData = std::move(record);
}

UserDataHelper::SaveBatch::~SaveBatch() {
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
    const std::string text = UserDataToJson(*_userData);
    engine::log::Info("Save " + text);
    GamePrefs::SetUserData(text);
}

void UserDataHelper::ResetForTests() { _userData.reset(); }

void UserDataHelper::KeepUnreadableText(const std::string& text, const std::string& why) {
    const std::string base = kUnreadablePrefix + std::to_string(UnixSecondsNow());
    std::string key = base;
    for (int n = 1; GamePrefs::HasKey(key); ++n) key = base + "." + std::to_string(n);
    GamePrefs::SetString(key, text);
    if (engine::PreferencesStore* store = GamePrefs::Store()) store->Flush();
    engine::log::Warning("UserData: stored progress could not be read in full; kept aside under \"" + key + "\"; " +
                         why);
}

}  // namespace game
