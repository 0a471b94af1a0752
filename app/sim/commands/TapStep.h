#pragma once

#include <optional>
#include <string>

namespace tessera {

// One "--tap C,R" of a play script: a press and release on the cell at column C, row R,
// which is how an armed bomb or colour change is aimed.
struct TapStep {
    int col = 0;
    int row = 0;
    std::string text;

    // The step, or nullopt with what is wrong in `fault`.
    static std::optional<TapStep> Parse(const std::string& text, std::string& fault);
};

}  // namespace tessera
