/*
 * Writes a board's pieces as rows of tokens and puts such a text back onto a built board. Loading
 * has two phases: Parse turns the text into a list of placements, checking each token against the
 * level, and only a faultless list lets RemovePieces and Place touch the board. The placements
 * hold plain cell pointers, so the cells must stay in place between the phases. Blank lines count
 * for error positions but not as rows.
 */
#include "board/BoardDump.h"

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The text is a view into the dump, not a copy, so a Word is usable only while the dump text
// lives.
struct Word {
    std::string_view text;
    int column;  // 1-based
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Runs of blanks separate words and produce no empty ones: "0  1h" gives "0" at column 1 and "1h"
// at column 4.
std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        words.push_back({line.substr(start, at - start), static_cast<int>(start) + 1});
    }
    return words;
}

// Ingredient kind k shows the picture of goal slot k - 1, as a generated one does.
void ShowIngredient(Item& piece, int kind) {
    piece.gameObject().SetName("ingredient_" + std::to_string(piece.color()));
    // Kind 1 gives slot 0. A slot past the end of ingredientItems leaves the sprite as it was.
    const std::size_t slot = static_cast<std::size_t>(kind - 1);
    if (piece.sprRenderer != nullptr && slot < piece.ingredientItems.size()) {
        piece.sprRenderer->sprite = piece.ingredientItems[slot];
    }
}

}  // namespace

std::string BoardDump::Write(const LevelManager& level) {
    std::string text;
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const Square* cell = level.GetSquare(col, row);
            if (col > 0) text += ' ';
            // A missing cell and a cell without a piece both come out as ".", so each row keeps
            // one token per column.
            text += BoardDumpToken::Format(cell != nullptr ? cell->item.get() : nullptr);
        }
        text += '\n';
    }
    return text;
}

std::optional<BoardDumpError> BoardDump::Load(LevelManager& level, std::string_view text) {
    std::vector<Placement> placements;
    // Returns before the first change to the level; everything below relies on the placements
    // having passed every check.
    if (auto fault = Parse(level, text, placements)) return fault;
    // The bombs a dump takes off were not cleared by play.
    const std::int32_t bombsCleared = level.currentBombsToWinGame;
    RemovePieces(level);
    level.currentBombsToWinGame = bombsCleared;
    // Starts again from zero because the old bombs are gone; the loop then adds one for each bomb
    // token placed.
    level.currentBombsActive = 0;
    for (const Placement& placement : placements) {
        // A "." needs no work, since RemovePieces has already emptied the cell.
        if (!placement.token.hasPiece) continue;
        Place(*placement.cell, placement.token);
        // The bomb goal counts the timed bombs on the board.
        if (placement.token.type == ItemsTypes::BOMB) ++level.currentBombsActive;
    }
    return std::nullopt;
}

std::optional<BoardDumpError> BoardDump::Parse(const LevelManager& level, std::string_view text,
                                               std::vector<Placement>& placements) {
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            // Checking every cell up front lets the token loop below dereference GetSquare without
            // a null test.
            if (level.GetSquare(col, row) == nullptr) return BoardDumpError{0, 0, "the board is not built"};
        }
    }
    int row = 0;
    int lineNumber = 0;
    std::size_t at = 0;
    // The <= allows one last pass over the text after a final newline. For "0 1\n" the first pass
    // leaves at = 4, the second sees an empty line and sets at = 5, which ends the loop. An empty
    // text also gets one pass, so it is reported as having 0 rows.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::vector<Word> words = SplitWords(line);
        if (words.empty()) continue;
        // Tested only once a line has words, so blank lines after the last row are accepted.
        if (row == level.maxRows) {
            return BoardDumpError{lineNumber, words.front().column,
                                  "the board has only " + std::to_string(level.maxRows) + " rows"};
        }
        for (int col = 0; col < static_cast<int>(words.size()); ++col) {
            const Word& word = words[static_cast<std::size_t>(col)];
            // Comes before the token is parsed, so a surplus word is reported as a column too many
            // even if it is no valid token.
            if (col == level.maxCols) {
                return BoardDumpError{lineNumber, word.column,
                                      "the board has only " + std::to_string(level.maxCols) + " columns"};
            }
            std::string fault;
            const auto token = BoardDumpToken::Parse(word.text, fault);
            if (!token) return BoardDumpError{lineNumber, word.column, fault};
            Square& cell = *level.GetSquare(col, row);
            // CheckPiece does not know where the token stands in the text and returns position 0,
            // 0; the real line and column are filled in here.
            if (auto refused = CheckPiece(level, cell, *token)) {
                refused->line = lineNumber;
                refused->column = word.column;
                return refused;
            }
            placements.push_back({&cell, *token});
        }
        if (static_cast<int>(words.size()) < level.maxCols) {
            // Points one past the end of the line, where the next token was expected.
            return BoardDumpError{lineNumber, static_cast<int>(line.size()) + 1,
                                  "row " + std::to_string(row) + " has " + std::to_string(words.size()) +
                                      " cells, the board has " + std::to_string(level.maxCols) + " columns"};
        }
        ++row;
    }
    if (row < level.maxRows) {
        return BoardDumpError{
            lineNumber, 1,
            "the dump has " + std::to_string(row) + " rows, the board has " + std::to_string(level.maxRows)};
    }
    return std::nullopt;
}

