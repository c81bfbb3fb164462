#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/engine_fixture.h"

namespace {

// Not a component: reached from one by a cross-cast, at an offset inside the object.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};

template <int N>
struct Plain : engine::Component {};

template <int N>
struct WithTag : Tagged, engine::Component {
    WithTag() { tag = N; }
};

// One of each of N classes, every third with the tag.
template <size_t... N>
std::vector<std::unique_ptr<engine::Component>> OneOfEach(std::index_sequence<N...>) {
    std::vector<std::unique_ptr<engine::Component>> all;
    auto make = [&]<size_t I>() {
        if constexpr (I % 3 == 1) all.push_back(std::make_unique<WithTag<static_cast<int>(I)>>());
        else all.push_back(std::make_unique<Plain<static_cast<int>(I)>>());
    };
    (make.template operator()<N>(), ...);
    return all;
}

// More classes than a look-up keeps, asked in turn: an answer learnt for one class must never
// be given for another that took its place, nor its offset be used for another layout.
TEST(ComponentAs, AnswersAsDynamicCastForEveryClassAskedInAnyOrder) {
    const auto all = OneOfEach(std::make_index_sequence<150>());
    for (int pass = 0; pass < 3; ++pass)
        for (size_t i = 0; i < all.size(); ++i) {
            engine::Component* c = all[(i * 7 + static_cast<size_t>(pass)) % all.size()].get();
            Tagged* expected = dynamic_cast<Tagged*>(c);
            ASSERT_EQ(engine::ComponentAs<Tagged>(c), expected);
            if (expected) {
                EXPECT_EQ(engine::ComponentAs<Tagged>(c)->tag, expected->tag);
            }
            EXPECT_EQ(engine::ComponentAs<Plain<4>>(c), dynamic_cast<Plain<4>*>(c));
        }
}

TEST(ComponentAs, GetComponentFindsTheFirstOfTheTypeBehindOthers) {
    testing_support::EngineFixture fx;
    engine::GameObject& object = fx.engine.CreateObject("o");
    object.AddComponent<Plain<0>>();
    auto& first = object.AddComponent<WithTag<1>>();
    object.AddComponent<WithTag<2>>();
    for (int i = 0; i < 2; ++i) {  // learnt the first time, then answered from what was learnt
        Tagged* found = object.GetComponent<Tagged>();
        ASSERT_EQ(found, static_cast<Tagged*>(&first));
        EXPECT_EQ(found->tag, 1);
        EXPECT_EQ(object.GetComponent<Plain<3>>(), nullptr);
    }
}

}  // namespace
