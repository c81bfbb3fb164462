// Base of everything an interface element draws (images, texts). A graphic can be a pointer
// target: the EventSystem routes pointers to the top-most target under them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_device.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class TextRenderer;

// State shared by the graphics of one canvas draw: the device, the canvas scale (output
// pixels per canvas unit), the clip in force and scratch buffers reused between graphics.
class UiDrawContext {
public:
    UiDrawContext(RenderDevice& device, float canvasScale, TextRenderer* text)
        : device_(device), scale_(canvasScale), text_(text) {}
    ~UiDrawContext();
    UiDrawContext(const UiDrawContext&) = delete;
    UiDrawContext& operator=(const UiDrawContext&) = delete;

    RenderDevice& Device() { return device_; }
    float CanvasScale() const { return scale_; }
    TextRenderer* Text() { return text_; }

    // Applies the clip of the element about to draw; false when it leaves nothing visible.
    bool UseClip(const std::optional<UiBounds>& clip);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Draws what is in the scratch buffers with one texture, then empties them.
    void Flush(TextureHandle texture);

private:
    RenderDevice& device_;
    float scale_;
    TextRenderer* text_;
    std::optional<PixelRect> clip_;
};

class UiGraphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // Multiplies the colour; owned by the button or toggle that targets this graphic, so that
    // colour and alpha tweens on the graphic are not overwritten by press feedback.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    Color DrawColor() const { return color_ * tint_; }

    bool RaycastTarget() const { return raycastTarget_; }
    // A change is noted as a change of the object's tree: pointer routing keeps its targets
    // until its trees change.
    void SetRaycastTarget(bool on);

    // Draws into output pixels through the element's frame.
    virtual void Draw(UiDrawContext& context, const UiFrame& frame) = 0;
    // Whether a pointer at this output pixel hits the graphic (its rectangle by default).
    // Routing asks only for points within the rectangle's screen bounds.
    virtual bool HitTest(const UiFrame& frame, Vec2 outputPixel) const {
        return frame.ContainsScreenPoint(outputPixel);
    }

protected:
    explicit UiGraphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_;
};

}  // namespace engine
