#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardDumpError.h"
#include "board/BoardDumpToken.h"

namespace tessera {

class LevelManager;
class Square;

// The pieces of a built board as text, one line per row from the top, one token per cell
// (see BoardDumpToken), so tests and tools can set and read exact boards. Cells and
// obstacles are the level file's business; a dump only replaces the pieces.
class BoardDump {
public:
    static std::string Write(const LevelManager& level);

    // Replaces every piece of the board by the dump's, on their cells at once. The whole
    // dump is checked first: a fault leaves the board as it was.
    static std::optional<BoardDumpError> Load(LevelManager& level, std::string_view text);

private:
    struct Placement {
        Square* cell;
        BoardDumpToken token;
    };

    static std::optional<BoardDumpError> Parse(const LevelManager& level, std::string_view text,
                                               std::vector<Placement>& placements);
    static std::optional<BoardDumpError> CheckPiece(const LevelManager& level, const Square& cell,
                                                    const BoardDumpToken& token);
    static void RemovePieces(LevelManager& level);
    static void Place(Square& cell, const BoardDumpToken& token);
};

}  // namespace tessera
