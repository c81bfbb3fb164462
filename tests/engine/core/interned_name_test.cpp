/*
 * Checks that equal names share one stored string, and that it stays readable after the string,
 * sprite library or template it came from is destroyed.
 */
#include "engine/core/interned_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "support/engine_fixture.h"

namespace {

using engine::InternedName;

// Longer than the small-string buffer, so a plain std::string copy would own heap text.
const std::string kLong = "effects/spark-trail-long-name";

TEST(InternedName, EqualTextsShareOneCopyThatOutlivesWhereTheyCameFrom) {
    auto source = std::make_unique<std::string>(kLong);
    const InternedName first(*source);
    source.reset();
    const InternedName second(kLong.c_str());
    EXPECT_EQ(first, second);
    // Comparing addresses proves the sharing; equal text alone would also hold for two separate
    // copies.
    EXPECT_EQ(&first.str(), &second.str());
    EXPECT_EQ(first, kLong);
    EXPECT_FALSE(first == InternedName(kLong + "-other"));
    EXPECT_TRUE(InternedName().empty());
    EXPECT_EQ(InternedName(), InternedName(""));
}

TEST(InternedName, SpriteAndObjectNamesStayReadableAfterTheirLibraryAndTemplateAreGone) {
    engine::Sprite kept;
    {
        engine::SpriteLibrary library;
        // The sprite is copied out of the block, so its name is read after the library is gone.
        kept = library.Add(kLong, engine::PlaceholderImage());
    }
    EXPECT_EQ(kept.name, kLong);

    testing_support::EngineFixture f;
    auto tmpl = std::make_unique<engine::Template>(engine::Template{kLong, [](engine::GameObject&) {}});
    engine::GameObject& made = f.engine.Instantiate(*tmpl, {0, 0, 0});
    // Destroyed before the name is read, so the object cannot be leaning on the template's own
    // text.
    tmpl.reset();
    EXPECT_EQ(made.Name(), kLong);
    EXPECT_EQ(f.engine.CreateObject().Name(), "GameObject");
}

}  // namespace
