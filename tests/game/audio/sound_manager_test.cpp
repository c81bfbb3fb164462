/*
 * Checks which sound requests SoundManager accepts and how they reach their channels, with sound
 * or music switched on and off. Each test creates a GameFixture before it asks for the manager's
 * instance, then reads the outcome from the return values and the channel counters, where plays
 * and one-shots are counted apart.
 */
#include <gtest/gtest.h>

#include "engine/audio/silent_audio_device.h"
#include "game/audio/sound_manager.h"
#include "support/game_fixture.h"

using game::SoundID;
using game::SoundManager;
using testing_support::GameFixture;

TEST(SoundManager, SoundOffSilencesWhatPlaysAndOnDoesNotResume) {
    GameFixture f;
    SoundManager& sound = SoundManager::Instance();
    ASSERT_TRUE(SoundManager::PlaySound(SoundID::Point, game::SoundType::Replace));
    EXPECT_FALSE(SoundManager::IsSoundFinished(SoundID::Point));
    sound.SetSoundEnabled(false);
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::Point));
    EXPECT_FALSE(SoundManager::PlaySound(SoundID::Point)) << "effects requested while off fail";
    sound.SetSoundEnabled(true);
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::Point));
}

TEST(SoundManager, MusicOffKeepsTheTrackRunningSilently) {
    GameFixture f;
    SoundManager& sound = SoundManager::Instance();
    sound.SetMusicEnabled(false);
    ASSERT_TRUE(SoundManager::PlayMusic(game::MusicID::BGM));
    EXPECT_TRUE(SoundManager::IsPlayingMusic());
    // Music that is off runs on at volume 0 instead of being stopped, which is why it still counts
    // as playing and why a play count of 1 is enough after it is switched on.
    EXPECT_FLOAT_EQ(sound.MusicSource()->Volume(), 0.0f);
    f.Frames(30);
    sound.SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(sound.MusicSource()->Volume(), sound.musicVolume);
    EXPECT_EQ(sound.MusicSource()->Stats().plays, 1) << "switching on does not restart the track";
}

TEST(SoundManager, PlayRulesByType) {
    GameFixture f;
    SoundManager& sound = SoundManager::Instance();
    engine::AudioChannel& click = *sound.SoundSource(SoundID::Button);

    // Asking for no sound succeeds, so a false result can be read as a refusal.
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::None));
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::Button));
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::Button));
    EXPECT_EQ(click.Stats().oneShots, 2) << "two quick presses overlap";
    // The default type goes out as a one-shot, which does not cut off the one before and leaves
    // the play count alone.
    EXPECT_EQ(click.Stats().plays, 0);

    EXPECT_TRUE(SoundManager::PlaySound(SoundID::Jump, game::SoundType::Only));
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::Jump, game::SoundType::Only));
    EXPECT_EQ(sound.SoundSource(SoundID::Jump)->Stats().plays, 1) << "Only leaves a sounding channel alone";

    EXPECT_TRUE(SoundManager::PlaySound(SoundID::Shot, game::SoundType::Loop));
    EXPECT_TRUE(sound.SoundSource(SoundID::Shot)->Loop());
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::Hit, 0.5f));
    EXPECT_EQ(sound.SoundSource(SoundID::Hit)->Stats().plays, 0) << "a delayed start waits";
    // These frames must add up to more than the half second of delay for the start to show.
    f.Frames(40);
    EXPECT_EQ(sound.SoundSource(SoundID::Hit)->Stats().plays, 1);
}
