#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/desktop/MousePlayer.h"
#include "app/desktop/ScreenDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/desktop/CaseName.h"
#include "tests/desktop/ShippedLevel.h"
#include "tests/support/GameFixture.h"

namespace tessera::test {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kPixelsPerUnit = 0.5f;

struct GoalLevel {
    const char* what;
    int level;
};

class GoalIcons : public ::testing::TestWithParam<GoalLevel> {};

// Whatever the goals, their icons leave the score bar's star marks in view.
TEST_P(GoalIcons, LeaveTheScoreBarsStarMarksUncovered) {
    const int number = GetParam().level;
    GameFixture game{1, [number](GameFixture& fixture) { fixture.AddLevel(number, ShippedLevel(number)); }};
    MousePlayer mouse{game.world, kWidth, kHeight};
    ScreenDriver driver{game.world, mouse};
    ASSERT_TRUE(driver.PlayLevel(number, 0.0f)) << driver.failure();
    const GameObject* bar = game.world.Find("ProgressBar");
    ASSERT_NE(bar, nullptr);
    const auto overlap = [&mouse](const GameObject& a, const GameObject& b) {
        const Vector2 at = mouse.WindowPointOf(a);
        const Vector2 bt = mouse.WindowPointOf(b);
        const Vector2 half = (a.transform().sizeDelta + b.transform().sizeDelta) * (0.5f * kPixelsPerUnit);
        return std::abs(at.x - bt.x) < half.x && std::abs(at.y - bt.y) < half.y;
    };
    int icons = 0;
    for (const char* goal : {"IngrTarget", "BlocksTarget", "ScoreTarget", "BombsTarget"}) {
        const GameObject* panel = game.world.Find(goal);
        if (panel == nullptr || !panel->activeInHierarchy()) continue;
        for (const char* path : {"", "Ingr1", "Ingr2"}) {
            const GameObject* icon = *path == '\0' ? panel : panel->Find(path);
            if (icon == nullptr || !icon->activeInHierarchy() || (*path == '\0' && panel->Find("Ingr1")))
                continue;
            ++icons;
            for (int star = 1; star <= 3; ++star) {
                const GameObject* mark = bar->Find("StarMarker" + std::to_string(star));
                ASSERT_NE(mark, nullptr);
                EXPECT_FALSE(overlap(*icon, *mark)) << icon->name() << " covers star mark " << star;
            }
        }
    }
    EXPECT_GT(icons, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalIcons,
                         ::testing::Values(GoalLevel{"two_colours", 10}, GoalLevel{"ingredients", 18},
                                           GoalLevel{"blocks", 3}, GoalLevel{"bombs", 6}),
                         CaseName());

}  // namespace
}  // namespace tessera::test
