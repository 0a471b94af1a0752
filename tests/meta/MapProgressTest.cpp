/*
 * Checks that the map mirrors the player's level record and that selecting or walking to a level
 * respects its locks. The tests change the record directly or through CompleteLevelInternal, then
 * compare markers, stars and the character's position. Some changes must show at once, while
 * others are looked at after Frame(). Handlers on the static LevelsMap events are keyed by a local
 * vector and removed at the end of each test that adds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/menus/MenuLookup.h"
#include "meta/settings/StoredSettings.h"
#include "tests/meta/MapTestGame.h"

namespace tessera {
namespace {

TEST(MapProgress, ANewRecordOpensLevelOneOnlyWithTheCharacterThere) {
    MapGame game;
    // Every later loop and marker lookup relies on this count.
    ASSERT_EQ(game.map().maps.size(), static_cast<std::size_t>(kMarkers));
    EXPECT_FALSE(game.Locked(1));
    for (int star = 1; star <= 3; ++star) EXPECT_FALSE(game.StarShown(1, star));
    for (int number = 2; number <= kMarkers; ++number) EXPECT_TRUE(game.Locked(number)) << number;
    EXPECT_EQ(game.map().CharacterLevel.get(), &game.marker(1));
    EXPECT_EQ(game.CharacterPosition(), game.PivotOf(1));
}

// Stars and score are kept separately: 2 stars with 1500 points, then 1 star with 1800, leave 2
// stars with 1800.
TEST(MapProgress, AWinKeepsTheBetterStarsAndScoreAndOpensTheNextLevelAtOnce) {
    MapGame game;
    LevelsMap::CompleteLevelInternal(1, 2, 1500);
    EXPECT_EQ(*game.levels().Find("1"), (User::Level{2, 1500}));
    // An entry with zero stars and score means open but not yet won.
    EXPECT_EQ(*game.levels().Find("2"), (User::Level{0, 0}));
    EXPECT_FALSE(game.Locked(2));
    EXPECT_TRUE(game.StarShown(1, 2));
    EXPECT_FALSE(game.StarShown(1, 3));

    LevelsMap::CompleteLevelInternal(1, 1, 1800);
    EXPECT_EQ(*game.levels().Find("1"), (User::Level{2, 1800}));
    // Winning level 1 again adds no entry: the record holds levels 1 and 2 only.
    EXPECT_EQ(game.levels().size(), 2u);

    // The map puts the character on the furthest open level in its frame update, so its place is
    // checked after one.
    game.Frame();
    EXPECT_EQ(game.map().CharacterLevel.get(), &game.marker(2));
    EXPECT_EQ(game.CharacterPosition(), game.PivotOf(2));
}

TEST(MapProgress, RefusedCompletionsChangeNothingAndSayWhy) {
    struct Case {
        int number;
        int stars;
        std::string line;
    };
    // Level 3 is locked because a new record opens level 1 alone; 0 and 4 lie just outside the
    // three stars a marker has.
    for (const Case& refused : {Case{3, 2, "Can't complete locked level 3."},
                                Case{1, 0, "Can't complete level 1. Invalid stars count 0."},
                                Case{1, 4, "Can't complete level 1. Invalid stars count 4."}}) {
        MapGame game;
        // This has to be a copy: levels() returns the live record, and a reference would compare
        // it with itself.
        const OrderedMap<User::Level> before = game.levels();
        LevelsMap::CompleteLevelInternal(refused.number, refused.stars, 900);
        EXPECT_EQ(game.levels(), before) << refused.line;
        EXPECT_TRUE(game.Logged(refused.line)) << refused.line;
    }
}

TEST(MapProgress, MarkersFollowTheRecordAndSkipEntriesBeyondTheLastMarker) {
    MapGame game;
    game.levels()["2"] = User::Level{3, 5000};
    game.levels()["3"] = User::Level{1, 400};
    // A negative star count keeps a level locked although it has an entry.
    game.levels()["4"] = User::Level{-1, 0};
    // Entries 5 to 8 are made here, but only 5 has a marker. The character must stop at that last
    // marker and not look for one for 8.
    for (int number = 5; number <= kMarkers + 3; ++number)
        game.levels()[std::to_string(number)] = User::Level{};
    game.Frame();

    EXPECT_TRUE(game.StarShown(2, 3));
    EXPECT_TRUE(game.StarShown(3, 1));
    EXPECT_FALSE(game.StarShown(3, 2));
    EXPECT_TRUE(game.Locked(4));
    // Level 5 is open although 4 is locked: each marker follows its own entry, not its
    // neighbour's.
    EXPECT_FALSE(game.Locked(5));
    EXPECT_TRUE(LevelsMap::IsLevelLocked(4));
    EXPECT_EQ(game.map().CharacterLevel.get(), &game.marker(kMarkers));
}

// No Frame() is called, so raising onLoadData alone has to redraw marker 2 and move the character.
TEST(MapProgress, ACloudMergeRedrawsTheMapWithoutWaitingForAFrame) {
    MapGame game;
    game.levels()["2"] = User::Level{};
    LoginHandler::Instance->onLoadData.Raise();
    EXPECT_FALSE(game.Locked(2));
    EXPECT_EQ(game.CharacterPosition(), game.PivotOf(2));
}

TEST(MapSelection, AnOpenMarkerOpensItsStartMenuAndALockedOneNothing) {
    MapGame game;
    std::vector<int> selected;
    LevelsMap::LevelSelected.Subscribe(&selected, [&selected](LevelsMap&, const LevelReachedEventArgs& args) {
        selected.push_back(args.Number);
    });

    // The locked level goes first, while no menu is open, so a start menu opened by mistake would
    // be noticed.
    game.map().OnLevelSelected(3);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(MenuLookup::IsOpen(game.game.world, "MenuPlay"));
    EXPECT_TRUE(game.Logged("Can't jump to locked level number 3."));

    game.map().OnLevelSelected(1);
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_TRUE(MenuLookup::IsOpen(game.game.world, "MenuPlay"));
    EXPECT_EQ(StoredSettings::Read(game.game.settings, StoredSettings::OpenLevel), 1);
    LevelsMap::LevelSelected.Unsubscribe(&selected);
}

// OpenLevel still reads 0, whereas an accepted tap on level 1 stores 1: the tap is dropped before
// anything is written.
TEST(MapSelection, ATapWhileSettingsAreOpenIsIgnored) {
    MapGame game;
    MenuLookup::Open(game.game.world, "Settings");
    game.map().OnLevelSelected(1);
    EXPECT_FALSE(MenuLookup::IsOpen(game.game.world, "MenuPlay"));
    EXPECT_EQ(StoredSettings::Read(game.game.settings, StoredSettings::OpenLevel), 0);
}

TEST(MapSelection, WalkingFollowsThePathAndReportsTheArrival) {
    MapGame game;
    game.levels()["2"] = User::Level{};
    game.levels()["3"] = User::Level{};
    LevelsMap& map = game.map();
    map.TranslationType = TranslationType::Walk;
    // With levels 2 and 3 open the map would have the character on level 3; starting from 1 gives
    // the walk a path to cover.
    map.CharacterLevel = &game.marker(1);
    std::vector<int> reached;
    LevelsMap::LevelReached.Subscribe(&reached, [&reached](LevelsMap&, const LevelReachedEventArgs& args) {
        reached.push_back(args.Number);
    });

    // Level 5 has no entry and so is locked: the request is logged and the mover stays still.
    map.GoToLevel(5);
    EXPECT_TRUE(game.Logged("Can't go to locked level number 5."));
    EXPECT_FALSE(map.WaypointsMover->IsMoving());

    // The map puts the character back on the furthest open level every frame, so the walk
    // is watched on the mover alone.
    map.enabled(false);
    map.GoToLevel(3);
    EXPECT_TRUE(map.WaypointsMover->IsMoving());
    // Stops at the arrival event; a walk that never arrives fails after 5 seconds.
    EXPECT_TRUE(
        game.game.world.RunUntil([&reached] { return !reached.empty(); }, 5.0f, GameFixture::kFrameSeconds));
    EXPECT_EQ(reached, std::vector<int>{3});
    EXPECT_EQ(map.CharacterLevel.get(), &game.marker(3));
    // Exact equality: the walk has to end on the pivot itself, not merely near it.
    EXPECT_EQ(game.CharacterPosition(), game.PivotOf(3));
    LevelsMap::LevelReached.Unsubscribe(&reached);
}

}  // namespace
}  // namespace tessera
