#include "engine/core/interned_name.h"

#include <mutex>
#include <ostream>
#include <unordered_set>

namespace engine {
namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Nodes of an unordered_set never move, so a pointer to an entry lasts as long as the set.
// Intentionally leaked: names may be used by statics destroyed after any pool would be.
struct Pool {
    std::mutex mutex;  // art is prefetched on worker threads
    std::unordered_set<std::string, TextHash, std::equal_to<>> names;
};

Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

const std::string* Intern(std::string_view text) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto it = pool.names.find(text);
    if (it == pool.names.end()) it = pool.names.emplace(text).first;
    return &*it;
}

}  // namespace

InternedName::InternedName() {
    static const std::string* const empty = Intern({});
    text_ = empty;
}

InternedName::InternedName(std::string_view text) : text_(Intern(text)) {}

std::ostream& operator<<(std::ostream& out, const InternedName& name) { return out << *name.text_; }

}  // namespace engine
