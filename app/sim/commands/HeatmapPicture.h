#pragma once

#include <vector>

#include "app/sim/commands/PngImage.h"

namespace tessera {

// The heat map's picture: the board drawn twice side by side, each cell shaded by its
// value from pale (none) to full colour (the most of any cell), cells off the board dark.
// Left, in red: the goal left on the cell at a loss; right, in blue: pieces cleared on it.
// A strip under each board runs from none to the most.
class HeatmapPicture {
public:
    static constexpr int kCell = 36;
    static constexpr int kMargin = 18;

    // Values are per cell, row by row, `cols` a row.
    static PngImage Draw(int cols, int rows, const std::vector<bool>& onBoard,
                         const std::vector<double>& goalLeft, const std::vector<double>& cleared);

private:
    static void DrawBoard(PngImage& image, int left, int cols, int rows, const std::vector<bool>& onBoard,
                          const std::vector<double>& values, PngImage::Colour full);
    static PngImage::Colour Shade(double share, PngImage::Colour full);
};

}  // namespace tessera
