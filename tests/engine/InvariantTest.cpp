#include <gtest/gtest.h>

#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

// Reaching through a handle or a reference whose object is gone stops the program with a
// line that names what was reached, not a bare abort.
TEST(InvariantDeathTest, ReachingThroughAnEmptyHandleOrRefNamesWhatBroke) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MemoryLog log;
    World world(Services{.log = &log});
    GameObject* piece = world.CreateGameObject("piece");
    const GameObjectHandle handle = piece->handle();
    const Ref<SpriteRenderer> sprite = &piece->AddComponent<SpriteRenderer>("red");
    world.Destroy(piece);

    EXPECT_DEATH((void)handle->name(),
                 "invariant broken: an object reached through an empty or stale GameObjectHandle");
    EXPECT_DEATH((void)sprite->enabled(),
                 "invariant broken: a component reached through an empty or stale Ref");
    EXPECT_DEATH((void)GameObjectHandle {} -> name(), "empty or stale GameObjectHandle");
}

}  // namespace
}  // namespace tessera::test
