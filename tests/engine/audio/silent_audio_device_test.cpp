/*
 * Checks how channels of the silent device keep time while making no sound. The tests move time
 * themselves by passing seconds to Update or Advance, so nothing sleeps or depends on a real
 * clock. One parameterized test runs short scripts of steps against a fresh device and channel,
 * then compares the playing state and the two counters with the expected ones. The separate tests
 * at the end cover the number of sounding one-shots, empty and sample-less clips, volume limits
 * and channels that outlive their device.
 */
#include "engine/audio/silent_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

// A low sample rate keeps clips tiny; only their duration matters here.
AudioClipPtr MakeClip(float seconds, const char* name = "tone") {
    // At 1000 samples per second a 0.5 s clip holds 500 samples, all of value 100. The parentheses
    // pick the count-and-value constructor; braces would mean a list of two samples.
    return std::make_shared<AudioClip>(name, 1000,
                                       AudioClip::Samples(static_cast<std::size_t>(seconds * 1000.0f), 100));
}

// Each value stands for one call in the switch below. Advance, Pause and Resume act on the device,
// the others on the channel, so a new value needs its own case there.
enum class Op {
    Play,
    PlayDelayed,
    OneShot,
    Stop,
    Disable,
    Enable,
    LoopOn,
    LoopOff,
    Advance,
    Pause,
    Resume,
    OtherClip,
    LongerClip,
    NoClip
};
// Only PlayDelayed and Advance read the seconds; the default lets the other steps be written with
// the operation alone.
struct Step {
    Op op;
    float seconds = 0.0f;
};
// The last three fields are the state expected after the final step; nothing is checked between
// steps. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct ChannelCase {
    std::string name;
    std::vector<Step> steps;
    bool playing;
    int plays;
    int oneShots;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

class SilentChannelRules : public testing::TestWithParam<ChannelCase> {};

// Each case starts from an enabled channel that does not loop and already holds a 0.5 s clip, so a
// script needs steps only for what differs from that.
TEST_P(SilentChannelRules, FollowTheChannelContract) {
    SilentAudioDevice device;
    auto channel = device.CreateChannel();
    channel->SetClip(MakeClip(0.5f));
    for (const Step& s : GetParam().steps) {
        switch (s.op) {
            case Op::Play: channel->Play(); break;
            // A delayed start keeps the channel playing while it waits but counts as a play once
            // it begins. A delay of zero begins at once, so the count is 1 without any Advance.
            case Op::PlayDelayed: channel->PlayDelayed(s.seconds); break;
            case Op::OneShot: channel->PlayOneShot(); break;
            case Op::Stop: channel->Stop(); break;
            // Disabling ends the main play, the one-shots and a pending start for good; enabling
            // again only allows new plays.
            case Op::Disable: channel->SetEnabled(false); break;
            case Op::Enable: channel->SetEnabled(true); break;
            case Op::LoopOn: channel->SetLoop(true); break;
            // Switching the loop off lets the current pass run out. After 0.7 s of a 0.5 s clip
            // the second pass is 0.2 s in with 0.3 s left, so 0.25 s more still sounds and 0.35 s
            // more ends it.
            case Op::LoopOff: channel->SetLoop(false); break;
            // One Advance is a single Update however long it is, so time left over must carry
            // across events: a 0.3 s delay followed by 0.81 s leaves 0.51 s of playing, just past
            // the end of the clip.
            case Op::Advance: device.Update(s.seconds); break;
            // Updates during a pause must not use up the clip: 2 s pass while paused, and 0.4 s
            // after resuming still leaves 0.1 s to play.
            case Op::Pause: device.SetPaused(true); break;
            case Op::Resume: device.SetPaused(false); break;
            // Same length but another clip object, so the change of clip alone has to end the main
            // play, while one-shots already sounding keep running.
            case Op::OtherClip: channel->SetClip(MakeClip(0.5f, "other")); break;
            case Op::LongerClip: channel->SetClip(MakeClip(1.0f, "longer")); break;
            case Op::NoClip: channel->SetClip(nullptr); break;
        }
    }
    // The counters record sounds that really started, not calls: a play on a disabled channel or
    // without a clip adds nothing. They are totals, so stopping or changing the clip does not
    // reset them.
    EXPECT_EQ(channel->IsPlaying(), GetParam().playing);
    EXPECT_EQ(channel->Stats().plays, GetParam().plays);
    EXPECT_EQ(channel->Stats().oneShots, GetParam().oneShots);
}

