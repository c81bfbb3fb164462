/*
 * Runs a scene change as a routine and draws the cover that hides it. LoadScene stores the name on
 * the single instance and starts Transition, which calls TickMaterialProgress once to close the
 * cover and once to open it, with the load in between. The two halves meet in one material float:
 * the routine writes it, and DrawCover reads it to place the bands. The instance survives scene
 * loads, so its routine can carry on in the new scene. Without a camera and renderer the same
 * steps run with nothing drawn.
 */
#include "game/core/transition_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/waits.h"
#include "engine/services/services.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"

namespace game {
namespace {

constexpr const char* kProgress = "_Progress";
constexpr int kBands = 8;
constexpr float kBandStagger = 0.06f;

// Eases 0..1 onto 0..1 with a flat start and end: 0.25 gives about 0.16, 0.5 stays 0.5. The input
// must already be clamped, as the curve turns back outside that range.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

// The cover: horizontal bands that close in from both sides in turn, each led by a thin edge
// in the colour of the side it comes from (blue from the left, orange-red from the right).
void DrawCover(engine::DrawContext& context, const engine::Mesh& mesh, const engine::Material& material) {
    const float progress = material.GetFloat(kProgress);
    if (progress <= 0 || mesh.vertices.size() < 4) return;
    // Vertex 3 is the top right corner in BuildQuad's order, so its coordinates are the half width
    // and half height of the view.
    const float w = mesh.vertices[3].x, h = mesh.vertices[3].y;
    const engine::Color base = material.GetColor();
    const engine::Color blue = engine::Color::FromHex(0x2F80FFFF);
    const engine::Color red = engine::Color::FromHex(0xFF5533FF);
    const float bandHeight = 2 * h / kBands;
    const float edge = std::max(0.04f * h, 0.02f);

    auto& vertices = context.ScratchVertices();
    auto& indices = context.ScratchIndices();
    vertices.clear();
    indices.clear();
    auto quad = [&](float x0, float y0, float x1, float y1, engine::Color c) {
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({{x0, y0}, c, {0, 0}});
        vertices.push_back({{x0, y1}, c, {0, 1}});
        vertices.push_back({{x1, y0}, c, {1, 0}});
        vertices.push_back({{x1, y1}, c, {1, 1}});
        for (int i : {0, 1, 2, 3, 2, 1}) indices.push_back(first + i);
    };
    for (int band = 0; band < kBands; ++band) {
        // The last band starts 7 * 0.06 = 0.42 late, which leaves 0.58 of the progress for each
        // band's own travel. Band 0 moves from 0 to 0.58 and band 7 from 0.42 to 1, so all are
        // closed exactly at progress 1.
        const float span = 1.0f - kBandStagger * (kBands - 1);
        const float t = SmoothStep(std::clamp((progress - band * kBandStagger) / span, 0.0f, 1.0f));
        if (t <= 0) continue;
        // Slightly overlapping bands leave no hairline gaps at any resolution.
        const float y0 = -h + band * bandHeight - 0.01f;
        const float y1 = y0 + bandHeight + 0.02f;
        const float reach = 2 * w * t;
        const bool fromLeft = band % 2 == 0;
        if (fromLeft) {
            quad(-w, y0, -w + reach, y1, base);
            // Drawn after the base quad so that it lies on top, and dropped at t = 1 so that a
            // closed band shows no coloured line.
            if (t < 1) quad(-w + reach - edge, y0, -w + reach, y1, blue);
        } else {
            quad(w - reach, y0, w, y1, base);
            if (t < 1) quad(w - reach, y0, w - reach + edge, y1, red);
        }
    }
    context.DrawObjectTriangles({}, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                static_cast<int>(indices.size()));
}

}  // namespace

void BuildTransitionOverlay(engine::GameObject& root) {
    root.SetName("TransitionManager");
    auto& camera = root.AddComponent<engine::Camera>();
    camera.SetOverlay(true);
    camera.SetDepth(100);
    root.AddComponent<engine::MeshRenderer>();
    // Added last: its Awake looks up the camera and renderer on this object and would set up no
    // cover if they were missing.
    root.AddComponent<TransitionManager>();
}

void TransitionManager::Awake() {
    Singleton<TransitionManager>::Awake();
    _camera = gameObject().GetComponent<engine::Camera>();
    _meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!_camera || !_meshRenderer) return;  // an on-demand instance has no overlay to draw
    BuildQuad();
    engine::Image clear{1, 1, {0, 0, 0, 0}};
    const engine::Sprite& pixel = engine().GetSubsystem<engine::SpriteLibrary>().Add("transition/clear", clear);
    _material = &_meshRenderer->GetMaterial();
    _material->SetMainTexture(pixel.texture);
    // The fill of the bands, which DrawCover reads back as its base colour.
    _material->SetColor(engine::Color::Black());
    _material->SetFloat(kProgress, 0);
    _material->SetShader(DrawCover);
    SetShown(false);
}

