// A multicast listener list: the building block of the event bus.
//
// Rules:
//  - A listener is an (object, member function) pair or a free function. Two listeners are
//    equal when both the object and the function are equal, so two objects of one class with
//    the same method are different listeners, and so are two methods of one object.
//  - Subscribe appends; subscribing the same listener twice makes it run twice per raise.
//  - Unsubscribe removes the LAST entry equal to the given listener, or nothing.
//  - Every list starts with one do-nothing listener, so a list is never empty and raising an
//    event nobody listens to is harmless.
//  - Raise calls, in subscription order, the listeners the list held when the raise began: one
//    subscribed during a raise is first called at the next raise, one unsubscribed during a
//    raise is still called in that raise.
//
// A raise takes a reference to the current listener vector and keeps it alive whatever the
// listeners do to the list meanwhile: subscribe and unsubscribe during a raise build a new vector
// (copy on write). Outside a raise they change the vector in place, so raising never allocates,
// and neither do the subscriptions of a scene loaded again once the list has held as many.
//
// Main thread only. A list stores plain pointers to objects: each listener must unsubscribe
// before its object dies.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace game {

template <class... Args>
class EventList {
public:
    using FreeFunction = void (*)(Args...);

    // Constant-initialised, so static lists are usable before any dynamic initialisation runs.
    constexpr EventList() = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;

    // T is taken from the method; a pointer to a derived object converts to it.
    template <class T>
    void Subscribe(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        Add(MakeMember<T>(object, method));
    }
    void Subscribe(FreeFunction function) { Add(MakeFree(function)); }

    template <class T>
    void Unsubscribe(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        Remove(MakeMember<T>(object, method));
    }
    void Unsubscribe(FreeFunction function) { Remove(MakeFree(function)); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) return;  // only the do-nothing listener
        for (const Listener& l : *snapshot) l.ops->invoke(l, args...);
    }

    // Entries in the list, the do-nothing listener included (so never less than 1).
    std::size_t ListenerCount() const { return listeners_ ? listeners_->size() : 1; }

private:
    // A pointer to member is two words on the Itanium ABI; the static_assert below guards others.
    struct Probe {
        void Method();
    };
    static constexpr std::size_t kFnSize = sizeof(void(Probe::*)()) > sizeof(FreeFunction) ? sizeof(void (Probe::*)())
                                                                                           : sizeof(FreeFunction);

    struct Listener;
    // One table per listener kind (per class T, or free functions): equal tables mean the stored
    // bytes can be read back as the same function type.
    struct Ops {
        void (*invoke)(const Listener&, Args...);
        bool (*sameFunction)(const Listener&, const Listener&);
    };
    struct Listener {
        void* object = nullptr;
        const Ops* ops = nullptr;
        unsigned char fn[kFnSize] = {};  // read and written with memcpy only

        bool operator==(const Listener& other) const {
            return object == other.object && ops == other.ops && ops->sameFunction(*this, other);
        }
    };
    using List = std::vector<Listener>;

    template <class F>
    static F Load(const Listener& l) {
        F f;
        std::memcpy(&f, l.fn, sizeof f);
        return f;
    }
    template <class F>
    static void Store(Listener& l, F f) {
        static_assert(sizeof(F) <= kFnSize && std::is_trivially_copyable_v<F>);
        std::memcpy(l.fn, &f, sizeof f);
    }

    template <class T>
    static const Ops* MemberOps() {
        using Method = void (T::*)(Args...);
        static constexpr Ops ops{
            [](const Listener& l, Args... args) { (static_cast<T*>(l.object)->*Load<Method>(l))(args...); },
            [](const Listener& a, const Listener& b) { return Load<Method>(a) == Load<Method>(b); },
        };
        return &ops;
    }
    static const Ops* FreeOps() {
        static constexpr Ops ops{
            [](const Listener& l, Args... args) { Load<FreeFunction>(l)(args...); },
            [](const Listener& a, const Listener& b) { return Load<FreeFunction>(a) == Load<FreeFunction>(b); },
        };
        return &ops;
    }

    template <class T>
    static Listener MakeMember(T* object, void (T::*method)(Args...)) {
        Listener l;
        l.object = object;
        l.ops = MemberOps<T>();
        Store(l, method);
        return l;
    }
    static Listener MakeFree(FreeFunction function) {
        Listener l;
        l.ops = FreeOps();
        Store(l, function);
        return l;
    }
    static void DoNothing(Args...) {}

    // The vector to change: the current one when no raise holds it, else a copy of it.
    List& Writable() {
        if (!listeners_) {
            listeners_ = std::make_shared<List>();
            listeners_->push_back(MakeFree(&DoNothing));
        } else if (listeners_.use_count() > 1) {
            auto next = std::make_shared<List>();
            next->reserve(listeners_->capacity());
            *next = *listeners_;
            listeners_ = std::move(next);
        }
        return *listeners_;
    }

    void Add(const Listener& listener) { Writable().push_back(listener); }

    void Remove(const Listener& listener) {
        if (!listeners_) return;
        const List& current = *listeners_;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i] == listener) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    // Null stands for the initial list holding only the do-nothing listener.
    std::shared_ptr<List> listeners_;
};

}  // namespace game
