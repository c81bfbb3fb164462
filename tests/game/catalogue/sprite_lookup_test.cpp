#include "game/catalogue/sprite_lookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/sprite_library.h"
#include "support/engine_fixture.h"

using testing_support::EngineFixture;

namespace {

engine::Image WhiteImage(int width, int height) {
    return engine::Image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255)};
}

void AddPicture(EngineFixture& fx, int width) {
    fx.engine.GetSubsystem<engine::SpriteLibrary>().Add("test/kept", WhiteImage(width, 1), 1.0f);
}

}  // namespace

// A kept sprite must never show an old picture: not after its name's picture is replaced, and
// not under a later engine, whose library holds pictures of its own (the first one's are gone).
TEST(KeptSprite, ShowsTheCurrentPictureOfTheCurrentEnginesLibrary) {
    const game::KeptSprite kept("test/kept");
    auto first = std::make_unique<EngineFixture>();
    AddPicture(*first, 3);
    EXPECT_EQ(kept.Get().size.x, 3);
    AddPicture(*first, 5);
    EXPECT_EQ(kept.Get().size.x, 5);
    EXPECT_EQ(&kept.Get(), &game::GameSprite("test/kept"));

    first.reset();
    EngineFixture second;
    AddPicture(second, 7);
    EXPECT_EQ(kept.Get().size.x, 7);
    EXPECT_EQ(&kept.Get(), &game::GameSprite("test/kept"));
}
