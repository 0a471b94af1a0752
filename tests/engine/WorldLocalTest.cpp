#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/WorldEvent.h"
#include "platform/engine/WorldLocal.h"
#include "platform/engine/WorldPointer.h"
#include "platform/engine/WorldScope.h"

namespace tessera::test {
namespace {

WorldPointer<World> published{"published"};
WorldLocal<std::int32_t> tally{"tally", 7};
WorldLocal<std::string> note{"note"};
WorldEvent<int> raised{"raised"};

// Each world keeps its own pointer, value and listeners, starting from the declared value,
// and they go with the world: a new world starts afresh.
TEST(WorldLocal, EachWorldKeepsItsOwnAndANewWorldStartsAfresh) {
    int heardByA = 0;
    int heardByB = 0;
    {
        World a;
        World b;
        {
            const WorldScope scope(a);
            published = &a;
            tally += 1;
            note = "a";
            raised.Subscribe(&heardByA, [&heardByA](int value) { heardByA += value; });
        }
        const WorldScope scope(b);
        EXPECT_EQ(published, nullptr);
        EXPECT_EQ(tally, 7);
        EXPECT_EQ(note.get(), "");
        raised.Subscribe(&heardByB, [&heardByB](int value) { heardByB += value; });
        raised.Raise(2);
        published = &b;
        {
            const WorldScope inner(a);
            EXPECT_EQ(published, &a);
            EXPECT_EQ(tally, 8);
            EXPECT_EQ(note.get(), "a");
            raised.Raise(10);
        }
        EXPECT_EQ(published, &b);
        EXPECT_EQ(tally.of(a), 8);
    }
    EXPECT_EQ(heardByA, 10);
    EXPECT_EQ(heardByB, 2);

    World fresh;
    const WorldScope scope(fresh);
    EXPECT_EQ(published, nullptr);
    EXPECT_EQ(tally, 7);
    EXPECT_EQ(raised.listenerCount(), 0u);
}

// With no world current a pointer reads nullptr; anything that would keep a value stops
// the program naming the declaration.
TEST(WorldLocalDeathTest, WithoutAWorldOnlyAPointerReadIsAllowed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(World::current(), nullptr);
    EXPECT_EQ(published.get(), nullptr);
    EXPECT_FALSE(published);
    EXPECT_DEATH(published = nullptr, "invariant broken: published used with no world current");
    EXPECT_DEATH((void)published->current(), "published used with no world current");
    EXPECT_DEATH(tally += 1, "tally used with no world current");
    EXPECT_DEATH(raised.Raise(1), "raised used with no world current");
}

}  // namespace
}  // namespace tessera::test
