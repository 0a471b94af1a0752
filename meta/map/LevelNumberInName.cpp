/*
 * Reads the number in an object name with the level files' own text helpers.
 */
#include "meta/map/LevelNumberInName.h"

#include "level/LevelFileText.h"

namespace tessera {

std::int32_t LevelNumberInName(std::string_view name) {
    return ParseLevelNumber(KeywordValue(name, "Level")).value_or(0);
}

}  // namespace tessera
