#include "engine/scene/recycling_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Block {
    void* at;
    std::size_t size;
    unsigned char fill;
};

// Every size on both sides of the class boundaries, many of each: a class whose blocks were
// smaller than asked for, or a chunk's leftover cut wrongly, makes two live blocks overlap.
TEST(RecyclingMemory, BlocksOfEverySizeStayApartAlignedAndWhole) {
    engine::RecyclingMemory memory;
    const std::size_t sizes[] = {1, 15, 16, 17, 100, 511, 512, 513, 1000, 1024, 1025, 5000, 40000, 65536, 65537};
    std::vector<Block> blocks;
    unsigned char fill = 1;
    for (int round = 0; round < 40; ++round)
        for (std::size_t size : sizes) {
            void* p = memory.allocate(size, alignof(std::max_align_t));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % engine::RecyclingMemory::kAlignment, 0u) << size;
            std::memset(p, fill, size);
            blocks.push_back({p, size, fill});
            fill = static_cast<unsigned char>(fill % 250 + 1);
        }
    for (const Block& b : blocks) {
        const auto* bytes = static_cast<const unsigned char*>(b.at);
        for (std::size_t i = 0; i < b.size; ++i)
            ASSERT_EQ(bytes[i], b.fill) << "a block of " << b.size << " bytes was written over at " << i;
    }
    for (const Block& b : blocks) memory.deallocate(b.at, b.size, alignof(std::max_align_t));
}

TEST(RecyclingMemory, AFreedBlockServesTheNextRequestOfItsClass) {
    engine::RecyclingMemory memory;
    void* first = memory.allocate(24, 8);
    memory.deallocate(first, 24, 8);
    void* again = memory.allocate(30, 8);  // the same class of 32 bytes
    EXPECT_EQ(again, first);
    void* larger = memory.allocate(40, 8);
    EXPECT_NE(larger, first);
    // Stricter alignment than the classes keep goes to the heap, and comes back aligned.
    void* aligned = memory.allocate(64, 64);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0u);
    memory.deallocate(aligned, 64, 64);
    memory.deallocate(larger, 40, 8);
    memory.deallocate(again, 30, 8);
}

}  // namespace
