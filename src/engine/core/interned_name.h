// A name stored once for the whole process: copying one copies a pointer, never the text.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

// Sprite and object names are copied onto every shot and effect; names longer than the
// small-string buffer made each copy a heap allocation. The pool is never emptied, so a name
// stays valid whatever it was taken from (art reloaded, scenes and their templates destroyed).
// Only names from a bounded set belong here (art paths, template and object names), not text
// that grows with play.
class InternedName {
public:
    InternedName();                       // the empty name
    InternedName(std::string_view text);  // NOLINT: names are written as plain strings
    InternedName(const std::string& text) : InternedName(std::string_view(text)) {}  // NOLINT
    InternedName(const char* text) : InternedName(std::string_view(text)) {}         // NOLINT

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }  // NOLINT
    operator std::string_view() const { return *text_; }    // NOLINT
    bool empty() const { return text_->empty(); }

    // Equal texts share one entry of the pool, so comparing two names compares pointers.
    friend bool operator==(const InternedName& a, const InternedName& b) { return a.text_ == b.text_; }
    friend bool operator==(const InternedName& a, std::string_view b) { return *a.text_ == b; }
    friend bool operator==(const InternedName& a, const char* b) { return *a.text_ == b; }
    friend bool operator==(const InternedName& a, const std::string& b) { return *a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const InternedName& name);

private:
    const std::string* text_;
};

}  // namespace engine
