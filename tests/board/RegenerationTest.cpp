#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardDump.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/board/SwapSupport.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

using testing::BoardFixture;
using testing::LineFreeColor;
using testing::OpenLevelText;
using testing::PatternDump;
using testing::PieceAt;

// A game playing level 1; counts the OnLevelLoaded notifications from before the start.
class PlayingGame {
public:
    PlayingGame(const std::string& level, std::uint64_t seed = 1) : game(seed) {
        LevelManager::OnLevelLoaded.Subscribe(this, [this] { ++levelLoaded; });
        game.AddLevel(1, level);
        game.controller().gameStatus(GameState::PrepareGame);
        started = game.RunUntil(GameState::Playing, 10.0f) && RunUntilInputIsFree();
    }
    bool RunUntilInputIsFree() {
        return game.world.RunUntil(
            [this] {
                return game.controller().gameStatus() == GameState::Playing &&
                       !game.controller().DragBlocked();
            },
            10.0f, GameFixture::kFrameSeconds);
    }
    LevelManager& level() { return game.controller(); }
    GameObject* Banner() { return game.world.Find("Canvas")->Find("NoMoreMatches"); }
    bool Heard(const std::string& clip) const {
        return std::find(game.audio.clips.begin(), game.audio.clips.end(), clip) != game.audio.clips.end();
    }

    GameFixture game;
    int levelLoaded = 0;
    bool started = false;
};

// Returns handles instead of pointers, because callers look at them again after pieces may have
// been destroyed. Empty cells add nothing, so the size is the number of pieces.
std::vector<GameObjectHandle> PiecesOnBoard(LevelManager& level) {
    std::vector<GameObjectHandle> pieces;
    for (Item* piece : level.GetItems()) {
        if (piece) pieces.push_back(piece->gameObject().handle());
    }
    return pieces;
}

class LevelStartFill : public ::testing::TestWithParam<std::uint64_t> {};

// With three colours on 81 cells a random fill would hardly ever be free of lines, so this
// exercises the re-colouring after the fill. Several seeds keep one lucky layout from hiding a
// failure.
TEST_P(LevelStartFill, FillsEveryCellWithNoLineAndRaisesLevelLoadedThreeTimes) {
    PlayingGame playing(OpenLevelText(9, 9, 3), GetParam());
    ASSERT_TRUE(playing.started);
    LevelManager& level = playing.level();
    EXPECT_TRUE(level.GetMatches().empty()) << BoardDump::Write(level);
    EXPECT_EQ(PiecesOnBoard(level).size(), 81u);
    EXPECT_FALSE(level.onlyFalling);
    EXPECT_EQ(playing.levelLoaded, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelStartFill, ::testing::Values(1u, 2u, 3u, 4u, 5u));

// A new piece must not avoid a neighbour's colour before that neighbour has chosen one:
// read too early it is the default, 0, and colour 0 came to about 3 % of opening boards.
TEST(LevelStartFill, DealsEveryColourAboutAlike) {
    std::array<int, 5> counts{};
    int pieces = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        PlayingGame playing(OpenLevelText(9, 9, 5), seed);
        ASSERT_TRUE(playing.started);
        for (const Item* piece : playing.level().GetItems()) {
            ASSERT_GE(piece->color(), 0);
            ASSERT_LT(piece->color(), 5);
            ++counts[static_cast<std::size_t>(piece->color())];
            ++pieces;
        }
    }
    for (std::size_t color = 0; color < counts.size(); ++color) {
        EXPECT_GT(counts[color] * 100, pieces * 14) << "colour " << color;
        EXPECT_LT(counts[color] * 100, pieces * 26) << "colour " << color;
    }
}

