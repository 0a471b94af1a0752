/*
 * Drives an Animator through world steps and checks which events fire, in what order, and what
 * position or pose results. The fixture puts the animator and a listener on one object; the
 * listener turns the operations that clip events invoke into a list of names the tests can read.
 * Further tests change clips or destroy the object from inside an event, feed in meaningless
 * times, and let two animators share one set of clips. Easing curves are checked on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorClips.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;

class Animations : public ::testing::Test {
protected:
    Animations() {
        piece = world.CreateGameObject("piece");
        animator = &piece->AddComponent<Animator>();
        // Registered after the animator, so the operations run on the same object.
        auto& listener = piece->AddComponent<Listener>(calls);
        (void)listener;
        // The later event is added first, so the order of firing has to come from the event times
        // and not from the order of adding.
        animator->AddClip(AnimationClip("destroy", 0.5f).AddEvent(0.5f, "Destroyed").AddEvent(0.2f, "Flash"));
        animator->AddClip(AnimationClip("idle", 0.3f, true).AddEvent(0.0f, "Blink"));
        animator->MapTrigger("destroy", "destroy");
        world.Step(0.0f);
    }

    class Listener : public Behaviour {
    public:
        // The listener keeps a reference to the fixture's list, so several listeners write into
        // the same one.
        explicit Listener(std::vector<std::string>& calls) {
            for (const char* name : {"Destroyed", "Flash", "Blink"}) {
                // The name is captured by value because the loop variable changes with each pass;
                // it points to a string literal, which stays valid.
                RegisterOperation(name, [&calls, name] { calls.emplace_back(name); });
            }
        }
    };

    World world;
    GameObject* piece;
    Animator* animator;
    std::vector<std::string> calls;
};

TEST_F(Animations, EventsFireInTimeOrderAndTheEndEventExactlyOnce) {
    animator->SetTrigger("destroy");
    EXPECT_EQ(animator->currentClip(), "destroy");
    world.RunFor(0.2f, 0.1f);
    EXPECT_THAT(calls, ElementsAre("Flash"));
    // This runs far past the end at 0.5, so an end event that repeated on later steps would show
    // up in the list.
    world.RunFor(2.0f, 0.1f);
    EXPECT_THAT(calls, ElementsAre("Flash", "Destroyed"));
    EXPECT_FALSE(animator->isPlaying());

    calls.clear();
    animator->Play("destroy");
    world.Step(5.0f);  // one long frame still passes every event once
    EXPECT_THAT(calls, ElementsAre("Flash", "Destroyed"));
}

TEST_F(Animations, LoopingClipsFireOncePerPassAndStopWithGameTime) {
    animator->Play("idle");
    // Playing fires nothing by itself, not even an event at time 0; that one waits for the next
    // step.
    EXPECT_TRUE(calls.empty());
    world.RunFor(0.9f, 0.1f);  // passes begin at 0, 0.3, 0.6 and 0.9
    EXPECT_EQ(calls.size(), 4u);
    // A time scale of zero freezes the clip but does not stop it, so it still counts as playing.
    world.time().SetTimeScale(0.0f);
    world.RunFor(1.0f, 0.1f);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(Animations, AnEventMayReplaceTheClipOrDestroyTheObject) {
    piece->AddComponent<Listener>(calls);  // each event now reaches two listeners
    class Replacer : public Behaviour {
    public:
        explicit Replacer(Animator& animator) {
            // This replaces the clip while the animator is still delivering an event of the old
            // one.
            RegisterOperation("Flash", [&animator] { animator.Play("idle"); });
        }
    };
    piece->AddComponent<Replacer>(*animator);
    animator->Play("destroy");
    world.RunFor(1.0f, 0.1f);
    EXPECT_EQ(animator->currentClip(), "idle");
    // "Flash" comes at 0.2 and "Destroyed" at 0.5, so once the clip is replaced its remaining
    // event must not fire.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Destroyed"), 0);

    class Remover : public Behaviour {
    public:
        Remover() {
            // The animator's own object is destroyed while the animator is delivering an event.
            RegisterOperation("Blink", [this] { world().Destroy(&gameObject()); });
        }
    };
    piece->AddComponent<Remover>();
    // The handle can be asked after the object is gone, where the raw pointer could not.
    const GameObjectHandle handle = piece->handle();
    // The step is as long as one pass of "idle", so a new pass, and with it "Blink", begins
    // wherever the clip stood.
    world.Step(0.3f);
    EXPECT_FALSE(handle);
}

TEST_F(Animations, PositionCurvesMoveTheObjectAndParametersAreKept) {
    animator->AddClip(AnimationClip("fall", 1.0f).AddKey(0.0f, {0, 0, 0}).AddKey(1.0f, {0, -2, 0}));
    animator->Play("fall");
    world.RunFor(0.5f, 0.25f);
    // Halfway between the keys at 0 and -2.
    EXPECT_NEAR(piece->transform().localPosition.y, -1.0f, 1e-5f);
    world.RunFor(1.0f, 0.25f);
    EXPECT_NEAR(piece->transform().localPosition.y, -2.0f, 1e-5f);

    animator->SetInteger("color", 10);
    animator->SetBool("package_idle", true);
    animator->SetTrigger("stop");  // unmapped: remembered only
    EXPECT_EQ(animator->GetInteger("color"), 10);
    EXPECT_EQ(animator->GetInteger("unset"), 0);
    EXPECT_TRUE(animator->GetBool("package_idle"));
    EXPECT_EQ(animator->lastTrigger(), "stop");
    // The finished clip remains the current one, and the unmapped trigger did not replace it.
    EXPECT_EQ(animator->currentClip(), "fall");

    // Asking for an unknown clip leaves the current one in place.
    animator->Play("missing");
    EXPECT_EQ(animator->currentClip(), "fall");
}

// The pose channels are sampled with each key's ease, held after the last key once the
// clip ends, and dropped by a stop; the transform itself is never touched.
TEST_F(Animations, PoseKeysShowTheObjectWithoutMovingIt) {
    // A key's ease shapes the span that leads up to it: Ease::Out on the scale key at 0.5 governs
    // the time from 0 to 0.5. Channels are independent and need not have keys at the same times.
    animator->AddClip(AnimationClip("pop", 1.0f)
                          .AddScaleKey(0.0f, 0.0f)
                          .AddScaleKey(0.5f, 1.2f, Ease::Out)
                          .AddScaleKey(1.0f, 1.0f)
                          .AddRotationKey(0.0f, 0.0f)
                          .AddRotationKey(1.0f, 90.0f, Ease::In)
                          .AddOffsetKey(0.5f, {0, 1, 0})
                          .AddColorKey(0.0f, {1, 0, 0, 1})
                          .AddColorKey(1.0f, {1, 1, 1, 1})
                          .AddAlphaKey(0.0f, 1.0f)
                          .AddAlphaKey(1.0f, 0.0f));
    animator->Play("pop");
    world.Step(0.25f);
    const AnimatedPose quarter = animator->pose();
    EXPECT_NEAR(quarter.scale.x, 1.2f * 0.75f, 1e-5f);  // out-eased: 3/4 of the way at half the span
    // A scale key of one number leaves z at 1.
    EXPECT_FLOAT_EQ(quarter.scale.z, 1.0f);
    EXPECT_NEAR(quarter.rotation, 90.0f * 0.0625f, 1e-4f);  // in-eased: (1/4)^2
    EXPECT_NEAR(quarter.offset.y, 1.0f, 1e-6f);             // held from its only key
    EXPECT_NEAR(quarter.tint.g, 0.25f, 1e-5f);
    // The colour keys hold alpha at 1, so the fade comes from the alpha keys: a quarter of the way
    // from 1 to 0.
    EXPECT_NEAR(quarter.tint.a, 0.75f, 1e-5f);
    EXPECT_EQ(piece->transform().localScale, Vector3::one());
    EXPECT_EQ(piece->transform().localRotation, 0.0f);

    world.Step(2.0f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_NEAR(animator->pose().rotation, 90.0f, 1e-4f);
    EXPECT_NEAR(animator->pose().tint.a, 0.0f, 1e-6f);

    // The offset is held at y 1, so a scale of 0 gives 0 and -2 gives -2. The world is not stepped
    // between, so the scale must count when the pose is read.
    animator->offsetScale = {-1.0f, 0.0f, 1.0f};
    EXPECT_NEAR(animator->pose().offset.y, 0.0f, 1e-6f) << "turned off on this axis";
    animator->offsetScale = {1.0f, -2.0f, 1.0f};
    EXPECT_NEAR(animator->pose().offset.y, -2.0f, 1e-6f) << "scaled and turned round";

    animator->Play("pop");
    animator->Stop();
    EXPECT_TRUE(animator->pose().neutral());
    animator->Play("destroy");  // no pose keys: at rest
    EXPECT_TRUE(animator->pose().neutral());
}

TEST_F(Animations, AClipToPlayOnEnableStartsAgainEachTimeTheObjectIsShown) {
    animator->AddClip(AnimationClip("show", 0.4f).AddAlphaKey(0.0f, 0.0f).AddAlphaKey(0.4f, 1.0f));
    animator->playOnEnable = "show";
    // The object is already active when the clip is named, so it has to be hidden and shown again
    // to start it.
    piece->SetActive(false);
    piece->SetActive(true);
    EXPECT_EQ(animator->currentClip(), "show");
    EXPECT_NEAR(animator->pose().tint.a, 0.0f, 1e-6f);
    world.Step(1.0f);
    EXPECT_FALSE(animator->isPlaying());
    piece->SetActive(false);
    piece->SetActive(true);
    EXPECT_TRUE(animator->isPlaying());
    // The first showing ran to its end, so a time of 0 proves a restart and not a resumption.
    EXPECT_NEAR(animator->clipTime(), 0.0f, 1e-6f);
}

TEST(Easing, EndsMeetAndOutBackOvershoots) {
    for (Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack}) {
        EXPECT_NEAR(Eased(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Eased(ease, 1.0f), 1.0f, 1e-6f);
    }
    // The curve passes its target before settling back to exactly 1 at the end.
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_NEAR(Eased(Ease::InOut, 0.5f), 0.5f, 1e-6f);
}

TEST_F(Animations, ClipsWithMeaninglessTimesStillEnd) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so a loop that waits for the time to reach the clip's
    // length would not finish. The clip must end although it is marked as looping, with its event
    // fired once.
    animator->AddClip(
        AnimationClip("broken", nan, true).AddEvent(nan, "Flash").AddKey(nan, {1, 1, 0}).AddKey(-1, {}));
    animator->Play("broken");
    world.Step(0.1f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_THAT(calls, ElementsAre("Flash"));
}

// Animators playing from one shared set fire its events and follow its triggers; one that
// changes its clips, even from an event of the clip it plays, changes only its own.
TEST_F(Animations, ASharedSetOfClipsIsCopiedBeforeAnAnimatorChangesIt) {
    auto shared = std::make_shared<AnimatorClips>();
    // The event lies beyond the clip's length of 0.2.
    shared->Add(AnimationClip("destroy", 0.2f).AddEvent(0.5f, "Destroyed"));
    shared->MapTrigger("go", "destroy");
    GameObject* other = world.CreateGameObject("other");
    Animator& second = other->AddComponent<Animator>();
    animator->UseClips(shared);
    second.UseClips(shared);
    EXPECT_FALSE(animator->HasClip("idle"));  // the clips it had are replaced

    class Changer : public Behaviour {
    public:
        explicit Changer(Animator& changed) {
            RegisterOperation("Destroyed", [&changed] {
                // Both changes happen while the shared "destroy" is playing and delivering this
                // event. The trigger is mapped to a clip that does not exist yet; it is added
                // further down.
                changed.AddClip(AnimationClip("destroy", 1.0f));
                changed.MapTrigger("go", "late");
            });
        }
    };
    piece->AddComponent<Changer>(*animator);
    animator->SetTrigger("go");
    second.SetTrigger("go");
    world.RunFor(0.3f, 0.1f);
    // Both animators played the clip, but the listener sits on the first object alone, so one
    // entry is expected.
    EXPECT_THAT(calls, ElementsAre("Destroyed"));  // the event time was pulled into the clip
    // Had the running clip taken on the new length of 1.0, it would still be playing at 0.3.
    EXPECT_FALSE(animator->isPlaying());

    animator->AddClip(AnimationClip("late", 0.1f).AddEvent(0.1f, "Flash"));
    animator->SetTrigger("go");
    second.SetTrigger("go");
    EXPECT_EQ(animator->currentClip(), "late");
    // The same trigger leads the two animators to different clips, since the second still follows
    // the shared mapping.
    EXPECT_EQ(second.currentClip(), "destroy");
    EXPECT_FALSE(second.HasClip("late"));
    world.RunFor(0.15f, 0.05f);
    EXPECT_THAT(calls, ElementsAre("Destroyed", "Flash"));
    // After 0.15 the first animator's clip of 0.1 is over, while the shared one of 0.2 still runs.
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(shared->Find("destroy")->duration, 0.2f);
}

}  // namespace
}  // namespace tessera::test
