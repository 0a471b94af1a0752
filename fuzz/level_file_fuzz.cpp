#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "level/LevelFileReader.h"
#include "model/LevelDefinition.h"

// A level file of any bytes: read or refused with an error naming the line, never a crash;
// what it reads stays within the board the game can show.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessera::LevelDefinition level;
    const auto error = tessera::LevelFileReader::ProcessGameDataFromString(tessera::fuzz::TextOf(data, size),
                                                                           level, "Levels/fuzz");
    tessera::fuzz::Require(level.maxCols >= 1 && level.maxCols <= tessera::LevelFileReader::kMaxBoardSize &&
                               level.maxRows >= 1 && level.maxRows <= tessera::LevelFileReader::kMaxBoardSize,
                           "the board size stays within 1 to kMaxBoardSize");
    (void)error;
    return 0;
}
