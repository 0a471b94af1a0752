#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace tessera::test {

// The text of a level file as the game ships it.
inline std::string ShippedLevel(int number) {
    std::ifstream file(std::string(TESSERA_SOURCE_DIR) + "/data/levels/" + std::to_string(number));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace tessera::test
