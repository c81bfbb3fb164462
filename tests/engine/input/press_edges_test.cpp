#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PadButton;

// The kept "anything went down" flags must agree with the per-key and per-button edges: set
// for the one frame a press lands, not by a repeat while held, and hidden while captured.
TEST(PressEdges, AnyKeyAndAnyPadDownLastOneFrameAndFollowTheEdges) {
    Input input;
    input.QueueKey(Key::A, true);
    input.BeginFrame();
    EXPECT_TRUE(input.AnyKeyDown());
    EXPECT_FALSE(input.AnyPadDown());
    EXPECT_TRUE(input.AnyPressedThisFrame());

    input.QueueKey(Key::A, true);  // a repeat while held is no new press
    input.BeginFrame();
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_FALSE(input.AnyPressedThisFrame());

    input.QueuePad(2, PadButton::North, true);
    input.BeginFrame();
    EXPECT_TRUE(input.AnyPadDown());
    EXPECT_FALSE(input.AnyKeyDown());
    input.BeginFrame();
    EXPECT_FALSE(input.AnyPadDown());

    input.QueuePad(Input::kMaxPads, PadButton::South, true);  // no such pad slot
    input.BeginFrame();
    EXPECT_FALSE(input.AnyPadDown());

    input.SetCaptured(true);
    input.QueueKey(Key::B, true);
    input.QueuePad(0, PadButton::East, true);
    input.BeginFrame();
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_FALSE(input.AnyPadDown());
    EXPECT_FALSE(input.AnyPressedThisFrame());
    input.SetCaptured(false);
    EXPECT_TRUE(input.AnyKeyDown()) << "the press is still tracked, only hidden while captured";
    EXPECT_TRUE(input.AnyPadDown());
}

}  // namespace