TEST(Reshuffle, KeepsSpecialPiecesIngredientsAndBombsAndReplacesEveryPlainOne) {
    PlayingGame playing(OpenLevelText(5, 5, 5));
    ASSERT_TRUE(playing.started);
    LevelManager& level = playing.level();
    // Load returns a false value on success. The board now holds 22 plain pieces and three that
    // must survive: the striped piece, the bomb with count 5 and the ingredient.
    ASSERT_FALSE(BoardDump::Load(level, PatternDump(5, 5, [](int col, int row) {
                                     if (col == 2 && row == 2) return std::string("1h");
                                     if (col == 0 && row == 0) return std::string("3b5");
                                     if (col == 4 && row == 0) return std::string("i1");
                                     return LineFreeColor(col, row);
                                 })));
    Item* striped = level.GetSquare(2, 2)->item.get();
    Item* bomb = level.GetSquare(0, 0)->item.get();
    Item* ingredient = level.GetSquare(4, 0)->item.get();
    // Taken after the load, so these are the loaded pieces and not those of the level start.
    std::vector<GameObjectHandle> plain = PiecesOnBoard(level);
    for (const Item* kept : {striped, bomb, ingredient}) std::erase(plain, kept->gameObject().handle());
    // Clears the notifications of the level start, so the 2 expected below belong to the reshuffle
    // alone.
    playing.levelLoaded = 0;

    level.NoMatches();
    // State, banner and sound are checked before any frame runs: NoMatches sets them at once and
    // the replacement follows over time.
    EXPECT_EQ(level.gameStatus(), GameState::RegenLevel);
    EXPECT_TRUE(playing.Banner()->activeSelf());
    EXPECT_TRUE(playing.Heard("noMatch"));
    ASSERT_TRUE(playing.RunUntilInputIsFree());
    EXPECT_EQ(playing.levelLoaded, 2);
    playing.game.RunFor(1.0f);  // the faded pieces are gone a second after they start to fade

    EXPECT_EQ(level.GetSquare(2, 2)->item.get(), striped);
    EXPECT_EQ(striped->currentType, ItemsTypes::HORIZONTAL_STRIPPED);
    EXPECT_EQ(striped->color(), 1);
    EXPECT_EQ(level.GetSquare(0, 0)->item.get(), bomb);
    EXPECT_EQ(bomb->stack, 5);
    EXPECT_EQ(level.GetSquare(4, 0)->item.get(), ingredient);
    for (const GameObjectHandle& old : plain) EXPECT_FALSE(old) << "a plain piece survived the reshuffle";
    // 22 new pieces plus the 3 kept ones fill the 25 cells again.
    EXPECT_EQ(PiecesOnBoard(level).size(), 25u);
    EXPECT_TRUE(level.GetMatches().empty()) << BoardDump::Write(level);
}

TEST(Reshuffle, DoesNothingOutsidePlaying) {
    PlayingGame playing(OpenLevelText(5, 5, 5));
    ASSERT_TRUE(playing.started);
    LevelManager& level = playing.level();
    const std::vector<GameObjectHandle> before = PiecesOnBoard(level);
    // Drops sounds from the start, so that Heard speaks only for the call below.
    playing.game.audio.clips.clear();
    level.gameStatus(GameState::WaitAfterClose);

    level.NoMatches();
    playing.game.RunFor(3.0f);
    EXPECT_EQ(level.gameStatus(), GameState::WaitAfterClose);
    EXPECT_FALSE(playing.Banner()->activeSelf());
    EXPECT_FALSE(playing.Heard("noMatch"));
    // Compares handles in board order, so a piece swapped for another of the same colour would
    // fail too.
    EXPECT_EQ(PiecesOnBoard(level), before);
}

// The loader refuses a level of fewer than three colours; the cap still keeps a board
// dealt from one colour from hanging.
TEST(Reshuffle, ASingleColourBoardStartsWithoutHanging) {
    GameFixture game;
    game.AddLevel(1, OpenLevelText(5, 5, 3));
    game.controller().gameStatus(GameState::PrepareGame);
    game.controller().colorLimit = 1;
    ASSERT_TRUE(game.RunUntil(GameState::Playing, 10.0f));
    ASSERT_TRUE(game.world.RunUntil([&game] { return !game.controller().DragBlocked(); }, 10.0f,
                                    GameFixture::kFrameSeconds));
    EXPECT_FALSE(game.controller().onlyFalling);
    EXPECT_TRUE(game.log.Contains(LogLevel::Warning, "re-colouring passes"));
}

struct KeptPiece {
    const char* name;
    const char* token;
    ItemsTypes type;
};

class KeptInALine : public ::testing::TestWithParam<KeptPiece> {};

// A kept piece in a ready-made line of its colour: re-colouring breaks the line through the
// plain pieces and leaves the kept one its colour and its look.
TEST_P(KeptInALine, KeepsItsColourAndLookWhileThePlainPiecesAreRecoloured) {
    BoardFixture board(
        OpenLevelText(5, 5, 5),
        testing::LineFreeBoard(5, 5, {{{0, 2}, GetParam().token}, {{1, 2}, "0"}, {{2, 2}, "0"}}));
    LevelManager& level = board.level();
    board.Step();
    Item& kept = PieceAt(board, 0, 2);
    const std::string look = kept.sprRenderer->sprite;
    ASSERT_EQ(level.GetMatches().size(), 1u);

    level.RegenMatches(false);
    board.RunFor(0.2f);
    EXPECT_EQ(level.GetSquare(0, 2)->item.get(), &kept);
    EXPECT_EQ(kept.color(), 0);
    EXPECT_EQ(kept.currentType, GetParam().type);
    EXPECT_EQ(kept.sprRenderer->sprite, look);
    EXPECT_TRUE(level.GetMatches().empty()) << board.Dump();
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeptInALine,
                         ::testing::Values(KeptPiece{"Striped", "0h", ItemsTypes::HORIZONTAL_STRIPPED},
                                           KeptPiece{"TimedBomb", "0b3", ItemsTypes::BOMB}),
                         [](const ::testing::TestParamInfo<KeptPiece>& param) { return param.param.name; });

