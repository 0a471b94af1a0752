/*
 * Checks the win menu: its score counts up in steps, and its button leads back to the map when no
 * further level exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/TextLabel.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

TEST(MenuComplete, TheScoreCountsUpInStepsOfFiveHundredAndTheLastLevelLeadsToTheMapOnly) {
    MenuGame game;
    game.ChooseLevel(2);
    ASSERT_TRUE(game.PlayFromStartMenu());
    game.RunOut(1234);
    ASSERT_TRUE(game.game.RunUntil(GameState::Win, 20.0f));
    const TextLabel& score = game.At<TextLabel>("MenuComplete", "Image/Score");
    std::vector<std::string> shown{score.text};
    ASSERT_TRUE(game.Until([&] {
        // Records a text only when it changes, so frames between steps add nothing. The last step
        // is cut short, from 1000 to 1234.
        if (shown.back() != score.text) shown.push_back(score.text);
        return score.text == "1234";
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "500", "1000", "1234"}));

    game.Click("MenuComplete", "Image/Next");
    // Only levels 1 and 2 were added, so level 3 is stored as the next one but no start menu opens
    // for it.
    EXPECT_EQ(game.game.settings.GetInt("OpenLevel"), 3);
    EXPECT_EQ(game.level().gameStatus(), GameState::Map);
    EXPECT_FALSE(game.Open("MenuPlay"));
}

}  // namespace
}  // namespace tessera
