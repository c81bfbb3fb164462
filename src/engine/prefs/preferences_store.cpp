#include "engine/prefs/preferences_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/file_read.h"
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
        // For 0.1f the text is "0.1"; read as a double and narrowed again it gives the same float,
        // so 0.1 is returned.
        if (parsed.ec == std::errc{} && static_cast<float>(shortest) == f) return shortest;
    }
    return static_cast<double>(f);
}

const char* JsonTypeName(const Json& value) {
    return value.type_name();  // "null", "boolean", "array", ... never throws
}

// lstat also counts a dangling link as existing. WriteFile asks this before the backup copy, so a
// main file deleted while the game runs skips the copy instead of failing the save.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

PreferencesStore::PreferencesStore(std::string dataDir)
    : dataDir_(dataDir.empty() ? std::string(".") : std::move(dataDir)),
      path_((std::filesystem::path(dataDir_) / "preferences.json").string()) {
    Revise();
    Load();
}

// A failed last save can only be logged here; callers that need the outcome call Flush()
// themselves first.
PreferencesStore::~PreferencesStore() { Flush(); }

// A value of another type counts as absent: a stored float 3.0 read with GetInt gives the default,
// with no conversion. The other getters follow the same rule.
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

void PreferencesStore::Revise() {
    // One count for all stores, so no two stores ever share a revision.
    static std::atomic<uint64_t> lastRevision{0};
    revision_ = lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
}

void PreferencesStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }

void PreferencesStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: the library would write null, which ParseInto drops on the next
    // load. The earlier value under the key is kept.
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
    MarkChanged();
}

bool PreferencesStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::vector<std::string> PreferencesStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) MarkChanged();
}

void PreferencesStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    MarkChanged();
}

void PreferencesStore::Load() {
    RemoveLeftoverTemporaries();

    std::string text, error;
    std::string problem;
    switch (ReadRegularFile(path_, text, error)) {
        case FileReadStatus::Ok: {
            bool dropped = false;
            // A failed parse leaves values_ untouched, so the backup can still be tried below.
            if (ParseInto(text, path_, dropped)) {
                mainIsGood_ = true;
                if (dropped) KeepCopyOfPartlyRead(text);
                return;
            }
            problem = "it is not a JSON object";
            break;
        }
        case FileReadStatus::Missing:
            // With no backup either, this is a first run: the store starts empty, without a
            // warning.
            if (LoadBackup()) log::Warning("prefs: " + path_ + " is missing; restored the values of " + BackupPath());
            return;
        case FileReadStatus::NotRegular:
        case FileReadStatus::TooBig:
        case FileReadStatus::Error: problem = error; break;
    }

    // The main file exists but cannot be used: keep it for a support person, never overwrite an
    // earlier copy, and go on from the backup. One line says all of it.
    std::string movedTo;
    // Moved before anything can be saved: restoring the backup marks the store dirty, and the next
    // flush would rename a new file over this one.
    const durable::Result moved = MoveAside(path_, movedTo);
    const bool restored = LoadBackup();
    const std::string from = restored ? "starting from the backup " + BackupPath() : "starting from defaults";
    if (moved.ok) {
        log::Error("prefs: " + path_ + " is unreadable (" + problem + "); kept it as " + movedTo + ", " + from);
    } else {
        // Saving now would replace the only copy of what it holds.
        savesBlocked_ = true;
        log::Error("prefs: " + path_ + " is unreadable (" + problem + ") and could not be kept aside (" + moved.error +
                   "), " + from + "; nothing will be saved in " + dataDir_ + " this session");
    }
}

bool PreferencesStore::LoadBackup() {
    const std::string backupPath = BackupPath();
    std::string text, error;
    const FileReadStatus status = ReadRegularFile(backupPath, text, error);
    if (status == FileReadStatus::Missing) return false;
    bool dropped = false;
    if (status == FileReadStatus::Ok && ParseInto(text, backupPath, dropped)) {
        MarkChanged();  // the next flush brings the main file back
        return true;
    }
    // A backup that cannot be used is kept too: the next good save would rotate it away.
    std::string movedTo;
    const durable::Result moved = MoveAside(backupPath, movedTo);
    log::Warning("prefs: backup " + backupPath + " is unreadable too" + (error.empty() ? "" : " (" + error + ")") +
                 (moved.ok ? "; kept it as " + movedTo : "; it could not be kept aside (" + moved.error + ")"));
    if (!moved.ok) savesBlocked_ = true;
    return false;
}

// The name carries the time in seconds; a second move within the same second gets "-1" added. Only
// the move decides the result: a failed folder sync is not reported, as the file already has its
// new name.
durable::Result PreferencesStore::MoveAside(const std::string& path, std::string& movedTo) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    durable::Result moved = durable::MoveToFreeName(path, base, movedTo);
    if (moved.ok) durable::SyncDirectory(dataDir_);
    return moved;
}

void PreferencesStore::KeepCopyOfPartlyRead(const std::string& text) {
    // The next saves would drop the skipped entries for good: keep the file as it was.
    std::string keptAs;
    // WriteNewFile adds a unique suffix after the last dash, so copies made in the same second do
    // not collide. Unlike a failed move in Load, a failure here does not block saving.
    const std::string prefix = path_ + ".partial-" + std::to_string(static_cast<long long>(std::time(nullptr))) + "-";
    const durable::Result kept = durable::WriteNewFile(prefix, text, keptAs);
    if (kept.ok) log::Warning("prefs: kept the file as read in " + keptAs);
    else log::Warning("prefs: could not keep a copy of " + path_ + " (" + kept.error + ")");
}

