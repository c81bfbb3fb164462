/*
 * Renders small scenes to a 200 × 100 software surface and compares single pixels with the colours
 * expected there. Tests place solid sprites around a camera, change transforms, sorting, activity
 * or overlays, and then call Draw, which renders and reads the picture back. Sample points are
 * worked out from the pixels a unit and lie away from sprite edges, so rounding at a border does
 * not matter. The overlay tests add an interface band and a transition cover to check the order of
 * world, interface and cover. The last tests question the camera directly, without drawing.
 */
#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace {

using namespace engine;
using render_test::ColorNear;
using render_test::kBackground;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;

struct SceneRendererTest : render_test::RenderFixture, testing::Test {};

TEST_F(SceneRendererTest, SpriteCoversItsWorldRectangleAndNothingElse) {
    MakeCamera(5);
    Place(Solid("red", kRed), {0, 0});
    const Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.At(100, 50), kRed));
    // At 10 pixels a unit the square spans pixels 95 to 105 in both directions, so 96 is inside
    // and 93 is outside.
    EXPECT_TRUE(ColorNear(frame.At(96, 46), kRed));         // just inside the 1-unit square
    EXPECT_TRUE(ColorNear(frame.At(93, 50), kBackground));  // just outside it
    EXPECT_TRUE(ColorNear(frame.At(10, 10), kBackground));
}

TEST_F(SceneRendererTest, CameraPositionAndSizeMoveTheView) {
    Camera& camera = MakeCamera(2.5f);  // 20 px per unit
    camera.transform().SetPosition({1, 1, -10});
    Place(Solid("red", kRed), {1, 1});     // at the view centre
    Place(Solid("blue", kBlue), {-2, 1});  // 3 units left of it: 60 px
    const Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.At(100, 50), kRed));
    EXPECT_TRUE(ColorNear(frame.At(40, 50), kBlue));
    // The blue square covers 30 to 50 and the red one 90 to 110, so 70 lies in the gap between
    // them.
    EXPECT_TRUE(ColorNear(frame.At(70, 50), kBackground));
}

TEST_F(SceneRendererTest, ViewOffsetShiftsWhatIsDrawnButNotTheCameraObject) {
    Camera& camera = MakeCamera(2.5f);  // 20 px per unit
    camera.transform().SetPosition({1, 1, -10});
    camera.SetViewOffset({3, 0});
    Place(Solid("blue", kBlue), {4, 1});  // at the shifted centre
    const Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.At(100, 50), kBlue));
    EXPECT_EQ(camera.transform().Position().x, 1);
    // Conversions go through the shifted view: the centre pixel maps to 1 + 3 = 4, although the
    // object itself stays at x = 1.
    EXPECT_EQ(camera.ScreenToWorld({100, 50}).x, 4);
}

TEST_F(SceneRendererTest, AlphaBlendsOverWhatIsBehind) {
    MakeCamera();
    Place(Solid("blue", kBlue, {4, 4}), {0, 0}, 0);
    Place(Solid("red", kRed), {0, 0}, 1).SetAlpha(0.5f);
    // Half of red over opaque blue gives 0.5 red and 0.5 blue, and the result stays opaque.
    EXPECT_TRUE(ColorNear(Draw().At(100, 50), {0.5f, 0, 0.5f, 1}, 0.05f));
}

// Opaque art is copied without blending; art with any see-through texel must still blend.
TEST_F(SceneRendererTest, TranslucentArtBlendsAtFullAlphaAndOpaqueArtCovers) {
    MakeCamera();
    Place(Solid("blue", kBlue, {4, 4}), {0, 0}, 0);
    // The transparency is in the texels here and the renderer's own alpha is left alone, so
    // blending has to be chosen from the art. The glass covers pixels 95 to 105 and the green
    // sprite, one unit to the right, 105 to 115.
    Place(Solid("glass", {1, 0, 0, 0.5f}), {0, 0}, 1);
    Place(Solid("green", kGreen), {1, 0}, 1);
    const Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.At(100, 50), {0.5f, 0, 0.5f, 1}, 0.05f));
    EXPECT_TRUE(ColorNear(frame.At(110, 50), kGreen));
}

