// The stored names of keys and controller buttons.
#include "engine/input/input_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Reading each name back also proves it unique: if two keys shared a name, the lookup could return
// just one of them and the other would fail.
TEST(InputNames, EveryKeyAndButtonHasAUniqueNameThatReadsBack) {
    // Starts at 1, leaving out the key with value 0, while buttons start at 0.
    for (size_t k = 1; k < static_cast<size_t>(Key::Count); ++k) {
        const auto key = static_cast<Key>(k);
        SCOPED_TRACE(k);
        ASSERT_FALSE(engine::KeyName(key).empty());
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key);
    }
    for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b) {
        const auto button = static_cast<PadButton>(b);
        ASSERT_FALSE(engine::PadButtonName(button).empty());
        EXPECT_EQ(engine::PadButtonFromName(engine::PadButtonName(button)), button);
    }
    EXPECT_EQ(engine::KeyFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