void PreferencesStore::RemoveLeftoverTemporaries() {
    // Temporary files of a run that was killed mid-save. One game per data folder (the caller
    // holds the folder's lock), so none of them belongs to a save in progress.
    const std::string name = std::filesystem::path(path_).filename().string();
    // Matches names such as "preferences.json.tmp-" plus a suffix, from WriteNewFile and
    // CopyAtomically. Kept ".corrupt-" and ".partial-" files do not match and stay.
    const std::string prefixes[] = {name + ".tmp", name + ".bak.tmp"};
    std::error_code ec;
    // A folder that does not exist yet sets ec and ends the loop at once.
    for (std::filesystem::directory_iterator it(dataDir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        std::error_code typeError;
        // symlink_status looks at the entry itself, so a link to a folder is not taken for a
        // folder and can be removed.
        const bool folder = it->symlink_status(typeError).type() == std::filesystem::file_type::directory;
        for (const std::string& prefix : prefixes) {
            // unlink() removes a link itself, never what it points to; folders are left alone.
            if (entry.rfind(prefix, 0) == 0 && !folder) ::unlink(it->path().c_str());
        }
    }
}

bool PreferencesStore::ParseInto(const std::string& text, const std::string& source, bool& dropped) {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return false;

    values_.clear();
    Revise();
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
            dropped = true;
        } else if (value.is_number_float()) {
            float f = static_cast<float>(value.get<double>());
            if (std::isfinite(f)) {
                values_[key] = f;
                continue;
            }
            log::Warning("prefs: ignoring \"" + key + "\" in " + source + ": float out of range");
            dropped = true;
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            log::Warning("prefs: ignoring \"" + key + "\" in " + source + ": a " + JsonTypeName(value) +
                         " is not an int, float or string");
            dropped = true;
        }
    }
    return true;
}

// Loads values from text under ParseInto's rules without marking the store dirty, so a flush right
// after it writes nothing unless something had already changed.
bool PreferencesStore::ReadText(const std::string& text) {
    bool dropped = false;
    return ParseInto(text, "text", dropped);
}

std::string PreferencesStore::Serialize() const {
    // Starts as an object so that an empty store is written as {}; a default Json would be null,
    // which ParseInto rejects.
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
    FlushInBackground();
    return WaitForWrites();
}

void PreferencesStore::FlushInBackground() {
    // Checked in this order: once the writer is idle only this thread can make it busy again, so
    // its outcome is final for what was handed to it.
    if (submittedGeneration_ == generation_ && writer_.Busy()) return;  // on its way already
    if (writer_.Last().written == generation_) return;
    submittedGeneration_ = generation_;
    writer_.Submit(generation_, Serialize());
}

bool PreferencesStore::SaveFailing() const { return writer_.Failing(generation_); }

// Returns true when the path is free or holds a regular file, and leaves `result` alone then.
// Otherwise the obstacle is moved aside, because a rename cannot put a file over a folder.
bool PreferencesStore::ClearWayFor(const std::string& target, durable::Result& result) {
    if (!durable::IsObstacle(target)) return true;
    std::string movedTo;
    result = MoveAside(target, movedTo);
    if (!result.ok) return false;
    log::Warning("prefs: " + target + " was in the way of saving and is not a file; moved it to " + movedTo);
    return true;
}

durable::Result PreferencesStore::WriteText(const std::string& text) {
    durable::Result result;
    if (savesBlocked_) {
        result = {false, path_ + " is unreadable and could not be kept aside"};
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dataDir_, ec);
        if (ec) result = {false, "cannot create folder " + dataDir_ + ": " + ec.message()};
    }
    const std::string backupPath = BackupPath();
    if (result.ok && ClearWayFor(path_, result)) ClearWayFor(backupPath, result);
    std::string tmpPath;
    if (result.ok) result = durable::WriteNewFile(path_ + ".tmp-", text, tmpPath);
    // The current file becomes the backup only if it is a good store; it is copied before the
    // rename so there is never a moment without a complete backup.
    if (result.ok && mainIsGood_ && FileExists(path_)) result = durable::CopyAtomically(path_, backupPath);
    if (result.ok) result = durable::Replace(tmpPath, path_);
    if (result.ok) result = durable::SyncDirectory(dataDir_);

    if (!result.ok) {
        if (!tmpPath.empty()) ::unlink(tmpPath.c_str());
        if (!writeErrorLogged_) {
            log::Error("prefs: cannot save preferences (" + result.error + "); changes are kept in memory only");
            writeErrorLogged_ = true;
        }
        return result;
    }
    mainIsGood_ = true;
    writeErrorLogged_ = false;  // a later, new failure is worth a line again
    return result;
}

PreferencesStore::ValueType PreferencesStore::TypeOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return ValueType::None;
    if (std::holds_alternative<int32_t>(it->second)) return ValueType::Int;
    if (std::holds_alternative<float>(it->second)) return ValueType::Float;
    return ValueType::String;
}

// Keeps the value's type and leaves `from` in place. Copying a key onto itself changes nothing,
// since Set finds an equal value.
bool PreferencesStore::CopyKey(const std::string& from, const std::string& to) {
    auto it = values_.find(from);
    if (it == values_.end()) return false;
    Value copy = it->second;
    Set(to, std::move(copy));
    return true;
}

// Reads the backup from disk on each call and leaves the values in memory alone. A missing or
// unreadable backup, a missing key and a value that is not a string all give nullopt.
std::optional<std::string> PreferencesStore::BackupString(const std::string& key) const {
    std::string text, error;
    if (ReadRegularFile(BackupPath(), text, error) != FileReadStatus::Ok) return std::nullopt;
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Also false for text that failed to parse, which yields a discarded value.
    if (!root.is_object()) return std::nullopt;
    auto it = root.find(key);
    if (it == root.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace engine
