#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

struct FailureCase {
    const char* name;
    int level;
    const char* text;  // nullptr: no such resource
    const char* errorLine;
};

// Line 9 holds a one-character token.
constexpr const char* kShortToken =
    "MODE 0\n"
    "SIZE 3/3\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "\n"
    "10 10 10\n"
    "10 10 10\n"
    "10 3 10\n";

TEST(LevelLoadFailure, LogsOneLineAndStaysInPreparation) {
    for (const FailureCase& failure :
         {FailureCase{"short token", 7, kShortToken,
                      "Levels/7:9: token \"3\" is shorter than two characters"},
          FailureCase{"missing file", 9, nullptr, "Levels/9: no such level file"}}) {
        GameFixture game;
        if (failure.text) game.AddLevelFile(failure.level, failure.text);
        game.settings.SetInt("OpenLevel", failure.level);
        int entered = 0;
        LevelManager::OnEnterGame.Subscribe(&entered, [&entered] { ++entered; });
        game.log.Clear();

        game.controller().gameStatus(GameState::PrepareGame);
        game.RunFor(3.0f);

        EXPECT_EQ(game.LogLines(LogLevel::Error), std::vector<std::string>{failure.errorLine})
            << failure.name;
        EXPECT_FALSE(game.controller().levelLoaded) << failure.name;
        EXPECT_EQ(game.controller().gameStatus(), GameState::PrepareGame) << failure.name;
        EXPECT_FALSE(game.world.Find("Canvas")->Find("PrePlay")->activeSelf()) << failure.name;
        EXPECT_EQ(entered, 0) << failure.name;
    }
}

TEST(LevelLoadFailure, KeepsWhatTheLinesBeforeTheFaultSet) {
    GameFixture game;
    game.AddLevelFile(7, kShortToken);
    game.controller().LoadDataFromLocal(7);
    EXPECT_FALSE(game.controller().levelLoaded);
    EXPECT_EQ(game.controller().Limit, 20);
    EXPECT_EQ(game.controller().maxCols, 3);
}

}  // namespace
}  // namespace tessera
