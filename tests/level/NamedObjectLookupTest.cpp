/*
 * Checks a lookup by name that keeps the object it found, against the plain search of the world.
 * Whatever happens to the kept object between two calls, the answer has to be the one World::Find
 * would give at that moment. The parameterised test applies one change per case, and the others
 * cover a first miss, a second world and an object that is hidden and shown again.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/NamedObjectLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {
namespace {

// What the kept object goes through before the next asks.
struct Change {
    // Also used as the test's name suffix, so it must be unique and hold just letters, digits or
    // underscores.
    const char* what;
    void (*apply)(World&, GameObject&);
};

class NamedObjectLookupChange : public ::testing::TestWithParam<Change> {};

TEST_P(NamedObjectLookupChange, AnswersWhatTheWorldFindsAfterIt) {
    World world;
    GameObject* canvas = world.CreateGameObject("Canvas");
    GameObject* bar = world.CreateGameObject("Bar", canvas);
    NamedObjectLookup lookup("Bar");
    // This first call makes the lookup keep the bar; without it the change below would have
    // nothing stale to act on.
    ASSERT_EQ(lookup.Find(world), bar);

    GetParam().apply(world, *bar);
    EXPECT_EQ(lookup.Find(world), world.Find("Bar")) << GetParam().what;
    // A second one of the name, later in the scene: found only when the kept one is not.
    GameObject* other = world.CreateGameObject("Bar");
    EXPECT_EQ(lookup.Find(world), world.Find("Bar")) << GetParam().what;
    // The newcomer is the answer in the four cases where the first bar was destroyed, hidden,
    // under a hidden parent or renamed. With "Nothing" the first bar still wins.
    EXPECT_EQ(lookup.Find(world) == other, std::string(GetParam().what) != "Nothing") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    KeptObject, NamedObjectLookupChange,
    ::testing::Values(Change{"Nothing", [](World&, GameObject&) {}},
                      Change{"Destroyed", [](World& world, GameObject& bar) { world.Destroy(&bar); }},
                      Change{"Hidden", [](World&, GameObject& bar) { bar.SetActive(false); }},
                      Change{"ParentHidden", [](World&, GameObject& bar) { bar.parent()->SetActive(false); }},
                      Change{"Renamed", [](World&, GameObject& bar) { bar.SetName("Gauge"); }}),
    [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.what); });

// A miss must not be remembered: the second call has to search again.
TEST(NamedObjectLookup, FindsAnObjectMadeAfterAnAskThatFoundNone) {
    World world;
    NamedObjectLookup lookup("Bar");
    EXPECT_EQ(lookup.Find(world), nullptr);
    GameObject* bar = world.CreateGameObject("Bar");
    EXPECT_EQ(lookup.Find(world), bar);
}

// The kept object belongs to the first world, so being alive and active is not enough for it to
// answer for the second.
TEST(NamedObjectLookup, AnswersFromTheWorldAskedAbout) {
    World first;
    World second;
    GameObject* firstBar = first.CreateGameObject("Bar");
    GameObject* secondBar = second.CreateGameObject("Bar");
    NamedObjectLookup lookup("Bar");
    ASSERT_EQ(lookup.Find(first), firstBar);
    EXPECT_EQ(lookup.Find(second), secondBar);
}

// Hiding the object makes the lookup give null, but must not rule that object out for later calls.
TEST(NamedObjectLookup, FindsTheKeptObjectAgainOnceShownAgain) {
    World world;
    GameObject* bar = world.CreateGameObject("Bar");
    NamedObjectLookup lookup("Bar");
    ASSERT_EQ(lookup.Find(world), bar);
    bar->SetActive(false);
    EXPECT_EQ(lookup.Find(world), nullptr);
    bar->SetActive(true);
    EXPECT_EQ(lookup.Find(world), bar);
}

}  // namespace
}  // namespace tessera
