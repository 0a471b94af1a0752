#pragma once

#include "app/render/ArtBook.h"

namespace tessera::test {

// Painting the art takes a noticeable moment; every test of the program shares one book.
inline const ArtBook& SharedArt() {
    static const ArtBook book;
    return book;
}

}  // namespace tessera::test
