// Breaking rich-text runs into lines: on explicit newlines, and at spaces when a line would
// pass the wrap width (a word wider than a whole line is broken between characters).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rich_text.h"

namespace engine {

struct TextSegment {
    std::string text;
    std::optional<Color> color;
    float x = 0;  // from the start of the line, in pixels
    float width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;  // without trailing spaces
};

// Width in pixels of a piece of UTF-8 text in the font being laid out.
using MeasureText = std::function<float(std::string_view)>;

// wrapWidth <= 0 never wraps. Always returns at least one line.
std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, float wrapWidth, const MeasureText& measure);

}  // namespace engine
