/*
 * Flows coloured runs into lines in one pass. SplitPieces cuts the runs into words with their
 * trailing spaces, LayoutLines joins the pieces that form one word and decides where to wrap, and
 * LineBuilder places text at a cursor on the last line of the output. Finish must come last, since
 * only it and Break trim the spaces at a line's end.
 */
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// A word with the spaces after it, in one colour; the unit of wrapping.
struct Piece {
    std::string word;
    std::string spaces;
    std::optional<Color> color;
    bool newlineAfter = false;
    bool joinsNext = false;  // no space before the next piece (a colour change mid-word)
};

// Byte count of a character, from its first byte: 0xC3 shifted right by 5 is 6, so 2. A stray
// continuation byte counts as 1, which keeps the caller's loop moving.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            Piece p;
            p.color = run.color;
            while (i < s.size() && s[i] != ' ' && s[i] != '\n') p.word += s[i++];
            while (i < s.size() && s[i] == ' ') p.spaces += s[i++];
            if (i < s.size() && s[i] == '\n') {
                p.newlineAfter = true;
                ++i;
            }
            // True only when the run ends right after the word, as the next run may carry that
            // word on.
            p.joinsNext = i >= s.size() && p.spaces.empty() && !p.newlineAfter;
            pieces.push_back(std::move(p));
        }
    }
    return pieces;
}

class LineBuilder {
public:
    LineBuilder(const MeasureText& measure, std::vector<TextLine>& out) : measure_(measure), out_(out) {
        out_.emplace_back();
    }

    float Cursor() const { return cursor_; }
    bool LineEmpty() const { return out_.back().segments.empty(); }

    void Add(std::string_view text, const std::optional<Color>& color, bool isSpace) {
        if (text.empty()) return;
        TextLine& line = out_.back();
        // Segments of one colour merge, so each is drawn in one go with the font's kerning.
        if (!line.segments.empty() && line.segments.back().color == color) {
            TextSegment& seg = line.segments.back();
            seg.text.append(text);
            // The whole segment is measured again, as kerning can make the joined text differ from
            // the sum of its parts.
            seg.width = measure_(seg.text);
            cursor_ = seg.x + seg.width;
        } else {
            const float w = measure_(text);
            line.segments.push_back({std::string(text), color, cursor_, w});
            cursor_ += w;
        }
        if (!isSpace) line.width = cursor_;
    }

    void Break() {
        TrimTrailingSpaces();
        out_.emplace_back();
        cursor_ = 0;
    }

    void Finish() { TrimTrailingSpaces(); }

private:
    void TrimTrailingSpaces() {
        TextLine& line = out_.back();
        // Trailing spaces may span colours: a segment of spaces alone is dropped whole, then the
        // tail of the one before it is cut.
        while (!line.segments.empty()) {
            TextSegment& seg = line.segments.back();
            const size_t end = seg.text.find_last_not_of(' ');
            if (end == std::string::npos) {
                line.segments.pop_back();
                continue;
            }
            if (end + 1 < seg.text.size()) {
                seg.text.resize(end + 1);
                seg.width = measure_(seg.text);
            }
            break;
        }
        line.width = line.segments.empty() ? 0 : line.segments.back().x + line.segments.back().width;
    }

    const MeasureText& measure_;
    std::vector<TextLine>& out_;
    float cursor_ = 0;
};

}  // namespace

std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, float wrapWidth, const MeasureText& measure) {
    std::vector<TextLine> lines;
    LineBuilder builder(measure, lines);
    const std::vector<Piece> pieces = SplitPieces(runs);
    // A word continued in another colour wraps as one word: measure the joined group.
    for (size_t i = 0; i < pieces.size(); ++i) {
        size_t last = i;
        std::string group = pieces[i].word;
        while (pieces[last].joinsNext && last + 1 < pieces.size()) group += pieces[++last].word;

        const float groupWidth = measure(group);
        // The cursor includes spaces already placed: at wrap width 100, a cursor of 70 and a group
        // of 40 make 110, so the group starts a new line.
        if (wrapWidth > 0 && !builder.LineEmpty() && builder.Cursor() + groupWidth > wrapWidth) builder.Break();
        for (size_t k = i; k <= last; ++k) {
            const Piece& p = pieces[k];
            // Tested for each piece: of two joined pieces 60 wide at wrap width 100, the second
            // has 40 left and is split from the cursor on.
            if (wrapWidth > 0 && measure(p.word) > wrapWidth - builder.Cursor()) {
                // Too wide even for a fresh line: break between characters.
                size_t pos = 0;
                while (pos < p.word.size()) {
                    const size_t len = Utf8Length(static_cast<unsigned char>(p.word[pos]));
                    const std::string_view ch = std::string_view(p.word).substr(pos, len);
                    // Without the LineEmpty test, a character wider than the wrap width would
                    // leave an empty line before it.
                    if (!builder.LineEmpty() && builder.Cursor() + measure(ch) > wrapWidth) builder.Break();
                    builder.Add(ch, p.color, false);
                    pos += len;
                }
            } else {
                builder.Add(p.word, p.color, false);
            }
            builder.Add(p.spaces, p.color, true);
            // The next line is opened at once, so text that ends in a newline has an empty last
            // line.
            if (p.newlineAfter) builder.Break();
        }
        i = last;
    }
    builder.Finish();
    return lines;
}

}  // namespace engine
