#include "engine/scene/pooled.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory_resource>
#include <utility>

namespace {

// Hands out heap blocks and checks that each comes back with the size and alignment it went
// out with, as a pool resource needs (a block returned as another size lands in the wrong pool).
class CheckingResource : public std::pmr::memory_resource {
public:
    std::map<void*, std::pair<std::size_t, std::size_t>> live;
    int mismatches = 0;
    int allocations = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* p = std::pmr::new_delete_resource()->allocate(bytes, alignment);
        live[p] = {bytes, alignment};
        ++allocations;
        return p;
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        const auto it = live.find(p);
        if (it == live.end() || it->second != std::pair{bytes, alignment}) ++mismatches;
        if (it == live.end()) return;  // not a block handed out: freeing it would corrupt the heap
        live.erase(it);
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

struct Base {
    virtual ~Base() = default;
};
struct Large : Base {
    explicit Large(int& destroyed) : destroyed_(destroyed) {}
    ~Large() override { ++destroyed_; }
    alignas(32) char payload[200] = {};
    int& destroyed_;
};
// Held as its second base, which sits inside the block rather than at its start.
struct Tagged {
    virtual ~Tagged() = default;
    long tag = 7;
};
struct Mixed : Tagged, Base {
    explicit Mixed(int& destroyed) : destroyed_(destroyed) {}
    ~Mixed() override { ++destroyed_; }
    int& destroyed_;
};

}  // namespace

TEST(Pooled, AnObjectHeldAsAnyOfItsBasesGivesBackTheBlockItWasMadeInWithItsSize) {
    CheckingResource memory;
    int destroyed = 0;
    {
        engine::PooledPtr<Base> held = engine::MakePooled<Large>(memory, destroyed);
        EXPECT_EQ(memory.live.begin()->second, (std::pair<std::size_t, std::size_t>{sizeof(Large), alignof(Large)}));
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(memory.live.empty());
    EXPECT_EQ(memory.mismatches, 0);

    {
        engine::PooledPtr<Base> held = engine::MakePooled<Mixed>(memory, destroyed);
        ASSERT_NE(static_cast<void*>(held.get()), memory.live.begin()->first) << "the base must not start the block";
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(memory.live.empty()) << "the block itself goes back, not the address of the base";
    EXPECT_EQ(memory.mismatches, 0);
}

TEST(Pooled, AListMadeBeforeItsOwnerKnewTheMemoryTakesItOnlyWhileEmpty) {
    CheckingResource memory;
    engine::PooledVector<int> list;  // on the heap until given the memory
    engine::UsePool(list, memory);
    list.push_back(1);
    EXPECT_EQ(memory.allocations, 1) << "an empty list takes the memory";

    CheckingResource other;
    engine::UsePool(list, other);  // holds elements: keeps its own, and its contents
    list.push_back(2);
    EXPECT_EQ(other.allocations, 0);
    EXPECT_EQ(list.size(), 2u);
    list = {};
    list.shrink_to_fit();
    EXPECT_TRUE(memory.live.empty());
    EXPECT_EQ(memory.mismatches, 0);
}
