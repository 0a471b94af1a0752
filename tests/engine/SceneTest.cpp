/*
 * Checks when objects wake and what survives a change of scene. Builders for scenes and templates
 * create whole groups of objects, and Awake must not run until the outermost construction is
 * complete. Helper behaviours record what they could see in Awake or write the call order to a
 * journal. Scene loads are requested first and carried out by the following Step, so the tests
 * look at the world on both sides of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ConstructionScope.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/World.h"
#include "tests/engine/Recorder.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;

// Finds a sibling in Awake: only works if the whole group exists before anyone wakes.
class FindsOnAwake : public Behaviour {
public:
    explicit FindsOnAwake(std::string target) : target_(std::move(target)) {}
    GameObject* found = nullptr;
    Vector3 positionAtAwake;
    int colour = -1;
    // Starts at a value different from colour's -1, which keeps "never woke" apart from "woke
    // before the colour was set".
    int colourAtAwake = -2;

protected:
    void Awake() override {
        found = world().Find(target_);
        positionAtAwake = transform().position();
        colourAtAwake = colour;
    }

private:
    std::string target_;
};

class Scenes : public ::testing::Test {
protected:
    Scenes() : world(Services{.log = &log}) {
        world.RegisterScene("game", [this](World& w) {
            ++builds;
            // Created before the object it looks for: waking it here, inside the builder, would
            // leave found null.
            w.CreateGameObject("LevelManager")->AddComponent<FindsOnAwake>("CanvasGlobal");
            w.CreateGameObject("CanvasGlobal");
        });
        world.RegisterScene("map", [](World& w) { w.CreateGameObject("Map"); });
    }
    std::vector<std::string> journal;
    MemoryLog log;
    World world;
    int builds = 0;
};

TEST_F(Scenes, LoadingHappensAtTheEndOfTheFrameAndKeepsOnlyKeptRoots) {
    GameObject* music = world.CreateGameObject("MusicBase");
    world.CreateGameObject("child", music);
    // Marks an object two levels down; the mark must save the whole tree from the root.
    world.DontDestroyOnLoad(world.CreateGameObject("grandchild", music->GetChild(0)));
    GameObject* stale = world.CreateGameObject("stale");
    // A handle can still be asked after its object is gone, where the raw pointer would dangle.
    const GameObjectHandle staleHandle = stale->handle();

    world.LoadScene("game");
    EXPECT_EQ(builds, 0);  // deferred
    world.Step(0.0f);

    EXPECT_EQ(world.sceneName(), "game");
    EXPECT_FALSE(staleHandle);
    EXPECT_NE(world.Find("MusicBase/child/grandchild"), nullptr);  // kept through its root
    auto* manager = world.Find("LevelManager")->GetComponent<FindsOnAwake>();
    EXPECT_EQ(manager->found, world.Find("CanvasGlobal"));

    world.LoadScene("map");
    world.Step(0.0f);
    EXPECT_EQ(world.Find("LevelManager"), nullptr);
    EXPECT_NE(world.Find("Map"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    world.LoadScene("game");
    world.Step(0.0f);
    // The name is not registered, so the load is refused with an error and no object is removed.
    world.LoadScene("nowhere");
    world.Step(0.0f);
    EXPECT_EQ(world.sceneName(), "game");
    EXPECT_NE(world.Find("LevelManager"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"nowhere\""));
}

TEST_F(Scenes, TemplatesWakeCompleteAndPlaced) {
    world.RegisterTemplate("Prefabs/Item", [](World& w) {
        GameObject* item = w.CreateGameObject("Item");
        w.CreateGameObject("Sprite", item);
        // The colour is set after AddComponent returns, so seeing 3 in Awake shows that waking
        // waited for the builder to finish.
        item->AddComponent<FindsOnAwake>("Sprite").colour = 3;
        return item;
    });
    GameObject* field = world.CreateGameObject("GameField");
    field->transform().localPosition = {1.0f, 1.0f, 0.0f};

    GameObject* item = world.Instantiate("Prefabs/Item", {2.0f, 3.0f, 0.0f}, 0.0f, field);

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parent(), field);
    auto* behaviour = item->GetComponent<FindsOnAwake>();
    EXPECT_EQ(behaviour->found, item->Find("Sprite"));
    EXPECT_EQ(behaviour->colourAtAwake, 3);
    EXPECT_EQ(behaviour->positionAtAwake, Vector3(2.0f, 3.0f, 0.0f));
    // The position passed in is a world position: (2, 3) less the parent's (1, 1) gives the local
    // (1, 2).
    EXPECT_EQ(item->transform().localPosition, Vector3(1.0f, 2.0f, 0.0f));

    EXPECT_EQ(world.Instantiate("Prefabs/Missing", {}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Prefabs/Missing\""));
}

TEST_F(Scenes, NestedConstructionWakesAtTheOutermostEndAndInstantiateInAwakeWakesAtOnce) {
    world.RegisterTemplate("Prefabs/Effect", [this](World& w) {
        GameObject* effect = w.CreateGameObject("Effect");
        effect->AddComponent<Recorder>(journal, "effect");
        return effect;
    });
    class Pool : public Recorder {
    public:
        using Recorder::Recorder;

    protected:
        void Awake() override {
            Recorder::Awake();
            // The scopes have already ended when this runs, so the effect wakes before Instantiate
            // returns and its lines come ahead of "after Instantiate".
            world().Instantiate("Prefabs/Effect", {});
            Note("after Instantiate");
        }
    };
    {
        ConstructionScope outer(world);
        world.CreateGameObject("pool")->AddComponent<Pool>(journal, "pool");
        {
            ConstructionScope inner(world);
            world.CreateGameObject("b")->AddComponent<Recorder>(journal, "b");
        }
        // The inner scope has ended, but while the outer one is open neither object has woken.
        EXPECT_TRUE(journal.empty());
    }
    // Objects wake in creation order, and each gets its OnEnable before the next one's Awake.
    EXPECT_THAT(journal, ElementsAre("pool.Awake", "effect.Awake", "effect.OnEnable",
                                     "pool.after Instantiate", "pool.OnEnable", "b.Awake", "b.OnEnable"));
}

}  // namespace
}  // namespace tessera::test
