/*
 * Cuts 256 KiB heap chunks into blocks of set sizes and keeps freed blocks on one list per size
 * class. A request takes the block its class got back last, and carves a fresh one when that list
 * is empty. Requests too large or too strictly aligned go straight to the heap.
 */
#include "engine/scene/recycling_memory.h"

#include <bit>
#include <new>

namespace engine {

namespace {
constexpr std::size_t kChunkBytes = 256 * 1024;
std::pmr::memory_resource& Heap() { return *std::pmr::new_delete_resource(); }
}  // namespace

RecyclingMemory::~RecyclingMemory() {
    for (void* chunk : chunks_) Heap().deallocate(chunk, kChunkBytes, kAlignment);
}

std::size_t RecyclingMemory::ClassOf(std::size_t bytes) {
    if (bytes <= kFineLimit) return bytes == 0 ? 0 : (bytes - 1) / kAlignment;
    // 513..1024 → the first coarse class, and so on by powers of two.
    return kFineLimit / kAlignment + static_cast<std::size_t>(std::bit_width(bytes - 1)) - 10;
}

std::size_t RecyclingMemory::SizeOf(std::size_t sizeClass) {
    constexpr std::size_t fine = kFineLimit / kAlignment;
    return sizeClass < fine ? (sizeClass + 1) * kAlignment : std::size_t{1024} << (sizeClass - fine);
}

void* RecyclingMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes > kLargestKept || alignment > kAlignment) return Heap().allocate(bytes, alignment);
    const std::size_t sizeClass = ClassOf(bytes);
    if (FreeBlock* block = free_[sizeClass]) {
        free_[sizeClass] = block->next;
        return block;
    }
    return Carve(sizeClass);
}

void RecyclingMemory::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) {
    // Mirrors the test in do_allocate, so size and alignment must be those of the request.
    if (bytes > kLargestKept || alignment > kAlignment) return Heap().deallocate(p, bytes, alignment);
    Push(p, ClassOf(bytes));
}

void RecyclingMemory::Push(void* block, std::size_t sizeClass) {
    // The link lives in the freed block itself; even the smallest, 16 bytes, has room.
    auto* free = ::new (block) FreeBlock{free_[sizeClass]};
    free_[sizeClass] = free;
}

void* RecyclingMemory::Carve(std::size_t sizeClass) {
    const std::size_t size = SizeOf(sizeClass);
    if (static_cast<std::size_t>(end_ - cursor_) < size) {
        // What is left of the chunk is not wasted: it is cut into the largest blocks it holds.
        while (static_cast<std::size_t>(end_ - cursor_) >= kAlignment) {
            std::size_t rest = ClassOf(static_cast<std::size_t>(end_ - cursor_));
            // ClassOf rounds up, but a remainder must round down: 1040 bytes give class 2048, so
            // 1024 is taken and 16 remain.
            if (SizeOf(rest) > static_cast<std::size_t>(end_ - cursor_)) --rest;
            Push(cursor_, rest);
            cursor_ += SizeOf(rest);
        }
        cursor_ = static_cast<char*>(Heap().allocate(kChunkBytes, kAlignment));
        end_ = cursor_ + kChunkBytes;
        chunks_.push_back(cursor_);
    }
    void* block = cursor_;
    cursor_ += size;
    return block;
}

}  // namespace engine
