#include "engine/routine/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& p = finished.promise();
    // A nested routine that ended normally hands control straight back to its parent;
    // the parent's await expression then destroys it.
    if (p.parent && !p.root->failed) {
        p.root->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    root->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        log::Error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    auto& child = handle_.promise();
    child.parent = awaiting;
    child.root = awaiting.promise().root;
    child.root->leaf = handle_;
    return handle_;  // start the inner routine right away
}

}  // namespace engine
