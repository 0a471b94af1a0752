/*
 * Checks two displays of a level's goals: the score bar with its star markers, and the panel shown
 * before play. The bar is driven by hand after a level has started, with a fixed width so that
 * marker positions can be worked out. The panel is tested by a table of level texts, each loaded
 * into a new game and read as soon as the level is being prepared. The merged counts are read from
 * the controller too, since play uses those and not the icons.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "level/PrePlay.h"
#include "level/ProgressBarScript.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// The goal lines come last and bring their own MODE line and line breaks.
std::string LevelText(const std::string& goalLines, const std::string& stars = "100/200/300") {
    return "SIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS " + stars + "\n" + goalLines;
}

GameObject& Found(GameObject* object) {
    if (!object) throw std::runtime_error("missing object");
    return *object;
}

template <class T>
const T& ComponentOf(GameObject* object) {
    const T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("missing component");
    return *component;
}

TEST(HudScoreBar, StarMarkersSitAtTheirThresholdsAndTheFillStopsFull) {
    GameFixture game;
    ASSERT_TRUE(game.StartLevel(1, LevelText("MODE 0\n", "1000/2000/4000")));
    ProgressBarScript& bar = *ProgressBarScript::Instance;
    bar.transform().sizeDelta.x = 400.0f;
    // Marker positions depend on the bar's width, so they are laid out again after it changes.
    // With 400 units centred on zero, the first star lies at 1000 / 4000 x 400 - 200 = -100 and
    // the second at 0.
    bar.PrepareStars();
    EXPECT_FLOAT_EQ(bar.stars[0]->transform().localPosition.x, -100.0f);
    EXPECT_FLOAT_EQ(bar.stars[1]->transform().localPosition.x, 0.0f);
    for (GameObjectHandle marker : bar.stars) EXPECT_FALSE(Found(marker->GetChild(0)).activeSelf());

    // 2500 points pass the thresholds 1000 and 2000 but not 4000, so the second star lights and
    // the third stays dark.
    game.controller().PopupScore(2500, Vector3::zero(), 0);
    EXPECT_TRUE(Found(bar.stars[1]->GetChild(0)).activeSelf());
    EXPECT_FALSE(Found(bar.stars[2]->GetChild(0)).activeSelf());

    const FillBar& fill = *bar.slider;
    // A value above one is cut to a full bar.
    bar.UpdateDisplay(1.7f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    // IsFull also empties a full bar, so the fill has to be read before this call and is zero
    // after it. A bar that is not full keeps its fill, as the last check relies on.
    EXPECT_TRUE(bar.IsFull());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
    bar.UpdateDisplay(0.5f);
    bar.AddValue(0.25f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.75f);
    EXPECT_FALSE(bar.IsFull());
}

TEST(HudPrePlay, ShowsTheGoalAndMergesTwoSlotsOfOneKind) {
    struct Case {
        const char* name;
        const char* goal;
        // Shown: ingredient icons, blocks, score, bombs.
        std::array<bool, 4> panels;
        // These are the icons' own active flags, which stay true in the score and bomb cases
        // although the panel holding them is hidden.
        std::array<bool, 2> icons;
        // A single remaining icon moves to the centre, x = 0; the hidden second one keeps its
        // usual place.
        std::array<float, 2> iconX;
        // Two slots of one kind add up in the first: 10/5 of item 3 becomes 15 and 0, while items
        // 2 and 4 stay 10 and 5.
        std::array<int, 2> counts;
    } cases[] = {
        {"score",
         "MODE 0\n",
         {false, false, true, false},
         {true, true},
         {PrePlay::kFirstIconX, PrePlay::kSecondIconX},
         {0, 0}},
        {"bombs",
         "MODE 4\nBOMB MODE 6/2/3/5\n",
         {false, false, false, true},
         {true, true},
         {PrePlay::kFirstIconX, PrePlay::kSecondIconX},
         {0, 0}},
        {"same colour",
         "MODE 1\nCOLLECT COUNT 10/5\nCOLLECT ITEMS 3/3\n",
         {true, false, false, false},
         {true, false},
         {0.0f, PrePlay::kSecondIconX},
         {15, 0}},
        {"two colours",
         "MODE 1\nCOLLECT COUNT 10/5\nCOLLECT ITEMS 2/4\n",
         {true, false, false, false},
         {true, true},
         {PrePlay::kFirstIconX, PrePlay::kSecondIconX},
         {10, 5}},
        {"same ingredient",
         "MODE 2\nCOLLECT COUNT 2/3\nCOLLECT ITEMS 1/1\n",
         {true, false, false, false},
         {true, false},
         {0.0f, PrePlay::kSecondIconX},
         {5, 0}},
    };
    for (const Case& level : cases) {
        GameFixture game;
        game.AddLevel(1, LevelText(level.goal));
        game.settings.SetInt("OpenLevel", 1);
        game.controller().gameStatus(GameState::PrepareGame);

        const PrePlay& panel = ComponentOf<PrePlay>(game.world.Find("PrePlay"));
        // The order must match the panels column of the table, as the two are compared by index.
        const std::array<GameObjectHandle, 4> panels{panel.ingrObject, panel.blocksObject,
                                                     panel.scoreTargetObject, panel.bombTargetObject};
        for (std::size_t i = 0; i < panels.size(); ++i)
            EXPECT_EQ(panels[i]->activeSelf(), level.panels[i]) << level.name << i;
        for (std::size_t i = 0; i < 2; ++i) {
            // The icon objects are numbered from one, the arrays from zero.
            const GameObject& icon = Found(panel.ingrObject->Find("Ingr" + std::to_string(i + 1)));
            EXPECT_EQ(icon.activeSelf(), level.icons[i]) << level.name << i;
            EXPECT_FLOAT_EQ(icon.transform().localPosition.x, level.iconX[i]) << level.name << i;
            EXPECT_EQ(game.controller().ingrCountTarget[i], level.counts[i]) << level.name << i;
        }
    }
}

}  // namespace
}  // namespace tessera
