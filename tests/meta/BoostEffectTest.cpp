/*
 * Drops a tap tool's effect on the centre of a fixed 5 x 5 board and follows it in two stages: the
 * burst, when the pieces are still untouched, and the end of the effect, when they have been
 * changed. The board is dumped as text before and after, and the two dumps are compared cell by
 * cell. Input is blocked at the start as a tap would block it, and each test finally waits until
 * the cascade frees it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "meta/shops/BoostAnimation.h"
#include "meta/shops/BoostTemplates.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/BoardFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;

constexpr const char* kLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/30\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n";

// No line anywhere; a striped piece beside the centre, a package in a corner of its block.
constexpr const char* kBoard =
    "0 1 2 3 4\n"
    "2 3h 4 0 1\n"
    "4 0 1 2 3\n"
    "1 2 3p 4 0\n"
    "3 4 0 1 2\n";

// Indexed by piece colour, with a different value in each place so that a wrong index shows. The
// centre piece is a 1, so its burst must be green.
const std::vector<Color> kScoreColors = {Color::FromBytes(255, 0, 0), Color::FromBytes(0, 255, 0),
                                         Color::FromBytes(0, 0, 255), Color::FromBytes(255, 255, 0),
                                         Color::black()};

// Splits a dump into one token per cell, row by row, so cell (col, row) is at row * 5 + col. The
// added newline flushes the last token, and repeated separators yield no empty ones.
std::vector<std::string> Tokens(const std::string& dump) {
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : dump + "\n") {
        if (c == ' ' || c == '\n') {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    return tokens;
}

// A board with the tap tools' templates, a tool dropped on the centre cell as the tap does.
class TapTool {
public:
    explicit TapTool(const char* effect) {
        RegisterBoostTemplates(board.world());
        board.level().scoresColors = kScoreColors;
        // Dumped before the effect exists, so it holds the untouched board.
        before = board.Dump();
        board.level().DragBlocked(true);
        GameObject* made = board.world().Instantiate(effect, board.cell(2, 2).transform().position());
        // The effect learns its cell here, before any frame has run.
        BoardFixture::Require<BoostAnimation>(made).square = &board.cell(2, 2);
    }

    bool EffectGone() { return board.world().FindObjectsOfType<BoostAnimation>().empty(); }
    int Played(const std::string& clip) {
        return static_cast<int>(std::count(board.audio().clips.begin(), board.audio().clips.end(), clip));
    }

    BoardFixture board{kLevel, kBoard};
    std::string before;
};

TEST(TapTools, TheBombBurstsInThePiecesColourBeforeItBlowsThePieceAway) {
    TapTool tool("Prefabs/Effects/bomb");
    // Held by pointer because the centre cell has a different piece after the fall.
    Item* tapped = tool.board.piece(2, 2);
    ASSERT_TRUE(tool.board.RunUntil([&] { return tool.board.world().Find("Firework") != nullptr; }, 1.0f));
    EXPECT_EQ(BoardFixture::Require<SpriteRenderer>(tool.board.world().Find("Firework")).color,
              kScoreColors[1]);
    EXPECT_FALSE(tapped->destroying);
    EXPECT_FALSE(tool.EffectGone());
    EXPECT_EQ(tool.Played("explosion"), 0);

    ASSERT_TRUE(tool.board.RunUntil([&] { return tool.EffectGone(); }, 1.0f));
    EXPECT_TRUE(tapped->destroying);
    EXPECT_EQ(tool.Played("explosion"), 1);
    EXPECT_EQ(tool.board.world().Find("CircleExpl"), nullptr);
    // Only the tapped piece goes; the two above it drop one cell, the cascade frees input.
    ASSERT_TRUE(tool.board.RunUntil([&] { return !tool.board.level().DragBlocked(); }, 5.0f));
    const std::vector<std::string> was = Tokens(tool.before);
    const std::vector<std::string> now = Tokens(tool.board.Dump());
    for (int cell = 0; cell < 25; ++cell) {
        const int col = cell % 5;
        const int row = cell / 5;
        if (col != 2) {
            EXPECT_EQ(now[cell], was[cell]) << "cell " << col << "," << row;
        }
    }
    // Column 2 read 2, 4, 1 from the top before the blast. With the 1 gone, the 2 drops to row 1
    // and the 4 to row 2, while the 3p below stays. The top cell gets a new piece of unknown
    // colour, so it is not compared.
    EXPECT_EQ(now[5 * 1 + 2], was[2]);
    EXPECT_EQ(now[5 * 2 + 2], was[5 + 2]);
    EXPECT_EQ(now[5 * 3 + 2], was[15 + 2]);
    // The drop lines up no three alike, whatever piece arrives on top, so a score of 0 shows that
    // the bomb itself earns nothing.
    EXPECT_EQ(LevelManager::Score, 0);
}

TEST(TapTools, TheColourChangeRedrawsThePlainPiecesOfItsBlockOnly) {
    TapTool tool("Prefabs/Effects/random_color_item");
    ASSERT_TRUE(tool.board.RunUntil([&] { return tool.board.world().Find("Firework") != nullptr; }, 1.0f));
    EXPECT_EQ(BoardFixture::Require<SpriteRenderer>(tool.board.world().Find("Firework")).color,
              Color::white());
    EXPECT_NE(tool.board.world().Find("CircleExpl"), nullptr);
    EXPECT_EQ(tool.board.Dump(), tool.before);

    ASSERT_TRUE(tool.board.RunUntil([&] { return tool.EffectGone(); }, 1.0f));
    EXPECT_EQ(tool.Played("explosion"), 1);
    const std::vector<std::string> was = Tokens(tool.before);
    // Read as soon as the effect is gone, without waiting for the cascade, since new colours may
    // form lines whose clearing would alter cells outside the block.
    const std::vector<std::string> now = Tokens(tool.board.Dump());
    int redrawn = 0;
    for (int cell = 0; cell < 25; ++cell) {
        const int col = cell % 5;
        const int row = cell / 5;
        const bool inBlock = col >= 1 && col <= 3 && row >= 1 && row <= 3;
        // A plain piece is a single digit; a longer token such as 3h or 3p marks a special one.
        // Two of the nine cells in the block are special, which leaves seven that may change.
        const bool special = was[cell].size() > 1;
        if (!inBlock || special) {
            EXPECT_EQ(now[cell], was[cell]) << "cell " << col << "," << row;
        } else if (now[cell] != was[cell]) {
            ++redrawn;
        }
    }
    // A piece redrawn in its old colour cannot be told from an untouched one, so just one visible
    // change is asked for.
    EXPECT_GT(redrawn, 0);
    ASSERT_TRUE(tool.board.RunUntil([&] { return !tool.board.level().DragBlocked(); }, 10.0f));
}

}  // namespace
}  // namespace tessera
