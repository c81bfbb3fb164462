// An image on an interface element: a sprite (or none, for a plain colour) tinted by its
// colour, drawn simple, 9-sliced or partly filled, and a pointer target by default.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiImage : public UiGraphic {
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : uint8_t { Horizontal, Radial360 };  // radial: from the top, clockwise
    enum class FillOrigin : uint8_t { Left, Right };            // for Horizontal

    UiImage() : UiGraphic(true) {}
    explicit UiImage(Color color) : UiGraphic(true) { SetColor(color); }
    explicit UiImage(const Sprite& sprite, Color color = Color::White()) : UiGraphic(true), sprite_(sprite) {
        SetColor(color);
    }

    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
    void ClearSprite() { sprite_.reset(); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // Border of a 9-slice in art pixels (left, bottom, right, top) — one art pixel is drawn as
    // one canvas unit, times BorderScale.
    const Borders& Border() const { return border_; }
    void SetSliced(const Borders& border, float borderScale = 1) {
        type_ = Type::Sliced;
        border_ = border;
        borderScale_ = borderScale;
    }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    void SetFilled(FillMethod method, float amount, FillOrigin origin = FillOrigin::Left) {
        type_ = Type::Filled;
        fillMethod_ = method;
        fillOrigin_ = origin;
        SetFillAmount(amount);
    }

    // Simple and filled images keep the sprite's aspect, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // The sprite's art size in canvas units (set it as the element's size for pixel-exact art).
    Vec2 NativeSize() const;

    void Draw(UiDrawContext& context, const UiFrame& frame) override;
    // Appends the image's triangles for a frame (what Draw sends to the device).
    void BuildMesh(UiMesh mesh, const UiFrame& frame) const;

private:
    UiBounds DrawRect(const UiBounds& rect) const;

    std::optional<Sprite> sprite_;
    Type type_ = Type::Simple;
    Borders border_;
    float borderScale_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine
