#pragma once

#include <string_view>

#include "model/BoostType.h"

namespace tessera {

// What the player reads about a boost: its name ("Colour bomb", not the kind's name in the
// settings store) and what it does, in a line that fits a panel (33 letters at most).
class BoostWords {
public:
    static std::string_view Name(BoostType kind);
    static std::string_view Description(BoostType kind);
};

}  // namespace tessera
