// The memory an engine's objects, components and their small lists live in (see pooled.h).
//
// Blocks are kept by size class: a freed block goes on its class's list and serves the next
// request of that class, so taking or giving back a block is one push or pop. The standard
// pool resource searched its chunks for the block on every free, and that search was much of
// what a shot's end cost. Nothing is given back to the heap before the memory itself goes.
// Single-threaded, like everything the objects do.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace engine {

class RecyclingMemory final : public std::pmr::memory_resource {
public:
    RecyclingMemory() = default;
    ~RecyclingMemory() override;
    RecyclingMemory(const RecyclingMemory&) = delete;
    RecyclingMemory& operator=(const RecyclingMemory&) = delete;

    // Blocks above this size, or aligned more strictly than kAlignment, come from the heap.
    static constexpr std::size_t kLargestKept = 64 * 1024;
    static constexpr std::size_t kAlignment = 16;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    // Steps of 16 bytes up to 512, then powers of two up to kLargestKept.
    static constexpr std::size_t kFineLimit = 512;
    static constexpr std::size_t kClasses = kFineLimit / kAlignment + 7;  // 1 KiB .. 64 KiB
    static std::size_t ClassOf(std::size_t bytes);
    static std::size_t SizeOf(std::size_t sizeClass);
    // A fresh block of `sizeClass` cut from the current chunk (a new one when it is used up).
    void* Carve(std::size_t sizeClass);
    void Push(void* block, std::size_t sizeClass);

    struct FreeBlock {
        FreeBlock* next;
    };
    std::array<FreeBlock*, kClasses> free_{};
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    std::vector<void*> chunks_;
};

}  // namespace engine
