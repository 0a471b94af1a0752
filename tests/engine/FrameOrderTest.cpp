/*
 * Pins down which calls a World makes within one frame, in which order, and how its clocks
 * advance. Behaviours append a line to a shared journal for their callbacks; a test sets up a
 * scene, clears the journal, steps the world and compares the lines. Later tests cover behaviours
 * that leave the calling order for a while and come back to it. Frame lengths are chosen against
 * the 0.02 s physics step, so a shorter frame can keep FixedUpdate out of the journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "tests/engine/Recorder.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FrameOrder : public ::testing::Test {
protected:
    // A behaviour whose routines note each wait's end, so one frame shows every pass.
    class Waiter : public Recorder {
    public:
        using Recorder::Recorder;
        // Both parameters are taken by value, so the coroutine frame owns them and they outlive
        // the expression that started the routine. The note is written only once the wait has
        // ended, which makes its place in the journal the place where the world resumed the
        // routine.
        Routine Wait(std::string label, auto wait) {
            co_await wait;
            Note(label);
        }
    };

    // Declared before the world and so destroyed after it: the behaviours living in the world
    // write through a reference to this list.
    std::vector<std::string> journal;
    World world;
};

TEST_F(FrameOrder, OneFrameRunsItsPassesInOrder) {
    GameObject* object = world.CreateGameObject("object");
    auto& waiter = object->AddComponent<Waiter>(journal, "w");
    world.SetDrawHook([this] { journal.push_back("draw"); });
    world.Step(0.0f);  // Start
    // The routines are started in a different order from the one expected below, so the journal
    // can only match if each wait is served by its own pass, not by starting order.
    waiter.StartCoroutine(waiter.Wait("fixed", WaitForFixedUpdate{}));
    waiter.StartCoroutine(waiter.Wait("endOfFrame", WaitForEndOfFrame{}));
    waiter.StartCoroutine(waiter.Wait("nextFrame", NextFrame{}));
    waiter.StartCoroutine(waiter.Wait("seconds", WaitForSeconds{0.01f}));
    // The delay of 0.01 s, like that of the seconds routine, runs out within the 0.02 s frame
    // measured next.
    world.Destroy(world.CreateGameObject("doomed"), 0.01f);
    journal.clear();

    world.Step(0.02f);

    EXPECT_THAT(journal, ElementsAre("w.FixedUpdate", "w.fixed", "w.Update", "w.nextFrame", "w.seconds",
                                     "draw", "w.endOfFrame"));
    EXPECT_EQ(world.Find("doomed"), nullptr);
}

TEST_F(FrameOrder, LifecycleOfABehaviour) {
    GameObject* object = world.CreateGameObject("object");
    object->AddComponent<Recorder>(journal, "r");
    // Awake and OnEnable run inside AddComponent, before any frame.
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable"));
    journal.clear();

    world.Step(0.01f);  // too short for a physics step
    EXPECT_THAT(journal, ElementsAre("r.Start", "r.Update"));
    journal.clear();

    // The frame spent inactive must leave no line between OnDisable and OnEnable. Coming back
    // brings no second Awake, and destroying an active object disables it first.
    object->SetActive(false);
    world.Step(0.02f);
    object->SetActive(true);
    world.Destroy(object);
    EXPECT_THAT(journal, ElementsAre("r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"));
}

// The spawner creates its children from inside an Update, so they arrive when the frame's Start
// pass is already over. One child is active and one hidden, which separates waiting for the next
// frame from waiting for activation.
TEST_F(FrameOrder, StartWaitsForTheFrameAfterCreationAndForActivation) {
    class Spawner : public Recorder {
    public:
        using Recorder::Recorder;
        std::vector<std::string>* spawnedJournal = nullptr;

    protected:
        // Runs the recorded Update first, so "spawner.Update" stands before the child's Awake in
        // the journal. The flag limits the spawning to the first frame.
        void Update() override {
            Recorder::Update();
            if (spawned_) return;
            spawned_ = true;
            world().CreateGameObject("child")->AddComponent<Recorder>(*spawnedJournal, "child");
            GameObject* hidden = world().CreateGameObject("hidden");
            // Switched off before the component is added: this order is what holds back even its
            // Awake until activation.
            hidden->SetActive(false);
            hidden->AddComponent<Recorder>(*spawnedJournal, "hidden");
        }

    private:
        bool spawned_ = false;
    };
    auto& spawner = world.CreateGameObject("spawner")->AddComponent<Spawner>(journal, "spawner");
    spawner.spawnedJournal = &journal;
    // The three frames up to the activation of the hidden object add up to 0.015 s, less than a
    // physics step, so no FixedUpdate lines appear.
    world.Step(0.005f);
    EXPECT_THAT(journal, ElementsAre("spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                                     "child.Awake", "child.OnEnable"));
    journal.clear();

    world.Step(0.005f);
    // The child's Start comes before the older spawner's Update: starts form a pass of their own
    // ahead of all the updates.
    EXPECT_THAT(journal, ElementsAre("child.Start", "spawner.Update", "child.Update"));
    journal.clear();

    // Find passes over inactive objects, so the hidden one has to be reached through the list of
    // roots.
    EXPECT_EQ(world.Find("hidden"), nullptr);
    for (GameObject* root : world.rootObjects()) {
        if (root->name() == "hidden") root->SetActive(true);
    }
    world.Step(0.005f);
    EXPECT_THAT(journal, ElementsAre("hidden.Awake", "hidden.OnEnable", "hidden.Start", "spawner.Update",
                                     "child.Update", "hidden.Update"));

    // Awake but disabled: it starts in the first frame after it is enabled, however late.
    auto& idle = world.CreateGameObject("idle")->AddComponent<Recorder>(journal, "idle");
    // Disabled only after AddComponent has run Awake and OnEnable, so of its first calls just
    // Start is outstanding.
    idle.enabled(false);
    // Ten more frames bring the total to 0.065 s, with physics steps at 0.02, 0.04 and 0.06. The
    // frame checked below ends at 0.07 s and so contains none.
    world.RunFor(0.05f, 0.005f);
    journal.clear();
    idle.enabled(true);
    world.Step(0.005f);
    EXPECT_THAT(journal, ElementsAre("idle.OnEnable", "idle.Start", "spawner.Update", "child.Update",
                                     "hidden.Update", "idle.Update"));
}

TEST_F(FrameOrder, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
    GameObject* object = world.CreateGameObject("object");
    object->AddComponent<Recorder>(journal, "r");
    world.Step(0.0f);
    journal.clear();

    world.Step(0.05f);  // 2.5 steps: two now, the half carries over
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 2);
    journal.clear();
    // The 0.01 s carried over and this 0.01 s make one full step of 0.02 s.
    world.Step(0.01f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 1);
    journal.clear();

    world.time().SetTimeScale(0.0f);
    // At scale zero a whole second adds no game time and so no physics step, but Update still runs
    // and the unscaled clock still sees the second.
    world.Step(1.0f);
    EXPECT_THAT(journal, ElementsAre("r.Update"));
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.0f);

    world.time().SetTimeScale(1.0f);
    journal.clear();
    // Ten seconds would be 500 steps of 0.02 s.
    world.Step(10.0f);  // a stall: the step budget caps the catch-up
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), FrameTime::kMaxFixedStepsPerFrame);
    journal.clear();
    // A frame of no length shows that the steps beyond the budget were dropped: had they been
    // carried over, they would run here.
    world.Step(0.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), 0);
}

TEST_F(FrameOrder, ClocksAndTheirFacade) {
    world.time().SetTimeScale(0.5f);
    // Four frames of 0.25 s at half speed: each gives a deltaTime of 0.125 s, and together 0.5 s
    // of game time against 1 s unscaled. The static Time calls read the fixture's world, which is
    // the current one here.
    world.RunFor(1.0f, 0.25f);
    EXPECT_EQ(Time::frameCount(), 4u);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // A negative or non-finite scale reads back as zero; the 0.5 set above is not kept.
    for (float refused :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetTimeScale(refused);
        EXPECT_EQ(Time::timeScale(), 0.0f) << refused;
    }
    // Back to scale 1 first, so that it is the negative frame length itself, not a zero scale,
    // that must leave the clock unmoved.
    Time::SetTimeScale(1.0f);
    world.Step(-3.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
}

TEST_F(FrameOrder, RunUntilStopsWhenTheConditionHoldsOrAtTheLimit) {
    // The condition first holds after five frames of 0.1 s, well before the limit of 2 s, and the
    // run stops there.
    EXPECT_TRUE(world.RunUntil([this] { return world.time().time() >= 0.5f; }, 2.0f, 0.1f));
    EXPECT_EQ(world.time().frameCount(), 5u);
    // A condition that never holds uses up the limit: 1 s in frames of 0.25 s adds four frames to
    // the five before, and the result is false.
    EXPECT_FALSE(world.RunUntil([] { return false; }, 1.0f, 0.25f));
    EXPECT_EQ(world.time().frameCount(), 9u);
}

TEST_F(FrameOrder, SeveralWorldsKeepTheirOwnClocks) {
    World other;
    other.Step(1.0f);
    world.Step(0.25f);
    EXPECT_EQ(World::current(), &world);  // the first world of the thread
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    {
        // While the scope lives, the static calls read the other world's clock; leaving the block
        // gives them back the previous one.
        WorldScope scope(other);
        EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    }
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    EXPECT_THAT(journal, IsEmpty());
}

// Behaviours that keep the empty base Update or FixedUpdate stop being called for it;
// those that override keep their calls and their order, whatever lies between them.
TEST_F(FrameOrder, OnlyOverriddenUpdatesKeepBeingCalledInOrder) {
    // Overrides neither call, so it is a candidate for being left out of both passes.
    class Quiet : public Behaviour {};
    class Ticker : public Behaviour {
    public:
        // A Ticker overrides both updates but logs only the one chosen by the flag, so the journal
        // shows the order within each pass without doubled lines.
        Ticker(std::vector<std::string>& log, std::string label, bool fixed)
            : log_(log), label_(std::move(label)), fixed_(fixed) {}

    protected:
        void Update() override {
            if (!fixed_) log_.push_back(label_ + ".Update");
        }
        void FixedUpdate() override {
            if (fixed_) log_.push_back(label_ + ".FixedUpdate");
        }

    private:
        std::vector<std::string>& log_;
        std::string label_;
        bool fixed_;
    };
    GameObject* object = world.CreateGameObject("o");
    object->AddComponent<Quiet>();
    object->AddComponent<Ticker>(journal, "a", false);
    object->AddComponent<Quiet>();
    object->AddComponent<Ticker>(journal, "f", true);
    object->AddComponent<Ticker>(journal, "b", false);
    // Several frames, because leaving out the empty updates must not disturb the order in the
    // frames after it either. Each frame is exactly one physics step long.
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        world.Step(0.02f);
        EXPECT_THAT(journal, ElementsAre("f.FixedUpdate", "a.Update", "b.Update")) << "frame " << frame;
    }
    object->SetActive(false);
    journal.clear();
    world.Step(0.02f);
    EXPECT_THAT(journal, IsEmpty());
    // Reactivation puts the overriding behaviours back in their original order, with the quiet
    // ones still between them.
    object->SetActive(true);
    world.Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("f.FixedUpdate", "a.Update", "b.Update"));
}

// One that was not called for a while (inactive, disabled) takes up its old place again. Woken
// during the Updates by one before it, it is called in that frame; by one after it, from the next.
TEST_F(FrameOrder, AnUpdateComingBackKeepsItsPlace) {
    class Waker : public Recorder {
    public:
        using Recorder::Recorder;
        // Work to do once, inside the next Update.
        std::function<void()> wake;

    protected:
        void Update() override {
            Recorder::Update();
            // The exchange empties the member before the call, so the action runs a single time
            // even though Update comes every frame.
            if (wake) std::exchange(wake, nullptr)();
        }
    };
    auto& early = world.CreateGameObject("early")->AddComponent<Recorder>(journal, "early");
    auto& first = world.CreateGameObject("first")->AddComponent<Waker>(journal, "first");
    GameObject* hidden = world.CreateGameObject("hidden");
    hidden->AddComponent<Recorder>(journal, "hidden");
    auto& last = world.CreateGameObject("last")->AddComponent<Waker>(journal, "last");
    // Gets every Start done, so the journals below hold only updates and enabling.
    world.Step(0.005f);
    hidden->SetActive(false);
    early.enabled(false);
    world.RunFor(0.05f, 0.005f);
    journal.clear();

    // The hidden object comes after the first one in order, so the running pass still reaches it.
    // The early one comes before the last, so when it is woken the pass has already gone by its
    // place.
    first.wake = [hidden] { hidden->SetActive(true); };
    last.wake = [&early] { early.enabled(true); };
    world.Step(0.0f);  // no physics step, only Updates
    EXPECT_THAT(journal, ElementsAre("first.Update", "hidden.OnEnable", "hidden.Update", "last.Update",
                                     "early.OnEnable"));
    journal.clear();
    // Now the early one is called ahead of all the others, at its old place and not at the end.
    world.Step(0.0f);
    EXPECT_THAT(journal, ElementsAre("early.Update", "first.Update", "hidden.Update", "last.Update"));
}

// A behaviour skipping its physics steps is not called for them, nor is it found in the
// way; when it stops skipping it takes up its old place: in the same pass when woken by one
// before it, from the next pass when woken by one after it.
TEST_F(FrameOrder, ASkippedFixedUpdateComesBackAtItsPlace) {
    class Stepper : public Recorder {
    public:
        using Recorder::Recorder;
        std::function<void()> wake;
        // Lets the test switch the skipping from outside the behaviour.
        void Skip(bool skip) { SkipFixedUpdates(skip); }

    protected:
        // Left empty to keep Update lines out of the journal, since these frames also run an
        // update pass.
        void Update() override {}
        void FixedUpdate() override {
            Recorder::FixedUpdate();
            if (wake) std::exchange(wake, nullptr)();
        }
    };
    auto& first = world.CreateGameObject("first")->AddComponent<Stepper>(journal, "first");
    auto& middle = world.CreateGameObject("middle")->AddComponent<Stepper>(journal, "middle");
    auto& last = world.CreateGameObject("last")->AddComponent<Stepper>(journal, "last");
    world.Step(0.02f);
    middle.Skip(true);
    journal.clear();
    // Two frames of one physics step each, both without the middle one, though it stays enabled
    // and active.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("first.FixedUpdate", "last.FixedUpdate", "first.FixedUpdate",
                                     "last.FixedUpdate"));

    first.wake = [&middle] { middle.Skip(false); };
    journal.clear();
    world.Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("first.FixedUpdate", "middle.FixedUpdate", "last.FixedUpdate"));

    middle.Skip(true);
    last.wake = [&middle] { middle.Skip(false); };
    journal.clear();
    // In the first of these steps the last one wakes the middle one after its place has passed;
    // only the second step shows it, between its neighbours again.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_THAT(journal, ElementsAre("first.FixedUpdate", "last.FixedUpdate", "first.FixedUpdate",
                                     "middle.FixedUpdate", "last.FixedUpdate"));
}

}  // namespace
}  // namespace tessera::test
