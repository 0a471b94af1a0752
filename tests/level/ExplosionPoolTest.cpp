/*
 * Drains the controller's explosion pool, checks that it then hands out null, and runs the game
 * clock to see the explosions come back. A stripped-down template is registered for the effect, so
 * the test can judge each explosion by its picture's enabled flag and the last settings its
 * animator received.
 */
#include <gtest/gtest.h>

#include <set>

#include "level/LevelManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// An explosion reduced to what the pool reads: a picture and an animator.
void RegisterPlainExplosion(GameFixture& game) {
    game.world.RegisterTemplate("Prefabs/Effects/ItemExpl", [](World& world) {
        GameObject* explosion = world.CreateGameObject("ItemExpl");
        explosion->AddComponent<SpriteRenderer>("explosion");
        explosion->AddComponent<Animator>();
        return explosion;
    });
}

bool PictureShown(const GameObject& explosion) {
    const auto* picture = explosion.GetComponent<SpriteRenderer>();
    return picture && picture->enabled();
}

TEST(ExplosionPool, HandsOutTwentyThenNoneAndFreesEachASecondLater) {
    GameFixture game(1, RegisterPlainExplosion);
    LevelManager& controller = game.controller();

    // A set of addresses, so an explosion handed out twice would leave fewer than twenty entries.
    std::set<GameObject*> taken;
    for (int i = 0; i < LevelManager::kExplosionPoolSize; ++i) {
        GameObject* explosion = controller.GetExplFromPool();
        ASSERT_NE(explosion, nullptr) << i;
        EXPECT_TRUE(PictureShown(*explosion));
        taken.insert(explosion);
    }
    EXPECT_EQ(taken.size(), 20u);
    EXPECT_EQ(controller.GetExplFromPool(), nullptr);

    // No frame runs while the pool is drained, so all twenty fall due together: 0.9 seconds is
    // still too early, and 0.9 + 0.2 = 1.1 is past the second.
    game.RunFor(0.9f);
    EXPECT_EQ(controller.GetExplFromPool(), nullptr);
    game.RunFor(0.2f);
    const GameObject& released = **taken.begin();
    EXPECT_FALSE(PictureShown(released));
    const auto* animator = released.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->lastTrigger(), "stop");
    EXPECT_EQ(animator->GetInteger("color"), 10);
    EXPECT_NE(controller.GetExplFromPool(), nullptr);
}

}  // namespace
}  // namespace tessera
