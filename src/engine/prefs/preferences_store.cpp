#include "engine/prefs/preferences_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The shortest text that reads back as the same float, so the file shows 0.1 rather than
// 0.10000000149011612. Falls back to the exact widening when the shortcut would not round-trip.
double FloatForJson(float f) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
    double shortest = 0.0;
    if (written.ec == std::errc{}) {
        auto parsed = std::from_chars(buffer, written.ptr, shortest);
        if (parsed.ec == std::errc{} && static_cast<float>(shortest) == f) return shortest;
    }
    return static_cast<double>(f);
}

const char* JsonTypeName(const Json& value) {
    return value.type_name();  // "null", "boolean", "array", ... never throws
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

PreferencesStore::PreferencesStore(std::string dataDir)
    : dataDir_(dataDir.empty() ? std::string(".") : std::move(dataDir)),
      path_((std::filesystem::path(dataDir_) / "preferences.json").string()) {
    Load();
}

PreferencesStore::~PreferencesStore() { Flush(); }

int32_t PreferencesStore::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int32_t* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void PreferencesStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }

void PreferencesStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        log::Warning("prefs: refusing to store a non-finite float under \"" + key + "\"");
        return;
    }
    Set(key, value);
}

void PreferencesStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void PreferencesStore::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // same type and value: nothing to save
    values_[key] = std::move(value);
    dirty_ = true;
}

bool PreferencesStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::vector<std::string> PreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void PreferencesStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void PreferencesStore::Load() {
    const std::string backupPath = path_ + ".bak";
    auto loadBackup = [&]() {
        std::string text, error;
        durable::ReadStatus status = durable::ReadWholeFile(backupPath, text, error);
        if (status == durable::ReadStatus::Missing) return false;
        if (status == durable::ReadStatus::Ok && ParseInto(text, backupPath)) {
            dirty_ = true;  // the next flush brings the main file back
            return true;
        }
        log::Warning("prefs: backup " + backupPath + " is unreadable too" + (error.empty() ? "" : " (" + error + ")"));
        return false;
    };

    std::string text, error;
    switch (durable::ReadWholeFile(path_, text, error)) {
        case durable::ReadStatus::Ok:
            if (ParseInto(text, path_)) {
                mainIsGood_ = true;
                return;
            }
            break;
        case durable::ReadStatus::Missing:
            if (loadBackup()) log::Warning("prefs: " + path_ + " is missing; restored the values of " + backupPath);
            return;
        case durable::ReadStatus::Error: {
            bool restored = loadBackup();
            log::Error("prefs: " + error + (restored ? "; using the backup" : "; starting from defaults"));
            return;
        }
    }

    // The main file exists but is not a store: keep it for a support person, never overwrite an
    // earlier one, and go on from the backup.
    std::string movedTo;
    const std::string aside = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    durable::Result moved = durable::MoveToFreeName(path_, aside, movedTo);
    if (moved.ok) durable::SyncDirectory(dataDir_);
    bool restored = loadBackup();
    const std::string from = restored ? "starting from the backup " + backupPath : "starting from defaults";
    if (moved.ok) {
        log::Error("prefs: " + path_ + " is unreadable; kept it as " + movedTo + ", " + from);
    } else {
        log::Error("prefs: " + path_ + " is unreadable and could not be kept aside (" + moved.error + "), " + from);
    }
}

bool PreferencesStore::ParseInto(const std::string& text, const std::string& source) {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return false;

    values_.clear();
    for (const auto& [key, value] : root.items()) {
        if (value.is_number_integer()) {
            // Non-negative numbers parse as unsigned; both must fit an int32.
            bool fits = value.is_number_unsigned()
                            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                            : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                  value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
            if (fits) {
                values_[key] = static_cast<int32_t>(value.get<int64_t>());
                continue;
            }
            log::Warning("prefs: ignoring \"" + key + "\" in " + source + ": integer out of 32-bit range");
        } else if (value.is_number_float()) {
            float f = static_cast<float>(value.get<double>());
            if (std::isfinite(f)) {
                values_[key] = f;
                continue;
            }
            log::Warning("prefs: ignoring \"" + key + "\" in " + source + ": float out of range");
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            log::Warning("prefs: ignoring \"" + key + "\" in " + source + ": a " + JsonTypeName(value) +
                         " is not an int, float or string");
        }
    }
    return true;
}

std::string PreferencesStore::Serialize() const {
    Json root = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) root[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) root[key] = FloatForJson(*f);
        else root[key] = std::get<std::string>(value);
    }
    // replace: text that is not UTF-8 is saved with U+FFFD instead of throwing.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PreferencesStore::Flush() {
    if (!dirty_) return true;
    if (!WriteFile()) return false;
    dirty_ = false;
    return true;
}

bool PreferencesStore::WriteFile() {
    const std::string tmpPath = path_ + ".tmp";
    durable::Result result;

    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) result = {false, "cannot create folder " + dataDir_ + ": " + ec.message()};
    if (result.ok) result = durable::WriteAndSync(tmpPath, Serialize());
    // The current file becomes the backup only if it is a good store; it is linked before the
    // rename so there is never a moment without a complete backup.
    if (result.ok && mainIsGood_ && FileExists(path_)) result = durable::CopyAtomically(path_, path_ + ".bak");
    if (result.ok) result = durable::Replace(tmpPath, path_);
    if (result.ok) result = durable::SyncDirectory(dataDir_);

    if (!result.ok) {
        ::unlink(tmpPath.c_str());
        if (!writeErrorLogged_) {
            log::Error("prefs: cannot save preferences (" + result.error + "); changes are kept in memory only");
            writeErrorLogged_ = true;
        }
        return false;
    }
    mainIsGood_ = true;
    writeErrorLogged_ = false;  // a later, new failure is worth a line again
    return true;
}

}  // namespace engine