// The clip lasts 0.5 s in every case (the longer one 1 s).
// clang-format off: one case per line
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentChannelRules,
    testing::Values(
        ChannelCase{"PlayEndsAfterTheClip", {{Op::Play}, {Op::Advance, 0.49f}, {Op::Advance, 0.02f}}, false, 1, 0},
        ChannelCase{"PlayRestartsFromTheBeginning",
                    {{Op::Play}, {Op::Advance, 0.4f}, {Op::Play}, {Op::Advance, 0.4f}},
                    true,
                    2,
                    0},
        ChannelCase{"TwoQuickOneShotsOverlap",
                    {{Op::OneShot}, {Op::Advance, 0.1f}, {Op::OneShot}, {Op::Advance, 0.45f}},
                    true,
                    0,
                    2},
        ChannelCase{"OneShotsEndOnTheirOwn",
                    {{Op::OneShot}, {Op::Advance, 0.1f}, {Op::OneShot}, {Op::Advance, 0.51f}},
                    false,
                    0,
                    2},
        ChannelCase{"DisablingSilencesAndEnablingDoesNotResume",
                    {{Op::Play}, {Op::OneShot}, {Op::Disable}, {Op::Enable}, {Op::Advance, 0.1f}},
                    false,
                    1,
                    1},
        ChannelCase{"DisabledChannelIgnoresEveryPlay",
                    {{Op::Disable}, {Op::Play}, {Op::OneShot}, {Op::PlayDelayed, 0.1f}},
                    false,
                    0,
                    0},
        ChannelCase{"DisablingCancelsADelayedStart",
                    {{Op::PlayDelayed, 0.2f}, {Op::Disable}, {Op::Enable}, {Op::Advance, 0.3f}},
                    false,
                    0,
                    0},
        ChannelCase{"LoopKeepsPlayingPastTheClip", {{Op::LoopOn}, {Op::Play}, {Op::Advance, 1.7f}}, true, 1, 0},
        ChannelCase{"LoopSwitchedOnMidPlayKeepsItGoing",
                    {{Op::Play}, {Op::Advance, 0.4f}, {Op::LoopOn}, {Op::Advance, 0.4f}},
                    true,
                    1,
                    0},
        ChannelCase{"LoopSwitchedOffFinishesThePass",
                    {{Op::LoopOn}, {Op::Play}, {Op::Advance, 0.7f}, {Op::LoopOff}, {Op::Advance, 0.25f}},
                    true,
                    1,
                    0},
        ChannelCase{"LoopSwitchedOffThenEnds",
                    {{Op::LoopOn}, {Op::Play}, {Op::Advance, 0.7f}, {Op::LoopOff}, {Op::Advance, 0.35f}},
                    false,
                    1,
                    0},
        ChannelCase{"DelayedStartIsPendingNotStarted", {{Op::PlayDelayed, 0.3f}, {Op::Advance, 0.2f}}, true, 0, 0},
        ChannelCase{"DelayedStartStartsAfterTheDelay",
                    {{Op::PlayDelayed, 0.3f}, {Op::Advance, 0.2f}, {Op::Advance, 0.2f}},
                    true,
                    1,
                    0},
        ChannelCase{"DelayedStartCountsTimePastTheDelay", {{Op::PlayDelayed, 0.3f}, {Op::Advance, 0.81f}}, false, 1, 0},
        ChannelCase{"ZeroDelayPlaysAtOnce", {{Op::PlayDelayed, 0.0f}}, true, 1, 0},
        ChannelCase{
            "PlayCancelsAPendingStart", {{Op::PlayDelayed, 0.3f}, {Op::Play}, {Op::Advance, 0.51f}}, false, 1, 0},
        ChannelCase{
            "StopStopsOneShotsAndPendingStarts",
            {{Op::Play}, {Op::OneShot}, {Op::OneShot}, {Op::PlayDelayed, 0.2f}, {Op::Stop}, {Op::Advance, 0.3f}},
            false,
            1,
            2},
        ChannelCase{"PausedDeviceHoldsTime",
                    {{Op::Play}, {Op::Pause}, {Op::Advance, 2.0f}, {Op::Resume}, {Op::Advance, 0.4f}},
                    true,
                    1,
                    0},
        ChannelCase{"NoClipPlaysNothing", {{Op::NoClip}, {Op::Play}, {Op::OneShot}}, false, 0, 0},
        ChannelCase{"NewClipLetsOneShotsFinish",
                    {{Op::Play}, {Op::OneShot}, {Op::OtherClip}, {Op::Advance, 0.49f}},
                    true,
                    1,
                    1},
        ChannelCase{"NewClipStopsTheMainPlay", {{Op::Play}, {Op::OtherClip}}, false, 1, 0},
        ChannelCase{"NewClipPlaysForItsOwnLength",
                    {{Op::Play}, {Op::Advance, 0.1f}, {Op::LongerClip}, {Op::Play}, {Op::Advance, 0.7f}},
                    true,
                    2,
                    0},
        // A channel that fell silent is no longer advanced until it plays again.
        ChannelCase{"PlayAfterTheEndEndsAgain",
                    {{Op::Play}, {Op::Advance, 0.6f}, {Op::Play}, {Op::Advance, 0.6f}},
                    false,
                    2,
                    0},
        ChannelCase{"DelayedStartAfterTheEndStarts",
                    {{Op::OneShot}, {Op::Advance, 0.6f}, {Op::PlayDelayed, 0.2f}, {Op::Advance, 0.3f}},
                    true,
                    1,
                    1},
        ChannelCase{"OneShotAfterTheEndEnds",
                    {{Op::Play}, {Op::Advance, 0.6f}, {Op::OneShot}, {Op::Advance, 0.6f}},
                    false,
                    1,
                    1}),
    [](const testing::TestParamInfo<ChannelCase>& info) { return info.param.name; });
