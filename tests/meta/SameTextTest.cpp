#include <gtest/gtest.h>

#include <string>

#include "meta/menus/SameText.h"

namespace tessera {
namespace {

// Every length from empty to past the word compares, with a difference at each place:
// the loads from both ends must between them see every character.
TEST(SameText, FindsADifferenceAtEveryPlaceOfEveryLength) {
    for (std::size_t size = 0; size <= 24; ++size) {
        const std::string text(size, 'a');
        EXPECT_TRUE(SameText(text, std::string(size, 'a'))) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string other = text;
            other[at] = 'b';
            EXPECT_FALSE(SameText(text, other)) << size << " at " << at;
        }
        EXPECT_FALSE(SameText(text, text + 'a')) << size;
    }
}

}  // namespace
}  // namespace tessera
