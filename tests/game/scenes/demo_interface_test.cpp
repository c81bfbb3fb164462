#include "game/scenes/demo_interface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/scenes/demo_scene.h"
#include "support/engine_fixture.h"

namespace {

// Pixels close to a colour (anti-aliased glyph edges and outlines excluded by the tolerance).
int CountNear(const engine::Image& image, engine::Color c) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Color p = image.At(x, y);
            if (std::fabs(p.r - c.r) < 0.08f && std::fabs(p.g - c.g) < 0.08f && std::fabs(p.b - c.b) < 0.08f) ++n;
        }
    return n;
}

TEST(DemoInterface, DrawsThroughTheSceneRendererAndTheButtonAnswersATap) {
    testing_support::EngineFixture fx;
    auto device = engine::SdlRenderDevice::ForSurface(960, 540);
    ASSERT_TRUE(device);
    engine::AttachRenderDevice(fx.engine, *device);
    game::BuildDemoScene(fx.engine);
    game::BuildDemoInterface(fx.engine);
    fx.Frames(1);

    auto render = [&] {
        fx.engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        EXPECT_TRUE(device->ReadPixels(image));
        return image;
    };
    const engine::Image first = render();
    // The ninja's body colour (#4E4A70) shows where the ninja stands.
    engine::GameObject* ninja = fx.engine.FindObject("heroes/p01_body");
    ASSERT_NE(ninja, nullptr);
    const engine::Vec2 body = engine::Camera::Main(fx.engine)->WorldToScreen(ninja->transform().Position());
    const engine::Color skin = first.At(static_cast<int>(body.x), static_cast<int>(body.y) + 8);
    EXPECT_NEAR(skin.r, 0x4E / 255.0f, 0.03f);
    EXPECT_NEAR(skin.g, 0x4A / 255.0f, 0.03f);
    EXPECT_NEAR(skin.b, 0x70 / 255.0f, 0.03f);
    if (fx.engine.GetSubsystem<engine::TextRenderer>().HasFont()) {
        EXPECT_GT(CountNear(first, engine::Color::FromHex(0x2F80FFFF)), 50);  // "BLUE"
        EXPECT_GT(CountNear(first, engine::Color::FromHex(0xFF5533FF)), 50);  // "RED"
    }

    // The button sits at the bottom centre of the panel: press, it shrinks; release, it clicks.
    engine::GameObject* button = fx.engine.FindObject("PlayButton");
    ASSERT_NE(button, nullptr);
    const engine::Vec2 at = button->GetComponent<engine::UiRect>()->ScreenBounds()->Center();
    // A point on the green of the pill, left of the label.
    const auto bounds = *button->GetComponent<engine::UiRect>()->ScreenBounds();
    const engine::Vec2 green{bounds.Center().x - bounds.Size().x * 0.35f, bounds.Center().y};
    const engine::Color idle = first.At(static_cast<int>(green.x), static_cast<int>(green.y));
    fx.engine.input().QueuePointer(1, at, true);
    fx.Frames(10);  // the pressed tint fades in over a few frames
    EXPECT_LT(button->transform().LocalScale().x, 1);
    const engine::Image pressed = render();
    const engine::Color down = pressed.At(static_cast<int>(green.x), static_cast<int>(green.y));
    EXPECT_LT(down.r + down.g + down.b, idle.r + idle.g + idle.b) << "a pressed button looks darker";
    fx.engine.input().QueuePointer(1, at, false);
    fx.Frames(1);
    EXPECT_EQ(button->transform().LocalScale().x, 1);
    EXPECT_NE(fx.engine.FindObject("Hint")->GetComponent<engine::UiText>()->Text().find(">1<"), std::string::npos);
}

}  // namespace
