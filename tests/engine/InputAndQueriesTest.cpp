/*
 * Feeds input events to a World and reads them back from a behaviour's Update, then checks the
 * queries about the scene: the collider under a point, the main camera's conversions and clicks on
 * buttons. Input events are given between frames and seen in the next step. The queries are asked
 * directly, without stepping, so each change to the scene must count at once.
 */
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

// What the rules saw in their Update of each frame.
class Watcher : public Behaviour {
public:
    // Filled by position in Update, so the order of the fields has to match the order of the calls
    // there.
    struct Seen {
        bool down, held, up, escapeUp, space;
        Vector2 at;
    };
    std::vector<Seen> frames;

protected:
    // Copies the input state as a rule sees it in mid-frame; reading it after the step would not
    // show what the Update saw.
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::GetKeyUp(Key::Escape), Input::GetKey(Key::Space), Input::mousePosition()});
    }
};

TEST(Input, EdgesLastExactlyTheFrameAfterTheEvent) {
    World world;
    auto& watcher = world.CreateGameObject("watcher")->AddComponent<Watcher>();
    world.input().PointerDown({10.0f, 20.0f});
    world.input().KeyDown(Key::Escape);
    world.Step(0.1f);
    world.input().PointerMove({30.0f, 40.0f});
    world.input().KeyUp(Key::Escape);
    world.input().KeyDown(Key::Space);
    world.Step(0.1f);
    world.input().PointerUp({50.0f, 60.0f});
    world.Step(0.1f);
    // Both edges must survive although the button is already up again when the frame runs; held
    // reads false, since the release came last.
    world.input().PointerDown({1.0f, 1.0f});  // a tap within one frame
    world.input().PointerUp({1.0f, 1.0f});
    world.Step(0.1f);
    // A frame with no event before it, to show that the tap's edges do not last into a second one.
    world.Step(0.1f);

    ASSERT_EQ(watcher.frames.size(), 5u);
    const auto& f = watcher.frames;
    EXPECT_TRUE(f[0].down && f[0].held && !f[0].up && !f[0].escapeUp);
    EXPECT_TRUE(!f[1].down && f[1].held && f[1].escapeUp && f[1].space);
    EXPECT_EQ(f[1].at, Vector2(30.0f, 40.0f));
    // The escape key's release edge is gone after its one frame, while the space key, never
    // released, still reads as held.
    EXPECT_TRUE(!f[2].held && f[2].up && !f[2].escapeUp && f[2].space);
    EXPECT_TRUE(f[3].down && f[3].up && !f[3].held);
    EXPECT_TRUE(!f[4].down && !f[4].up);
    EXPECT_FALSE(world.input().IsPointerOverUi());
    // Until a query is set the answer is false; afterwards the query decides, through the static
    // call too.
    world.input().SetPointerOverUiQuery([] { return true; });
    EXPECT_TRUE(Input::IsPointerOverUi());
}

TEST(Queries, OverlapPointPicksTheTopMostCollider) {
    World world;
    auto makePiece = [&](const char* name, Vector3 at, std::string layer, int order) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().localPosition = at;
        object->AddComponent<Collider2D>(Vector2{1.0f, 1.0f});
        auto& sprite = object->AddComponent<SpriteRenderer>();
        sprite.sortingLayer = std::move(layer);
        sprite.sortingOrder = order;
        return object;
    };
    // The boxes are one unit wide around their centres: the low one covers x from -0.5 to 0.5, the
    // high one from -0.3 to 0.7. A point at 0.1 is in both and goes to the higher sorting order,
    // one at -0.4 only in the low one.
    GameObject* low = makePiece("low", {0, 0, 0}, "Default", 5);
    GameObject* high = makePiece("high", {0.2f, 0, 0}, "Default", 6);
    GameObject* ui = makePiece("ui", {5, 0, 0}, "UI", 0);
    makePiece("uiBelow", {5, 0, -5}, "Default", 100);
    GameObject* round = world.CreateGameObject("round");
    round->transform().localPosition = {10, 0, 0};
    round->transform().localScale = {2, 2, 1};
    round->AddComponent<Collider2D>(0.5f);

    EXPECT_EQ(&world.OverlapPoint({0.1f, 0.1f})->gameObject(), high);
    EXPECT_EQ(&world.OverlapPoint({-0.4f, 0.0f})->gameObject(), low);
    // The sorting layer is compared before the order within it, so an order of 0 in the upper
    // layer beats 100 in the lower.
    EXPECT_EQ(&world.OverlapPoint({5.0f, 0.0f})->gameObject(), ui);
    EXPECT_EQ(&world.OverlapPoint({10.9f, 0.0f})->gameObject(), round);  // scaled with its object
    // The radius is 0.5 * 2 = 1. This point is 0.8 away on each axis, about 1.13 in all: inside
    // the surrounding square but outside the circle.
    EXPECT_EQ(world.OverlapPoint({10.8f, 0.8f}), nullptr);
    round->transform().localScale = {0, 0, 1};  // shrunk away: covers nothing, not everything
    EXPECT_EQ(world.OverlapPoint({10.0f, 0.0f}), nullptr);
    high->SetActive(false);
    EXPECT_EQ(&world.OverlapPoint({0.1f, 0.1f})->gameObject(), low);
    // A disabled collider no longer counts, even though its object is still active.
    low->GetComponent<Collider2D>()->enabled(false);
    EXPECT_EQ(world.OverlapPoint({0.1f, 0.1f}), nullptr);
}

