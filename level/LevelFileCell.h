#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/SquareBlocks.h"

namespace tessera {

// Reads one cell token of a grid line: a block digit, an obstacle digit, then optionally
// "(n)" (a wire cage's hits) and "[m]" (the cell's stack). A digit the game has no meaning
// for is a fault: a typo would otherwise play as an ordinary cell. On a fault returns its
// message and leaves `cell` as it was.
std::optional<std::string> ReadCellToken(std::string_view token, SquareBlocks& cell);

}  // namespace tessera
