#pragma once

#include <cstddef>

namespace tessera {

class ArtBook;

// Each adds one family of pictures to the book; they may run at the same time.
// The ordinary and special pieces of one colour:
void PaintPieceColour(ArtBook& book, int colour);
// The colour bomb, ingredients and the clock badge:
void PaintOtherPieces(ArtBook& book);
void PaintBoard(ArtBook& book);
void PaintEffects(ArtBook& book);
void PaintInterface(ArtBook& book);
void PaintMap(ArtBook& book);
// One area of the map's landscape ("map/<area>") and the level backdrop made of it
// ("background/<area>"): meadow, shore, forest, mountains, night.
void PaintScenery(ArtBook& book, std::size_t area);
std::size_t SceneryAreaCount();

}  // namespace tessera
