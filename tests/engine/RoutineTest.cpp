/*
 * Steps a World by hand and checks when coroutine routines start, wait, resume, nest and end. A
 * test component writes labelled lines to a shared journal: StartCoroutine runs a body up to its
 * first wait, then Step or RunFor carries it on, so the order of the lines shows the order of
 * scheduling. A counter raised and lowered by a local in some of the bodies shows whether their
 * frames were released. The fixture spends the first frame and clears the journal before a test
 * begins; tests that add objects clear it again or look only at particular lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/engine/MemoryLog.h"
#include "platform/engine/World.h"
#include "tests/engine/Recorder.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;

// Routines that note their progress; `alive` counts frames not yet destroyed, so a test
// sees that ending a routine really released it. The count lives outside, as the runner
// itself may be destroyed.
class Runner : public Recorder {
public:
    using Recorder::Recorder;
    // Fallback target for `alive`, so a runner that a test never redirects still counts into valid
    // memory. It dies with the component, so a test that reads the count after a destroy must
    // point `alive` elsewhere.
    int ownCount = 0;
    int* alive = &ownCount;

    // Lives as a local of a coroutine body, so its destructor runs when the body ends, when an
    // exception leaves it, or when the suspended frame is destroyed. A routine whose body never
    // begins is never counted.
    struct Life {
        int* count;
        explicit Life(int* counter) : count(counter) { ++*count; }
        ~Life() { --*count; }
    };

    // The label is taken by value because the coroutine frame keeps its own copy; a reference to a
    // temporary made from "t" would dangle after the first wait. The loop has no exit, so this
    // routine ends only when its frame is destroyed from outside.
    Routine Ticks(std::string label) {
        Life life(alive);
        for (int tick = 1;; ++tick) {
            Note(label + std::to_string(tick));
            co_await NextFrame{};
        }
    }
    Routine After(float seconds, std::string label) {
        Life life(alive);
        co_await WaitForSeconds{seconds};
        Note(label);
    }
    // Passes through two nested routines: the first ends after half a second and lets the body go
    // on, the second never ends, so from then on this frame and the nested one stay alive
    // together.
    Routine Outer() {
        Life life(alive);
        Note("outer begins");
        co_await After(0.5f, "inner done");
        Note("outer continues");
        co_await Ticks("nested tick ");
    }

protected:
    // Left empty so that physics steps add no lines to the journal; the exact journals expected
    // below hold only Update lines and notes.
    void FixedUpdate() override {}
};

class Routines : public ::testing::Test {
protected:
    // `log` is declared before `world`, so it exists when its address is passed here.
    Routines() : world(Services{.log = &log}) {
        object = world.CreateGameObject("runner");
        runner = &object->AddComponent<Runner>(journal, "r");
        runner->alive = &alive;
        // A frame of zero length gets the object's first-frame callbacks over with, and the clear
        // then drops whatever they noted, so each test starts from an empty journal.
        world.Step(0.0f);
        journal.clear();
    }
    std::vector<std::string> journal;
    // Declared, like the journal and the log, ahead of the world and so destroyed after it: frames
    // released while the world goes down still lower a live counter.
    int alive = 0;
    MemoryLog log;
    World world;
    GameObject* object;
    Runner* runner;
};

TEST_F(Routines, StartRunsToTheFirstWaitThenOncePerFrame) {
    const RoutineHandle ticks = runner->StartCoroutine(runner->Ticks("t"));
    // No step has been taken yet, so this line was written inside StartCoroutine itself.
    EXPECT_THAT(journal, ElementsAre("r.t1"));
    world.Step(0.1f);
    world.Step(0.1f);
    // In each frame Update comes before the routine resumes.
    EXPECT_THAT(journal, ElementsAre("r.t1", "r.Update", "r.t2", "r.Update", "r.t3"));
    EXPECT_TRUE(runner->IsCoroutineRunning(ticks));
}

TEST_F(Routines, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
    class Pauser : public Runner {
    public:
        using Runner::Runner;
        Routine Real() {
            co_await WaitForSecondsRealtime{0.5f};
            Note("real");
        }
    };
    auto& pauser = world.CreateGameObject("pauser")->AddComponent<Pauser>(journal, "p");
    pauser.StartCoroutine(pauser.After(0.5f, "game"));
    pauser.StartCoroutine(pauser.Real());
    // Both waits have already begun when the scale drops to zero. The 2 s that follow are far
    // beyond the 0.5 s real-time wait, while game time gains nothing.
    world.time().SetTimeScale(0.0f);
    world.RunFor(2.0f, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.real"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.game"), 0);

    world.time().SetTimeScale(1.0f);
    world.RunFor(0.4f, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.game"), 0);
    world.Step(0.1f);  // exactly 0.5 s of game time: not missed by rounding
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.game"), 1);
}

TEST_F(Routines, AMeaninglessWaitLengthWaitsOneFrame) {
    // NaN compares false with every number, so a plain test for "deadline reached" would never let
    // such a wait end.
    for (float seconds : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        runner->StartCoroutine(runner->After(seconds, "after"));
    }
    world.Step(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.after"), 2);
}

TEST_F(Routines, ConditionsAreTestedAfterUpdateAndAHeldConditionDoesNotWait) {
    bool open = false;
    class Gate : public Runner {
    public:
        using Runner::Runner;
        // Takes a pointer so that the routine sees the test change the flag later; a bool
        // parameter would be copied into the frame and stay false.
        Routine Pass(const bool* gate) {
            co_await WaitUntil{[gate] { return *gate; }};
            Note("through");
            co_await WaitWhile{[gate] { return !*gate; }};
            Note("again");
        }
    };
    auto& gate = world.CreateGameObject("gate")->AddComponent<Gate>(journal, "g");
    gate.StartCoroutine(gate.Pass(&open));
    world.RunFor(0.5f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "g.through"), 0);
    open = true;
    journal.clear();
    world.Step(0.1f);
    // One step yields both notes: WaitUntil is met after the Updates, and WaitWhile, its condition
    // already false, goes straight on without costing a frame.
    EXPECT_THAT(journal, ElementsAre("r.Update", "g.Update", "g.through", "g.again"));
}

TEST_F(Routines, NestedRoutineRunsInsideAndTheOuterContinuesAfterIt) {
    runner->StartCoroutine(runner->Outer());
    EXPECT_THAT(journal, ElementsAre("r.outer begins"));
    journal.clear();
    world.RunFor(0.5f, 0.1f);
    // Five frames of 0.1 s end the inner 0.5 s wait. The outer routine then continues and the next
    // nested one runs to its first wait, all in that fifth pass.
    EXPECT_THAT(journal, ElementsAre("r.Update", "r.Update", "r.Update", "r.Update", "r.Update",
                                     "r.inner done", "r.outer continues", "r.nested tick 1"));
    EXPECT_EQ(alive, 2);  // the outer and its nested ticks; the waited one is gone
}

TEST_F(Routines, AwaitingAStartedRoutineWaitsForItsEnd) {
    class Chain : public Runner {
    public:
        using Runner::Runner;
        Routine Follow(RoutineHandle leader) {
            co_await leader;
            Note("leader ended");
        }
    };
    auto& chain = world.CreateGameObject("chain")->AddComponent<Chain>(journal, "c");
    journal.clear();
    const RoutineHandle leader = chain.StartCoroutine(chain.After(0.3f, "leader"));
    chain.StartCoroutine(chain.Follow(leader));
    chain.StartCoroutine(chain.Follow(RoutineHandle{}));  // nothing to wait for
    // This line comes from the follower of the empty handle, which ran to its end at the start;
    // the follower of the real leader is still waiting.
    EXPECT_THAT(journal, ElementsAre("c.leader ended"));
    world.RunFor(0.3f, 0.1f);
    // The last line belongs to the real follower, so it resumed in the same pass in which its
    // leader ended; a frame later, "c.leader" would still be last.
    EXPECT_EQ(journal.back(), "c.leader ended");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.leader"), 1);
}

// Within a pass the ready routines resume in the order they were started, whatever they
// waited for before, and one started in the pass may follow a routine that ends later in it.
TEST_F(Routines, ReadyRoutinesResumeInStartOrderWhateverTheyWaitedFor) {
    class Mixed : public Runner {
    public:
        using Runner::Runner;
        Routine Steps(std::string label, int count) {
            for (int step = 0; step < count; ++step) {
                co_await WaitForFixedUpdate{};
                Note(label);
            }
        }
        Routine Follow(RoutineHandle leader, std::string label) {
            co_await leader;
            Note(label);
            co_await WaitForFixedUpdate{};
            Note(label + " again");
        }
        // Reads the handle through the pointer only after its wait, because the routine it names
        // is started after this one. Read at the start, the handle would be empty and there would
        // be nothing to follow.
        Routine StartFollowerOf(const RoutineHandle* startedLater) {
            co_await WaitForFixedUpdate{};
            StartCoroutine(Follow(*startedLater, "late"));
        }
    };
    auto& mixed = world.CreateGameObject("mixed")->AddComponent<Mixed>(journal, "m");
    world.Step(0.0f);
    RoutineHandle startedLater;
    const RoutineHandle leader = mixed.StartCoroutine(mixed.Steps("leader", 1));
    mixed.StartCoroutine(mixed.Steps("a", 2));
    mixed.StartCoroutine(mixed.Follow(leader, "follow"));
    mixed.StartCoroutine(mixed.StartFollowerOf(&startedLater));
    startedLater = mixed.StartCoroutine(mixed.Steps("b", 1));
    mixed.StartCoroutine(mixed.Steps("c", 2));
    journal.clear();

    world.Step(0.025f);  // one physics step
    // The leader ends before "follow" has its turn, so that one resumes in its own place. "late"
    // is started in mid-pass, behind "c", and still resumes in this pass because "b" has ended by
    // then.
    EXPECT_THAT(journal,
                ElementsAre("m.leader", "m.a", "m.follow", "m.b", "m.c", "m.late", "r.Update", "m.Update"));
    journal.clear();
    world.Step(0.025f);
    EXPECT_THAT(journal, ElementsAre("m.a", "m.follow again", "m.c", "m.late again", "r.Update", "m.Update"));
}

struct Ending {
    // Also serves as the test's name suffix, and the test compares it with "StopOne" to choose the
    // expected count, so the two must change together.
    const char* name;
    void (*end)(World&, GameObject&, Runner&, RoutineHandle);
};

class RoutineEnds : public Routines, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEnds, EndedRoutinesNeverResumeAndReleaseTheirFrames) {
    const RoutineHandle outer = runner->StartCoroutine(runner->Outer());
    runner->StartCoroutine(runner->Ticks("t"));
    world.RunFor(0.6f, 0.1f);
    // At 0.6 s the 0.5 s wait is over and its frame gone; left are the outer routine, its nested
    // ticks and the separate "t" ticks.
    ASSERT_EQ(alive, 3);
    journal.clear();

    GetParam().end(world, *object, *runner, outer);
    world.RunFor(1.0f, 0.1f);

    // Only the nested routine's lines contain "tick"; the separate one writes "t8" and the like,
    // so it may go on in the StopOne case without upsetting this count.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.find("tick") != std::string::npos; }),
              0);
    // Asks the world rather than the runner, which no longer exists in the Destroy case.
    EXPECT_FALSE(world.routines().IsRunning(outer));
    // Stopping the outer routine releases its nested one too, so 3 falls to 1; the other ways end
    // all three.
    EXPECT_EQ(alive, std::string(GetParam().name) == "StopOne" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEnds,
    ::testing::Values(
        Ending{"StopOne", [](World&, GameObject&, Runner& r, RoutineHandle h) { r.StopCoroutine(h); }},
        Ending{"StopAll", [](World&, GameObject&, Runner& r, RoutineHandle) { r.StopAllCoroutines(); }},
        Ending{"Deactivate", [](World&, GameObject& o, Runner&, RoutineHandle) { o.SetActive(false); }},
        Ending{"DeactivateParent",
               [](World& w, GameObject& o, Runner&, RoutineHandle) {
                   // The runner's own object is never switched off here; it becomes inactive only
                   // through its new parent.
                   GameObject* parent = w.CreateGameObject("parent");
                   o.SetParent(parent);
                   parent->SetActive(false);
               }},
        Ending{"Destroy", [](World& w, GameObject& o, Runner&, RoutineHandle) { w.Destroy(&o); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Routines, ARoutineMayDestroyItsOwnObjectAndRunsOnlyToItsNextWait) {
    class SelfDestroying : public Runner {
    public:
        using Runner::Runner;
        // Counts into the fixture's counter, passed in, since the component's own would be gone
        // with the object by the time the test reads it.
        Routine Vanish(int* counter) {
            Life life(counter);
            co_await NextFrame{};
            world().Destroy(&gameObject());
            Note("still here until the next wait");
            co_await NextFrame{};
            Note("never");
        }
    };
    auto& vanishing = world.CreateGameObject("vanishing")->AddComponent<SelfDestroying>(journal, "v");
    vanishing.StartCoroutine(vanishing.Vanish(&alive));
    world.Step(0.1f);
    // The frame was released within the step that resumed it, once it had reached its second wait.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "v.still here until the next wait"), 1);
    world.RunFor(0.3f, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "v.never"), 0);
}

TEST_F(Routines, InactiveObjectsRefuseRoutinesAndAnErrorEndsOnlyItsRoutine) {
    object->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->Ticks("t")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"runner\""));
    object->SetActive(true);

    class Faulty : public Runner {
    public:
        using Runner::Runner;
        Routine Fail() {
            Life life(alive);
            co_await NextFrame{};
            throw std::runtime_error("broken cell");
        }
    };
    auto& faulty = world.CreateGameObject("faulty")->AddComponent<Faulty>(journal, "f");
    faulty.alive = &alive;
    faulty.StartCoroutine(faulty.Fail());
    // Started after the faulty routine and so resumed behind it: reaching "r.t3" after two frames
    // shows that the exception did not cut the pass short.
    runner->StartCoroutine(runner->Ticks("t"));
    world.RunFor(0.2f, 0.1f);
    EXPECT_EQ(alive, 1);  // the ticks only
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken cell"));
    EXPECT_EQ(journal.back(), "r.t3");
}

}  // namespace
}  // namespace tessera::test
