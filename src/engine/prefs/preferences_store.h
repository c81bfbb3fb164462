// The durable key-value preferences store: int, float and string values under text keys,
// held in memory and written to <dataDir>/preferences.json by Flush() or FlushInBackground().
//
// The file is one JSON object mapping each key to its value (floats always carry a decimal
// point or exponent, so an int and a float stay distinct across a reload). A flush writes a
// fresh preferences.json.tmp-XXXXXX (created exclusively), syncs it, keeps the current file as
// preferences.json.bak, renames the temporary file over preferences.json and syncs the folder:
// a crash or a power cut leaves either the old or the new store, never a mix. No link in the
// folder is ever followed.
//
// On load a missing file falls back to the backup. A file that cannot be used (not JSON, no
// permission, a link, a folder, a FIFO, more than 16 MB) is moved aside to
// preferences.json.corrupt-<unix time>, logged, and the store starts from the backup if it is
// good, else from defaults; a bad backup is moved aside the same way. When a bad file cannot be
// moved, nothing is saved this session, so it is never replaced. A good file with entries that
// had to be skipped is copied to preferences.json.partial-<unix time>-XXXXXX first. Anything
// other than a file in place of the store or its backup at save time is moved aside too.
//
// Errors never escape: a folder that cannot be written logs one error line and the values stay
// in memory. The store expects to be the only writer in its folder (see DataDirLock). Its
// functions are for the main thread only; the writes themselves run on a thread of the store's
// own (SaveWriter), one at a time and in order, so a save never waits for the disk inside a
// frame. A process killed after FlushInBackground() returned loses at most the states still
// waiting to be written, and still leaves one whole state on disk.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/durable_file.h"
#include "engine/prefs/save_writer.h"

namespace engine {

class PreferencesStore {
public:
    // Loads the store of `dataDir` (the folder is created on the first flush, not here).
    explicit PreferencesStore(std::string dataDir);
    // Flushes pending changes and waits for them, so a normal exit never loses them.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A key stored with another type reads as the default.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    // Setting a key replaces its value and type. A NaN or infinite float cannot be saved as
    // JSON, so it is refused with a warning and the key keeps its old value.
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    // Moves on every change of the values (a set, a delete, a load, ReadText) and is never the
    // same for two stores, even one made where another was: a value read and kept together with
    // the revision is current while the store in use still has that revision.
    uint64_t Revision() const { return revision_; }
    enum class ValueType { None, Int, Float, String };
    ValueType TypeOf(const std::string& key) const;
    // Gives `to` the value and type of `from`; false when `from` is absent.
    bool CopyKey(const std::string& from, const std::string& to);
    // The string stored under `key` in the backup file as it is on disk now; nullopt when the
    // backup, the key or a string there is missing.
    std::optional<std::string> BackupString(const std::string& key) const;
    // Every stored key, in sorted order.
    std::vector<std::string> Keys() const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store durably if anything changed since the last successful write, and waits
    // for it and for every write before it. Returns true when the file on disk matches memory.
    // A failed write stays pending and is retried by the next flush of either kind.
    bool Flush();
    // The same write without waiting: the store as it is now is handed to the writer thread
    // (replacing a state still waiting there) and this returns at once. Its outcome shows in
    // HasUnsavedChanges(), SaveFailing() and SaveError() once the write has finished.
    void FlushInBackground();
    // Waits for the writes already handed to the writer thread, starting none. Returns true
    // when the file on disk matches memory.
    bool WaitForWrites() const { return writer_.WaitUntilIdle().written == generation_; }
    bool HasUnsavedChanges() const { return writer_.Last().written != generation_; }
    // True while changes are pending and the last write failed; SaveError() says why.
    bool SaveFailing() const;
    std::string SaveError() const { return writer_.Last().error; }
    // Called on the writer thread with each text before it is written (tests hold a write there).
    void SetBeforeWriteForTests(std::function<void(const std::string& text)> hook) {
        writer_.SetBeforeWriteForTests(std::move(hook));
    }

    // The store as text, exactly as a flush writes it; and the reverse, as a load reads a file
    // (false, values unchanged, when `text` is not a store). For tools and fuzzing.
    std::string ToText() const { return Serialize(); }
    bool ReadText(const std::string& text);

    const std::string& DataDir() const { return dataDir_; }
    // <dataDir>/preferences.json
    const std::string& FilePath() const { return path_; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Load();
    bool LoadBackup();
    // Parses `text` into values_; false when it is not a JSON object. `dropped` is set when an
    // entry had to be skipped.
    bool ParseInto(const std::string& text, const std::string& source, bool& dropped);
    durable::Result MoveAside(const std::string& path, std::string& movedTo);
    void KeepCopyOfPartlyRead(const std::string& text);
    void RemoveLeftoverTemporaries();
    // Moves anything but a regular file away from `target`; false (with `result`) when it stays.
    bool ClearWayFor(const std::string& target, durable::Result& result);
    std::string BackupPath() const { return path_ + ".bak"; }
    std::string Serialize() const;
    // The durable write sequence for `text`, on the writer thread.
    durable::Result WriteText(const std::string& text);
    void MarkChanged() {
        ++generation_;
        Revise();
    }
    void Revise();
    void Set(const std::string& key, Value value);

    std::string dataDir_;
    std::string path_;
    std::map<std::string, Value> values_;
    // Rises with every change of values_; the writer reports the last generation it wrote.
    uint64_t generation_ = 0;
    uint64_t submittedGeneration_ = 0;
    uint64_t revision_ = 0;  // see Revision(); given by Revise() before loading
    // A damaged file could not be moved aside: saving would destroy it. Set while loading only.
    bool savesBlocked_ = false;
    // Writer thread only, once loading is done:
    // The file at path_ is a good store (loaded or written by us), so it may become the backup.
    // An unreadable file that could not be moved aside must never replace a good backup.
    bool mainIsGood_ = false;
    bool writeErrorLogged_ = false;
    // Last: destroyed first, so its thread has finished before the members it uses go.
    SaveWriter writer_{[this](const std::string& text) { return WriteText(text); }};
};

}  // namespace engine
