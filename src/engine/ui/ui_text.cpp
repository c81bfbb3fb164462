/*
 * Turns a string and its look into one textured quad. StyleFor converts canvas units to output
 * pixels, the renderer supplies a raster for that style, and Draw converts the raster's size back
 * to canvas units to align it in the rectangle. Best fit replaces only the style's pixel size, in
 * Draw and in Prepare alike, so both ask for the same raster.
 */
#include "engine/ui/ui_text.h"

#include <cmath>

#include "engine/ui/ui_geometry.h"

namespace engine {
namespace {

int ToPixels(float units, float scale) { return static_cast<int>(std::lround(units * scale)); }

// Horizontal and vertical position of the text block in the rectangle: 0 left/top, 1 right/bottom.
Vec2 AlignFactors(TextAlign a) {
    // Relies on the enum running row by row: MiddleRight is 5, so 5 % 3 = 2 gives x = 1 and 5 / 3
    // = 1 gives y = 0.5.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

UiText::UiText() : UiGraphic(false) {}
UiText::UiText(std::string text, float fontSize) : UiGraphic(false), text_(std::move(text)), fontSize_(fontSize) {}

TextStyle UiText::StyleFor(float scale, Vec2 rectPixels) const {
    TextStyle s;
    s.pixelSize = std::max(1, ToPixels(fontSize_, scale));
    s.color = GetColor();
    // Alpha is left out of the style and multiplied in by Draw, so fading a text changes neither
    // its style nor its fitted size.
    s.color.a = 1;
    s.bold = bold_;
    // 0 stands for no wrapping, so a rectangle narrower than a pixel is held at 1.
    s.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(rectPixels.x))) : 0;
    const float h = AlignFactors(align_).x;
    s.align = h == 0 ? TextHAlign::Left : h < 1 ? TextHAlign::Center : TextHAlign::Right;
    s.lineSpacing = lineSpacing_;
    if (outlineWidth_ > 0) {
        s.outlineWidth = std::max(1, ToPixels(outlineWidth_, scale));
        s.outlineColor = outlineColor_;
    }
    if (shadowOffset_.x != 0 || shadowOffset_.y != 0) {
        s.shadowX = ToPixels(shadowOffset_.x, scale);
        // Offsets are y up but pixel rows run down: (2, -2) at scale 1.5 becomes 3 right and 3
        // down.
        s.shadowY = -ToPixels(shadowOffset_.y, scale);
        s.shadowColor = shadowColor_;
    }
    return s;
}

int UiText::FitMinPixels(float canvasScale) const { return std::max(1, ToPixels(bestFitMin_, canvasScale)); }

void UiText::Prepare(TextRenderer& renderer, RenderDevice& device, float canvasScale, Vec2 rectPixels,
                     std::string_view text) {
    if (text.empty()) return;
    TextStyle style = StyleFor(canvasScale, rectPixels);
    if (bestFit_) style.pixelSize = renderer.FitPixelSize(text, style, rectPixels, FitMinPixels(canvasScale));
    renderer.Prepare(device, text, style);
}

void UiText::Draw(UiDrawContext& context, const UiFrame& frame) {
    TextRenderer* renderer = context.Text();
    if (!renderer || text_.empty()) return;
    const float scale = context.CanvasScale();
    const Vec2 rectPx = frame.rect.Size() * scale;
    TextStyle style = StyleFor(scale, rectPx);
    if (bestFit_) {
        const int minSize = FitMinPixels(scale);
        // The style compared here still holds the requested size; the fitted one goes in only
        // afterwards, or the memo would never match once a text had shrunk.
        if (fit_.text != text_ || !(fit_.style == style) || !(fit_.box == rectPx) || fit_.minSize != minSize) {
            fit_ = {text_, style, rectPx, minSize, renderer->FitPixelSize(text_, style, rectPx, minSize)};
        }
        style.pixelSize = fit_.result;
    }
    const RasterText* raster = renderer->Get(context.Device(), text_, style);
    if (!raster || raster->texture.IsNull()) return;

    // Place the text block in the rectangle (local units, y up), then pad for outline/shadow.
    const Vec2 align = AlignFactors(align_);
    const Vec2 block = raster->contentSize / scale;
    const Vec2 size = frame.rect.Size();
    // A block 80 wide in a rectangle 200 wide, centred, starts (200 - 80) * 0.5 = 60 from the left
    // edge.
    const float blockLeft = frame.rect.min.x + (size.x - block.x) * align.x;
    const float blockTop = frame.rect.max.y - (size.y - block.y) * align.y;
    Vec2 topLeft{blockLeft - raster->contentOrigin.x / scale, blockTop + raster->contentOrigin.y / scale};

    const Affine2& m = frame.toScreen;
    // True only when the matrix is the canvas scale with y flipped, with no rotation, skew or
    // extra scaling.
    const bool upright = m.b == 0 && m.c == 0 && std::fabs(m.a - scale) < 1e-4f && std::fabs(m.d + scale) < 1e-4f;
    if (upright) {
        // Unscaled and unrotated: land texels on pixels, or the text blurs.
        const Vec2 screen = m.Apply(topLeft);
        const Vec2 snapped{std::round(screen.x), std::round(screen.y)};
        // The shift goes back to local units: at scale 2, a screen x of 10.6 rounds to 11 and
        // moves the quad by 0.2. y is negated because screen y runs down.
        topLeft += Vec2{(snapped.x - screen.x) / scale, -(snapped.y - screen.y) / scale};
    }
    const Vec2 quadSize = raster->size / scale;
    const UiBounds quad{{topLeft.x, topLeft.y - quadSize.y}, {topLeft.x + quadSize.x, topLeft.y}};
    const Color tint = Tint();
    const Color color{tint.r, tint.g, tint.b, tint.a * GetColor().a};
    AppendQuad({context.vertices, context.indices}, m, quad, {}, color);
    context.Flush(raster->texture);
}

}  // namespace engine
