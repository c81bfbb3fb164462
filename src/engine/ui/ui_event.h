// A list of listeners for one interface event (a button's click, a toggle's change).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint32_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for Remove; listeners run in the order they were added.
    ListenerId Add(Listener listener) {
        const ListenerId id = ++lastId_;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAll() { listeners_.clear(); }
    int Count() const { return static_cast<int>(listeners_.size()); }

    // Listeners added while invoking wait for the next invocation; a listener removed while
    // invoking does not run any more.
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!Contains(e.id)) continue;
            e.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool Contains(ListenerId id) const {
        for (const Entry& e : listeners_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
