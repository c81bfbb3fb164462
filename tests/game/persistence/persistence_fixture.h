// A fresh preferences store in a temporary folder, handed to GamePrefs without an engine, and a
// progress helper with no record loaded: the state of a first launch.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "support/temp_dir.h"

namespace game {

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<engine::PreferencesStore>(dir_.Str());
        GamePrefs::UseStore(store_.get());
        GamePrefs::Reset();  // caches back to their program-start values
        UserDataHelper::ResetForTests();
    }
    void TearDown() override {
        UserDataHelper::ResetForTests();
        GamePrefs::Reset();
        GamePrefs::UseStore(nullptr);
    }

    engine::PreferencesStore& Store() { return *store_; }
    // What a later run of the game would find on disk once the saves the game asked for have
    // been written (waiting starts none of its own).
    std::unique_ptr<engine::PreferencesStore> Reopen() const {
        if (store_) store_->WaitForWrites();
        return std::make_unique<engine::PreferencesStore>(dir_.Str());
    }

    engine::log::Capture quiet_;  // every save logs the whole record
    testing_support::TempDir dir_;
    std::unique_ptr<engine::PreferencesStore> store_;
};

}  // namespace game
