/*
 * Follows a level that cannot be loaded through the running game: the log line, the message shown
 * to the player, and the state the game ends up in. The first test puts each entry of Failures()
 * through a new GameFixture by starting play, the second takes the path of a click on the map, and
 * the third calls the loader directly. LevelErrorText reads the message back from the menu's line
 * labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelFileReader.h"
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

struct FailureCase {
    const char* name;
    int level;
    std::optional<std::string> text;  // nothing: no such resource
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

// The oversized text is one byte above the limit, 1048577 newlines. Its error names the size and
// no line, since the check comes before parsing; parsed, the same text would count as empty.
const std::vector<FailureCase>& Failures() {
    static const std::vector<FailureCase> failures = {
        {"short token", 7, kShortToken, "Levels/7:9: token \"3\" is shorter than two characters"},
        {"missing file", 9, std::nullopt, "Levels/9: no such level file"},
        {"empty file", 4, "", "Levels/4:1: the level file is empty"},
        {"two colours", 5, "SIZE 3/1\nLIMIT 0/9\nCOLOR LIMIT 2\n10 10 10\n",
         "Levels/5:3: colour count 2 is outside 3 to 6: with fewer colours the board never settles"},
        {"over a mebibyte", 6, std::string(LevelFileReader::kMaxFileBytes + 1, '\n'),
         "Levels/6: the level file is larger than 1048576 bytes; it was not read"},
    };
    return failures;
}

// What the "LevelError" menu says, its lines joined by blanks; empty when it is hidden.
std::string LevelErrorText(const GameFixture& game) {
    const GameObject* menu = game.world.Find("CanvasGlobal")->Find("LevelError");
    if (menu == nullptr || !menu->activeSelf()) return "";
    std::string text;
    // The labels are numbered from 1 and the loop ends at the first number that has no object, so
    // the menu may have as many lines as it likes.
    for (int line = 1; const GameObject* label = menu->Find("Image/Line" + std::to_string(line)); ++line) {
        const auto* part = label->GetComponent<TextLabel>();
        // Empty labels are skipped, so unused lines add no extra blanks to the joined text.
        if (part != nullptr && !part->text.empty()) text += (text.empty() ? "" : " ") + part->text;
    }
    return text;
}

TEST(LevelLoadFailure, PlayLogsOneLineTellsThePlayerWhyAndReturnsToTheMap) {
    for (const FailureCase& failure : Failures()) {
        SCOPED_TRACE(failure.name);
        GameFixture game;
        if (failure.text) game.AddLevelFile(failure.level, *failure.text);
        game.settings.SetInt("OpenLevel", failure.level);
        int entered = 0;
        LevelManager::OnEnterGame.Subscribe(&entered, [&entered] { ++entered; });
        // Drops whatever start-up logged, because the check below expects the fault to be the one
        // error line, even after three seconds of frames.
        game.log.Clear();

        game.controller().gameStatus(GameState::PrepareGame);
        game.RunFor(3.0f);

        EXPECT_EQ(game.LogLines(LogLevel::Error), std::vector<std::string>{failure.errorLine});
        EXPECT_FALSE(game.controller().levelLoaded);
        EXPECT_EQ(game.controller().gameStatus(), GameState::Map);
        EXPECT_FALSE(game.world.Find("Canvas")->Find("PrePlay")->activeSelf());
        EXPECT_EQ(entered, 0);
        // The message wraps at blanks, so the fault reads back with single blanks.
        const std::string shown = LevelErrorText(game);
        // Comparing the first 20 characters of the fault is enough to identify it: for the short
        // token they run from the file name to the quoted 3.
        EXPECT_TRUE(shown.starts_with("Level " + std::to_string(failure.level) + " cannot be played. " +
                                      std::string(failure.errorLine).substr(0, 20)))
            << shown;
    }
}

TEST(LevelLoadFailure, ChoosingTheLevelOnTheMapShowsTheFaultInsteadOfTheStartMenu) {
    GameFixture game;
    game.AddLevelFile(1, kShortToken);
    InitScript::Instance().OnLevelClicked(1);
    EXPECT_FALSE(game.world.Find("CanvasGlobal")->Find("MenuPlay")->activeSelf());
    EXPECT_NE(LevelErrorText(game).find("Levels/1:9: token"), std::string::npos);
    EXPECT_EQ(game.controller().gameStatus(), GameState::Map);
}

// The defaults are 30 moves and 9 columns, so 20 and 3 can only come from the lines before the
// fault. levelLoaded is what tells such a partly filled level from a usable one.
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