// Sizes the quad to the camera's view: a half height of 5 and an aspect of 1.6 give a half width
// of 8. DrawCover relies on this vertex order.
void TransitionManager::BuildQuad() {
    const float h = _camera->OrthographicSize();
    const float w = h * _camera->Aspect();
    engine::Mesh mesh;
    mesh.vertices = {{-w, -h, 0}, {-w, h, 0}, {w, -h, 0}, {w, h, 0}};
    mesh.uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    mesh.triangles = {0, 1, 2, 3, 2, 1};
    _meshRenderer->SetMesh(std::move(mesh));
}

void TransitionManager::SetShown(bool shown) {
    _camera->SetEnabled(shown);
    _meshRenderer->SetEnabled(shown);
}

float TransitionManager::Progress() const { return _material ? _material->GetFloat(kProgress) : 0.0f; }

// True from the start of the cover until it has fully opened again, not only while the screen is
// hidden.
bool TransitionManager::Covering() const { return _meshRenderer && _meshRenderer->Enabled(); }

void TransitionManager::LoadScene(const std::string& sceneName) {
    TransitionManager& self = Instance();
    // Copied because the routine uses the name after this call has returned.
    self._sceneName = sceneName;
    self.engine().routines().Start(self.Handle(), self.Transition());
}

engine::Routine TransitionManager::Transition() {
    // Counts whole frames: at 0.04 s a frame, the 0.1 s delay runs 0.06, 0.02, -0.02 and ends
    // after three.
    float d = Delay;
    while (d > 0) {
        d -= engine().time().UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    if (_camera) {
        // The window may have changed shape since the last cover.
        BuildQuad();
        SetShown(true);
    }
    co_await TickMaterialProgress(Duration, false);
    // Loads only after progress has reached 1, so the swap happens behind closed bands.
    engine().LoadScene(_sceneName);
    while (engine().ActiveSceneName() != _sceneName) co_await engine::NextFrame{};
    co_await TickMaterialProgress(Duration, true);
    if (_camera) SetShown(false);
}

engine::Routine TransitionManager::TickMaterialProgress(float duration, bool reverseDirection) {
    // Looked up on each call because the uncover runs in the new scene, which may have another
    // main camera elsewhere. The overlay takes its x and y and keeps its own z.
    if (engine::Camera* main = engine::Camera::Main(engine())) {
        const engine::Vec3 at = main->transform().Position();
        transform().SetPosition({at.x, at.y, transform().Position().z});
    }
    const float start = reverseDirection ? 1.0f : 0.0f;
    const float step = reverseDirection ? -1.0f : 1.0f;
    if (_material) _material->SetFloat(kProgress, start);
    co_await engine::NextFrame{};
    float elapsed = 0;
    while (true) {
        elapsed += engine().time().UnscaledDeltaTime();
        // Writes the exact end value instead of an overshoot such as 1.04, and returns before the
        // division below when the duration is 0.
        if (elapsed >= duration) {
            if (_material) _material->SetFloat(kProgress, start + step);
            co_return;
        }
        // For a duration of 0.5 and 0.2 elapsed, covering gives 0.4 and uncovering 0.6.
        if (_material) _material->SetFloat(kProgress, start + step * elapsed / duration);
        co_await engine::NextFrame{};
    }
}

void TransitionManager::LoadGamePlayScene() {
    // The flags are static and outlive the scene, so a match would otherwise begin with the
    // previous one's players still marked ready.
    GameManager::IsReadyP1 = false;
    GameManager::IsReadyP2 = false;
    Manager& manager = Manager::Instance();
    if (IsCareer(manager.GameMode())) manager.SetIdSceneCurrnet(1);
    else manager.SetIdSceneCurrnet(manager.engine().services().random->Range(1, 4));
    // The id stays stored in the manager, so the choice can still be read after the scene has
    // changed.
    switch (manager.IdSceneCurrnet()) {
        case 1: LoadScene(Configs::GamePlayScene); break;
        case 2: LoadScene(Configs::GamePlay2Scene); break;
        default: LoadScene(Configs::GamePlay3Scene); break;
    }
}

// These three leave the ready flags and the stored map id as they are.
void TransitionManager::LoadMainMenuSnece() { LoadScene(Configs::MenuScene); }
void TransitionManager::LoadShopScene() { LoadScene(Configs::Shop); }
void TransitionManager::LoadSelectHeroScene() { LoadScene(Configs::SelectHero); }

}  // namespace game
