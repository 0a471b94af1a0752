/*
 * Steps a falling body and exercises the key store, each on a fresh object. The body test reads
 * velocity and position after single physics steps and then under a stopped clock. The store tests
 * check how typed reads treat a key of another type, and which calls move the change count.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/Body2D.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

TEST(Body2D, FallsUnderGravityAndTakesAPushForOneStep) {
    World world;
    GameObject* brick = world.CreateGameObject("brick");
    auto& body = brick->AddComponent<Body2D>();
    body.AddForce({50.0f, 100.0f});
    world.Step(0.02f);  // one physics step
    // A push of 50 over one 0.02 s step gives 50 * 0.02 = 1; upwards 100 * 0.02 = 2, less one step
    // of gravity.
    EXPECT_FLOAT_EQ(body.velocity.x, 1.0f);
    EXPECT_FLOAT_EQ(body.velocity.y, 2.0f - 9.81f * 0.02f);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(body.velocity.x, 1.0f);  // the push does not repeat
    // Two steps at velocity 1 make 0.02 + 0.02, so the first step already moves by the velocity it
    // has just gained.
    EXPECT_NEAR(brick->transform().position().x, 0.04f, 1e-6f);

    body.gravityScale = 0.0f;
    // The body still has a sideways velocity of 1, so only the stopped clock can hold it in place.
    world.time().SetTimeScale(0.0f);
    const Vector3 before = brick->transform().position();
    world.RunFor(1.0f);
    EXPECT_EQ(brick->transform().position(), before);
}

TEST(MemorySettingsStore, AKeyOfAnotherTypeReadsAsMissing) {
    MemorySettingsStore store;
    store.SetInt("Gems", 5);
    store.SetFloat("Music", 0.5f);
    store.SetString("user", "{}");
    EXPECT_EQ(store.GetInt("Gems"), 5);
    // The key holds the int 5, which is not converted: the fallback 2 comes back.
    EXPECT_EQ(store.GetFloat("Gems", 2.0f), 2.0f);
    EXPECT_EQ(store.GetString("Music", "none"), "none");
    EXPECT_EQ(store.GetInt("user", -1), -1);
    store.SetString("Gems", "many");  // a write replaces the type too
    EXPECT_EQ(store.GetInt("Gems", 0), 0);
    store.DeleteKey("Gems");
    EXPECT_FALSE(store.HasKey("Gems"));
    EXPECT_TRUE(store.HasKey("user"));
}

// Readers keep an answer while the count stays put, so every change must raise it and
// nothing else may matter.
TEST(MemorySettingsStore, EveryChangeRaisesTheChangeCount) {
    MemorySettingsStore store;
    store.SetInt("Bomb", 1);
    struct Case {
        const char* what;
        void (*act)(MemorySettingsStore&);
        bool changes;
    };
    // The cases share one store and run in this order: the first writes the value already held and
    // must still count, and the second delete finds the key gone because the first removed it.
    for (const Case& c :
         {Case{"SetInt", [](MemorySettingsStore& s) { s.SetInt("Bomb", 1); }, true},
          Case{"SetFloat", [](MemorySettingsStore& s) { s.SetFloat("Music", 1.0f); }, true},
          Case{"SetString", [](MemorySettingsStore& s) { s.SetString("Bomb", "1"); }, true},
          Case{"DeleteKey", [](MemorySettingsStore& s) { s.DeleteKey("Bomb"); }, true},
          Case{"DeleteKey of a missing key", [](MemorySettingsStore& s) { s.DeleteKey("Bomb"); }, false},
          Case{"reads",
               [](MemorySettingsStore& s) {
                   (void)s.GetInt("Music");
                   (void)s.HasKey("Music");
               },
               false},
          Case{"Flush", [](MemorySettingsStore& s) { s.Flush(); }, false}}) {
        const std::uint64_t before = store.changeCount();
        c.act(store);
        EXPECT_EQ(store.changeCount() != before, c.changes) << c.what;
    }
}

}  // namespace
}  // namespace tessera::test
