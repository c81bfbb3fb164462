/*
 * Turns an image's settings into tinted triangles in screen space and hands them to the draw
 * context. Draw skips a fully transparent image, lets BuildMesh append to the context's vertex and
 * index lists, then flushes them with the sprite's texture. BuildMesh settles the target rectangle
 * through DrawRect before it picks the quad, 9-slice or fill builder by type.
 */
#include "engine/ui/ui_image.h"

#include <cmath>

namespace engine {

Vec2 UiImage::NativeSize() const { return sprite_ ? sprite_->size * kArtPixelsPerUnit : Vec2{}; }

UiBounds UiImage::DrawRect(const UiBounds& rect) const {
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return rect;
    const Vec2 native = NativeSize();
    const Vec2 size = rect.Size();
    if (native.x <= 0 || native.y <= 0 || size.x <= 0 || size.y <= 0) return rect;
    // The smaller ratio makes the whole sprite fit: art of 200 x 100 in a 100 x 100 rectangle
    // gives k = 0.5 and draws 100 x 50 about the centre.
    const float k = std::min(size.x / native.x, size.y / native.y);
    const Vec2 half = native * (k * 0.5f);
    const Vec2 c = rect.Center();
    return {c - half, c + half};
}

void UiImage::BuildMesh(UiMesh mesh, const UiFrame& frame) const {
    const Color color = DrawColor();
    const UiBounds rect = DrawRect(frame.rect);
    const UvRect uv;
    switch (type_) {
        case Type::Simple: AppendQuad(mesh, frame.toScreen, rect, uv, color); break;
        case Type::Sliced: {
            const Vec2 art = NativeSize();
            Borders uvBorder;
            // Without a sprite the art size is zero, so the texture borders keep their defaults
            // instead of dividing by zero.
            if (art.x > 0 && art.y > 0)
                uvBorder = {border_.left / art.x, border_.bottom / art.y, border_.right / art.x, border_.top / art.y};
            // Only the drawn border takes the scale. A border of 12 on art 48 wide is 0.25 of the
            // texture, and at a scale of 2 it is drawn 24 units wide.
            const Borders local{border_.left * borderScale_, border_.bottom * borderScale_,
                                border_.right * borderScale_, border_.top * borderScale_};
            AppendSliced(mesh, frame.toScreen, rect, uv, local, uvBorder, color);
            break;
        }
        case Type::Filled:
            if (fillMethod_ == FillMethod::Horizontal)
                AppendFilledHorizontal(mesh, frame.toScreen, rect, uv, fillAmount_, fillOrigin_ == FillOrigin::Right,
                                       color);
            else AppendFilledRadial(mesh, frame.toScreen, rect, uv, fillAmount_, color);
            break;
    }
}

void UiImage::Draw(UiDrawContext& context, const UiFrame& frame) {
    if (DrawColor().a <= 0) return;
    BuildMesh({context.vertices, context.indices}, frame);
    if (frame.toScreen.b == 0 && frame.toScreen.c == 0) {
        // Unrotated: put the pieces' edges on whole pixels, or some rasterisers leave hairline
        // seams between the slices of a scaled panel.
        for (Vertex& v : context.vertices) v.position = {std::round(v.position.x), std::round(v.position.y)};
    }
    context.Flush(sprite_ ? sprite_->texture : TextureHandle{});
}

}  // namespace engine
