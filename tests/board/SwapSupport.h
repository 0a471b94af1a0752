#pragma once

#include <map>
#include <string>
#include <utility>

#include "tests/board/BoardTexts.h"
#include "tests/board/PieceAt.h"
#include "tests/support/BoardFixture.h"

namespace tessera::testing {

// Cells to replace, by (col, row), with their dump tokens.
using Cells = std::map<std::pair<int, int>, std::string>;

// A line-free board of the given size with the given cells replaced.
inline std::string LineFreeBoard(int cols, int rows, const Cells& replaced) {
    return PatternDump(cols, rows, [&replaced](int col, int row) {
        const auto found = replaced.find({col, row});
        return found != replaced.end() ? found->second : LineFreeColor(col, row);
    });
}

// Press point minus pointer for a drag one cell the given way, well past the threshold.
constexpr Vector3 kDragRight{-0.6f, 0.0f, 0.0f};
constexpr Vector3 kDragDown{0.0f, 0.6f, 0.0f};

// Holds the piece and drags it as the pointer would; the swap starts at once.
inline void Drag(BoardFixture& board, int col, int row, Vector3 delta) {
    Item& piece = PieceAt(board, col, row);
    piece.dragThis = true;
    piece.SwitchDirection(delta);
}

// Steps until the first swap of the board stands and its move is counted.
inline bool RunUntilMoveCounted(BoardFixture& board) {
    return board.RunUntil([&board] { return board.level().moveID == 1; }, 1.0f);
}

inline bool RunUntilInputFree(BoardFixture& board, float limitSeconds = 10.0f) {
    return board.RunUntil([&board] { return !board.level().DragBlocked(); }, limitSeconds);
}

}  // namespace tessera::testing
