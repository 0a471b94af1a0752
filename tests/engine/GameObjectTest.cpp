/*
 * Checks the scene tree: lifetimes and handles, lookups by name, path, tag and type, activation,
 * and the placing of children by their parents. Each test builds a small tree in the fixture's
 * world, changes it and reads the result at once, often before any frame has run, because most of
 * these changes must show immediately. Where a frame is stepped, it is to let time pass or to show
 * that the end of a frame alters nothing visible. A journal collects lifecycle calls, and a memory
 * log catches the errors the world reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/MemoryLog.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "tests/engine/Recorder.h"

namespace tessera::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class GameObjects : public ::testing::Test {
protected:
    // The world keeps using the log through this pointer, so the log must be built before the
    // world and outlive it; the order of the members below ensures both.
    GameObjects() : world(Services{.log = &log}) {}

    // Walks the list as any caller would, so the names come in the order, and with the omissions,
    // that iteration shows.
    std::vector<std::string> Names(const ChildList& list) {
        std::vector<std::string> names;
        for (GameObject* object : list) names.push_back(object->name());
        return names;
    }

    std::vector<std::string> journal;
    MemoryLog log;
    World world;
};

TEST_F(GameObjects, HandlesAndRefsReadEmptyFromTheMomentOfDestruction) {
    GameObject* cell = world.CreateGameObject("cell");
    GameObject* piece = world.CreateGameObject("piece", cell);
    auto& sprite = piece->AddComponent<SpriteRenderer>("red");
    const GameObjectHandle cellHandle = cell->handle();
    const Ref<SpriteRenderer> spriteRef = &sprite;
    ASSERT_EQ(cellHandle.get(), cell);
    ASSERT_EQ(spriteRef.get(), &sprite);

    // Destroying the parent takes the child and its component along at once: the checks below run
    // before any frame has passed.
    world.Destroy(cell);

    EXPECT_FALSE(cellHandle);
    EXPECT_FALSE(spriteRef);  // the children go with their parent
    EXPECT_EQ(world.Find("piece"), nullptr);
    // A new object may take the freed place; the old handle still reads empty.
    GameObject* next = world.CreateGameObject("next");
    EXPECT_FALSE(cellHandle);
    // Handles differ even if the new object sits in the old one's place, so a stale handle cannot
    // match its successor.
    EXPECT_NE(next->handle(), cellHandle);
    // A frame end after the destruction must not move the surviving object: its handle still leads
    // to the same address.
    world.Step(0.0f);
    EXPECT_EQ(next->handle().get(), next);
}

TEST_F(GameObjects, DestroyRunsOnDisableOnlyForActiveAndOnDestroyOnlyForAwake) {
    GameObject* parent = world.CreateGameObject("parent");
    parent->AddComponent<Recorder>(journal, "parent");
    GameObject* child = world.CreateGameObject("child", parent);
    child->AddComponent<Recorder>(journal, "child");
    GameObject* hidden = world.CreateGameObject("hidden", parent);
    // Deactivated before it gets its component, so that component never wakes and must stay out of
    // the journal altogether.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(journal, "hidden");
    journal.clear();

    world.Destroy(parent);
    world.Destroy(parent);  // twice is harmless

    // The two calls run in opposite directions: OnDisable from the parent down, OnDestroy from the
    // children up. A child can thus still rely on its parent in its OnDestroy.
    EXPECT_THAT(journal,
                ElementsAre("parent.OnDisable", "child.OnDisable", "child.OnDestroy", "parent.OnDestroy"));
}

TEST_F(GameObjects, DelayedDestructionCountsGameTime) {
    GameObject* effect = world.CreateGameObject("effect");
    const GameObjectHandle handle = effect->handle();
    world.Destroy(effect, 1.0f);
    world.time().SetTimeScale(0.0f);
    // Two seconds pass at scale zero, twice the delay, and none of it counts.
    world.RunFor(2.0f, 0.1f);
    EXPECT_TRUE(handle);
    world.time().SetTimeScale(1.0f);
    // Nine frames of 0.1 s leave 0.1 s of the delay, which the single step below uses up.
    world.RunFor(0.9f, 0.1f);
    EXPECT_TRUE(handle);
    world.Step(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(GameObjects, ChildrenMayBeDestroyedAndAddedWhileTheirListIsWalked) {
    GameObject* board = world.CreateGameObject("board");
    for (const char* name : {"a", "b", "c"}) world.CreateGameObject(name, board);
    std::vector<std::string> visited;
    // The loop runs on the live list, not on a copy: each visited child is destroyed under it, and
    // the one added during the first visit must still be reached at the end.
    for (GameObject* child : board->children()) {
        visited.push_back(child->name());
        world.Destroy(child);
        // The name is read after the destruction, so Destroy must leave the object readable for
        // the time being.
        if (child->name() == "a") world.CreateGameObject("late", board);
    }
    EXPECT_THAT(visited, ElementsAre("a", "b", "c", "late"));
    EXPECT_EQ(board->childCount(), 0);

    world.CreateGameObject("d", board);
    world.CreateGameObject("e", board);
    // Indexes count living children only. No frame has run since the four destroyed ones left, yet
    // the second living child is at index 1 and index 2 is empty.
    EXPECT_EQ(board->GetChild(1)->name(), "e");
    EXPECT_EQ(board->GetChild(2), nullptr);
    world.Step(0.0f);
    EXPECT_THAT(Names(board->children()), ElementsAre("d", "e"));
}

TEST_F(GameObjects, FindByNamePathAndTag) {
    GameObject* canvas = world.CreateGameObject("CanvasGlobal");
    GameObject* menu = world.CreateGameObject("MenuPlay", canvas);
    GameObject* image = world.CreateGameObject("Image", menu);
    GameObject* boost = world.CreateGameObject("Boost1", image);
    boost->SetTag("Item");
    GameObject* other = world.CreateGameObject("Item 2");
    other->SetTag("Item");

    EXPECT_EQ(world.Find("MenuPlay"), menu);
    // Without a leading slash a path may begin at any depth, here at a child of the canvas. With
    // one, the first name has to be a root.
    EXPECT_EQ(world.Find("MenuPlay/Image/Boost1"), boost);
    EXPECT_EQ(world.Find("/CanvasGlobal/MenuPlay"), menu);
    EXPECT_EQ(world.Find("/MenuPlay"), nullptr);  // not a root
    EXPECT_EQ(menu->Find("Image/Boost1"), boost);
    EXPECT_EQ(menu->Find("Image/Missing"), nullptr);
    EXPECT_THAT(world.FindGameObjectsWithTag("Item"), UnorderedElementsAre(boost, other));

    // Hides the whole branch. A search through the world now passes over the menu and everything
    // below it, even objects that are themselves switched on.
    menu->SetActive(false);
    EXPECT_EQ(world.Find("MenuPlay"), nullptr);
    EXPECT_EQ(world.Find("Boost1"), nullptr);
    EXPECT_EQ(world.FindWithTag("Item"), other);
    EXPECT_EQ(canvas->Find("MenuPlay/Image/Boost1"), boost);  // a child path sees inactive ones
}

// Tag lookups are answered from what an earlier lookup found; every change to the scene
// between two lookups must show, and the order stays the scene order.
TEST_F(GameObjects, TagLookupsFollowEveryChangeInSceneOrder) {
    GameObject* loose = world.CreateGameObject("loose");
    GameObject* board = world.CreateGameObject("board");
    GameObject* a = world.CreateGameObject("a", board);
    GameObject* b = world.CreateGameObject("b", board);
    for (GameObject* piece : {a, b, loose}) piece->SetTag("Item");
    // Asks the world anew on each call, so consecutive checks show whether an earlier answer was
    // wrongly reused.
    const auto items = [this] {
        std::vector<std::string> names;
        for (GameObject* object : world.FindGameObjectsWithTag("Item")) names.push_back(object->name());
        return names;
    };
    // Scene order goes through the roots as they stand, each followed by its subtree: the loose
    // root first, then the children of the board.
    EXPECT_THAT(items(), ElementsAre("loose", "a", "b"));

    loose->SetParent(board);  // now after b: the order is the scene's, not creation's
    EXPECT_THAT(items(), ElementsAre("a", "b", "loose"));
    // The subtree follows its parent, so an object that came before its sibling now comes after
    // it.
    a->SetParent(b);
    EXPECT_THAT(items(), ElementsAre("b", "a", "loose"));
    b->SetActive(false);  // hides its child too
    EXPECT_THAT(items(), ElementsAre("loose"));
    EXPECT_EQ(world.FindWithTag("Item"), loose);
    b->SetActive(true);
    EXPECT_THAT(items(), ElementsAre("b", "a", "loose"));
    // Changes a tag alone, with no change to the tree, and must show as well.
    a->SetTag("Untagged");
    EXPECT_THAT(items(), ElementsAre("b", "loose"));
    world.Destroy(b);
    EXPECT_THAT(items(), ElementsAre("loose"));
    GameObject* made = world.CreateGameObject("made");
    made->SetTag("Item");
    EXPECT_THAT(items(), ElementsAre("loose", "made"));
    world.Step(0.0f);  // compaction after the frame leaves the order alone
    EXPECT_THAT(items(), ElementsAre("loose", "made"));
    // An object starts out as "Untagged": the board never had a tag set, and the one given this
    // tag by hand went with its destroyed parent.
    EXPECT_THAT(world.FindGameObjectsWithTag("Untagged"), ElementsAre(board));
}

TEST_F(GameObjects, ParentsPlaceTheirChildren) {
    GameObject* field = world.CreateGameObject("field");
    field->transform().localPosition = {10.0f, 0.0f, 0.0f};
    field->transform().localRotation = 90.0f;
    field->transform().localScale = {2.0f, 2.0f, 1.0f};
    GameObject* piece = world.CreateGameObject("piece", field);
    piece->transform().localPosition = {1.0f, 0.0f, -1.0f};

    // A child's position is scaled, then rotated, then moved: (1, 0) doubles to (2, 0), turns by
    // 90 degrees to (0, 2) and lands at (10, 2).
    const Vector3 world1 = piece->transform().position();
    EXPECT_NEAR(world1.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world1.y, 2.0f, 1e-5f);
    EXPECT_NEAR(world1.z, -1.0f, 1e-5f);

    // The same steps undone in reverse: (12, 0) less (10, 0) is (2, 0), turned back it is (0, -2),
    // and halved (0, -1).
    piece->transform().SetPosition({12.0f, 0.0f, 0.0f});
    EXPECT_NEAR(piece->transform().localPosition.x, 0.0f, 1e-5f);
    EXPECT_NEAR(piece->transform().localPosition.y, -1.0f, 1e-5f);

    // To stay in place without a parent, the piece has to take over the parent's rotation and
    // scale as its own local values.
    piece->SetParent(nullptr, true);  // stays where it is on screen
    EXPECT_NEAR(piece->transform().position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(piece->transform().localRotation, 90.0f, 1e-5f);
    EXPECT_NEAR(piece->transform().localScale.x, 2.0f, 1e-5f);
    // The local position stays at 12, so the piece jumps on screen: under this parent it is now at
    // (10, 24).
    piece->SetParent(field);  // keeps its local placement
    EXPECT_NEAR(piece->transform().localPosition.x, 12.0f, 1e-5f);
}

TEST_F(GameObjects, AParentFlattenedOnOneAxisPutsItsChildrenAtZeroThere) {
    GameObject* field = world.CreateGameObject("field");
    field->transform().localPosition = {1.0f, 2.0f, 3.0f};
    field->transform().localScale = {2.0f, 0.0f, 4.0f};
    GameObject* piece = world.CreateGameObject("piece", field);

    // The other axes divide as usual, (5 - 1) / 2 = 2 and (11 - 3) / 4 = 2. On the flat axis 7 - 2
    // would be divided by zero, and the result is 0 instead of infinity.
    piece->transform().SetPosition({5.0f, 7.0f, 11.0f});
    EXPECT_EQ(piece->transform().localPosition, (Vector3{2.0f, 0.0f, 2.0f}));
    // Negative distances take the same path: (-3 - 1) / 2 = -2 across, and again 0 on the flat
    // axis.
    EXPECT_EQ(field->transform().InverseTransformPoint({-3.0f, -1.0f, -5.0f}), (Vector3{-2.0f, 0.0f, -2.0f}));
    // The height of 7 cannot be reached: with a scale of zero every child lies at the parent's own
    // height of 2.
    EXPECT_EQ(piece->transform().position(), (Vector3{5.0f, 2.0f, 11.0f}));
}

TEST_F(GameObjects, ChainsOfAnyDepthPlaceTheirChildrenLevelByLevel) {
    // Short chains and a long one, so that no depth may be treated differently from the rest.
    for (const int levels : {1, 2, 3, 5, 20}) {
        SCOPED_TRACE(levels);
        // Levels unlike each other, undone from the root down, one float step at a time.
        const auto offsetOf = [](int level) { return Vector3{static_cast<float>(level + 1), 2.0f, -3.0f}; };
        // The scale changes from level to level and from axis to axis, so a skipped or swapped
        // level, or a mixed-up axis, changes the result.
        const auto scaleOf = [](int level) {
            return level % 2 == 0 ? Vector3{4.0f, 0.5f, 2.0f} : Vector3{2.0f, 2.0f, 0.5f};
        };
        GameObject* above = nullptr;
        for (int level = 0; level < levels; ++level) {
            above = world.CreateGameObject("level", above);
            above->transform().localPosition = offsetOf(level);
            above->transform().localScale = scaleOf(level);
        }
        GameObject* piece = world.CreateGameObject("piece", above);

        const Vector3 target{100.0f, -60.0f, 7.0f};
        piece->transform().SetPosition(target);
        Vector3 local = target;
        Vector3 scale = Vector3::one();
        // Works out the expected values from the root down. For x, level 0 gives (100 - 1) / 4 =
        // 24.75 and level 1 (24.75 - 2) / 2 = 11.375, while the scale grows to 4 * 2 = 8.
        for (int level = 0; level < levels; ++level) {
            const Vector3 offset = offsetOf(level);
            const Vector3 by = scaleOf(level);
            local = {(local.x - offset.x) / by.x, (local.y - offset.y) / by.y, (local.z - offset.z) / by.z};
            scale = {by.x * scale.x, by.y * scale.y, by.z * scale.z};
        }
        // Compared exactly, without a tolerance: SetPosition has to round as this loop does, level
        // by level. Combining the levels first could differ in the last bits.
        EXPECT_EQ(piece->transform().localPosition, local);
        EXPECT_EQ(above->transform().lossyScale(), scale);
    }
}

TEST_F(GameObjects, HierarchyRefusesCyclesAndFollowsTheParentsActiveState) {
    GameObject* top = world.CreateGameObject("top");
    GameObject* middle = world.CreateGameObject("middle", top);
    GameObject* leaf = world.CreateGameObject("leaf", middle);
    leaf->AddComponent<Recorder>(journal, "leaf");

    // The leaf lies below the top object, so this would close a loop. The call changes nothing and
    // logs an error naming the object.
    top->SetParent(leaf);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"top\""));

    journal.clear();
    top->SetActive(false);
    // The leaf's own switch stays on; only its state in the tree follows the parent.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Leaving the inactive branch makes it active again at once, so OnEnable runs within this
    // call.
    leaf->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("leaf.OnDisable", "leaf.OnEnable"));
}

TEST_F(GameObjects, ComponentsAreFoundOnTheObjectAndBelow) {
    GameObject* root = world.CreateGameObject("root");
    GameObject* shown = world.CreateGameObject("shown", root);
    GameObject* hidden = world.CreateGameObject("hidden", root);
    hidden->SetActive(false);
    // The hidden sprite is made first, yet it is expected last below: results follow the tree, not
    // the order of creation.
    auto& hiddenSprite = hidden->AddComponent<SpriteRenderer>();
    auto& shownSprite = shown->AddComponent<SpriteRenderer>();

    // GetComponent looks at the object alone, while the variants for children go down the tree and
    // skip inactive objects unless asked to include them.
    EXPECT_EQ(root->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<SpriteRenderer>(), &shownSprite);
    EXPECT_THAT(root->GetComponentsInChildren<SpriteRenderer>(), ElementsAre(&shownSprite));
    EXPECT_THAT(root->GetComponentsInChildren<SpriteRenderer>(true),
                ElementsAre(&shownSprite, &hiddenSprite));
    EXPECT_EQ(world.FindObjectOfType<SpriteRenderer>(), &shownSprite);
}

TEST_F(GameObjects, SendMessageReachesEveryBehaviourThatRegisteredTheOperation) {
    class Listener : public Behaviour {
    public:
        // The operation is registered under its name in the constructor, so it is there before the
        // first message.
        explicit Listener(int& calls) {
            RegisterOperation("SetAppeared", [&calls] { ++calls; });
        }
    };
    int calls = 0;
    GameObject* piece = world.CreateGameObject("piece");
    piece->AddComponent<Listener>(calls);
    piece->AddComponent<Listener>(calls);
    piece->SendMessage("SetAppeared");
    piece->SendMessage("Unknown");
    // Both listeners on the one object were called; the name nobody registered passed without
    // effect.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tessera::test
