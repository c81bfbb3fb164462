/*
 * Checks how label text becomes textures: when a raster is reused, when it is dropped, and what
 * ends up on the device. Each test builds its own fixture, changes the label and draws the canvas
 * by hand, then compares the renderer's raster count with the device's counters or the pixels read
 * back. Those counters only accumulate, so the order of draws within a test matters. Tests that
 * need glyphs skip themselves when no font is available, while the last one takes the font away on
 * purpose.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/null_render_device.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_text.h"

namespace {

using engine::Vec2;

// Adds one 800 by 200 label, "Hello" at size 48, to the base fixture's canvas. Nothing is drawn
// until a test calls Draw, so raster counts start from the test's own first draw.
struct TextFixture : ui_test::UiFixture {
    TextFixture() {
        engine::GameObject& o = engine.CreateObject("Label", &canvas->transform());
        o.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {800, 200});
        text = &o.AddComponent<engine::UiText>("Hello", 48);
    }
    engine::TextRenderer& Renderer() { return engine.GetSubsystem<engine::TextRenderer>(); }
    void Draw(engine::RenderDevice& device) { canvas->GetComponent<engine::Canvas>()->DrawOverlay(device); }

    engine::UiText* text = nullptr;
};

TEST(TextCache, UnchangedTextIsRasterisedOnceAndChangesRasteriseAgain) {
    TextFixture ui;
    if (!ui.Renderer().HasFont()) GTEST_SKIP() << "no system font installed";
    engine::NullRenderDevice device({1920, 1080});

    ui.Draw(device);
    ui.Draw(device);
    EXPECT_EQ(ui.Renderer().RasterizeCount(), 1u);
    EXPECT_EQ(device.Count().texturesCreated, 1);

    ui.text->SetAlpha(0.4f);  // fades are applied when drawing
    ui.Frames(1);
    ui.Draw(device);
    EXPECT_EQ(ui.Renderer().RasterizeCount(), 1u);

    ui.text->SetText("World");
    ui.Draw(device);
    EXPECT_EQ(ui.Renderer().RasterizeCount(), 2u);

    // The alpha stays at the 0.4 set earlier, so the third raster comes from the change of hue
    // alone.
    ui.text->SetColor(engine::Color(1, 0, 0, 0.4f));
    ui.Draw(device);
    EXPECT_EQ(ui.Renderer().RasterizeCount(), 3u);

    // Both text and colour must return to those of the first draw for the old raster to match; the
    // alpha going back from 0.4 to 1 makes no difference.
    ui.text->SetText("Hello");  // still cached from before
    ui.text->SetColor(engine::Color::White());
    ui.Draw(device);
    EXPECT_EQ(ui.Renderer().RasterizeCount(), 3u);
}

TEST(TextCache, TextsUnusedForAWhileReleaseTheirTextures) {
    TextFixture ui;
    if (!ui.Renderer().HasFont()) GTEST_SKIP() << "no system font installed";
    engine::NullRenderDevice device({1920, 1080});
    ui.Draw(device);
    for (int i = 0; i < 300; ++i) {
        ui.text->SetText("tick " + std::to_string(i));
        ui.Frames(1);
        ui.Draw(device);
    }
    // With "Hello", 301 different texts have been drawn, so fewer than 200 left means at least 102
    // were dropped.
    EXPECT_LT(ui.Renderer().CachedCount(), 200u);
    // One live texture per cached text: dropping an entry must also free its texture on the
    // device.
    EXPECT_EQ(device.LiveTextureCount(), int(ui.Renderer().CachedCount()));
}

// A text prepared for a popup that shows later is drawn from the cache however long it waited
// (other texts ageing out meanwhile), in the look the element gives it, best fit and outline
// included; once drawn it ages like any other, so prepared texts never pile up.
TEST(TextCache, APreparedTextWaitsUndrawnAndDrawsWithoutRasterising) {
    struct Case {
        const char* name;
        bool bestFit;
        float outline;
    };
    for (const Case& c : {Case{"plain", false, 0}, Case{"best fit", true, 0}, Case{"outlined", true, 4}}) {
        SCOPED_TRACE(c.name);
        TextFixture ui;
        if (!ui.Renderer().HasFont()) GTEST_SKIP() << "no system font installed";
        engine::NullRenderDevice device({1920, 1080});
        ui.text->SetBestFit(c.bestFit, 12);
        if (c.outline > 0) ui.text->SetOutline(engine::Color::Black(), c.outline);
        const std::string later = "A caption long enough to need shrinking in its box";
        // The box repeats the label's own 800 by 200, because best fit depends on it and the later
        // draw must arrive at the same raster.
        ui.text->Prepare(ui.Renderer(), device, 1.0f, {800, 200}, later);
        const uint64_t prepared = ui.Renderer().RasterizeCount();
        for (int i = 0; i < 400; ++i) {
            ui.text->SetText("tick " + std::to_string(i));
            ui.Frames(1);
            ui.Draw(device);
        }
        const uint64_t before = ui.Renderer().RasterizeCount();
        // One raster per tick text, outlined or not. "Hello" adds none, as it was replaced before
        // the first draw.
        EXPECT_EQ(before, prepared + 400);
        ui.text->SetText(later);
        ui.Draw(device);
        EXPECT_EQ(ui.Renderer().RasterizeCount(), before) << "drawn from the prepared raster";

        for (int i = 0; i < 400; ++i) {
            // A different prefix from the first loop, so no leftover tick raster can be reused and
            // each of the 400 draws rasterises.
            ui.text->SetText("tock " + std::to_string(i));
            ui.Frames(1);
            ui.Draw(device);
        }
        ui.text->SetText(later);
        ui.Draw(device);
        // 400 tock texts plus the caption itself, which had to be rasterised again.
        EXPECT_EQ(ui.Renderer().RasterizeCount(), before + 401) << "released after its draw like any text";
    }
}

// Dragging a window edge changes every text's pixel size frame after frame, so the open font
// sizes fill up and are let go; a raster must never lose the fill font while it asks for the
// outline one (that crashed the game in the font engine).
TEST(TextCache, ResizingWhileOutlinedTextsDrawKeepsTheirFontsOpen) {
    TextFixture ui;
    if (!ui.Renderer().HasFont()) GTEST_SKIP() << "no system font installed";
    ui.text->SetOutline(engine::Color::Black(), 3);
    engine::GameObject& o = ui.engine.CreateObject("Bold", &ui.canvas->transform());
    o.AddComponent<engine::UiRect>().Place({0.5f, 0.2f}, {800, 200});
    auto& bold = o.AddComponent<engine::UiText>("Round 3", 64);
    bold.SetOutline(engine::Color::Black(), 4);
    bold.SetBold(true);

    engine::NullRenderDevice device({1920, 1080});
    // 181 heights with two labels give at most 362 rasters at one per label and height, which the
    // bound of 300 at the end is measured against.
    for (int height = 360; height <= 1440; height += 6) {
        const engine::Vec2 output{height * 16.0f / 9.0f, static_cast<float>(height)};
        // The device and the canvas system each hold an output size, so both are set before the
        // frame that precedes the draw.
        device.SetOutputSize(output);
        ui.engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize(output);
        ui.Frames(1);
        const int before = device.Count().drawCalls;
        ui.Draw(device);
        // One draw call per label, its outline included; the count is cumulative, hence the
        // difference.
        ASSERT_EQ(device.Count().drawCalls - before, 2) << "at " << height << " pixels high";
    }
    EXPECT_GT(ui.Renderer().RasterizeCount(), 300u);  // every size was rasterised afresh
}

// Counts pixels whose colour is mostly one channel, inside a column range of the image.
int CountPixels(const engine::Image& image, int x0, int x1, int channel) {
    // Columns run from x0 up to but not including x1, and channel is 0 for red, 1 for green, 2 for
    // blue.
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color c = image.At(x, y);
            const float v[3] = {c.r, c.g, c.b};
            // The modulo picks the other two channels: for blue (2) they are 0 and 1. White fails
            // on those, and dim edge pixels such as (0.5, 0, 0) fail the first test.
            if (v[channel] > 0.6f && v[(channel + 1) % 3] < 0.3f && v[(channel + 2) % 3] < 0.3f) ++n;
        }
    return n;
}

TEST(TextDrawing, ColourTagsColourTheirRunsAndAlignmentPlacesTheBlock) {
    TextFixture ui;
    if (!ui.Renderer().HasFont()) GTEST_SKIP() << "no system font installed";
    auto device = engine::SdlRenderDevice::ForSurface(400, 200);
    ASSERT_TRUE(device);
    // Same size as the surface, so the column ranges below can be read in canvas units.
    ui.canvas->GetComponent<engine::Canvas>()->SetReferenceResolution({400, 200});
    ui.text->gameObject().GetComponent<engine::UiRect>()->Stretch();
    ui.text->SetText("<color=#FF0000FF>RRRR</color> <color=#0000FFFF>BBBB</color>");
    ui.text->SetFontSize(40);
    ui.text->SetAlignment(engine::TextAlign::MiddleLeft);

    device->Clear(engine::Color::Black());
    ui.Draw(*device);
    engine::Image pixels;
    ASSERT_TRUE(device->ReadPixels(pixels));
    // Left-aligned: red glyphs at the left, then blue, and nothing past the text's end.
    EXPECT_GT(CountPixels(pixels, 0, 100, 0), 100);
    EXPECT_EQ(CountPixels(pixels, 0, 100, 2), 0);
    EXPECT_GT(CountPixels(pixels, 130, 260, 2), 100);
    EXPECT_EQ(CountPixels(pixels, 300, 400, 0) + CountPixels(pixels, 300, 400, 2), 0);

    ui.text->SetAlignment(engine::TextAlign::MiddleRight);
    // Without clearing, the left-aligned glyphs would still be there and the check for no red at
    // the left would fail.
    device->Clear(engine::Color::Black());
    ui.Draw(*device);
    ASSERT_TRUE(device->ReadPixels(pixels));
    EXPECT_EQ(CountPixels(pixels, 0, 100, 0), 0);
    EXPECT_GT(CountPixels(pixels, 300, 400, 2), 100);
}

TEST(TextDrawing, BestFitShrinksTheFontUntilTheTextFits) {
    TextFixture ui;
    if (!ui.Renderer().HasFont()) GTEST_SKIP() << "no system font installed";
    engine::TextStyle style;
    style.pixelSize = 200;
    style.wrapWidth = 300;
    const int fitted = ui.Renderer().FitPixelSize("A rather long caption", style, {300, 100}, 8);
    EXPECT_LT(fitted, 200);
    EXPECT_GE(fitted, 8);
    style.pixelSize = fitted;
    const Vec2 m = ui.Renderer().Measure("A rather long caption", style);
    EXPECT_LE(m.x, 300);
    EXPECT_LE(m.y, 100);
    // One size larger must overflow in width or height, which proves the result is the largest fit
    // and not just a small enough one.
    style.pixelSize = fitted + 1;
    const Vec2 bigger = ui.Renderer().Measure("A rather long caption", style);
    EXPECT_TRUE(bigger.x > 300 || bigger.y > 100);
}

TEST(TextDrawing, WithoutAFontTextsDrawNothingAndOneLineIsLogged) {
    TextFixture ui;
    engine::NullRenderDevice device({1920, 1080});
    engine::TextRenderer& renderer = ui.Renderer();
    // Capturing starts before the fonts are replaced, so the single line allowed covers the failed
    // load, the query and both draws together.
    engine::log::Capture capture;
    renderer.UseFontFiles("/nonexistent/font.ttf", "");
    EXPECT_FALSE(ui.Renderer().HasFont());
    ui.Draw(device);
    ui.Draw(device);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(device.Count().drawCalls, 0);
    EXPECT_EQ(ui.Renderer().RasterizeCount(), 0u);
}

}  // namespace
