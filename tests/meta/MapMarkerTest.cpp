/*
 * Checks what a level marker on the map shows and how a press on it turns into a level selection.
 * The icon tests hand MapGame short level texts and then read the components below a marker
 * through On. The press test drives the pointer at the marker's screen position and records what
 * the static event LevelsMap::LevelSelected reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "meta/map/MapTargetIcon.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "tests/meta/MapTestGame.h"

namespace tessera {
namespace {

// Throws with the path when the object or its component is missing, so a renamed part ends the
// test with a message, not a null dereference.
template <class T>
const T& On(const GameObject& marker, std::string_view path) {
    const GameObject* part = marker.Find(path);
    const T* component = part ? part->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no " + std::string(path));
    return *component;
}

TEST(MapMarker, ShowsItsNumberAndTheGoalOrClockOfItsLevelFile) {
    // The texts go to levels 1 to 3; levels 4 and 5 fall back to kLevelText, which has no MODE
    // line.
    MapGame game({"MODE 3\nLIMIT 0/20\n", "MODE 1\nLIMIT 1/90\n", "MODE 4\nLIMIT 0/20\n"});
    const auto marker = [&game](int number) -> const GameObject& { return game.marker(number).gameObject(); };
    for (int number = 1; number <= kMarkers; ++number) {
        EXPECT_EQ(On<TextLabel>(marker(number), "NumberPlate/Number").text, std::to_string(number));
    }
    EXPECT_EQ(On<MapTargetIcon>(marker(1), "TargetIcon").tar, Target::BLOCKS);
    EXPECT_EQ(On<MapTargetIcon>(marker(2), "TargetIcon").limitType, LIMIT::TIME);
    const auto shown = [&marker](int number) {
        return On<SpriteRenderer>(marker(number), "TargetIcon").sprite;
    };
    EXPECT_EQ(shown(1), "");

    // The picture appears only after the delay, so the run goes one frame beyond it.
    game.game.RunFor(MapTargetIcon::kShowDelaySeconds + GameFixture::kFrameSeconds);
    const std::vector<std::string>& pictures = On<MapTargetIcon>(marker(1), "TargetIcon").targetSprite;
    // The picture's index is the MODE number: 3 gives pictures[3], 4 gives pictures[4], and no
    // MODE line gives pictures[0]. Level 2 has MODE 1, but its time limit takes precedence and
    // shows the clock.
    EXPECT_EQ(shown(1), pictures[3]);
    EXPECT_EQ(shown(2), pictures[MapTargetIcon::kTimeSprite]);
    EXPECT_EQ(shown(3), pictures[4]);
    EXPECT_EQ(shown(4), pictures[0]);
}

// The map's build hands each icon what it read of the level's file; an icon it did not
// prepare, or one told of another level, reads its own level's file.
TEST(MapMarker, AnIconNotPreparedForItsLevelReadsItsLevelFile) {
    MapGame game({"MODE 3\nLIMIT 0/20\n", "MODE 1\nLIMIT 1/90\n", "MODE 4\nLIMIT 0/20\n"});
    World& world = game.game.world;
    GameObject* marker = world.CreateGameObject("Level2");
    const auto icon = [&](bool toldOfLevel1) -> MapTargetIcon& {
        GameObject* object = world.CreateGameObject("TargetIcon", marker);
        // The object stays inactive while the component is added, so KnowIcon can run before the
        // icon is activated.
        object->SetActive(false);
        auto& added = object->AddComponent<MapTargetIcon>();
        // Both values differ from level 2's COLLECT and TIME, so an icon that kept them would fail
        // the checks below.
        if (toldOfLevel1) added.KnowIcon(1, LevelFileMapIcon{Target::BLOCKS, LIMIT::MOVES});
        object->SetActive(true);
        return added;
    };
    for (const bool toldOfLevel1 : {false, true}) {
        const MapTargetIcon& shown = icon(toldOfLevel1);
        EXPECT_EQ(shown.num, 2);
        EXPECT_EQ(shown.tar, Target::COLLECT);
        EXPECT_EQ(shown.limitType, LIMIT::TIME);
    }
}

TEST(MapMarker, APressReleasedOverAnOpenMarkerSelectsItsLevel) {
    MapGame game;
    std::vector<int> selected;
    LevelsMap::LevelSelected.Subscribe(&selected, [&selected](LevelsMap&, const LevelReachedEventArgs& args) {
        selected.push_back(args.Number);
    });
    MapLevel& marker = game.marker(1);
    const Vector3 normal = marker.transform().localScale;
    const Vector2 onMarker = game.game.world.mainCamera()->WorldToScreenPoint(marker.transform().position());

    // Press and release get a frame each, so that the enlarged or shrunken scale can be seen
    // between them.
    game.game.world.input().PointerDown(onMarker);
    game.Frame();
    EXPECT_FLOAT_EQ(marker.transform().localScale.x, normal.x * marker.ClickScale);
    game.game.world.input().PointerUp(onMarker);
    game.Frame();

    EXPECT_EQ(marker.transform().localScale, normal);
    EXPECT_EQ(selected, std::vector<int>{1});
    // The event is static and the handler writes to a local vector, so it must be removed before
    // the vector goes.
    LevelsMap::LevelSelected.Unsubscribe(&selected);
}

}  // namespace
}  // namespace tessera
