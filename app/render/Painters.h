#pragma once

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

}  // namespace tessera