// A 2 × 1 sprite, red on its left half and blue on its right, drawn at the origin.
struct MirrorCase {
    const char* name;
    Vec3 scale;
    float degrees;
    bool flipX;
    Color left, right;
};

// Runs one scene under several transforms. A mirror and a flip each swap the halves, and both
// together cancel out.
class SpriteMirroring : public render_test::RenderFixture, public testing::TestWithParam<MirrorCase> {};

TEST_P(SpriteMirroring, PutsEachHalfWhereTheTransformSays) {
    const MirrorCase& c = GetParam();
    Image halves{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    MakeCamera();
    // At one texel a unit the sprite is two units wide and spans pixels 90 to 110. The samples at
    // 94 and 106 fall well inside their halves, away from the seam at 100.
    const Sprite& sprite = Library().Add("halves", halves, 1.0f);
    SpriteRenderer& r = Place(sprite, {0, 0});
    r.transform().SetLocalScale(c.scale);
    // A half turn also swaps top and bottom, but the halves have no vertical detail, so it looks
    // the same as a flip.
    r.transform().SetLocalEulerAngles({0, 0, c.degrees});
    r.SetFlipX(c.flipX);
    const Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.At(94, 50), c.left)) << c.name;
    EXPECT_TRUE(ColorNear(frame.At(106, 50), c.right)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteMirroring,
                         testing::Values(MirrorCase{"plain", {1, 1, 1}, 0, false, kRed, kBlue},
                                         MirrorCase{"negative x scale", {-1, 1, 1}, 0, false, kBlue, kRed},
                                         MirrorCase{"flip x", {1, 1, 1}, 0, true, kBlue, kRed},
                                         MirrorCase{"flip x undoes mirror", {-1, 1, 1}, 0, true, kRed, kBlue},
                                         MirrorCase{"half turn", {1, 1, 1}, 180, false, kBlue, kRed}),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so the
                             // spaces of the readable case names are replaced.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Two overlapping sprites: which one is seen where they overlap.
struct SortCase {
    // Layers are compared first, orders within the same layer next, and creation order settles a
    // full tie.
    int redLayer, redOrder, greenLayer, greenOrder;
    Color expected;  // green is created second
};

class SpriteSorting : public render_test::RenderFixture, public testing::TestWithParam<SortCase> {};

TEST_P(SpriteSorting, HigherLayerThenHigherOrderThenLaterCreationIsOnTop) {
    const SortCase& c = GetParam();
    MakeCamera();
    // Both sprites cover the same square, so the centre pixel shows whichever was drawn last. Red
    // is created first, which makes green the winner of a tie.
    SpriteRenderer& red = Place(Solid("red", kRed), {0, 0});
    SpriteRenderer& green = Place(Solid("green", kGreen), {0, 0});
    red.SetSortingLayer(c.redLayer);
    red.SetSortingOrder(c.redOrder);
    green.SetSortingLayer(c.greenLayer);
    green.SetSortingOrder(c.greenOrder);
    EXPECT_TRUE(ColorNear(Draw().At(100, 50), c.expected));
}

// In the last case green has the higher order, 3 against 0, but its layer -1 puts it beneath red
// on layer 0.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteSorting,
                         testing::Values(SortCase{0, 1, 0, 0, kRed}, SortCase{0, 0, 0, 1, kGreen},
                                         SortCase{0, 0, 0, 0, kGreen},  // tie: creation order
                                         SortCase{1, -5, 0, 9, kRed},   // layer beats order
                                         SortCase{0, 0, -1, 3, kRed}));

