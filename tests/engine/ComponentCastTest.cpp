#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/ComponentCast.h"

namespace tessera::test {
namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Ball : Round {};
struct Plate : Component {};
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
// A Component that is not at the start of its object.
struct TaggedBall : Tagged, Ball {};
// Enough classes to share slots of the table.
template <int kIndex>
struct Numbered : Round {};

template <int... kIndex>
void AddNumbered(std::vector<std::unique_ptr<Component>>& kinds, std::integer_sequence<int, kIndex...>) {
    (kinds.push_back(std::make_unique<Numbered<kIndex>>()), ...);
}

// Every kind of component asked for as every target, over and over in a random order (the
// table's answers come from its earlier ones): the remembering cast answers as the plain
// one, pointer for pointer.
TEST(ComponentCastTest, TheRememberingCastAnswersAsThePlainOne) {
    std::vector<std::unique_ptr<Component>> kinds;
    kinds.push_back(std::make_unique<Shape>());
    kinds.push_back(std::make_unique<Round>());
    kinds.push_back(std::make_unique<Ball>());
    kinds.push_back(std::make_unique<Plate>());
    kinds.push_back(std::make_unique<TaggedBall>());
    AddNumbered(kinds, std::make_integer_sequence<int, 200>{});
    std::vector<Component*> asked;
    for (const auto& kind : kinds) asked.push_back(kind.get());
    asked.push_back(nullptr);

    std::mt19937 random(19);
    std::uniform_int_distribution<std::size_t> which(0, asked.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        Component* component = asked[which(random)];
        const std::string name = component ? typeid(*component).name() : "nothing";
        EXPECT_EQ(detail::ComponentCast<Shape>(component), detail::PlainComponentCast<Shape>(component))
            << name;
        EXPECT_EQ(detail::ComponentCast<Round>(component), detail::PlainComponentCast<Round>(component))
            << name;
        EXPECT_EQ(detail::ComponentCast<Ball>(component), detail::PlainComponentCast<Ball>(component))
            << name;
        EXPECT_EQ(detail::ComponentCast<Plate>(component), detail::PlainComponentCast<Plate>(component))
            << name;
        EXPECT_EQ(detail::ComponentCast<Numbered<3>>(component),
                  detail::PlainComponentCast<Numbered<3>>(component))
            << name;
    }
}

}  // namespace
}  // namespace tessera::test