// Equal colliders go to the one later in scene order (not in creation order); only an
// object's first collider counts, and a destroyed one is gone at once.
TEST(Queries, OverlapPointBreaksTiesBySceneOrder) {
    World world;
    GameObject* board = world.CreateGameObject("board");
    GameObject* early = world.CreateGameObject("early");
    early->AddComponent<Collider2D>(Vector2{1.0f, 1.0f});
    GameObject* late = world.CreateGameObject("late", board);
    late->AddComponent<Collider2D>(Vector2{1.0f, 1.0f});
    // This box reaches out to 4.5, so only the rule about the first collider keeps it from
    // covering the point at 3.
    late->AddComponent<Collider2D>(Vector2{9.0f, 9.0f});
    EXPECT_EQ(&world.OverlapPoint({0.0f, 0.0f})->gameObject(), early);  // board, with late, comes first
    EXPECT_EQ(world.OverlapPoint({3.0f, 0.0f}), nullptr);               // late's second collider
    // Now both are children of the board, with the moved one behind the other, and so it still
    // wins.
    early->SetParent(board);
    EXPECT_EQ(&world.OverlapPoint({0.0f, 0.0f})->gameObject(), early);
    // Without a parent it goes behind the board in the list of roots, and thereby behind
    // everything below the board.
    late->SetParent(nullptr);
    EXPECT_EQ(&world.OverlapPoint({0.0f, 0.0f})->gameObject(), late);
    world.Destroy(late);
    EXPECT_EQ(&world.OverlapPoint({0.0f, 0.0f})->gameObject(), early);
    // Takes its remaining child along, so nothing is left under the point.
    world.Destroy(board);
    EXPECT_EQ(world.OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST(Queries, MainCameraConvertsBetweenScreenAndWorld) {
    World world;
    world.SetScreenSize(1000, 2000);
    // An untagged camera made first: the tag has to win over the order of creation.
    world.CreateGameObject("other")->AddComponent<Camera>();
    GameObject* main = world.CreateGameObject("Main Camera");
    main->SetTag("MainCamera");
    auto& camera = main->AddComponent<Camera>();
    camera.orthographicSize = 5.0f;
    main->transform().localPosition = {1.0f, 2.0f, -10.0f};

    ASSERT_EQ(world.mainCamera(), &camera);
    // The orthographic size is half the visible height. The screen is half as wide as it is high,
    // so half the width is 2.5, and the upper corner lies at the camera's position plus (2.5, 5).
    const Vector3 corner = camera.ScreenToWorldPoint({1000.0f, 2000.0f});
    EXPECT_FLOAT_EQ(corner.x, 1.0f + 2.5f);
    EXPECT_FLOAT_EQ(corner.y, 2.0f + 5.0f);
    const Vector2 back = camera.WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    EXPECT_FLOAT_EQ(back.x, 500.0f);
    EXPECT_FLOAT_EQ(back.y, 1000.0f);

    // With the tagged camera inactive, the other active one takes its place.
    main->SetActive(false);
    EXPECT_EQ(&world.mainCamera()->gameObject(), world.Find("other"));
    // A size with a zero side is refused and the earlier width stays.
    world.SetScreenSize(0, 100);
    EXPECT_EQ(world.screenWidth(), 1000);
}

TEST(Queries, ButtonsClickOnlyWhileInteractableAndShown) {
    World world;
    GameObject* object = world.CreateGameObject("Play");
    auto& button = object->AddComponent<Button>();
    int clicks = 0;
    // The counter's address serves as the subscriber's key.
    button.onClick.Subscribe(&clicks, [&clicks] { ++clicks; });
    EXPECT_TRUE(button.Click());
    button.interactable = false;
    EXPECT_FALSE(button.Click());
    button.interactable = true;
    object->SetActive(false);
    EXPECT_FALSE(button.Click());
    // The refused clicks returned false and did not reach the subscriber either.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tessera::test
