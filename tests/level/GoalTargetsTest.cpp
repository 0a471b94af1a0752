/*
 * Starts a level for each kind of goal and checks what the in-game goal display makes of it.
 * Loading the level text decides which of four panels is active, what the two slots count, and
 * where the two icons stand with which picture. Two slots asking for the same kind are merged into
 * the first, and an icon left alone moves to the centre.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// The goal lines may end with grid lines; rows not given are open cells.
std::string LevelText(const std::string& goalLines) {
    return "SIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n" + goalLines;
}

// Throws instead of returning null, so a renamed icon is reported by name and callers can use the
// reference directly.
const GameObject& Icon(const LevelManager& level, const char* name) {
    const GameObject* icon = level.ingrObject ? level.ingrObject->Find(name) : nullptr;
    if (icon == nullptr) throw std::logic_error(std::string("no goal icon ") + name);
    return *icon;
}

std::string Picture(const GameObject& icon) {
    const auto* look = icon.GetComponent<SpriteRenderer>();
    return look ? look->sprite : "";
}

// The position is compared even for a hidden icon, which is expected to keep its usual place.
struct ExpectedIcon {
    bool shown;
    float x;
    std::string picture;  // checked when shown
};

struct PanelCase {
    const char* name;
    std::string goalLines;
    // Shown: the ingredients panel, the blocks panel, the score panel, the bombs panel.
    std::array<bool, 4> panels;
    std::array<int, 2> counts;
    ExpectedIcon first;
    ExpectedIcon second;
};

TEST(GoalTargets, PanelsAndIconsFollowTheGoal) {
    // The places used when both icons are shown. The empty picture means that the sprite is not
    // compared.
    const ExpectedIcon left{true, -105.2f, ""};
    const ExpectedIcon right{true, 33.5f, ""};
    // For goals without collecting, the icons are still expected to be active: activeSelf reads an
    // object's own flag, whatever the state of the panel above it. Colour pictures are numbered
    // one below the collect item, so item 3 shows piece/2, while ingredient 1 shows
    // piece/ingredient1. Asking twice for item 3 with 10 and 5 gives counts of 15 and 0. A lone
    // second ingredient stays in the second slot, with counts 0 and 3, and its icon is the one
    // centred.
    const PanelCase cases[] = {
        {"score", "MODE 0\n", {false, false, true, false}, {0, 0}, left, right},
        {"blocks", "MODE 3\n10 12 10 10 10\n", {false, true, false, false}, {0, 0}, left, right},
        {"bombs", "MODE 4\nBOMB MODE 6/2/3/5\n", {false, false, false, true}, {0, 0}, left, right},
        {"one colour asked twice",
         "MODE 1\nCOLLECT COUNT 10/5\nCOLLECT ITEMS 3/3\n",
         {true, false, false, false},
         {15, 0},
         {true, 0.0f, "piece/2"},
         {false, 33.5f, ""}},
        {"two colours",
         "MODE 1\nCOLLECT COUNT 10/5\nCOLLECT ITEMS 2/4\n",
         {true, false, false, false},
         {10, 5},
         {true, -105.2f, "piece/1"},
         {true, 33.5f, "piece/3"}},
        {"one ingredient asked twice",
         "MODE 2\nCOLLECT COUNT 2/3\nCOLLECT ITEMS 1/1\n",
         {true, false, false, false},
         {5, 0},
         {true, 0.0f, "piece/ingredient1"},
         {false, 33.5f, ""}},
        {"second ingredient alone",
         "MODE 2\nCOLLECT COUNT 0/3\nCOLLECT ITEMS 0/2\n",
         {true, false, false, false},
         {0, 3},
         {false, -105.2f, ""},
         {true, 0.0f, "piece/ingredient2"}},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so icons moved or hidden by one goal cannot affect the next.
        GameFixture game;
        ASSERT_TRUE(game.StartLevel(1, LevelText(c.goalLines)));
        const LevelManager& level = game.controller();

        // Same order as the flags in PanelCase::panels.
        const std::array<GameObjectHandle, 4> panels{level.ingrObject, level.blocksObject,
                                                     level.scoreTargetObject, level.bombsTargetObject};
        for (std::size_t i = 0; i < panels.size(); ++i) {
            ASSERT_TRUE(panels[i]);
            EXPECT_EQ(panels[i].get()->activeSelf(), c.panels[i]) << "panel " << i;
        }
        EXPECT_EQ(level.ingrCountTarget[0], c.counts[0]);
        EXPECT_EQ(level.ingrCountTarget[1], c.counts[1]);

        for (const auto& [name, expected] : {std::pair{"Ingr1", &c.first}, std::pair{"Ingr2", &c.second}}) {
            const GameObject& icon = Icon(level, name);
            EXPECT_EQ(icon.activeSelf(), expected->shown) << name;
            EXPECT_FLOAT_EQ(icon.transform().localPosition.x, expected->x) << name;
            if (!expected->picture.empty()) {
                EXPECT_EQ(Picture(icon), expected->picture) << name;
            }
        }
    }
}

}  // namespace
}  // namespace tessera
