/*
 * Builds the demo interface on an offscreen surface, renders it through the scene renderer and
 * reads the pixels back, then taps the button with queued pointer input. The device is attached
 * before the interface is built, and a frame runs before rendering. Each queued press or release
 * takes effect in the frame that follows it.
 */
#include "engine/ui/demo_interface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "support/engine_fixture.h"

namespace {

// Pixels close to a colour (anti-aliased glyph edges and outlines excluded by the tolerance).
int CountNear(const engine::Image& image, engine::Color c) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Color p = image.At(x, y);
            // A tolerance of 0.08 is about 20 of 255 levels per channel. Alpha is not compared.
            if (std::fabs(p.r - c.r) < 0.08f && std::fabs(p.g - c.g) < 0.08f && std::fabs(p.b - c.b) < 0.08f) ++n;
        }
    return n;
}

TEST(DemoInterface, DrawsThroughTheSceneRendererAndTheButtonAnswersATap) {
    testing_support::EngineFixture fx;
    auto device = engine::SdlRenderDevice::ForSurface(960, 540);
    ASSERT_TRUE(device);
    engine::AttachRenderDevice(fx.engine, *device);
    engine::BuildDemoInterface(fx.engine);
    fx.Frames(1);

    auto render = [&] {
        fx.engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns an image.
        EXPECT_TRUE(device->ReadPixels(image));
        return image;
    };
    const engine::Image first = render();
    // A machine without a usable font draws no text, so the colour check is skipped there.
    if (fx.engine.GetSubsystem<engine::TextRenderer>().HasFont()) {
        EXPECT_GT(CountNear(first, engine::Color::FromHex(0x2F80FFFF)), 50);  // "BLUE"
        EXPECT_GT(CountNear(first, engine::Color::FromHex(0xFF5533FF)), 50);  // "RED"
    }

    // The button sits at the bottom centre of the panel: press, it shrinks; release, it clicks.
    engine::GameObject* button = fx.engine.FindObject("PlayButton");
    ASSERT_NE(button, nullptr);
    const engine::Vec2 at = button->GetComponent<engine::UiRect>()->ScreenBounds()->Center();
    fx.engine.input().QueuePointer(1, at, true);
    fx.Frames(1);
    EXPECT_LT(button->transform().LocalScale().x, 1);
    fx.engine.input().QueuePointer(1, at, false);
    fx.Frames(1);
    EXPECT_EQ(button->transform().LocalScale().x, 1);
    // Matches only this fragment, so the rest of the hint's wording is free to change.
    EXPECT_NE(fx.engine.FindObject("Hint")->GetComponent<engine::UiText>()->Text().find(">1<"), std::string::npos);
}

}  // namespace
