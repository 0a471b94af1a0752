#pragma once

namespace tessera {

class ArtBook;

// Each adds one family of pictures to the book.
void PaintPieces(ArtBook& book);
void PaintBoard(ArtBook& book);
void PaintEffects(ArtBook& book);
void PaintInterface(ArtBook& book);
void PaintMap(ArtBook& book);

}  // namespace tessera