// Destroying renderers reorders the scene renderer's list; drawing must still follow creation.
TEST_F(SceneRendererTest, CreationOrderStandsAfterRenderersAreDestroyed) {
    MakeCamera();
    SpriteRenderer& red = Place(Solid("red", kRed), {0, 0});
    Place(Solid("green", kGreen), {0, 0});
    SpriteRenderer& blue = Place(Solid("blue", kBlue), {0, 0});
    // Removing the first of three is what can disturb the list: if the last entry took its place,
    // it would read blue, green, and drawing in list order would wrongly show green on top.
    engine.Destroy(red.gameObject());
    Frames(1);
    EXPECT_TRUE(ColorNear(Draw().At(100, 50), kBlue));
    engine.Destroy(blue.gameObject());
    Frames(1);
    EXPECT_TRUE(ColorNear(Draw().At(100, 50), kGreen));
}

TEST_F(SceneRendererTest, InactiveDisabledAndDestroyedRenderersAreNotDrawn) {
    MakeCamera();
    // The blue square spans pixels 80 to 120, so a missing red sprite reveals blue at the centre
    // but background at 70 and 130. The three ways of hiding a sprite are thus sampled apart.
    Place(Solid("blue", kBlue, {4, 4}), {0, 0}, 0);
    SpriteRenderer& disabled = Place(Solid("red", kRed), {-3, 0}, 1);
    SpriteRenderer& inactive = Place(Solid("red", kRed), {0, 0}, 1);
    SpriteRenderer& destroyed = Place(Solid("red", kRed), {3, 0}, 1);
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    engine.Destroy(destroyed.gameObject());
    // Runs a frame so that the destruction has taken effect before the scene is drawn.
    Frames(1);
    const Image frame = Draw();
    EXPECT_TRUE(ColorNear(frame.At(70, 50), kBackground));
    EXPECT_TRUE(ColorNear(frame.At(100, 50), kBlue));
    EXPECT_TRUE(ColorNear(frame.At(130, 50), kBackground));
}