// The fading pieces are off the board: a colour clear or a random pick that reaches them
// meanwhile neither scores nor collects them.
TEST(Reshuffle, FadedPiecesAreNeitherScoredNorCollected) {
    BoardFixture board(
        "MODE 1\nSIZE 4/4\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\n"
        "COLLECT COUNT 10/0\nCOLLECT ITEMS 1/0\n10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n",
        PatternDump(4, 4, [](int col, int row) { return LineFreeColor(col, row); }));
    LevelManager& level = board.level();
    level.InitTargets();
    const Ref<Item> fading = &PieceAt(board, 0, 0);
    level.NoMatches();
    board.RunFor(1.1f);  // the announcement is over and the plain pieces fade
    ASSERT_TRUE(fading);
    ASSERT_EQ(level.GetSquare(0, 0)->item.get(), nullptr);

    EXPECT_TRUE(level.GetRandomItems(16).empty());
    fading->DestroyColor(0);
    board.RunFor(0.5f);
    EXPECT_EQ(LevelManager::Score, 0);
    EXPECT_EQ(level.ingrCountTarget[0], 10);
}

// A reshuffle waits for no swap: one under way keeps it from starting, and once it is
// announced a finger already on a piece swaps nothing.
TEST(Reshuffle, NeverOverlapsASwap) {
    const std::string dump =
        testing::LineFreeBoard(5, 5, {{{0, 1}, "0"}, {{1, 1}, "0"}, {{2, 1}, "1"}, {{2, 0}, "0"}});
    {
        BoardFixture board(OpenLevelText(5, 5, 5), dump);
        board.level().DragBlocked(true);
        board.level().NoMatches();
        board.RunFor(2.0f);
        EXPECT_EQ(board.level().gameStatus(), GameState::Playing);
    }
    BoardFixture board(OpenLevelText(5, 5, 5), dump);
    LevelManager& level = board.level();
    level.NoMatches();
    testing::Drag(board, 2, 0, testing::kDragDown);
    board.RunFor(3.0f);
    EXPECT_EQ(level.moveID, 0);
    EXPECT_EQ(level.Limit, 30);
    EXPECT_EQ(level.gameStatus(), GameState::Playing);
}

// The re-colouring breaks every line: at a level start or a reshuffle every line on the
// board, in the cascade's refill form only lines of pieces still dropping in.
TEST(Recolouring, BreaksReadyMadeLinesAndInTheRefillFormOnlyThoseOfRefillPieces) {
    {
        BoardFixture board(OpenLevelText(3, 1, 3), "0 0 0");
        board.level().RegenMatches(false);
        board.RunFor(0.1f);
        EXPECT_TRUE(board.level().GetMatches().empty()) << board.Dump();
    }
    BoardFixture board(OpenLevelText(3, 2, 4), "0 0 0\n1 1 1");
    LevelManager& level = board.level();
    for (int col = 0; col < 3; ++col) PieceAt(board, col, 0).justCreatedItem = true;
    level.RegenMatches(true);
    board.RunFor(0.1f);
    EXPECT_FALSE(level.onlyFalling);
    const std::vector<LevelManager::PieceList> lines = level.GetMatches();
    ASSERT_EQ(lines.size(), 1u) << board.Dump();
    for (const Item* piece : lines.front()) EXPECT_EQ(piece->square->row, 1) << board.Dump();
}

// Every cascade hands its refill to the re-colouring: the line search counts only refill
// pieces while it runs.
TEST(Recolouring, RunsInItsRefillFormInEveryCascade) {
    BoardFixture board(OpenLevelText(9, 9, 5), testing::SwapLineBoard());
    LevelManager& level = board.level();
    bool refillForm = false;
    level.DragBlocked(true);
    level.FallingDown();
    ASSERT_TRUE(board.RunUntil(
        [&] {
            refillForm = refillForm || level.onlyFalling;
            return !level.DragBlocked();
        },
        30.0f));
    EXPECT_TRUE(refillForm);
}

}  // namespace
}  // namespace tessera
