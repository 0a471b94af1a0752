#pragma once

#include <string>

namespace tessera {

// Something in a level file that loads but plays wrong: the line it is on and what is wrong.
struct LevelLintWarning {
    int line = 0;
    std::string message;
};

}  // namespace tessera
