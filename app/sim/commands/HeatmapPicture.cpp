/*
 * Lays out two copies of the board with a scale strip under each and paints them into one image.
 * Draw sizes the image from the board and calls DrawBoard twice with a different left edge, value
 * list and colour. DrawBoard scales the values to shares of their maximum, and Shade turns a share
 * into a colour, for the cells and the strip alike.
 */
#include "app/sim/commands/HeatmapPicture.h"

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

constexpr PngImage::Colour kBackground{22, 22, 28};
constexpr PngImage::Colour kOffBoard{44, 44, 54};
constexpr PngImage::Colour kNone{236, 234, 224};
constexpr PngImage::Colour kGoalLeft{196, 28, 36};
constexpr PngImage::Colour kCleared{28, 70, 200};
constexpr int kCellGap = 2;
constexpr int kStripGap = 12;
constexpr int kStripHeight = 10;

}  // namespace

// Blends linearly from kNone to `full`, channel by channel, after clamping the share to 0..1. Half
// of kGoalLeft gives red 236 + (196 - 236) * 0.5 = 216, green 131 and blue 130; the subtraction is
// done in int, so a falling channel works.
PngImage::Colour HeatmapPicture::Shade(double share, PngImage::Colour full) {
    const double t = std::clamp(share, 0.0, 1.0);
    const auto mix = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {mix(kNone.r, full.r), mix(kNone.g, full.g), mix(kNone.b, full.b)};
}

void HeatmapPicture::DrawBoard(PngImage& image, int left, int cols, int rows,
                               const std::vector<bool>& onBoard, const std::vector<double>& values,
                               PngImage::Colour full) {
    // The maximum is taken per board, so full red and full blue can stand for different amounts.
    // It stays 0 when all values are 0, and the cells are then drawn as share 0 with no division.
    double most = 0.0;
    for (const double value : values) most = std::max(most, value);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const auto at = static_cast<std::size_t>(row * cols + col);
            const bool cell = at < onBoard.size() && onBoard[at];
            const double value = at < values.size() ? values[at] : 0.0;
            // Half the gap goes on each side: a 36 pixel cell gets a 34 pixel square starting 1
            // pixel in, which leaves 2 pixels between neighbours.
            image.Fill(left + col * kCell + kCellGap / 2, kMargin + row * kCell + kCellGap / 2,
                       kCell - kCellGap, kCell - kCellGap,
                       cell ? Shade(most > 0 ? value / most : 0.0, full) : kOffBoard);
        }
    }
    const int width = cols * kCell;
    const int top = kMargin + rows * kCell + kStripGap;
    for (int x = 0; x < width; ++x) {
        image.Fill(left + x, top, 1, kStripHeight,
                   Shade(static_cast<double>(x) / std::max(1, width - 1), full));
    }
}

PngImage HeatmapPicture::Draw(int cols, int rows, const std::vector<bool>& onBoard,
                              const std::vector<double>& goalLeft, const std::vector<double>& cleared) {
    const int board = cols * kCell;
    // The three margins lie left, between and right of the boards. A 9 by 9 board is 324 pixels
    // wide, so the image is 2 * 324 + 54 = 702 wide and 324 + 36 + 12 + 10 = 382 high.
    PngImage image(2 * board + 3 * kMargin, rows * kCell + 2 * kMargin + kStripGap + kStripHeight,
                   kBackground);
    DrawBoard(image, kMargin, cols, rows, onBoard, goalLeft, kGoalLeft);
    DrawBoard(image, 2 * kMargin + board, cols, rows, onBoard, cleared, kCleared);
    return image;
}

}  // namespace tessera
