#include "engine/ui/ui_world_view.h"

#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace {

using render_test::ColorNear;
using render_test::kBackground;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;

// A canvas at scale 1 over the 200 × 100 surface with, in drawing order: a blue backdrop at
// the view's left edge, a 40 × 40 world view at the centre (output pixels 80..120 × 30..70)
// showing one red world sprite, and a green badge over the view's top-right corner.
struct WorldViewFixture : render_test::RenderFixture {
    WorldViewFixture() {
        MakeCamera();
        engine::GameObject& canvasObject = engine.CreateObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>().SetReferenceResolution({200, 100});
        backdrop = &Element(canvasObject, "Backdrop", {70, 50}, {20, 20});
        backdrop->AddComponent<engine::UiImage>().SetColor(kBlue);
        engine::GameObject& viewObject = Element(canvasObject, "View", {100, 50}, {40, 40});
        view = &viewObject.AddComponent<engine::UiWorldView>();
        engine::GameObject& badge = Element(canvasObject, "Badge", {118, 32}, {8, 8});
        badge.AddComponent<engine::UiImage>().SetColor(kGreen);

        // One world unit is one canvas unit under the view: scale 30 makes a 30-pixel square.
        shown = &engine.CreateObject("Shown", &viewObject.transform());
        shown->transform().SetLocalScale({30, 30, 1});
        shown->AddComponent<engine::SpriteRenderer>(Solid("red", kRed));
        Frames(1);
    }

    // An element of `size` whose centre is at output pixel `centre` (y down).
    engine::GameObject& Element(engine::GameObject& parent, const char* name, engine::Vec2 centre, engine::Vec2 size) {
        engine::GameObject& o = engine.CreateObject(name, &parent.transform());
        o.AddComponent<engine::UiRect>().Place({0, 1}, size, {centre.x, -centre.y});
        return o;
    }

    engine::GameObject* backdrop = nullptr;
    engine::UiWorldView* view = nullptr;
    engine::GameObject* shown = nullptr;
};

TEST(UiWorldView, DrawsWorldObjectsAtInterfaceScaleInInterfaceOrderAndNotThroughTheCamera) {
    WorldViewFixture ui;
    const engine::Image image = ui.Draw();
    EXPECT_TRUE(ColorNear(image.At(100, 50), kRed));  // the sprite, at the view's pivot
    EXPECT_TRUE(ColorNear(image.At(112, 50), kRed));  // 30 pixels wide: 85..115
    EXPECT_TRUE(ColorNear(image.At(118, 50), kBackground));
    EXPECT_TRUE(ColorNear(image.At(119, 32), kGreen));  // a later element lies on top
    // The world camera (10 pixels a unit at the origin) would have drawn it 300 pixels wide.
    EXPECT_TRUE(ColorNear(image.At(5, 5), kBackground));
    EXPECT_TRUE(ColorNear(image.At(65, 50), kBlue));
}

TEST(UiWorldView, ClipsToItsRectangleAndStopsClaimingWhenItGoes) {
    WorldViewFixture ui;
    ui.shown->transform().SetLocalScale({60, 60, 1});  // 70..130 wide, past the view's 80..120
    engine::Image image = ui.Draw();
    EXPECT_TRUE(ColorNear(image.At(82, 50), kRed));
    EXPECT_TRUE(ColorNear(image.At(75, 50), kBlue));  // the backdrop, not cut-off red
    EXPECT_TRUE(ColorNear(image.At(100, 25), kBackground));

    // Without clipping the whole sprite shows, still over the earlier backdrop.
    ui.view->SetClips(false);
    image = ui.Draw();
    EXPECT_TRUE(ColorNear(image.At(75, 50), kRed));

    // Moved out of the view into the world, the camera draws it again.
    ui.shown->transform().SetParent(nullptr, false);
    ui.shown->transform().SetLocalScale({1, 1, 1});
    image = ui.Draw();
    EXPECT_TRUE(ColorNear(image.At(100, 50), kRed));
    EXPECT_TRUE(ColorNear(image.At(108, 50), kBackground));  // 10 pixels a unit now
}

}  // namespace
