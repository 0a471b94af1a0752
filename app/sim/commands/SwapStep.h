#pragma once

#include <optional>
#include <string>

#include "platform/engine/Vector2.h"

namespace tessera {

// One "--swap C,R,DIR" of a play script: drag the piece at column C, row R one cell up,
// down, left or right.
struct SwapStep {
    int col = 0;
    int row = 0;
    // The way the pointer moves, in scene axes (y grows upwards, rows downwards).
    Vector2 way;
    std::string text;

    // The step, or nullopt with what is wrong in `fault`.
    static std::optional<SwapStep> Parse(const std::string& text, std::string& fault);
};

}  // namespace tessera
