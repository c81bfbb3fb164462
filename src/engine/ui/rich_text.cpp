/*
 * Turns markup into coloured runs in three passes. The string is cut into tokens, a stack then
 * pairs opening tags with closing ones, and a second stack replays the pairs to find the colour of
 * each stretch of text. Pairing has to finish before any run is built, because a tag without a
 * partner is put back as plain text.
 */
#include "engine/ui/rich_text.h"

#include <cstdint>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

enum class TokenKind { Text, Open, Close };

// The views point into the caller's markup, so tokens must not outlive it; the runs copy their
// text.
struct Token {
    TokenKind kind;
    std::string_view raw;
    Color color;
    bool matched = false;
};

// Cuts the markup into literal text and candidate tags; whether a tag counts is decided
// afterwards, once it is known to have a partner.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back({TokenKind::Text, s.substr(textStart, end - textStart), {}});
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = s.substr(i);
        if (rest.starts_with(kClose)) {
            flushText(i);
            tokens.push_back({TokenKind::Close, rest.substr(0, kClose.size()), {}});
            i += kClose.size();
            textStart = i;
            continue;
        }
        if (rest.starts_with(kOpenPrefix)) {
            size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                std::string_view value = rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size());
                if (auto color = ParseHexColor(value)) {
                    flushText(i);
                    tokens.push_back({TokenKind::Open, rest.substr(0, end + 1), *color});
                    i += end + 1;
                    textStart = i;
                    continue;
                }
            }
        }
        // A '<' that starts no valid tag joins the pending text. Moving on by one character, not
        // past the '>', still finds a good tag that begins inside a bad one.
        ++i;
    }
    flushText(s.size());
    return tokens;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        int d = HexDigit(text[i]);
        if (d < 0) return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    // Six digits get an opaque alpha: #FF8000 is read as 0xFF8000 and becomes 0xFF8000FF.
    if (text.size() == 7) value = (value << 8) | 0xFFu;
    return Color::FromHex(value);
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);

    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == TokenKind::Close && !open.empty()) {
            // A close pairs with the nearest open still waiting, so with two opens and one close
            // the inner pair counts and the outer tag stays literal.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> runs;
    std::vector<Color> colors;
    auto append = [&](std::string_view text) {
        std::optional<Color> current;
        if (!colors.empty()) current = colors.back();
        if (!runs.empty() && runs.back().color == current) runs.back().text.append(text);
        else runs.push_back({std::string(text), current});
    };
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Text || !t.matched) {
            append(t.raw);
        } else if (t.kind == TokenKind::Open) {
            colors.push_back(t.color);
        } else {
            // A matched close follows its own matched open, so the stack is never empty here.
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace engine