// An interface stand-in that paints a green band across the middle of the output.
struct GreenBand : OverlayPass {
    int OverlayOrder() const override { return 0; }
    void DrawOverlay(RenderDevice& device) override {
        // The corners are in output pixels, the full 200 wide and from row 30 to row 70. The two
        // triangles share the diagonal from corner 0 to corner 2.
        const Vertex v[4] = {
            {{0, 30}, kGreen, {}}, {{200, 30}, kGreen, {}}, {{200, 70}, kGreen, {}}, {{0, 70}, kGreen, {}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        device.DrawTriangles({}, v, 4, idx, 6);
        ++draws;
    }
    int draws = 0;
};

// The transition cover: a full-view quad whose shader paints the left `_Progress` of it.
MeshRenderer& MakeCover(Engine& engine, float progress) {
    GameObject& o = engine.CreateObject("Transition");
    // The camera sits on the same object as the mesh, which ties the mesh to this overlay camera
    // and keeps it out of the world view.
    auto& camera = o.AddComponent<Camera>();
    camera.SetOverlay(true);
    camera.SetOrthographicSize(5);
    // With size 5 on a 2:1 output the half width is 10, so the quad of 20 × 10 units fills the
    // view exactly.
    const float h = camera.OrthographicSize(), w = camera.HalfWidth();
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(Mesh::Quad(2 * w, 2 * h));
    r.GetMaterial().SetColor(Color::Black());
    r.GetMaterial().SetFloat("_Progress", progress);
    r.GetMaterial().SetShader([](DrawContext& ctx, const Mesh& mesh, const Material& m) {
        // The mesh arrives const, so the shader narrows a copy and the renderer's quad stays whole
        // for the next draw.
        Mesh part = mesh;
        const float p = m.GetFloat("_Progress");
        const float left = mesh.vertices[0].x, right = mesh.vertices[2].x;
        // Vertices 2 and 3 form the right edge. With the left at -10 and the right at 10, a
        // progress of 0.5 moves that edge to 0, and 1 leaves it at 10.
        part.vertices[2].x = part.vertices[3].x = left + (right - left) * p;
        ctx.DrawMesh(part, m.MainTexture(), m.GetColor());
    });
    return r;
}

TEST_F(SceneRendererTest, OverlayCameraMeshDrawsOverWorldAndInterface) {
    MakeCamera();
    // 20 × 10 units fill the whole output, so red shows wherever neither band nor cover is drawn.
    Place(Solid("red", kRed, {20, 10}), {0, 0});
    GreenBand band;
    auto& scene = engine.GetSubsystem<SceneRenderer>();
    scene.AddOverlay(band);
    MakeCover(engine, 0.5f);
    const Image frame = Draw();
    // This pixel lies in the band's rows and in the covered left half, so black here means the
    // cover was drawn after the interface.
    EXPECT_TRUE(ColorNear(frame.At(50, 50), Color::Black()));  // covered half, over the band
    EXPECT_TRUE(ColorNear(frame.At(150, 50), kGreen));         // uncovered: the interface
    EXPECT_TRUE(ColorNear(frame.At(150, 10), kRed));           // uncovered: the world
    EXPECT_EQ(band.draws, 1);
    // The band is a local object, so it is taken off the renderer before it goes out of scope.
    scene.RemoveOverlay(band);
}

TEST_F(SceneRendererTest, OverlayOwnedMeshIsNotDrawnByTheWorldCamera) {
    MakeCamera();
    Place(Solid("red", kRed, {20, 10}), {0, 0});
    // Full progress would blacken the entire view, so red at the sampled pixel shows that neither
    // the disabled overlay camera nor the world camera drew the cover.
    MeshRenderer& cover = MakeCover(engine, 1.0f);
    cover.gameObject().GetComponent<Camera>()->SetEnabled(false);
    EXPECT_TRUE(ColorNear(Draw().At(50, 50), kRed));
}

TEST_F(SceneRendererTest, NoCameraClearsToBlack) {
    // The sprite lies where a camera at the origin would show it, so black means that without a
    // camera the output is cleared and no sprite is drawn.
    Place(Solid("red", kRed), {0, 0});
    EXPECT_TRUE(ColorNear(Draw().At(100, 50), Color::Black()));
}

TEST_F(SceneRendererTest, MainCameraPrefersTheTaggedEnabledOne) {
    Camera& first = engine.CreateObject("A").AddComponent<Camera>();
    Camera& overlay = engine.CreateObject("Cover").AddComponent<Camera>();
    overlay.SetOverlay(true);
    // An untagged camera serves as the main one while no tagged one is enabled, and the overlay
    // camera is passed over. Disabling the tagged camera below brings this fallback back.
    EXPECT_EQ(Camera::Main(engine), &first);
    Camera& tagged = MakeCamera();
    EXPECT_EQ(Camera::Main(engine), &tagged);
    EXPECT_TRUE(tagged.IsMain());
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &first);
}

TEST_F(SceneRendererTest, ScreenAndWorldCoordinatesRoundTrip) {
    Camera& camera = MakeCamera(5);
    camera.transform().SetPosition({3, -2, -10});
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    EXPECT_FLOAT_EQ(camera.HalfWidth(), 10.0f);
    const Vec2 centre = camera.WorldToScreen(Vec2{3, -2});
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, 50);
    // One unit right and one up from the view centre: x = 100 + 10 and y = 50 - 10.
    const Vec2 up = camera.WorldToScreen(Vec2{4, -1});  // world up is screen down
    EXPECT_FLOAT_EQ(up.x, 110);
    EXPECT_FLOAT_EQ(up.y, 40);
    // An off-centre pixel exercises both axes: x = 3 + (17 - 100) / 10 = -5.3 and y = -2 - (83 -
    // 50) / 10 = -5.3. Converting back must return the same pixel within float rounding.
    const Vec2 back = camera.ScreenToWorld({17, 83});
    const Vec2 again = camera.WorldToScreen(back);
    EXPECT_NEAR(again.x, 17, 1e-4);
    EXPECT_NEAR(again.y, 83, 1e-4);
}

}  // namespace
