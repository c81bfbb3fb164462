// Rich-text markup of interface texts: the colour tag <color=#RRGGBB> / <color=#RRGGBBAA>
// ... </color>, nestable. Everything else, including malformed or unmatched tags, is text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // empty: the text's own colour
    bool operator==(const TextRun&) const = default;
};

// Splits markup into runs of one colour each. Adjacent runs never share a colour and no run
// is empty. An opening tag without a matching close, a close without an opening tag, an
// unknown tag and a colour that is not 6 or 8 hex digits all stay in the text literally.
std::vector<TextRun> ParseRichText(std::string_view markup);

// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
