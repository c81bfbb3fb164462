/*
 * Keeps the lists of renderers, cameras, emitters, owners and overlay passes, steps the emitters
 * once per frame and draws the frame. Render first lets owners claim renderers, then splits the
 * rest into world and overlay lists and sorts them. World cameras draw first, overlay passes next
 * and overlay cameras last, so each group lands on top of the one before. The lists hold plain
 * pointers, so whatever registers must unregister before it is destroyed.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"

namespace engine {
namespace {

// std::sort is not stable and removal shuffles the renderer list, so the serial must settle ties;
// without it, equal renderers could swap places between frames.
bool DrawsBefore(const Renderer* a, const Renderer* b) {
    if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->Serial() < b->Serial();
}

// Keeps the order of the remaining items, which MainCamera and passes of equal order depend on. An
// item not in the list is ignored.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

SceneRenderer::SceneRenderer(Engine& engine) : engine_(engine) {
    renderers_.reserve(512);
    emitters_.reserve(64);  // a shot's impact adds one in a fought frame
    drawList_.reserve(512);
    overlayList_.reserve(16);
    scratch_.reserve(4096);
    scratchIndices_.reserve(6144);
    transformed_.reserve(1024);
    // The hook captures `this`, so this object must stay at its address for as long as the engine
    // runs the stage.
    engine_.AddStageHook(FrameStage::PostUpdate, [this] { StepParticles(); });
}

SceneRenderer::~SceneRenderer() = default;

// A size with a zero or negative side is ignored and the last usable one stays, so the aspect
// never divides by zero.
void SceneRenderer::SetOutputSize(Vec2 size) {
    if (size.x > 0 && size.y > 0) outputSize_ = size;
}

// Renderers and emitters keep their place in the list (`slotOf`), so thousands of shots
// leave in constant time each: the last one takes the leaving one's place. Their order means
// nothing, as drawing sorts by layer, order and creation serial, and emitters step
// independently of each other.
template <class T, class SlotOf>
void SceneRenderer::AddAtSlot(std::vector<T*>& list, T& item, SlotOf slotOf) {
    slotOf(item) = list.size();
    list.push_back(&item);
}

template <class T, class SlotOf>
void SceneRenderer::RemoveAtSlot(std::vector<T*>& list, T& item, SlotOf slotOf) {
    const size_t slot = slotOf(item);
    // An item that was never added, or has already left, may hold a slot that now belongs to
    // another; comparing the pointer makes such a removal do nothing. Otherwise, removing A from
    // A, B, C puts C in slot 0 and leaves C, B.
    if (slot >= list.size() || list[slot] != &item) return;
    T* last = list.back();
    list[slot] = last;
    slotOf(*last) = slot;
    list.pop_back();
}

size_t& SceneRenderer::RendererSlot(Renderer& r) { return r.sceneSlot_; }
// An emitter is a renderer too and stands in both lists at different places, hence a second slot
// field.
size_t& SceneRenderer::EmitterSlot(ParticleEmitter& e) { return e.emitterSlot_; }

void SceneRenderer::Register(Renderer& r) { AddAtSlot(renderers_, r, RendererSlot); }
void SceneRenderer::Unregister(Renderer& r) { RemoveAtSlot(renderers_, r, RendererSlot); }
void SceneRenderer::Register(Camera& c) { cameras_.push_back(&c); }
void SceneRenderer::Unregister(Camera& c) { EraseOne(cameras_, &c); }
void SceneRenderer::Register(ParticleEmitter& e) { AddAtSlot(emitters_, e, EmitterSlot); }
void SceneRenderer::Unregister(ParticleEmitter& e) { RemoveAtSlot(emitters_, e, EmitterSlot); }

// Adding twice keeps one entry, so an owner is asked once per frame and a single removal is
// enough.
void SceneRenderer::AddRendererOwner(RendererOwner& owner) {
    if (std::find(owners_.begin(), owners_.end(), &owner) == owners_.end()) owners_.push_back(&owner);
}

void SceneRenderer::RemoveRendererOwner(RendererOwner& owner) { EraseOne(owners_, &owner); }

void SceneRenderer::AddOverlay(OverlayPass& pass) {
    if (std::find(overlays_.begin(), overlays_.end(), &pass) == overlays_.end()) overlays_.push_back(&pass);
}

void SceneRenderer::RemoveOverlay(OverlayPass& pass) { EraseOne(overlays_, &pass); }

// Both passes go in registration order. The tag is checked first and wins even on an overlay
// camera; only the fallback leaves overlays out.
Camera* SceneRenderer::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->IsActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
    for (Camera* c : cameras_)
        if (c->IsActiveAndEnabled() && !c->Overlay()) return c;
    return nullptr;
}

void SceneRenderer::StepParticles() {
    const Time& time = engine_.time();
    emittersStepped_ = 0;
    for (size_t i = 0; i < emitters_.size(); ++i) {
        ParticleEmitter* e = emitters_[i];
        // A disabled emitter's particles freeze, as only Simulate ages them; they go on from there
        // once it is enabled.
        if (!e->IsAlive() || !e->IsActiveAndEnabled()) continue;
        e->Simulate(e->Settings().unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
        ++emittersStepped_;
    }
}

// Disabled overlay cameras count as well: their renderers go to the overlay list, where no camera
// draws them, instead of showing up in the world view.
bool SceneRenderer::OwnedByOverlayCamera(const Renderer& r) const {
    for (const Camera* c : cameras_)
        if (c->Overlay() && &c->gameObject() == &r.gameObject()) return true;
    return false;
}

void SceneRenderer::DrawWith(RenderDevice& device, const Camera& camera, const std::vector<Renderer*>& list) {
    DrawContext context(device, camera, outputSize_, engine_.time(), scratch_, scratchIndices_, transformed_);
    for (Renderer* r : list) {
        context.SetObject(r->transform());
        r->Draw(context);
        ++stats_.renderersDrawn;
    }
}

void SceneRenderer::Render(RenderDevice& device) {
    SetOutputSize(device.OutputSize());
    stats_ = {};
    device.SetClip(std::nullopt);

    // Claims expire by themselves: a renderer stamped in frame 7 no longer matches in frame 8, so
    // nothing has to be reset.
    ++frameSerial_;
    claimed_.clear();
    for (RendererOwner* owner : owners_) owner->ClaimRenderers(claimed_);
    for (Renderer* r : claimed_) r->claimedFrame_ = frameSerial_;

    drawList_.clear();
    overlayList_.clear();
    for (Renderer* r : renderers_) {
        if (!r->IsActiveAndEnabled() || r->ClaimedForFrame(frameSerial_)) continue;
        (OwnedByOverlayCamera(*r) ? overlayList_ : drawList_).push_back(r);
    }
    std::sort(drawList_.begin(), drawList_.end(), DrawsBefore);
    std::sort(overlayList_.begin(), overlayList_.end(), DrawsBefore);

    cameraOrder_.clear();
    for (Camera* c : cameras_)
        if (c->IsActiveAndEnabled()) cameraOrder_.push_back(c);
    // Overlay cameras must sort last, as the world loop below stops at the first one. An overlay
    // at depth 0 and world cameras at depths 5 and 1 come out as 1, 5, overlay.
    std::sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
        if (a->Overlay() != b->Overlay()) return !a->Overlay();
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->serial_ < b->serial_;
    });

    bool cleared = false;
    for (Camera* c : cameraOrder_) {
        if (c->Overlay()) break;
        // Only the first world camera clears; a later one would wipe what is already drawn, so its
        // background colour is not used.
        if (!cleared) device.Clear(c->BackgroundColor());
        cleared = true;
        DrawWith(device, *c, drawList_);
        ++stats_.cameras;
    }
    // With no world camera the frame still starts from black, not from what an earlier one left.
    if (!cleared) device.Clear(Color::Black());

    // Insertion sort: stable and allocation-free for the handful of passes there are.
    overlayOrder_.assign(overlays_.begin(), overlays_.end());
    // The loop sorts a copy, so a pass may add or remove passes while drawing; one added then
    // waits for the next frame. Orders 10, 0, 10 become 0, 10, 10, with the two tens still in
    // registration order.
    for (size_t i = 1; i < overlayOrder_.size(); ++i)
        for (size_t j = i; j > 0 && overlayOrder_[j]->OverlayOrder() < overlayOrder_[j - 1]->OverlayOrder(); --j)
            std::swap(overlayOrder_[j], overlayOrder_[j - 1]);
    for (OverlayPass* pass : overlayOrder_) {
        // A pass may remove another while drawing; skip the ones no longer registered.
        if (std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) continue;
        pass->DrawOverlay(device);
        // A clip left set by one pass would otherwise cut off the next pass or the overlay
        // cameras.
        device.SetClip(std::nullopt);
        ++stats_.overlays;
    }

    // Nothing is cleared here, so the world and the interface stay visible beneath. The list is
    // already sorted, and picking out one object's renderers keeps that order.
    for (Camera* c : cameraOrder_) {
        if (!c->Overlay()) continue;
        DrawContext context(device, *c, outputSize_, engine_.time(), scratch_, scratchIndices_, transformed_);
        for (Renderer* r : overlayList_) {
            if (&r->gameObject() != &c->gameObject()) continue;
            context.SetObject(r->transform());
            r->Draw(context);
            ++stats_.renderersDrawn;
        }
        ++stats_.cameras;
    }
}

// Gives the scene its output size before the first Render, so cameras have an aspect to work with
// while scenes are being built.
void AttachRenderDevice(Engine& engine, RenderDevice& device) {
    const Vec2 size = device.OutputSize();
    engine.GetSubsystem<SceneRenderer>().SetOutputSize(size);
    SpriteLibrary& library = engine.GetSubsystem<SpriteLibrary>();
    // The scale first, so the first upload to a new device is already at its resolution.
    library.SetDisplayScale(SpriteLibrary::DisplayScaleFor(size));
    library.SetDevice(&device);
}

}  // namespace engine
