// An engine drawing into a small software surface: a camera of size 5 over a 200 × 100
// output gives 10 pixels per world unit with the world origin at pixel (100, 50).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace render_test {

// Fills tightly packed RGBA bytes from components that must lie in 0 to 1, since nothing clamps
// them. Adding 0.5 rounds to nearest before the cast cuts the fraction: 0.5 × 255 + 0.5 = 128.
inline engine::Image SolidImage(int w, int h, engine::Color c) {
    engine::Image image{w, h, {}};
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = uint8_t(c.r * 255 + 0.5f);
        image.rgba[i + 1] = uint8_t(c.g * 255 + 0.5f);
        image.rgba[i + 2] = uint8_t(c.b * 255 + 0.5f);
        image.rgba[i + 3] = uint8_t(c.a * 255 + 0.5f);
    }
    return image;
}

// Compares channel by channel, alpha included; the default tolerance is between 7 and 8 steps of
// 255. Returning an AssertionResult lets EXPECT_TRUE print both colours on failure.
inline testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance = 0.03f) {
    const bool ok = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                    std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
    if (ok) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << ") expected (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kBackground{0, 0, 0, 1};

// The base fixture is constructed first, so its engine exists when the constructor attaches the
// device to it.
struct RenderFixture : testing_support::EngineFixture {
    RenderFixture() : device(engine::SdlRenderDevice::ForSurface(200, 100)) {
        engine::AttachRenderDevice(engine, *device);
    }

    engine::SpriteLibrary& Library() { return engine.GetSubsystem<engine::SpriteLibrary>(); }

    // The size is half the height of the view: 5 shows 10 units over 100 pixels, 10 pixels a unit,
    // and 2.5 gives 20.
    engine::Camera& MakeCamera(float size = 5) {
        engine::GameObject& o = engine.CreateObject("Camera");
        o.SetTag("MainCamera");
        auto& camera = o.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(size);
        camera.SetBackgroundColor(kBackground);
        return camera;
    }

    // A sprite of solid colour, `units` world units wide and high.
    const engine::Sprite& Solid(const std::string& name, engine::Color c, engine::Vec2 units = {1, 1}) {
        // Four texels a unit keep the images small: {20, 10} units become 80 × 40 texels. The
        // casts cut fractions, so sizes should be multiples of a quarter unit.
        return Library().Add(name, SolidImage(int(units.x * 4), int(units.y * 4), c), 4.0f);
    }

    engine::SpriteRenderer& Place(const engine::Sprite& sprite, engine::Vec2 position, int order = 0) {
        engine::GameObject& o = engine.CreateObject(sprite.name);
        o.transform().SetPosition({position, 0});
        auto& r = o.AddComponent<engine::SpriteRenderer>(sprite);
        r.SetSortingOrder(order);
        return r;
    }

    // Draws the scene as it stands without running a frame, so tests that destroy objects call
    // Frames(1) first. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    engine::Image Draw() {
        engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        EXPECT_TRUE(device->ReadPixels(image));
        return image;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
};

}  // namespace render_test
