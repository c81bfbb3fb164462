/*
 * Checks how parsed markup is broken into lines, using a fake measure of 10 pixels a byte so that
 * expected widths can be worked out by hand. The table compares only the text of the lines; the
 * last test looks at widths, positions and colours.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

namespace {

// Every byte is 10 pixels wide: widths can be read off the text.
float Monospace(std::string_view s) { return 10.0f * float(s.size()); }

// Joins the segments of a line, so a colour change inside it does not show in the comparison.
std::vector<std::string> Lines(const std::vector<engine::TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& seg : line.segments) text += seg.text;
        out.push_back(text);
    }
    return out;
}

struct WrapCase {
    const char* name;
    const char* markup;
    // The widest a line may be, in pixels; 0 means no limit, and then only newlines break.
    float wrap;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksLinesWhereExpected) {
    const auto lines = engine::LayoutLines(engine::ParseRichText(GetParam().markup), GetParam().wrap, Monospace);
    EXPECT_EQ(Lines(lines), GetParam().lines);
}

// In the last case "xx ab" is exactly 50 and would fit, but abcd is one word despite its colour
// change, so it moves down whole.
INSTANTIATE_TEST_SUITE_P(
    Table, TextWrap,
    testing::Values(WrapCase{"NoWrapKeepsOneLine", "aaa bbb ccc", 0, {"aaa bbb ccc"}},
                    WrapCase{"WrapsAtSpaces", "aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
                    WrapCase{"ExactFitStaysOnTheLine", "aaa bbb", 70, {"aaa bbb"}},
                    WrapCase{"NewlineBreaks", "ab\ncd", 0, {"ab", "cd"}},
                    WrapCase{"EmptyLineKept", "ab\n\ncd", 0, {"ab", "", "cd"}},
                    WrapCase{"TooLongWordBreaksBetweenCharacters", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
                    WrapCase{"WordSplitByAColourWrapsAsOneWord", "xx <color=#FF0000>ab</color>cd", 50, {"xx", "abcd"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, LineWidthLeavesOutTrailingSpacesAndSegmentsKeepTheirColours) {
    const auto lines = engine::LayoutLines(engine::ParseRichText("ab <color=#FF0000>cd</color>  "), 0, Monospace);
    ASSERT_EQ(lines.size(), 1u);
    // Five characters, "ab cd", make 50; with the two trailing spaces it would be 70.
    EXPECT_FLOAT_EQ(lines[0].width, 50);
    ASSERT_EQ(lines[0].segments.size(), 2u);
    EXPECT_FALSE(lines[0].segments[0].color.has_value());
    // The second segment starts after "ab ", three characters of 10.
    EXPECT_FLOAT_EQ(lines[0].segments[1].x, 30);
    EXPECT_EQ(lines[0].segments[1].color, engine::Color::FromHex(0xFF0000FF));
}

}  // namespace