// Decides whether the level can hold this token in this cell. An empty token passes on any cell,
// so obstacles can be written as ".".
std::optional<BoardDumpError> BoardDump::CheckPiece(const LevelManager& level, const Square& cell,
                                                    const BoardDumpToken& token) {
    if (!token.hasPiece) return std::nullopt;
    if (!cell.CanGoInto()) {
        return BoardDumpError{0, 0,
                              "cell (" + std::to_string(cell.col) + ", " + std::to_string(cell.row) +
                                  ") is " + std::string(ToString(cell.type)) + " and holds no piece"};
    }
    // Colour bombs and ingredients store special codes (555, 1000 + kind) instead of a playable
    // colour, so the limit would wrongly refuse them. For the rest, a limit of 5 admits colours 0
    // to 4.
    const bool coloured = token.type != ItemsTypes::MEGABOMB && token.type != ItemsTypes::INGREDIENT;
    if (coloured && token.color >= level.colorLimit) {
        return BoardDumpError{0, 0,
                              "colour " + std::to_string(token.color) + " is not in play (the level has " +
                                  std::to_string(level.colorLimit) + " colours)"};
    }
    return std::nullopt;
}

// Empties the board in three steps: the pieces held by cells, then any other object tagged "Item",
// then the lists that still refer to them.
void BoardDump::RemovePieces(LevelManager& level) {
    World& world = level.world();
    for (const Ref<Square>& ref : level.squaresArray) {
        Square* cell = ref.get();
        if (cell == nullptr) continue;
        if (Item* piece = cell->item.get()) world.Destroy(&piece->gameObject());
        // Drops the cell's reference along with the piece, so that Place starts from an empty
        // cell.
        cell->item.reset();
    }
    // Pieces on their way somewhere (a refill above the board, a swap) belong to no cell.
    for (GameObject* stray : world.FindGameObjectsWithTag("Item")) world.Destroy(stray);
    // The move bookkeeping names the old pieces.
    level.combinedItems.clear();
    level.newCombines.clear();
    level.destroyAnyway.clear();
}

// Lets the cell generate an ordinary piece, then overwrites its state with the token's. If no
// piece comes back, the cell is left as it is.
void BoardDump::Place(Square& cell, const BoardDumpToken& token) {
    Item* piece = cell.GenItem(false);
    if (piece == nullptr) return;
    piece->preset = true;
    piece->falling = false;
    // With this flag off, BoardView leaves the piece out of lines while the level is in
    // onlyFalling mode, as it does for any piece that is not a fresh refill.
    piece->justCreatedItem = false;
    piece->NextType(ItemsTypes::NONE);
    piece->currentType = token.type;
    piece->debugType = token.type;
    piece->SetColor(token.color);
    piece->SetSpriteByType(token.type);
    // For a timed bomb the stack is the countdown, the same field Format writes after the "b";
    // other pieces take over the cell's stack.
    piece->stack = token.type == ItemsTypes::BOMB ? token.countdown : cell.stack;
    if (token.type == ItemsTypes::INGREDIENT) ShowIngredient(*piece, token.color - Item::kIngredientBase);
}

}  // namespace tessera
