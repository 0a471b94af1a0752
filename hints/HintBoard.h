#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessera {

class Item;
class LevelGrid;

// What the move finder needs to know of one cell, read once per scan.
struct HintCell {
    bool exists = false;
    Item* piece = nullptr;
    int color = 0;
    bool wire = false;
    bool canGoInto = false;
    // Bit c is set when a piece of colour c (below 32) stands beside the cell, above,
    // below, left or right: every move into the cell starts from one of these.
    std::uint32_t neighbourColors = 0;

    bool HasNeighbourOfColor(int c) const { return c >= 32 || (neighbourColors >> c & 1u) != 0; }
};

// The board as the move finder reads it: one pass over the cells at the start of a scan,
// so the hundreds of pattern tests that follow are plain array reads. The storage is kept
// between scans; a scan allocates only when the board has grown.
class HintBoard {
public:
    void Capture(const LevelGrid& level);

    // The cell at (row, col), or none past the edges of the board or where no cell stands.
    const HintCell* At(int row, int col) const {
        if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
        const std::size_t index = static_cast<std::size_t>(row * cols_ + col);
        return cells_[index].exists ? &cells_[index] : nullptr;
    }

    // The number of piece colours: the length of a piece's colour picture list.
    int colorCount() const { return colorCount_; }
    // Whether any cell holds a piece (the colour count is read from one).
    bool HasPieces() const { return colorCount_ > 0; }
    // Whether a piece of the colour stands anywhere; a colour nobody has offers no move.
    bool HasColor(int color) const;

private:
    std::vector<HintCell> cells_;
    // Per cell, bit c set for a piece of colour c (below 32).
    std::vector<std::uint32_t> colorBits_;
    std::vector<bool> colorsPresent_;
    int rows_ = 0;
    int cols_ = 0;
    int colorCount_ = 0;
};

}  // namespace tessera
