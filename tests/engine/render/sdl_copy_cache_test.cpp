// The software renderer's shortcuts (ready-made copies, turned sprites sampled by the device)
// must draw what a direct draw draws: the same frames go to a device that takes them and to
// one that draws everything straight through SDL, and the pictures are compared, also after a
// tint changes or a texture's texels do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/render/sdl_render_device.h"

namespace {

constexpr int kWidth = 160, kHeight = 90;

// A picture that shows any misplaced or mis-scaled texel: colour ramps across and down, and
// alpha from clear to full when `translucent`.
engine::Image Ramp(int w, int h, bool translucent, int seed) {
    engine::Image image{w, h, {}};
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * w + x) * 4];
            p[0] = uint8_t((x * 255 / std::max(w - 1, 1) + seed) % 256);
            p[1] = uint8_t(y * 255 / std::max(h - 1, 1));
            p[2] = uint8_t(((x + y) * 7 + seed * 3) % 256);
            p[3] = translucent ? uint8_t((x + y) * 255 / std::max(w + h - 2, 1)) : 255;
        }
    return image;
}

struct Draw {
    engine::Color tint;
    float x, y, w, h;
    bool mirrored;
};

void DrawQuad(engine::RenderDevice& device, engine::TextureHandle texture, const Draw& d) {
    const float u0 = d.mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const engine::Vertex v[4] = {{{d.x, d.y}, d.tint, {u0, 0}},
                                 {{d.x, d.y + d.h}, d.tint, {u0, 1}},
                                 {{d.x + d.w, d.y + d.h}, d.tint, {u1, 1}},
                                 {{d.x + d.w, d.y}, d.tint, {u1, 0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    device.DrawTriangles(texture, v, 4, kIndices, 6);
}

struct Pair {
    std::unique_ptr<engine::SdlRenderDevice> cached = engine::SdlRenderDevice::ForSurface(kWidth, kHeight);
    std::unique_ptr<engine::SdlRenderDevice> direct = engine::SdlRenderDevice::ForSurface(kWidth, kHeight);
    Pair() { direct->SetDirectDrawing(true); }

    struct Differences {
        int worst = 0;            // of any channel of any pixel, in 1/255 steps
        double mean = 0;          // over every channel of every pixel
        double shareOverTen = 0;  // of the pixels, those with a channel off by more than 10 steps
    };
    Differences Compare() {
        engine::Image a, b;
        EXPECT_TRUE(cached->ReadPixels(a));
        EXPECT_TRUE(direct->ReadPixels(b));
        Differences d;
        long long sum = 0, over = 0;
        for (size_t p = 0; p + 3 < a.rgba.size() && p + 3 < b.rgba.size(); p += 4) {
            int pixelWorst = 0;
            for (size_t i = p; i < p + 4; ++i) {
                const int diff = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
                sum += diff;
                pixelWorst = std::max(pixelWorst, diff);
            }
            d.worst = std::max(d.worst, pixelWorst);
            over += pixelWorst > 10;
        }
        d.mean = a.rgba.empty() ? 0 : double(sum) / double(a.rgba.size());
        d.shareOverTen = a.rgba.empty() ? 0 : double(over) * 4 / double(a.rgba.size());
        return d;
    }
    int Difference() { return Compare().worst; }
};

// Blending a copy rounds once where SDL's modulate-and-blend rounds twice: a step or two.
constexpr int kTolerance = 3;

TEST(SdlCopyCache, RepeatedDrawsMatchDirectDrawingThroughTintAndTexelChanges) {
    Pair pair;
    engine::SdlRenderDevice* devices[2] = {pair.cached.get(), pair.direct.get()};
    engine::TextureHandle sky[2], glow[2];
    for (int i = 0; i < 2; ++i) {
        sky[i] = devices[i]->CreateTexture(Ramp(60, 34, false, 0));
        glow[i] = devices[i]->CreateTexture(Ramp(24, 24, true, 0));
    }
    // The sky stretched over the screen, a faint tinted glow, a mirrored and faded sprite and
    // a translucent control at its own size.
    Draw draws[] = {{engine::Color::White(), -3.4f, -2.2f, 166.8f, 95.5f, false},
                    {{0.3f, 0.6f, 1.0f, 0.55f}, 20.5f, 10.0f, 31.7f, 31.7f, false},
                    {{1.0f, 1.0f, 1.0f, 0.8f}, 90.2f, 40.0f, 30.0f, 28.0f, true},
                    {{1.0f, 0.8f, 0.2f, 0.5f}, 120.0f, 5.0f, 24.0f, 24.0f, false}};
    auto frame = [&] {
        for (int i = 0; i < 2; ++i) {
            devices[i]->Clear({0.1f, 0.1f, 0.2f, 1});
            DrawQuad(*devices[i], sky[i], draws[0]);
            for (int d = 1; d < 4; ++d) DrawQuad(*devices[i], glow[i], draws[d]);
        }
    };

    for (int f = 0; f < 3; ++f) frame();
    EXPECT_EQ(pair.cached->CachedCopyCount(), 4) << "every repeated draw should be drawn from a copy by now";
    EXPECT_EQ(pair.direct->CachedCopyCount(), 0);
    EXPECT_LE(pair.Difference(), kTolerance) << "copies drawn";

    // A new tint is drawn directly at once, never from the old tint's copy.
    draws[1].tint = {1.0f, 0.2f, 0.2f, 0.9f};
    frame();
    EXPECT_LE(pair.Difference(), kTolerance) << "tint changed";
    frame();
    EXPECT_LE(pair.Difference(), kTolerance) << "new tint's copy";

    // New texels under the same handle reach the screen in the very next frame.
    for (int i = 0; i < 2; ++i) {
        devices[i]->UpdateTexture(sky[i], Ramp(60, 34, false, 97));
        devices[i]->UpdateTexture(glow[i], Ramp(24, 24, true, 51));
    }
    frame();
    EXPECT_LE(pair.Difference(), kTolerance) << "texels changed";
    frame();
    EXPECT_LE(pair.Difference(), kTolerance) << "copies of the new texels";

    // A draw left out for a frame lets its copy go.
    for (int i = 0; i < 2; ++i) {
        devices[i]->Clear({0, 0, 0, 1});
        DrawQuad(*devices[i], sky[i], draws[0]);
    }
    for (int i = 0; i < 2; ++i) devices[i]->Clear({0, 0, 0, 1});
    EXPECT_EQ(pair.cached->CachedCopyCount(), 1) << "only the sky was drawn in the last frame";
}

// Turned, scaled, mirrored and faded sprites: the device samples the nearest texel as SDL's
// triangle filler does, so only a texel picked on the other side of a boundary or an edge pixel
// counted in or out differs (SDL leaves out part of the last texel row and column, so about
// half the outline). A sprite misplaced, turned the wrong way or wrongly tinted differs over
// its whole area, a tenth of the picture or more.
TEST(SdlTurnedQuads, TurnedSpritesMatchSdlsTriangleFiller) {
    Pair pair;
    engine::SdlRenderDevice* devices[2] = {pair.cached.get(), pair.direct.get()};
    engine::TextureHandle art[2];
    for (int i = 0; i < 2; ++i) art[i] = devices[i]->CreateTexture(Ramp(30, 40, true, 5));
    struct Turned {
        float degrees, scaleX, scaleY;
        engine::Color tint;
    } cases[] = {{30, 1.3f, 1.3f, engine::Color::White()},
                 {-75, -1.1f, 1.1f, {1, 1, 1, 0.6f}},
                 {200, 0.8f, -1.2f, {0.4f, 0.9f, 0.5f, 1}},
                 {12, 1.0f, 1.0f, {1, 0.3f, 0.3f, 0.8f}}};
    for (int i = 0; i < 2; ++i) devices[i]->Clear({0.2f, 0.2f, 0.3f, 1});
    int n = 0;
    for (const Turned& t : cases) {
        const float c = std::cos(t.degrees * 3.14159265f / 180), s = std::sin(t.degrees * 3.14159265f / 180);
        const engine::Vec2 centre{25.0f + 36.0f * float(n++), 45.0f};
        // Corners bottom-left, top-left, top-right, bottom-right, as a sprite gives them.
        const engine::Vec2 local[4] = {{-15, 20}, {-15, -20}, {15, -20}, {15, 20}};
        static constexpr engine::Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        engine::Vertex v[4];
        for (int k = 0; k < 4; ++k) {
            const engine::Vec2 p{local[k].x * t.scaleX, local[k].y * t.scaleY};
            v[k] = {{centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c}, t.tint, kUv[k]};
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 2; ++i) devices[i]->DrawTriangles(art[i], v, 4, kIndices, 6);
    }
    const Pair::Differences d = pair.Compare();
    EXPECT_LT(d.mean, 2.0) << "worst " << d.worst;
    EXPECT_LT(d.shareOverTen, 0.05) << "mean " << d.mean << ", worst " << d.worst;
}

TEST(SdlCopyCache, DestroyedTextureDrawsNothingAndFreesItsCopies) {
    auto device = engine::SdlRenderDevice::ForSurface(kWidth, kHeight);
    const engine::TextureHandle glow = device->CreateTexture(Ramp(24, 24, false, 0));
    const Draw d{{1, 1, 1, 0.5f}, 10, 10, 40, 40, false};
    for (int f = 0; f < 3; ++f) {
        device->Clear({0, 0, 0, 1});
        DrawQuad(*device, glow, d);
    }
    ASSERT_EQ(device->CachedCopyCount(), 1);
    device->DestroyTexture(glow);
    EXPECT_EQ(device->CachedCopyCount(), 0);
    device->Clear({0, 0, 0, 1});
    DrawQuad(*device, glow, d);
    engine::Image out;
    ASSERT_TRUE(device->ReadPixels(out));
    const engine::Color centre = out.At(30, 30);
    EXPECT_LT(centre.r + centre.g + centre.b, 0.01f) << "a destroyed texture's copy was drawn";
}

}  // namespace
