/*
 * Feeds markup strings to the rich text parser and compares the resulting runs, text and colour
 * together. Valid colour pairs split the text into runs and vanish from it; tags that are
 * malformed, unknown or unpaired must come back as ordinary text.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextRun;

// The digits are red, green, blue, alpha from the highest byte down, so the last FF means opaque;
// the 80 in kHalfBlue is 128 of 255, about half.
const Color kRed = Color::FromHex(0xFF0000FF);
const Color kGreen = Color::FromHex(0x00FF00FF);
const Color kHalfBlue = Color::FromHex(0x0000FF80);

struct RichCase {
    const char* name;
    const char* markup;
    // A run written with {} for its colour has none set, which differs from having white or any
    // other colour.
    std::vector<TextRun> runs;
};

void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }

class RichText : public testing::TestWithParam<RichCase> {};

TEST_P(RichText, ParsesIntoColouredRuns) { EXPECT_EQ(engine::ParseRichText(GetParam().markup), GetParam().runs); }

// A closing tag pairs with the nearest opener still open. In InnerUnclosedOpenerInsideAPair the
// only close goes to the green opener, so b is green, and the red opener stays as text in an
// uncoloured run.
INSTANTIATE_TEST_SUITE_P(
    Table, RichText,
    testing::Values(
        RichCase{"Empty", "", {}}, RichCase{"Plain", "Hello world", {{"Hello world", {}}}},
        RichCase{"OneColour", "a <color=#FF0000FF>red</color> b", {{"a ", {}}, {"red", kRed}, {" b", {}}}},
        RichCase{"SixDigitsAreOpaque", "<color=#00ff00>g</color>", {{"g", kGreen}}},
        RichCase{"AlphaFromEightDigits", "<color=#0000FF80>b</color>", {{"b", kHalfBlue}}},
        RichCase{"Nested",
                 "<color=#FF0000FF>r<color=#00FF00FF>g</color>r</color>",
                 {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        RichCase{"SameColourTwiceMerges", "<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
        RichCase{"MalformedHexIsLiteral", "<color=#FF00ZZ>x</color>", {{"<color=#FF00ZZ>x</color>", {}}}},
        RichCase{"WrongLengthIsLiteral", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>", {}}}},
        RichCase{"ColourNameIsLiteral", "<color=red>x</color>", {{"<color=red>x</color>", {}}}},
        RichCase{"UnknownTagIsLiteral", "<b>bold</b>", {{"<b>bold</b>", {}}}},
        RichCase{"UnclosedTagIsLiteral", "<color=#FF0000FF>open", {{"<color=#FF0000FF>open", {}}}},
        RichCase{"StrayCloseIsLiteral", "a</color>b", {{"a</color>b", {}}}},
        RichCase{
            "StrayCloseAfterAPairStaysLiteral", "<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", {}}}},
        RichCase{"InnerUnclosedOpenerInsideAPair",
                 "<color=#FF0000>a<color=#00FF00>b</color>",
                 {{"<color=#FF0000>a", {}}, {"b", kGreen}}},
        RichCase{"LoneAngleBracketIsText", "1 < 2 > 0", {{"1 < 2 > 0", {}}}}),
    [](const testing::TestParamInfo<RichCase>& info) { return std::string(info.param.name); });

}  // namespace
