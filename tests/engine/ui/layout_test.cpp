/*
 * Checks the interface layout from anchors to pixels: where rectangles land at several output
 * sizes, how offsets, scale and rotation combine, and what filled and sliced images draw. The
 * table tests build one element under the fixture's canvas and compare its screen bounds, or
 * pixels read back from a software device, with values worked out by hand. Layout values have y
 * pointing up, while screen pixels count y down from the top, so the expected tops are mirrored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sdl_render_device.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

struct LayoutCase {
    // Becomes part of the test's name, where googletest allows only letters, digits and
    // underscores, and it must be unique within the table.
    const char* name;
    Vec2 output;
    float scale;  // the canvas scale expected at that output (1920 × 1080 reference, match 0.5)
    // Anchors are fractions of the parent; position and size are in canvas units, which the scale
    // turns into pixels.
    engine::UiRectValues rect;
    // Expected output-pixel rectangle as a function of the scale s and the output size.
    float x, y, w, h;
};

// Googletest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public testing::TestWithParam<LayoutCase> {};

// Reference values: 1280 × 720 is 2/3 of the reference on both axes; 4:3 and 21:9 blend the two
// ratios geometrically (sqrt(1024/1920 · 768/1080) and sqrt(2560/1920 · 1)).
constexpr float k720 = 2.0f / 3.0f;
constexpr float k43 = 0.615840f;
constexpr float k219 = 1.154701f;

// For BottomRightCorner_720p the pivot sits 50 units in from the corner and the box is 300 × 120,
// so its left edge is 1280 - 350 · 2/3 = 1046.67 and its top 720 - 170 · 2/3 = 606.67. Where the
// anchors are apart, sizeDelta is added to the span between them: StretchedWithMargins_16x9 is
// 1920 - 40 = 1880 wide, and its centre moved 10 left puts the left edge at 950 - 940 = 10.
TEST_P(Layout, AnchorsPivotAndSizeGiveTheExpectedPixelRect) {
    const LayoutCase& c = GetParam();
    ui_test::UiFixture ui;
    // Set before anything is measured, because the canvas scale and all the bounds below follow
    // from it.
    ui.engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize(c.output);
    EXPECT_NEAR(ui.canvas->GetComponent<engine::Canvas>()->Scale(), c.scale, 1e-4f);

    engine::GameObject& o = ui.engine.CreateObject("Element", &ui.canvas->transform());
    o.AddComponent<engine::UiRect>(c.rect);
    const auto bounds = o.GetComponent<engine::UiRect>()->ScreenBounds();
    // The bounds are optional and are dereferenced below, so an empty result has to end the test
    // here.
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR(bounds->min.x, c.x, 0.01f);
    EXPECT_NEAR(bounds->min.y, c.y, 0.01f);
    EXPECT_NEAR(bounds->Size().x, c.w, 0.01f);
    EXPECT_NEAR(bounds->Size().y, c.h, 0.01f);
}

// rect values: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
INSTANTIATE_TEST_SUITE_P(
    Table, Layout,
    testing::Values(
        LayoutCase{
            "TopLeftCorner_16x9", {1920, 1080}, 1, {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 100}}, 20, 20, 200, 100},
        LayoutCase{"TopLeftCorner_4x3",
                   {1024, 768},
                   k43,
                   {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 100}},
                   20 * k43,
                   20 * k43,
                   200 * k43,
                   100 * k43},
        LayoutCase{"BottomRightCorner_720p",
                   {1280, 720},
                   k720,
                   {{1, 0}, {1, 0}, {1, 0}, {-50, 50}, {300, 120}},
                   1280 - 350 * k720,
                   720 - 170 * k720,
                   300 * k720,
                   120 * k720},
        LayoutCase{"BottomRightCorner_4x3",
                   {1024, 768},
                   k43,
                   {{1, 0}, {1, 0}, {1, 0}, {-50, 50}, {300, 120}},
                   1024 - 350 * k43,
                   768 - 170 * k43,
                   300 * k43,
                   120 * k43},
        LayoutCase{"CentredOffsetRight_21x9",
                   {2560, 1080},
                   k219,
                   {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0}, {200, 200}},
                   1280,
                   540 - 100 * k219,
                   200 * k219,
                   200 * k219},
        LayoutCase{"PivotAtBottomCentre_4x3",
                   {1024, 768},
                   k43,
                   {{.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 40}, {400, 100}},
                   512 - 200 * k43,
                   768 - 140 * k43,
                   400 * k43,
                   100 * k43},
        LayoutCase{"StretchedWithMargins_16x9",
                   {1920, 1080},
                   1,
                   {{0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}},
                   10,
                   40,
                   1880,
                   1020},
        LayoutCase{"StretchedWithMargins_4x3",
                   {1024, 768},
                   k43,
                   {{0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}},
                   10 * k43,
                   40 * k43,
                   1024 - 40 * k43,
                   768 - 60 * k43},
        LayoutCase{"TopBarStretchedAcross_4x3",
                   {1024, 768},
                   k43,
                   {{0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-100, 80}},
                   50 * k43,
                   10 * k43,
                   1024 - 100 * k43,
                   80 * k43}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LayoutMargins, SettingOffsetsKeepsTheOtherCorner) {
    ui_test::UiFixture ui;
    auto& rect = ui.engine.CreateObject("E", &ui.canvas->transform()).AddComponent<engine::UiRect>();
    rect.SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot makes the test stricter: moving one corner changes both size and
    // anchored position, and a mix-up of the pivot's axes or shares would shift the other corner.
    rect.SetPivot({0.2f, 0.7f});
    rect.SetOffsetMin({30, 40});
    rect.SetOffsetMax({-50, -60});
    EXPECT_EQ(rect.OffsetMin(), Vec2(30, 40));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-50, -60));
    const auto b = rect.ScreenBounds();
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->min.x, 30, 1e-3f);
    // The fixture's output is 1920 × 1080, so the right edge is 1920 - 50. The lower edge below is
    // 1080 - 40 = 1040, since OffsetMin counts up from the bottom.
    EXPECT_NEAR(b->max.x, 1870, 1e-3f);
    EXPECT_NEAR(b->min.y, 60, 1e-3f);  // top margin, y down on screen
    EXPECT_NEAR(b->max.y, 1040, 1e-3f);
}

TEST(LayoutTransforms, ScaleAndRotationComposeAboutThePivotDownTheHierarchy) {
    ui_test::UiFixture ui;
    engine::GameObject& parent = ui.Box("Parent", {}, {200, 100});
    parent.transform().SetLocalScale({2, 2, 1});
    engine::GameObject& child = ui.engine.CreateObject("Child", &parent.transform());
    child.AddComponent<engine::UiRect>().Place({1, 0.5f}, {20, 20});  // centred on the right edge
    auto* childRect = child.GetComponent<engine::UiRect>();

    // Asks for the bounds anew on each call, so the later rotation of the parent is seen.
    auto centre = [&] { return childRect->ScreenBounds()->Center(); };
    // Half the parent's width is 100, doubled by its scale, so its right edge lies 200 px from the
    // centre of the screen. The child's 20 units double to 40 in the same way.
    EXPECT_NEAR(centre().x, 960 + 200, 1e-3f);
    EXPECT_NEAR(centre().y, 540, 1e-3f);
    EXPECT_NEAR(childRect->ScreenBounds()->Size().x, 40, 1e-3f);

    parent.transform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise: the right edge goes up
    EXPECT_NEAR(centre().x, 960, 1e-3f);
    EXPECT_NEAR(centre().y, 540 - 200, 1e-3f);
    // The hit test has to follow the rotation as well: the new place answers, and the spot where
    // the child stood before does not.
    EXPECT_TRUE(childRect->ContainsScreenPoint({960, 340}));
    EXPECT_FALSE(childRect->ContainsScreenPoint({1160, 540}));
}

// --- what images draw, checked in pixels on the software device ---

struct FillCase {
    const char* name;
    engine::UiImage::FillMethod method;
    engine::UiImage::FillOrigin origin;
    // Share of the image that is drawn, from 0 to 1.
    float amount;
    std::vector<std::pair<Vec2, bool>> probes;  // pixel of the 200 × 100 output, filled?
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Gives the fill table a suite of its own, apart from the rectangle table above.
class FilledImage : public testing::TestWithParam<FillCase> {};

TEST_P(FilledImage, DrawsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    auto device = engine::SdlRenderDevice::ForSurface(200, 100);
    ASSERT_TRUE(device);
    ui_test::UiFixture ui;
    engine::GameObject& o = ui.engine.CreateObject("Fill", &ui.canvas->transform());
    // Stretched over the whole output, so the edge of the fill can be read directly in pixels:
    // half of 200 puts it at x 100.
    o.AddComponent<engine::UiRect>().Stretch();
    o.AddComponent<engine::UiImage>(engine::Color(1, 0, 0, 1)).SetFilled(c.method, c.amount, c.origin);

    // Black has no red, so a probe above 0.5 in that channel can only come from the image.
    device->Clear(engine::Color::Black());
    ui.canvas->GetComponent<engine::Canvas>()->DrawOverlay(*device);
    engine::Image pixels;
    ASSERT_TRUE(device->ReadPixels(pixels));
    for (const auto& [at, filled] : c.probes) {
        const engine::Color px = pixels.At(int(at.x), int(at.y));
        // Compares at half strength, so slight blending does not decide the result.
        EXPECT_EQ(px.r > 0.5f, filled) << "pixel (" << at.x << ", " << at.y << ")";
    }
}

// The horizontal probes at x 95 and 105 stand on either side of the edge at 100. The radial cases
// start at the top and turn clockwise round the centre (100, 50): a quarter covers the upper
// right, where (150, 25) is lit, and three quarters leave only the upper left dark, at (50, 25).
// They pass Left as the origin but still start from the top.
INSTANTIATE_TEST_SUITE_P(
    Table, FilledImage,
    testing::Values(
        FillCase{"HalfFromTheLeft",
                 engine::UiImage::FillMethod::Horizontal,
                 engine::UiImage::FillOrigin::Left,
                 0.5f,
                 {{{5, 50}, true}, {{95, 10}, true}, {{105, 90}, false}, {{195, 50}, false}}},
        FillCase{"HalfFromTheRight",
                 engine::UiImage::FillMethod::Horizontal,
                 engine::UiImage::FillOrigin::Right,
                 0.5f,
                 {{{5, 50}, false}, {{95, 10}, false}, {{105, 90}, true}, {{195, 50}, true}}},
        FillCase{"Empty",
                 engine::UiImage::FillMethod::Horizontal,
                 engine::UiImage::FillOrigin::Left,
                 0,
                 {{{5, 50}, false}, {{100, 50}, false}}},
        FillCase{"QuarterTurnClockwiseFromTheTop",
                 engine::UiImage::FillMethod::Radial360,
                 engine::UiImage::FillOrigin::Left,
                 0.25f,
                 {{{150, 25}, true}, {{190, 5}, true}, {{150, 75}, false}, {{50, 25}, false}, {{50, 75}, false}}},
        FillCase{"ThreeQuartersClockwiseFromTheTop",
                 engine::UiImage::FillMethod::Radial360,
                 engine::UiImage::FillOrigin::Left,
                 0.75f,
                 {{{150, 25}, true}, {{150, 75}, true}, {{50, 75}, true}, {{50, 25}, false}}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(SlicedImage, BordersKeepTheirWidthWhileTheMiddleStretches) {
    // An 8 × 8 sprite with a blue ring two texels wide round a red middle, sliced at the ring
    // with its border drawn 10 canvas units wide (canvas scale 1 over the 200 × 100 output).
    // Stretched plainly the ring would be 50 px wide at the sides and 25 px at top and bottom.
    auto device = engine::SdlRenderDevice::ForSurface(200, 100);
    ASSERT_TRUE(device);
    engine::Image art{8, 8, std::vector<uint8_t>(8 * 8 * 4)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool ring = x < 2 || y < 2 || x >= 6 || y >= 6;
            // Four bytes per pixel. Green is not written because the vector starts out all zero.
            uint8_t* p = &art.rgba[size_t(y * 8 + x) * 4];
            p[0] = ring ? 0 : 255;
            p[2] = ring ? 255 : 0;
            p[3] = 255;
        }
    engine::Sprite sprite;
    sprite.texture = device->CreateTexture(art);
    sprite.pixelSize = {8, 8};
    sprite.size = Vec2{8, 8} / engine::kArtPixelsPerUnit;

    ui_test::UiFixture ui;
    // A reference equal to the output gives the scale of 1, so canvas units and pixels are the
    // same here.
    ui.canvas->GetComponent<engine::Canvas>()->SetReferenceResolution({200, 100});
    engine::GameObject& o = ui.engine.CreateObject("Panel", &ui.canvas->transform());
    o.AddComponent<engine::UiRect>().Stretch();
    // Two texels of border times the factor 5 give the 10 units.
    o.AddComponent<engine::UiImage>(sprite).SetSliced({2, 2, 2, 2}, 5);

    device->Clear(engine::Color::Black());
    ui.canvas->GetComponent<engine::Canvas>()->DrawOverlay(*device);
    engine::Image pixels;
    ASSERT_TRUE(device->ReadPixels(pixels));
    // Each check also rejects the other channel, so neither the black background nor a blend of
    // ring and middle passes.
    auto blue = [&](int x, int y) { return pixels.At(x, y).b > 0.5f && pixels.At(x, y).r < 0.5f; };
    auto red = [&](int x, int y) { return pixels.At(x, y).r > 0.5f && pixels.At(x, y).b < 0.5f; };
    EXPECT_TRUE(blue(2, 2));
    EXPECT_TRUE(blue(5, 50));
    EXPECT_TRUE(blue(195, 50));
    EXPECT_TRUE(blue(100, 95));
    // These points lie 18 px in from an edge, past the 10 px border but inside the ring that plain
    // stretching would give, 50 px at the sides and 25 px at top and bottom. They would be blue if
    // the slicing were ignored.
    EXPECT_TRUE(red(18, 50));
    EXPECT_TRUE(red(182, 50));
    EXPECT_TRUE(red(100, 18));
    EXPECT_TRUE(red(100, 82));
}

}  // namespace
