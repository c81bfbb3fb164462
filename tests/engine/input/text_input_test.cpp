/*
 * Checks that queued text becomes readable at the next BeginFrame, joined in order, and is gone
 * one frame later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"

namespace {

TEST(TextInput, TypedTextLastsOneFrameInOrderAndAPasteIsBounded) {
    engine::Input input;
    input.QueueText("19");
    input.QueueText("2.1");
    EXPECT_EQ(input.TypedText(), "") << "nothing before the frame applies it";
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "192.1");
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "");

    // The first paste is cut to 256 characters, which leaves no room for the text queued after it.
    input.QueueText(std::string(1000, 'x'));
    input.QueueText("more");
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), std::string(256, 'x'));
}

}  // namespace
