// Owner of the one in-memory progress record, loaded from and saved to the "UserData"
// preference as JSON text (see user_data_json.h).
//
// Stored progress that cannot be read in full (not JSON, not an object, not text at all, or
// fields of the wrong type or out of range) is first copied to the plain preference key
// "UserData.unreadable.<unix time>" (never replacing an older copy) and logged, so a damaged
// save can be recovered by hand instead of being overwritten by the next save. Start-up then
// goes on: with what could be read; when nothing could, with the record of the store's backup
// file if that one reads in full, and only otherwise with a fresh record.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/persistence/user_data.h"

namespace game {

class UserDataHelper {
public:
    UserDataHelper() = delete;

    // The record; the first access before start-up runs Init() on the spot.
    static game::UserData& UserData();

    // LoadData(), LoadDataDefault() when that gave no record, then SaveData().
    static void Init();
    // Parses the stored text; the empty text of a first launch gives no record (and leaves a
    // record already in memory as it is).
    static void LoadData();
    // A fresh record.
    static void LoadDataDefault();
    // Loading again (a second application manager runs Init too) fills the instance already
    // held instead of replacing it, so references to the record stay valid for the process.
    // Writes the whole record (flushed at once) and logs "Save " followed by the text. Nothing
    // to do before a record exists.
    static void SaveData();

    // Gathers the saves made while it lives into one save when the outermost batch ends, so
    // one player action that changes several values (a purchase: the coins, the owned list,
    // the record in use) writes and flushes the record once, still before the action returns.
    class SaveBatch {
    public:
        SaveBatch() { ++_batchDepth; }
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // Key prefix of stored texts kept aside because they could not be read.
    static inline const std::string kUnreadablePrefix = "UserData.unreadable.";

    // For tests only: forgets the in-memory record, as if the process had restarted.
    static void ResetForTests();

private:
    // True when the stored text gave a record.
    static bool TryLoad();
    static void Adopt(std::unique_ptr<game::UserData> record);
    // Copies the stored "UserData" value, whatever its type, to a free key of kUnreadablePrefix.
    static void KeepUnreadableText(const std::string& why);
    // The progress record of the store's backup file, when it reads in full.
    static std::unique_ptr<game::UserData> ReadBackupRecord();

    static inline std::unique_ptr<game::UserData> _userData;
    static inline int _batchDepth = 0;
    static inline bool _batchSaveDue = false;
};

}  // namespace game
