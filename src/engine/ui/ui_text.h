// A text on an interface element: rich-text colour tags, a font size in canvas units,
// nine alignments in its rectangle, wrapping at the rectangle's width, optional shrink to
// fit, outline, drop shadow and the bold font. Not a pointer target unless asked.
#pragma once

#include <string>

#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class TextAlign : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class UiText : public UiGraphic {
public:
    UiText();
    explicit UiText(std::string text, float fontSize = 36);

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlign Alignment() const { return align_; }
    void SetAlignment(TextAlign a) { align_ = a; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Wraps lines at the rectangle's width (on by default); off, only newlines break lines.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { lineSpacing_ = factor; }
    // Shrinks the font size (down to minSize) until the text fits its rectangle.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool on, float minSize = 10) {
        bestFit_ = on;
        bestFitMin_ = minSize;
    }

    // Outline around every glyph, width in canvas units (0 = none).
    void SetOutline(Color color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    // Drop shadow offset in canvas units, y up ((2, -2) is down-right); zero = none.
    void SetShadow(Color color, Vec2 offset) {
        shadowColor_ = color;
        shadowOffset_ = offset;
    }

    // The style a draw at this canvas scale and rectangle size (output pixels) uses.
    TextStyle StyleFor(float canvasScale, Vec2 rectPixels) const;

    void Draw(UiDrawContext& context, const UiFrame& frame) override;
    // Rasterises `text` into the text cache ahead of its first draw, in the look a draw of this
    // element would give it (best fit included), for a text that shows later.
    void Prepare(TextRenderer& renderer, RenderDevice& device, float canvasScale, Vec2 rectPixels,
                 std::string_view text);

private:
    int FitMinPixels(float canvasScale) const;

    std::string text_;
    float fontSize_ = 36;
    TextAlign align_ = TextAlign::MiddleCenter;
    bool bold_ = false;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    float bestFitMin_ = 10;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    Color shadowColor_ = Color(0, 0, 0, 0.5f);
    Vec2 shadowOffset_{};

    // Shrink-to-fit is measured again only when what it depends on changes.
    struct FitMemo {
        std::string text;
        TextStyle style;
        Vec2 box;
        int minSize = 0;
        int result = 0;
    };
    FitMemo fit_;
};

}  // namespace engine
