// An interface element that shows world objects: the renderers of the objects under it
// (sprites, particles, meshes: a preview fighter, an effect) are drawn with the interface, in
// its drawing order, clipped to this element's rectangle (and to any clip above it), and the
// world cameras leave them out.
//
// The objects keep their ordinary transforms: one world unit under the element is one canvas
// unit, so a child at local scale 150 shows a one-unit sprite 150 reference pixels tall, and
// the element's pivot is the world origin of what it shows. Among themselves the renderers
// keep the world's order (sorting layer, sorting order, creation). The element itself draws
// nothing and is not a pointer target.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiWorldView : public UiGraphic, public RendererOwner {
public:
    UiWorldView() : UiGraphic(false) {}

    // Whether the rectangle clips what it shows (on by default).
    bool Clips() const { return clips_; }
    void SetClips(bool clips) { clips_ = clips; }

    void Draw(UiDrawContext& context, const UiFrame& frame) override;
    bool HitTest(const UiFrame&, Vec2) const override { return false; }
    void ClaimRenderers(std::vector<Renderer*>& claimed) override;

    // The renderers it shows now, in drawing order.
    const std::vector<Renderer*>& CollectRenderers();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Collect(GameObject& object);

    bool clips_ = true;
    bool registered_ = false;
    std::vector<Renderer*> renderers_;
    std::vector<Vertex> scratch_;
    std::vector<int> scratchIndices_;
    std::vector<Vertex> transformed_;
};

}  // namespace engine
