// Memory that an engine recycles: its objects, their components and their small lists.
//
// A fight makes and ends dozens of shots and effects a second, and each would otherwise cost a
// score of heap allocations (the object, every component, the lists that hold them). Blocks
// taken from the engine's pool go back to it when freed and serve the next object of a like
// size, so in a steady fight, or a scene rebuilt like the last one, objects and components
// take nothing from the heap.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An allocator on a memory resource that, unlike std::pmr's, moves along with the list when
// one is assigned: a list made before its owner knew its engine is given the engine's memory
// by assigning it an empty list that has it.
template <class T>
struct PoolAllocator {
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    PoolAllocator() = default;
    explicit PoolAllocator(std::pmr::memory_resource& resource) : memory(&resource) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : memory(other.memory) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) { return static_cast<T*>(memory->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) { memory->deallocate(p, n * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>& other) const {
        return memory == other.memory;
    }

    std::pmr::memory_resource* memory = std::pmr::new_delete_resource();
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

// Gives an empty list the memory of `resource` (a list that holds elements keeps its own).
template <class T>
void UsePool(PooledVector<T>& list, std::pmr::memory_resource& resource) {
    if (list.empty() && list.get_allocator().memory != &resource) list = PooledVector<T>(PoolAllocator<T>(resource));
}

// Destroys a pooled object and gives its block back: the size and alignment of the type it
// was made as travel with the pointer, so it may be held as a base. A base that is not the
// first one sits inside the block, not at its start: the block is found from the object's
// dynamic type before it goes.
struct PooledDelete {
    std::pmr::memory_resource* memory = nullptr;
    std::size_t size = 0;
    std::size_t alignment = 0;

    template <class T>
    void operator()(T* p) const {
        void* block;
        if constexpr (std::is_polymorphic_v<T>) block = dynamic_cast<void*>(p);
        else block = p;
        std::destroy_at(p);
        memory->deallocate(block, size, alignment);
    }
};

template <class T>
using PooledPtr = std::unique_ptr<T, PooledDelete>;

template <class T, class... Args>
PooledPtr<T> MakePooled(std::pmr::memory_resource& memory, Args&&... args) {
    void* block = memory.allocate(sizeof(T), alignof(T));
    T* object;
    try {
        object = ::new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        memory.deallocate(block, sizeof(T), alignof(T));
        throw;
    }
    return PooledPtr<T>(object, PooledDelete{&memory, sizeof(T), alignof(T)});
}

}  // namespace engine