// clang-format on

TEST(SilentAudioChannel, OneShotsOverlapEachOtherAndSurviveARestart) {
    // Built directly on a registry of its own with no device, so the test moves time through the
    // channel's Advance.
    SilentAudioChannel channel(std::make_shared<detail::SilentChannelRegistry>());
    channel.SetClip(MakeClip(0.5f));
    channel.PlayOneShot();
    channel.PlayOneShot();
    channel.Play();
    // IsPlaying could not show this, because the restarted main play alone would make it true.
    EXPECT_EQ(channel.SoundingOneShots(), 2);
    channel.Advance(0.6f);
    EXPECT_EQ(channel.SoundingOneShots(), 0);
}

TEST(SilentAudioChannel, EmptyClipCountsAsNoClip) {
    SilentAudioDevice device;
    auto channel = device.CreateChannel();
    channel->SetClip(std::make_shared<AudioClip>());
    // Looping makes the case harder: a pass of zero length would never use up any time, so the
    // play has to be refused at the start.
    channel->SetLoop(true);
    channel->Play();
    EXPECT_FALSE(channel->IsPlaying());
}

// A run that makes no sound gives its channels clips without samples; they still last their length.
TEST(SilentAudioChannel, ALengthOnlyClipPlaysForItsLength) {
    SilentAudioDevice device;
    auto channel = device.CreateChannel();
    // A frame count in place of samples gives the clip a length only: 500 frames at 1000 per
    // second last 0.5 s, so it still plays at 0.4 s and has ended at 0.6 s.
    channel->SetClip(std::make_shared<AudioClip>("bare", 1000, std::size_t{500}));
    channel->Play();
    device.Update(0.4f);
    EXPECT_TRUE(channel->IsPlaying());
    device.Update(0.2f);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(channel->Stats().plays, 1);
}

TEST(SilentAudioChannel, VolumeIsClampedAndNanIsSilent) {
    SilentAudioDevice device;
    auto channel = device.CreateChannel();
    channel->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);
    channel->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.0f);
    // Comparisons with NaN are false, so an ordinary clamp could let it through; it has to end up
    // as zero.
    channel->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(channel->Volume(), 0.0f);
}

TEST(SilentAudioDevice, ChannelsOutliveTheDeviceAndOthersKeepAdvancing) {
    auto device = std::make_unique<SilentAudioDevice>();
    auto kept = device->CreateChannel();
    {
        // Destroyed at the end of this block while its clip is still playing, so the device must
        // have let go of it before the next Update.
        auto dropped = device->CreateChannel();
        dropped->SetClip(MakeClip(0.5f));
        dropped->Play();
    }
    kept->SetClip(MakeClip(0.5f));
    kept->Play();
    device->Update(0.6f);  // must not touch the dropped channel
    EXPECT_FALSE(kept->IsPlaying());
    device.reset();
    // The channel had already ended, so this play starts it afresh with the device gone and must
    // not reach back into it.
    kept->Play();
    EXPECT_TRUE(kept->IsPlaying());
}

}  // namespace
}  // namespace engine
